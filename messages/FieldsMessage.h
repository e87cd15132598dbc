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

template <unsigned Id, const FieldRow&... Rows>
using FieldsMessage = BodyMessage<Id, FieldRows<Rows...>>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
