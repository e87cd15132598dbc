// Message classes of the WCDMA families that are a header and one body
// struct: the body reads itself (asking the message for header values where
// it needs them) and writes its own text. Messages that share a layout share
// the body.
#pragma once

#include "headers/HeaderIeId.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Body: void decode(DecodeData&, MessageDecodeText& message) (clears its
// presence flags first), void decodeText(DecodeTextData&) const.
template <unsigned Id, class Body>
class BodyMessage : public MessageDecodeText {
public:
    static constexpr unsigned kId = Id;
    explicit BodyMessage(MessageHeaderDecodeText* header) : MessageDecodeText(header) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] { body.decode(d, *this); });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, Id, t, [&] { body.decodeText(t); });
    }

private:
    Body body;
};

// A list of octets read while whole octets are left.
template <std::size_t Capacity>
using OctetList = Repeated<std::uint8_t, Capacity>;

template <std::size_t Capacity>
void decodeOctets(DecodeData& d, OctetList<Capacity>& octets) {
    decodeRepeated(d, octets, untilEnd(8),
                   [&d](std::uint8_t& o) { o = static_cast<std::uint8_t>(d.decodeUnsignedBits(8)); });
}

// A label and the value names of an enumerated field, as a type that bodies
// shared by several messages take as a parameter.
#define MORVIK_ENUM_FIELD(Name, Label, Names)            \
    struct Name {                                      \
        static constexpr const char* label = Label;    \
        static constexpr ValueNameFn names = Names;    \
    };

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
