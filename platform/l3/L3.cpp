/*
 * Decodes a record whose message id is in a small table as its header, then the remaining whole
 * octets in hex. The same table answers the short "L3" tag and fills the static message catalogue,
 * so the three entry points agree on which ids they know.
 */
#include "platform/l3/L3.h"

#include "base/TextWriter.h"

using namespace Morvik::Zibrel::Runtime;
using Morvik::Zibrel::Base::hexOctet;

namespace {

struct L3Message {
    unsigned id;
    const char* name;
};

// The stand-in's own catalogue: ids the plug-in does not use.
const L3Message kL3Messages[] = {
    {0x0001, "L3 GSM RR Message"},
    {0x0002, "L3 GSM MM Message"},
    {0x0003, "L3 WCDMA RRC Message"},
};

const L3Message* findL3Message(unsigned id) {
    for (const L3Message& m : kL3Messages)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace

bool DllL3ZibrelDecodeText(const Log& log, MessageHeaderDecodeText* header, DecodeTextData& textData,
                           const LogDecoderState&) {
    const L3Message* message = findL3Message(log.getMessageId());
    // An unknown id returns before the header is read or a message begun, so textData gets no
    // message.
    if (!message) return false;
    DecodeData decodeData(log, *textData.getErrorInfo());
    // The header and the octet loop share one read position, so the header must be decoded first.
    if (header) header->decode(decodeData);
    textData.beginMessage(message->name);
    if (header) header->decodeText(textData);
    textData.beginArray("Layer 3 data (hex)", "");
    int index = 0;
    // Trailing bits short of an octet are not shown: 20 bits left give two items.
    while (decodeData.getNofBitsLeft() >= 8) {
        const unsigned octet = decodeData.decodeUnsignedBits(8);
        char hex[3];
        *hexOctet(hex, octet) = 0;
        textData.beginArrayItem(index, hex);
        textData.endArrayItem(index++);
    }
    textData.endArray();
    textData.endMessage();
    return true;
}

std::string DllL3MessageAdditionalInfo(const Log& log, MessageHeaderDecodeText*, const LogDecoderState&,
                                       ErrorInfo&) {
    return findL3Message(log.getMessageId()) ? "L3" : "";
}

void DllL3StaticMessageInfoInit(StaticMessageInfoManager& manager) {
    for (const L3Message& m : kL3Messages)
        manager.addStaticMessageInfo(StaticMessageInfo(m.id, m.name, "Layer 3 Messages", "3GPP"));
}
