// Decode context of one record: the bit reader, the position and the caller's
// error collector, with the helpers every decoder reads through.
//
// DecodeData and DecodeTextData are the runtime's types, defined inline in
// its headers, which the plug-in compiles into itself: their code here is the
// plug-in's own, in the runtime's namespace, and goes with the plug-in, not
// with the stand-in in platform/.
#pragma once

#include <cstring>
#include <string>

#include "base/TextWriter.h"
#include "platform/Runtime.h"

namespace Morvik {
namespace Zibrel {
namespace Runtime {

class DecodeData {
public:
    DecodeData(const Log& log, ErrorInfo& callerErrors)
        : bitData(log), ownErrorInfo(false), callerErrorInfo(&callerErrors), headerKind(log.getHeaderKind()) {}
    DecodeData(const DecodeData&) = delete;
    DecodeData& operator=(const DecodeData&) = delete;

    void setPos(unsigned pos) { bitPos.setPos(pos); }
    unsigned getPos() const { return bitPos.getPos(); }
    bool jumpBits(int nbits) { return bitPos.jumpBits(nbits); }

    unsigned decodeUnsignedBits(unsigned nbits) {
        return bitData.decodeUnsignedBits(bitPos, nbits, *callerErrorInfo);
    }
    int decodeSignedBits(unsigned nbits) {
        return bitData.decodeSignedBits(bitPos, nbits, *callerErrorInfo);
    }
    unsigned decodeUnsignedBitsLittleEndian(unsigned nbits) {
        return bitData.decodeUnsignedBitsLittleEndian(bitPos, nbits, *callerErrorInfo);
    }
    int decodeSignedBitsLittleEndian(unsigned nbits) {
        return bitData.decodeSignedBitsLittleEndian(bitPos, nbits, *callerErrorInfo);
    }
    bool tryBits(unsigned nbits, unsigned value) {
        return bitData.tryBits(bitPos, nbits, value, *callerErrorInfo);
    }
    unsigned getNofBitsLeft() const { return bitData.getNofBitsLeft(bitPos, *callerErrorInfo); }

    // Bounds the following reads to nbits from here, cut to what is left.
    void pushIeLimit(unsigned nbits) {
        unsigned left = getNofBitsLeft();
        unsigned n = nbits < left ? nbits : left;
        bitData.pushBitLimit(getPos() + n);
    }
    // Removes the innermost limit and moves to it.
    void popIeLimit() { bitPos.setPos(bitData.popBitLimit()); }

    bool isError() const { return callerErrorInfo->isError(); }
    bool isErrorOrWarning() const { return callerErrorInfo->isErrorOrWarning(); }
    void markL3Start() { l3StartBitPos = getPos(); }
    unsigned getL3Start() const { return l3StartBitPos; }
    unsigned getHeaderKind() const { return headerKind; }

    void reportRangeFault(const std::string& field, unsigned value, int min, int max,
                          unsigned startBit, unsigned endBit) {
        report(field.data(), field.size(), value, min, max, startBit, endBit);
    }
    void reportSignedRangeFault(const std::string& field, int value, int min, int max,
                                unsigned startBit, unsigned endBit) {
        report(field.data(), field.size(), value, min, max, startBit, endBit);
    }
    // The same for a field named by a literal, as the layouts name theirs:
    // no string is made for the name.
    void reportRangeFault(const char* field, unsigned value, int min, int max, unsigned startBit, unsigned endBit) {
        report(field, std::strlen(field), value, min, max, startBit, endBit);
    }
    void reportSignedRangeFault(const char* field, int value, int min, int max, unsigned startBit,
                                unsigned endBit) {
        report(field, std::strlen(field), value, min, max, startBit, endBit);
    }

private:
    // The warning's text written into the collector in place: its fixed
    // part, the field's name and five numbers of up to eleven characters.
    // Out of line, as range faults are rare: inlined into the readers that
    // check a range, it cost some 8 instructions a record.
    [[gnu::noinline]] void report(const char* field, std::size_t fieldLength, long long value, int min, int max,
                                  unsigned startBit, unsigned endBit) {
        const std::size_t room = fieldLength + 128;
        callerErrorInfo->addInPlace(false, room, [&](char* p) {
            Base::TextWriter out(p, room);
            out.text("Range fault in field ").text(field, fieldLength).text(", value = ").decimal(value);
            out.text(", range = [").decimal(min).text(", ").decimal(max);
            out.text("], bitpos [").decimal(startBit).text(", ").decimal(endBit).text("]");
            return out.end();
        });
    }

    BitData bitData;
    BitPos bitPos;
    // Nothing reports here: faults go to the caller's collector. The member
    // stays because it is part of the context's layout, which the layer-3
    // library shares: its decoders receive this same context and find the
    // members behind it (the caller's collector, the layer-3 start) where
    // that layout puts them. It costs about 9 instructions a record.
    ErrorInfo ownErrorInfo;
    ErrorInfo* callerErrorInfo;
    unsigned l3StartBitPos = 0;
    unsigned headerKind;
};

// Text context of one record: the sink and the caller's error collector.
class DecodeTextData {
public:
    DecodeTextData(TextSink* textSink, ErrorInfo* errors) : sink(textSink), errorInfo(errors) {}

    ErrorInfo* getErrorInfo() const { return errorInfo; }
    int prepare() { return sink->prepare(); }
    int addUInt(int bits, unsigned value, const char* name) { return sink->addUInt(bits, value, name); }
    int addInt(int bits, int value, const char* name) { return sink->addInt(bits, value, name); }
    int addText(int bits, const char* name, const char* valueText) {
        return sink->addText(bits, name, valueText);
    }
    int beginMessage(const char* title) { return sink->beginMessage(title); }
    int endMessage() { return sink->endMessage(); }
    int beginGroup(const char* name, const char* valueText) { return sink->beginGroup(name, valueText); }
    int endGroup() { return sink->endGroup(); }
    int beginArray(const char* name, const char* valueText) { return sink->beginArray(name, valueText); }
    int endArray() { return sink->endArray(); }
    int beginArrayItem(int index, const char* valueText) { return sink->beginArrayItem(index, valueText); }
    int endArrayItem(int index) { return sink->endArrayItem(index); }
    int skipBits(int bits) { return sink->skipBits(bits); }

private:
    TextSink* sink;
    ErrorInfo* errorInfo;
};

}  // namespace Runtime
}  // namespace Zibrel
}  // namespace Morvik
