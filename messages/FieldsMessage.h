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

// One row of a body layout: read `u` of `bits`; shown with addUInt, or with
// addText "(%d) %s" when the row names a value-name table.
struct FieldRow {
    const char* label;
    unsigned bits;
    ValueNameFn table = nullptr;
};

inline unsigned readField(DecodeData& d, const FieldRow& row) { return d.decodeUnsignedBits(row.bits); }

inline void showField(DecodeTextData& t, const FieldRow& row, unsigned value) {
    int bits = static_cast<int>(row.bits);
    if (row.table)
        showEnum(t, bits, row.label, value, row.table);
    else
        t.addUInt(bits, value, row.label);
}

// A body of the rows in order.
template <const FieldRow&... Rows>
struct FieldRowsBody {
    unsigned values[sizeof...(Rows)] = {};

    void decode(DecodeData& d, MessageDecodeText&) {
        std::size_t i = 0;
        for (const FieldRow* row : kRows) values[i++] = readField(d, *row);
    }
    void decodeText(DecodeTextData& t) const {
        std::size_t i = 0;
        for (const FieldRow* row : kRows) showField(t, *row, values[i++]);
    }

private:
    static constexpr const FieldRow* kRows[] = {&Rows...};
};

template <unsigned Id, const FieldRow&... Rows>
using FieldsMessage = BodyMessage<Id, FieldRowsBody<Rows...>>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
