#include "plugin/Dispatch.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchFamilies allDispatchFamilies() {
#define MORVIK_FAMILY_ROWS(rows) rows(),
    static const DispatchRows families[] = {MORVIK_MESSAGE_FAMILIES(MORVIK_FAMILY_ROWS)};
#undef MORVIK_FAMILY_ROWS
    return {families, sizeof(families) / sizeof(families[0])};
}

const DispatchRow* findDispatchRow(unsigned id) {
    DispatchFamilies all = allDispatchFamilies();
    for (std::size_t f = 0; f < all.count; ++f)
        for (std::size_t i = 0; i < all.families[f].count; ++i)
            if (all.families[f].rows[i].id == id) return &all.families[f].rows[i];
    return nullptr;
}

bool decodeNokiaMessageText(const Runtime::Log& log, MessageHeaderDecodeText* header, DecodeTextData& textData,
                            const LogDecoderState& state) {
    DecodeData decodeData(log, *textData.getErrorInfo());
    textData.prepare();
    const DispatchRow* row = findDispatchRow(log.getMessageId());
    if (!row) return false;
    row->run(header, decodeData, textData, state);
    return true;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
