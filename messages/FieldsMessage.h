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

template <unsigned Id, const FieldRow&... Rows>
class FieldsMessage : public MessageDecodeText {
public:
    static constexpr unsigned kId = Id;
    explicit FieldsMessage(MessageHeaderDecodeText* header) : MessageDecodeText(header) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            std::size_t i = 0;
            for (const FieldRow* row : kRows) values_[i++] = d.decodeUnsignedBits(row->bits);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, Id, t, [&] {
            std::size_t i = 0;
            for (const FieldRow* row : kRows) showField(t, *row, values_[i++]);
        });
    }

private:
    static void showField(DecodeTextData& t, const FieldRow& row, unsigned value) {
        int bits = static_cast<int>(row.bits);
        if (row.table)
            showEnum(t, bits, row.label, value, row.table);
        else
            t.addUInt(bits, value, row.label);
    }

    static constexpr const FieldRow* kRows[] = {&Rows...};
    unsigned values_[sizeof...(Rows)] = {};
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
