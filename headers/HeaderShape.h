// The shape every header class shares. A header class is a layout (a plain
// type with decode, decodeText and, when the class answers header values,
// lookup) adapted to the runtime's header interface by GeneratedHeader. The
// small wrappers and HeaderThen below let most layouts be written as one line.
//
// Every part that answers header values does so with
//   bool lookup(long id, unsigned& value) const
// and the header class states whether it answers them (ValuesFrom). The
// composites below declare lookup unconditionally, forwarding to the part
// that holds the values; it is compiled only for classes that answer.
//
// The one exception: a tail of V3HeaderThen (headers/V3Headers.h) answers
// with the V3 header read before it at hand,
//   bool lookup(const NokiaV3Header& header, long id, unsigned& value) const
// as the tails use that header's values differently: WcdmaModeTail answers
// the header's timestamp, which the V3 header itself does not, and
// RrRachTail a frame number of its own, both passing other ids on to the
// header; RrEPRachTail and MacPrachTail answer none of the header's values.
// V3HeaderThen holds the header once and hands it over, instead of every
// tail holding, reading and showing it itself.
#pragma once


#include <cstddef>

#include "decode/Recycled.h"
#include "headers/Blocks.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Where a header class's values come from: the layout's lookup, or the
// runtime's default answers, which answer no id.
enum class ValuesFrom { layout, runtime };

// The runtime header interface over a layout. With ValuesFrom::layout (the
// default) a layout without a matching lookup does not compile. Tag only
// tells apart classes of equal layout.
template <class Layout, ValuesFrom values = ValuesFrom::layout, class Tag = Layout>
class GeneratedHeader final : public MessageHeaderDecodeText {
public:
    MORVIK_RECYCLED_OBJECT
    bool decode(DecodeData& d) override {
        layout.decode(d);
        return !d.isErrorOrWarning();
    }
    int decodeText(DecodeTextData& t) override {
        layout.decodeText(t);
        return 0;
    }
    bool getIeInt(long id, int& value) override {
        if constexpr (values == ValuesFrom::layout) return false;
        return MessageHeaderDecodeText::getIeInt(id, value);
    }
    bool getIeUInt(long id, unsigned& value) override {
        if constexpr (values == ValuesFrom::layout) return layout.lookup(id, value);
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

// Whether the layer-3 part of a record starts right after a header part.
enum class L3Start { afterHead, notMarked };

// A header part, then the rest: both read and shown in that order. The
// values are the header part's.
template <class Head, class Tail = IeEmpty, L3Start l3Start = L3Start::afterHead>
struct HeaderThen {
    Head head;
    Tail tail;
    void decode(DecodeData& d) {
        head.decode(d);
        if constexpr (l3Start == L3Start::afterHead) d.markL3Start();
        tail.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        tail.decodeText(t);
    }
    bool lookup(long id, unsigned& value) const { return head.lookup(id, value); }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
