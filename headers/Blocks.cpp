/*
 * Reads the fixed-layout header blocks in front of a trace body and writes their text. A legacy
 * block decodes its shared prefix before its own fields, while a V3 block starts with the V3
 * header. decode has to run first, because decodeText and lookup work from the stored fields and
 * flags. A legacy lookup is passed inward, block by block, until one holds the value; the hardware
 * model octet is the last stop.
 */
#include "headers/Blocks.h"

#include "headers/HeaderValues.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Reads fields of the body ahead and puts the position back, whether or not
// the reads succeeded.
template <class Reads>
void readAhead(DecodeData& d, Reads reads) {
    // Going back lets the body's own decoder read the same bits again, so fields read ahead add
    // nothing to the header's length.
    unsigned start = d.getPos();
    reads();
    d.setPos(start);
}

}  // namespace

void HwModelByte::decode(DecodeData& d) {
    hwModel = d.decodeUnsignedBits(7);
    unnamedBit = d.decodeUnsignedBits(1);
}
void HwModelByte::decodeText(DecodeTextData& t) const {
    showEnum(t, 7, "HW Model", hwModel, hwModelText);
    t.skipBits(1);
}
bool HwModelByte::lookup(long id, unsigned& value) const {
    // For another id the && stops before answer, and value is left untouched.
    return id == HeaderIeId::hwModel && answer(value, hwModel);
}

void MorvikHeader::decode(DecodeData& d) {
    headerType = d.decodeUnsignedBits(8);
    hwModelByte.decode(d);
}
void MorvikHeader::decodeText(DecodeTextData& t) const {
    t.addUInt(8, headerType, "MorvikHeaderType");
    showGroup(t, "MorvikHeader0", hwModelByte);
}

void NokiaCommonHeader::decode(DecodeData& d) {
    prefix.decode(d);
    traceCode = d.decodeUnsignedBits(32);
}
void NokiaCommonHeader::decodeText(DecodeTextData& t) const {
    // The prefix is never passed to the sink.
    t.skipBits(32);
}
bool NokiaCommonHeader::lookup(long id, unsigned& value) const {
    return id == HeaderIeId::traceCode ? answer(value, traceCode) : prefix.lookup(id, value);
}

void NokiaWcdmaHeader::decode(DecodeData& d) {
    prefix.decode(d);
    channelType = d.decodeUnsignedBits(16);
    bitLength = d.decodeUnsignedBits(16);
}
void NokiaWcdmaHeader::decodeText(DecodeTextData& t) const {
    // Uses the common header's text, not the prefix's: the prefix would also account for the 16
    // length bits shown on the next line, and they would count twice.
    prefix.common.decodeText(t);
    t.addUInt(16, prefix.traceDataLength, "TraceDataLength");
    t.addUInt(16, channelType, "ChannelType");
    t.addUInt(16, bitLength, "bitLength");
}
bool NokiaWcdmaHeader::lookup(long id, unsigned& value) const {
    if (id == HeaderIeId::channelType) return answer(value, channelType);
    return prefix.lookup(id, value);
}

void NokiaGsmDlHeader::decode(DecodeData& d) {
    present.clear();
    prefix.decode(d);
    unnamed8 = d.decodeUnsignedBits(8);
    bsicStatus = d.decodeUnsignedBits(2);
    if (bsicStatus == 0) {
        present.choose(kBsic);
        bsic.decode(d);
    } else {
        present.choose(kBsicInvalid);
        bsicInvalid.decode(d);
        // Passes over the place of the 6-bit BSIC, so the flags start at the same bit whatever the
        // status. The text gives these bits no width.
        d.jumpBits(6);
    }
    flags.decode(d);
    unnamed24 = d.decodeUnsignedBits(24);
    channelNumber = d.decodeUnsignedBits(16);
    unnamedSigned16 = d.decodeSignedBits(16);
}
void NokiaGsmDlHeader::decodeText(DecodeTextData& t) const {
    prefix.decodeText(t);
    t.skipBits(8);
    t.skipBits(2);   // BSIC status
    if (present.has(kBsic)) bsic.decodeText(t);
    if (present.has(kBsicInvalid)) showGroup(t, "BSIC invalid", bsicInvalid);
    flags.decodeText(t);
    t.skipBits(24);
    t.addUInt(16, channelNumber, "Channel number");
    t.skipBits(16);
}

void NokiaGsmUlHeader::decode(DecodeData& d) {
    prefix.decode(d);
    flags.decode(d);
    unnamed8 = d.decodeUnsignedBits(8);
    unnamed16 = d.decodeUnsignedBits(16);
}
void NokiaGsmUlHeader::decodeText(DecodeTextData& t) const {
    prefix.decodeText(t);
    flags.decodeText(t);
    t.skipBits(8);
    t.skipBits(16);
}

void NokiaRachHeader::decode(DecodeData& d) {
    prefix.decode(d);
    // Skips the body's first octet and takes the next 24 bits. The header itself stays at 96 bits:
    // 16 prefix, 32 trace code, 16 length and 32 spare.
    readAhead(d, [&] {
        d.jumpBits(8);
        frameNumber = d.decodeUnsignedBits(24);
    });
}
void NokiaRachHeader::decodeText(DecodeTextData& t) const {
    prefix.decodeText(t);
    t.addUInt(24, frameNumber, "FrameNumber");
}

void NokiaPrachHeader::decode(DecodeData& d) {
    prefix.decode(d);
    readAhead(d, [&] {
        // Here the block type starts 16 bits into the body and the frame number 24 bits in.
        d.jumpBits(16);
        blockType = d.decodeUnsignedBits(8);
        frameNumber = d.decodeUnsignedBits(24);
    });
}
void NokiaPrachHeader::decodeText(DecodeTextData& t) const {
    prefix.decodeText(t);
    // The frame number is written before the block type, the reverse of their order in the data.
    t.addUInt(24, frameNumber, "FrameNumber");
    t.addUInt(8, blockType, "BlockType");
}
bool NokiaPrachHeader::lookup(long id, unsigned& value) const {
    // Id 13 is answered here or not at all.
    if (id == HeaderIeId::accessBurstBits) return accessBurstLookup(blockType, 225, 226, value);
    return prefix.lookup(id, value);
}

void NokiaLengthDirectionHeader::decode(DecodeData& d) {
    prefix.decode(d);
    direction = d.decodeUnsignedBits(8);
}
void NokiaLengthDirectionHeader::decodeText(DecodeTextData& t) const {
    // The group encloses the common header only; the length and direction are written after it.
    showGroup(t, "Nokia Header", prefix.common);
    t.addUInt(16, prefix.traceDataLength, "TraceDataLength");
    t.addUInt(8, direction, "direction");
}

void NokiaV3Header::decode(DecodeData& d) {
    // No flag is chosen when the timestamp is absent, so without this an object decoded again
    // could show the timestamp of an earlier header.
    present.clear();
    entityId = d.decodeUnsignedBits(8);
    groupId = d.decodeUnsignedBits(8);
    traceId = d.decodeUnsignedBits(8);
    timestampPresent = d.decodeUnsignedBits(8);
    // Any value but 1 means no timestamp: with 0 or 2 the next 16 bits are already the reserved
    // word.
    if (timestampPresent == 1) {
        present.choose(kTimestamp);
        timestamp = d.decodeUnsignedBits(32);
    }
    reserved16 = d.decodeUnsignedBits(16);
}
void NokiaV3Header::decodeText(DecodeTextData& t) const {
    t.addUInt(8, entityId, "EntityID");
    t.addUInt(8, groupId, "GroupID");
    t.addUInt(8, traceId, "TraceID");
    t.addUInt(8, timestampPresent, "TimestampPresent");
    if (present.has(kTimestamp)) t.addUInt(32, timestamp, "Timestamp");
    t.skipBits(16);  // reserved word
}
bool NokiaV3Header::lookup(long id, unsigned& value) const {
    // Only the reserved word can be asked for; the entity, group and trace ids are shown but not
    // answered.
    return id == HeaderIeId::v3Reserved16 && answer(value, reserved16);
}

void NokiaV3GsmL2Header::decode(DecodeData& d) {
    header.decode(d);
    blockType = d.decodeUnsignedBits(8);
    // These 4 bits, the sub-channel number and the error flag make up one octet. The text does not
    // account for the 4 bits passed over.
    d.jumpBits(4);
    subChannelNumber = d.decodeUnsignedBits(3);
    blockErrorFlag = d.decodeUnsignedBits(1);
    // The low octet comes first: octets 2Ah 01h give 012Ah, shown as 298, where the usual bit
    // order would give 10753.
    arfcn = d.decodeUnsignedBitsLittleEndian(16);
}
void NokiaV3GsmL2Header::decodeText(DecodeTextData& t) const {
    header.decodeText(t);
    showEnum(t, 8, "Block type", blockType, gsmL2BlockTypeText);
    t.addUInt(3, subChannelNumber, "Sub-channel number");
    t.addUInt(1, blockErrorFlag, "Block error flag");
    t.addUInt(16, arfcn, "ARFCN");
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
