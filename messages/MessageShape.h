// The skeleton every message class shares, and the dispatch row that makes a
// class reachable by its id.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "headers/HeaderIeId.h"
#include "ie/IeSupport.h"
#include "plugin/catalogue/Catalogue.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// decode: position 0, the header's decode, then the body (which clears its
// presence flags first); true when no error or warning was reported.
template <class Body>
bool decodeMessage(MessageDecodeText& message, DecodeData& d, Body body) {
    d.setPos(0);
    if (MessageHeaderDecodeText* header = message.header()) header->decode(d);
    body();
    return !d.isErrorOrWarning();
}

// decodeText after decode: the title (the catalogue name of the id), the
// header's text, the body, and the result of endMessage.
template <class Body>
int writeMessage(const MessageDecodeText& message, unsigned id, DecodeTextData& t, Body body) {
    t.beginMessage(Decoder::Text::messageTitle(id));
    if (MessageHeaderDecodeText* header = message.header()) header->decodeText(t);
    body();
    return t.endMessage();
}

template <class Body, class = void>
struct AsksHeaderValues : std::false_type {};
template <class Body>
struct AsksHeaderValues<Body, decltype(void(std::declval<Body&>().decode(std::declval<DecodeData&>(),
                                                                         std::declval<MessageDecodeText&>())))>
    : std::true_type {};

// The header values that bodies ask, each 0 when the header has none.
inline unsigned traceDataLengthOf(MessageDecodeText& message) {
    return message.getIeUIntValue(HeaderIeId::traceDataLength, 0);
}
inline unsigned hwModelOf(MessageDecodeText& message) { return message.getIeUIntValue(HeaderIeId::hwModel, 0); }
inline unsigned traceCodeOf(MessageDecodeText& message) { return message.getIeUIntValue(HeaderIeId::traceCode, 0); }
inline unsigned channelTypeOf(MessageDecodeText& message) {
    return message.getIeUIntValue(HeaderIeId::channelType, 0);
}

// A message made of the header and one body: the body reads itself and writes
// its own text. Messages that share a layout share the body type.
//
// Body: void decode(DecodeData&), or decode(DecodeData&, MessageDecodeText&
// message) when it asks the message for header values (either clears its
// presence flags first); decodeText(DecodeTextData&) const.
template <unsigned Id, class Body>
class BodyMessage : public MessageDecodeText {
public:
    static constexpr unsigned kId = Id;
    explicit BodyMessage(MessageHeaderDecodeText* header) : MessageDecodeText(header) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            if constexpr (AsksHeaderValues<Body>::value)
                body.decode(d, *this);
            else
                body.decode(d);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, Id, t, [&] { body.decodeText(t); });
    }

private:
    Body body;
};

// A message that is the header alone.
template <unsigned Id>
using HeaderOnlyMessage = BodyMessage<Id, IeEmpty>;

// The body of a message that is one IE member, shown as a group under Label
// (a constexpr character array).
template <class Ie, const char* Label>
struct OneIeBody {
    Ie ie;
    void decode(DecodeData& d) { ie.decode(d); }
    void decodeText(DecodeTextData& t) const { showGroup(t, Label, ie); }
};

// One row of the message dispatch: an id and the routine that creates its
// message object, lets it decode and write its text, and releases it.
struct DispatchRow {
    unsigned id;
    void (*run)(MessageHeaderDecodeText* header, DecodeData& d, DecodeTextData& t, const LogDecoderState& s);
};

template <class Message>
void runMessage(MessageHeaderDecodeText* header, DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
    // Some message objects are large: always on the heap.
    std::unique_ptr<Message> message(new Message(header));
    message->decodeText(d, t, s);
}

template <class Message>
constexpr DispatchRow dispatchRow() {
    return DispatchRow{Message::kId, &runMessage<Message>};
}

// The rows of one message family.
struct DispatchRows {
    const DispatchRow* rows;
    std::size_t count;
};

template <std::size_t N>
constexpr DispatchRows dispatchRows(const DispatchRow (&rows)[N]) {
    return DispatchRows{rows, N};
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
