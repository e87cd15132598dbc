#pragma once

#include "decode/DecodeData.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Decodes the record's message into textData when its id is one the plug-in
// knows (true); otherwise writes nothing beyond prepare and returns false.
bool decodeNokiaMessageText(const Runtime::Log& log, MessageHeaderDecodeText* header, DecodeTextData& textData,
                            const LogDecoderState& state);

// The dispatch row of an id, or null.
const DispatchRow* findDispatchRow(unsigned id);

// Every family's rows, for checks over the whole table.
struct DispatchFamilies {
    const DispatchRows* families;
    std::size_t count;
};
DispatchFamilies allDispatchFamilies();

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
