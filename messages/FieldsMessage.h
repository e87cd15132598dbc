// A message whose body is a short list of plain unsigned fields, each shown
// as a number or as an enumeration. The rows are data:
//
//   constexpr FieldRow kTi{"TI", 16};
//   constexpr FieldRow kCcTimer{"CC Timer", 16, ccTimerText};
//   using MsgNokiaCnCcTimerStart = FieldsMessage<0x956B, kTi, kCcTimer>;
#pragma once

#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A body of the rows in order.
template <const FieldRow&... Rows>
struct FieldRowsBody {
    FieldRows<Rows...> fields;
    void decode(DecodeData& d, MessageDecodeText&) { fields.decode(d); }
    void decodeText(DecodeTextData& t) const { fields.decodeText(t); }
};

template <unsigned Id, const FieldRow&... Rows>
using FieldsMessage = BodyMessage<Id, FieldRowsBody<Rows...>>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
