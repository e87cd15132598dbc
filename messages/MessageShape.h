// The skeleton every message class shares, and the dispatch row that makes a
// class reachable by its id.
//
// Every message is a BodyMessage: the header, then one body that reads itself
// and writes its own text. Choose the first that fits:
//   - the header alone:                      HeaderOnlyMessage<Id>
//   - plain and enumerated fields only:      FieldsMessage<Id, rows...> (FieldRow, ie/IeSupport.h)
//   - one IE member shown as a group:        BodyMessage<Id, OneIeBody<Ie, Label>>
//   - anything else: a body struct with decode(DecodeData&) and
//     decodeText(DecodeTextData&) const:     BodyMessage<Id, Body>
// A body that reads header values takes decode(DecodeData&, MessageDecodeText&)
// and its message says so: BodyMessage<Id, Body, HeaderValues::asked>.
// Messages that share a layout share the body type; no message class derives
// from MessageDecodeText by hand.
//
// To add a message:
//   1. The class (and its body or rows) in its family's header,
//      messages/<Family>.h (the field-test-display reports: ftd/), where tests
//      and other code can construct it. FieldsMessage stands in
//      messages/FieldsMessage.h, which that header then includes; the other
//      shapes stand here.
//   2. Its dispatch row, dispatchRow<Class>(), among the rows of the family's
//      .cpp, which also holds the longer definitions. A new family's rows
//      function is also listed in messages/Families.h.
//   3. Its catalogue entry {id, "Name"} in kCatalogue, plugin/catalogue/
//      Catalogue.h: the name is the title the class writes, and an id without
//      an entry is titled "Unknown Message". Its category and subcategory,
//      when not "Mode Reports" and "Nokia", are cases of categoryOf and
//      subcategoryOf in Catalogue.cpp.
//   4. The tests of the whole table then want one more: tests/DispatchTest.cpp
//      checks that every row writes its id's catalogue name as its title, that
//      no two rows share an id and that every catalogue id but 0 has one row,
//      and counts the ids; tests/PluginTest.cpp counts the catalogue's entries
//      as it hands them over, in their order, and names the last.
// Its own tests go in the family's test file; the README lists and counts
// each family's ids.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "decode/Recycled.h"
#include "headers/HeaderIeId.h"
#include "ie/IeSupport.h"
#include "plugin/catalogue/Catalogue.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Whether a body reads header values during its decode.
enum class HeaderValues { notAsked, asked };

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
// Body: void decode(DecodeData&), or with HeaderValues::asked
// decode(DecodeData&, MessageDecodeText& message) to ask the message for
// header values (either clears its presence flags first);
// decodeText(DecodeTextData&) const. A mismatch does not compile.
template <unsigned Id, class Body, HeaderValues Asks = HeaderValues::notAsked>
class BodyMessage final : public MessageDecodeText {
public:
    MORVIK_RECYCLED_OBJECT
    static constexpr unsigned kId = Id;
    // The catalogue name of the id, found when the class is compiled.
    static constexpr const char* kTitle = Decoder::Text::messageTitle(Id);
    explicit BodyMessage(MessageHeaderDecodeText* header) : MessageDecodeText(header) {}
    // Position 0, the header's decode, then the body (which clears its
    // presence flags first); true when no error or warning was reported.
    bool decode(DecodeData& d, const LogDecoderState&) {
        d.setPos(0);
        if (MessageHeaderDecodeText* h = header()) h->decode(d);
        if constexpr (Asks == HeaderValues::asked)
            body_.decode(d, *this);
        else
            body_.decode(d);
        return !d.isErrorOrWarning();
    }
    // decode, then the title (the catalogue name of the id), the header's
    // text, the body, and the result of endMessage.
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        t.beginMessage(kTitle);
        if (MessageHeaderDecodeText* h = header()) h->decodeText(t);
        body_.decodeText(t);
        return t.endMessage();
    }
    // What the last decode read.
    const Body& body() const { return body_; }

private:
    Body body_;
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
    // Some message objects are large: always on the heap. The class is final,
    // so its release is a direct call.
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
