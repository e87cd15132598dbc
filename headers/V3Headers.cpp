/*
 * Reads, shows and looks up the fields that follow a V3 header. The RRC and GSM RR layouts hold
 * that header and decode it themselves, while the tails are handed it at lookup. Text and values
 * come from the fields decode stored, so decode has to run first.
 */
#include "headers/V3Headers.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void V3RrcFields::decode(DecodeData& d) {
    header.decode(d);
    channelType = d.decodeUnsignedBits(16);
    rrcMsgLength = d.decodeUnsignedBits(16);
}
void V3RrcFields::decodeText(DecodeTextData& t) const {
    header.decodeText(t);
    t.addUInt(16, channelType, "ChannelType");
    t.addUInt(16, rrcMsgLength, "RRC_MSG_Length");
}
bool V3RrcFields::lookup(long id, unsigned& value) const {
    switch (id) {
    case HeaderIeId::channelType: return answer(value, channelType);
    case HeaderIeId::l3Length: return answer(value, rrcMsgLength);
    default: return header.lookup(id, value);
    }
}

void V3GsmRrLayout::decode(DecodeData& d) {
    present.clear();
    header.decode(d);
    // The test needs the header's ids, so the header is decoded first. Without a match no
    // extension bits are consumed and rr starts right after the header.
    if (header.entityId == 2 && header.groupId == 10 && header.traceId == 1) {
        present.choose(kExtension);
        carrier = d.decodeUnsignedBits(16);
        // Without this skip bsic and rr would both be read two bits early.
        d.jumpBits(2);
        bsic.decode(d);
    }
    rr.decode(d);
}
void V3GsmRrLayout::decodeText(DecodeTextData& t) const {
    header.decodeText(t);
    if (present.has(kExtension)) {
        t.addUInt(16, carrier, "Carrier");
        showGroup(t, "BSIC", bsic);
    }
    rr.decodeText(t);
}
bool V3GsmRrLayout::lookup(long id, unsigned& value) const {
    switch (id) {
    // With the extension and carrier 62, id 15 gives 62 and id 30 gives 0; without it, id 15 is
    // unanswered and id 30 gives 1.
    case HeaderIeId::arfcn: return present.has(kExtension) && answer(value, carrier);
    case HeaderIeId::noCarrierInfo: return answer(value, present.has(kExtension) ? 0 : 1);
    default: return header.lookup(id, value);
    }
}

bool WcdmaModeTail::lookup(const NokiaV3Header& header, long id, unsigned& value) const {
    // When the header carried no timestamp the answer is false and value stays untouched; the id
    // is not passed on.
    if (id == HeaderIeId::timestamp) return header.present.has(NokiaV3Header::kTimestamp) && answer(value, header.timestamp);
    return header.lookup(id, value);
}

bool RrRachTail::lookup(const NokiaV3Header& header, long id, unsigned& value) const {
    if (id == HeaderIeId::frameNumber) return answer(value, frameNumberFromStartingTime(startingTime));
    return header.lookup(id, value);
}

void RrEPRachTail::decode(DecodeData& d) {
    startingTime.decode(d);
    trainingSequence = d.decodeUnsignedBits(8);
}
void RrEPRachTail::decodeText(DecodeTextData& t) const {
    startingTime.decodeText(t);
    t.addUInt(8, trainingSequence, "TrainingSequence");
}
bool RrEPRachTail::lookup(const NokiaV3Header&, long id, unsigned& value) const {
    return id == HeaderIeId::frameNumber && answer(value, frameNumberFromStartingTime(startingTime));
}

void MacPrachTail::decode(DecodeData& d) {
    startingTime.decode(d);
    blockType = d.decodeUnsignedBits(8);
}
void MacPrachTail::decodeText(DecodeTextData& t) const {
    showGroup(t, "Starting time", startingTime);
    t.addUInt(8, blockType, "BlockType");
}
bool MacPrachTail::lookup(const NokiaV3Header&, long id, unsigned& value) const {
    switch (id) {
    // Block type 0 gives 8 and 1 gives 11; with 2 the lookup returns false and leaves value as it
    // was.
    case HeaderIeId::accessBurstBits: return accessBurstLookup(blockType, 0, 1, value);
    case HeaderIeId::frameNumber: return answer(value, frameNumberFromStartingTime(startingTime));
    default: return false;
    }
}

void SuppFtdFields::decode(DecodeData& d) {
    source = d.decodeUnsignedBits(8);
    messageLength = d.decodeUnsignedBits(16);
    messageId = d.decodeUnsignedBits(8);
    // Moves past the last octet, so the fields take 40 bits in all: 8 + 16 + 8 + 8.
    d.jumpBits(8);  // spare
}
void SuppFtdFields::decodeText(DecodeTextData& t) const {
    t.addUInt(8, source, "Source");
    t.addUInt(16, messageLength, "Message length");
    t.addUInt(8, messageId, "Message ID");
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
