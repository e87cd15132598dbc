// The shape every header class shares. A header class is a layout (a plain
// type with decode, decodeText and, when the class answers header values,
// lookup) adapted to the runtime's header interface by GeneratedHeader. The
// small wrappers and HeaderThen below let most layouts be written as one line.
#pragma once

#include <type_traits>
#include <utility>

#include "headers/Blocks.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

template <class T, class = void>
struct HasLookup : std::false_type {};
template <class T>
struct HasLookup<T, decltype(void(std::declval<const T&>().lookup(0L, std::declval<unsigned&>())))>
    : std::true_type {};

// The runtime header interface over a layout. A layout without lookup keeps
// the runtime's answers. Tag only tells apart classes of equal layout.
template <class Layout, class Tag = Layout>
class GeneratedHeader final : public MessageHeaderDecodeText {
public:
    bool decode(DecodeData& d) override {
        layout.decode(d);
        return !d.isErrorOrWarning();
    }
    int decodeText(DecodeTextData& t) override {
        layout.decodeText(t);
        return 0;
    }
    bool getIeInt(long id, int& value) override {
        if constexpr (HasLookup<Layout>::value) return false;
        return MessageHeaderDecodeText::getIeInt(id, value);
    }
    bool getIeUInt(long id, unsigned& value) override {
        if constexpr (HasLookup<Layout>::value) return layout.lookup(id, value);
        return MessageHeaderDecodeText::getIeUInt(id, value);
    }

private:
    Layout layout;
};

// A block shown inside group "Nokia Header".
template <class Block>
struct InNokiaHeaderGroup {
    Block block;
    void decode(DecodeData& d) { block.decode(d); }
    void decodeText(DecodeTextData& t) const { showGroup(t, "Nokia Header", block); }
    bool lookup(long id, unsigned& value) const { return block.lookup(id, value); }
};

// A block that is read and answers its values but is never shown.
template <class Block>
struct NotShown {
    Block block;
    void decode(DecodeData& d) { block.decode(d); }
    void decodeText(DecodeTextData&) const {}
    bool lookup(long id, unsigned& value) const { return block.lookup(id, value); }
};

// A block shown and read as it is, whose values the class does not answer.
template <class Block>
struct WithoutValues {
    Block block;
    void decode(DecodeData& d) { block.decode(d); }
    void decodeText(DecodeTextData& t) const { block.decodeText(t); }
};

// A RACH or PRACH block whose class also answers the frame number read ahead.
template <class Block>
struct WithFrameNumber {
    Block block;
    void decode(DecodeData& d) { block.decode(d); }
    void decodeText(DecodeTextData& t) const { block.decodeText(t); }
    bool lookup(long id, unsigned& value) const {
        return id == HeaderIeId::frameNumber ? answer(value, block.frameNumber) : block.lookup(id, value);
    }
};

// A header part, then the rest: both read and shown in that order. With
// MarksL3Start the layer-3 part starts right after the header part. The
// values are the header part's, when it has any.
template <class Head, class Tail = IeEmpty, bool MarksL3Start = true>
struct HeaderThen {
    Head head;
    Tail tail;
    void decode(DecodeData& d) {
        head.decode(d);
        if constexpr (MarksL3Start) d.markL3Start();
        tail.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        tail.decodeText(t);
    }
    template <class H = Head, std::enable_if_t<HasLookup<H>::value, int> = 0>
    bool lookup(long id, unsigned& value) const {
        return head.lookup(id, value);
    }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
