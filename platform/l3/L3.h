// Stand-in for the suite's layer-3 decoder library: its three entry points and
// the information-element classes that trace headers and messages hold.
//
// Choices of this stand-in: every IE class reads a small fixed layout,
// octet-aligned unless noted, shows each field with addUInt (never more than
// its own bits) and leaves the position right after itself. The fallback
// decoder knows a few message ids of its own, none of which the plug-in uses,
// and decodes them as the header followed by the remaining octets in hex.
#pragma once

#include <cstddef>
#include <string>

#include "decode/DecodeData.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

struct L3FieldLayout {
    const char* name;
    unsigned bits;
};

// Shared reader/writer of the stand-in IE classes: fields in wire order,
// stored as read.
template <std::size_t N>
class L3Fields {
public:
    explicit L3Fields(const L3FieldLayout (&layout)[N]) : layout_(layout) {}
    void decode(Runtime::DecodeData& d) {
        for (std::size_t i = 0; i < N; ++i) values_[i] = d.decodeUnsignedBits(layout_[i].bits);
    }
    void decodeText(Runtime::DecodeTextData& t) const {
        for (std::size_t i = 0; i < N; ++i)
            t.addUInt(static_cast<int>(layout_[i].bits), values_[i], layout_[i].name);
    }
    unsigned value(std::size_t i) const { return values_[i]; }

private:
    const L3FieldLayout (&layout_)[N];
    unsigned values_[N] = {};
};

// Accessors: member functions (without commas) that name some of the fields.
#define MORVIK_L3_IE_WITH(Class, Accessors, ...)                                   \
    class Class {                                                                  \
    public:                                                                        \
        static constexpr L3FieldLayout kLayout[] = {__VA_ARGS__};                  \
        static constexpr std::size_t kFields = sizeof(kLayout) / sizeof(kLayout[0]); \
        Class() : fields_(kLayout) {}                                              \
        void decode(Runtime::DecodeData& d) { fields_.decode(d); }                 \
        void decodeText(Runtime::DecodeTextData& t) const { fields_.decodeText(t); } \
        unsigned value(std::size_t i) const { return fields_.value(i); }           \
        Accessors                                                                  \
                                                                                   \
    private:                                                                       \
        L3Fields<kFields> fields_;                                                 \
    };
#define MORVIK_L3_IE(Class, ...) MORVIK_L3_IE_WITH(Class, , __VA_ARGS__)

// GSM layer-2 and layer-1 headers.
MORVIK_L3_IE(IeLayer2Header_SACCH, {"Address field", 8}, {"Control field", 8}, {"Length indicator", 8})
// The L2 pseudo length is what trace headers answer as the layer-3 length.
MORVIK_L3_IE_WITH(IeLayer2Header_CCCH, unsigned pseudoLength() const { return value(0); },
                  {"L2 pseudo length", 6}, {"Spare", 2})
MORVIK_L3_IE_WITH(IeLayer2Header_BCCH, unsigned pseudoLength() const { return value(0); },
                  {"L2 pseudo length", 6}, {"Spare", 2})
// LAPDm: address, control, then the length indicator (L 6 bits, M 1 bit, EL 1
// bit). Trace headers answer L, M and, as the layer-2 header's flag octet, the
// address field (SAPI, C/R and EA bits).
MORVIK_L3_IE_WITH(IeLayer2Header_SDCCH_FACCH,
                  unsigned addressField() const { return value(0); }
                  unsigned lengthL() const { return value(2); }
                  unsigned moreBit() const { return value(3); },
                  {"Address field", 8}, {"Control field", 8}, {"Length", 6}, {"More bit", 1},
                  {"Extension bit", 1})
MORVIK_L3_IE(IeLayer1SacchHeader, {"Power level", 8}, {"Timing advance", 8})
MORVIK_L3_IE(IeGsmBsic_6bit, {"BSIC", 6})
// 3GPP starting time: T1' 5 bits, T3 6 bits, T2 5 bits.
MORVIK_L3_IE_WITH(IeStartingTime,
                  unsigned t1Prime() const { return value(0); }
                  unsigned t3() const { return value(1); }
                  unsigned t2() const { return value(2); },
                  {"T1'", 5}, {"T3", 6}, {"T2", 5})
MORVIK_L3_IE(IeMacHeaderUL, {"Payload type", 2}, {"Countdown value", 4}, {"SI", 1}, {"R", 1})
MORVIK_L3_IE(IeMacHeaderDL, {"Payload type", 2}, {"RRBP", 2}, {"S/P", 1}, {"USF", 3})

// Layer-3 headers: skip indicator or TI 4, protocol discriminator 4, message type 8.
MORVIK_L3_IE(IeL3RrHeader, {"Skip indicator", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeRrLayer3ShortPdHeader, {"Short PD", 1}, {"Message type", 5}, {"Short L2 header", 2})
MORVIK_L3_IE(IeL3CcHeader, {"Transaction identifier", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeSmsL3Header, {"Transaction identifier", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeSmL3Header, {"Transaction identifier", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeSsL3Header, {"Transaction identifier", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeMmL3Header, {"Skip indicator", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeL3GmmHeader, {"Skip indicator", 4}, {"Protocol discriminator", 4}, {"Message type", 8})
MORVIK_L3_IE(IeGatGaTcpHeader, {"Source port", 16}, {"Destination port", 16})
MORVIK_L3_IE(IeGatGaLlHeader, {"Message type", 8})
MORVIK_L3_IE(IeGatGaUdpHeader, {"Source port", 16}, {"Destination port", 16})

// WCDMA RRC messages: the message type octet.
MORVIK_L3_IE(IeL3WcdmaRrcCcchDl, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcCcchUl, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcDcchDl, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcDcchUl, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcPcch, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcBcchFach, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcShcchDl, {"RRC message type", 8})
MORVIK_L3_IE(IeL3WcdmaRrcShcchUl, {"RRC message type", 8})

// RRC containers carried by the WCDMA RRC messages (one octet each).
MORVIK_L3_IE(IeHandoverToUTRANCommand, {"Handover to UTRAN command", 8})
MORVIK_L3_IE(IeUE_RadioAccessCapabilityInfo, {"UE radio access capability", 8})
MORVIK_L3_IE(IeInterRATHandoverInfo, {"Inter-RAT handover info", 8})

// 3GPP identities and allocations.
MORVIK_L3_IE(IePlmnIdentity, {"MCC digit 2", 4}, {"MCC digit 1", 4}, {"MNC digit 3", 4},
             {"MCC digit 3", 4}, {"MNC digit 2", 4}, {"MNC digit 1", 4})
MORVIK_L3_IE(IeTimeslotAllocation, {"Timeslot allocation", 8})

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik

// Entry points of the layer-3 library.
bool DllL3ZibrelDecodeText(const Morvik::Zibrel::Runtime::Log& log,
                           Morvik::Zibrel::Runtime::MessageHeaderDecodeText* header,
                           Morvik::Zibrel::Runtime::DecodeTextData& textData,
                           const Morvik::Zibrel::Runtime::LogDecoderState& state);
std::string DllL3MessageAdditionalInfo(const Morvik::Zibrel::Runtime::Log& log,
                                       Morvik::Zibrel::Runtime::MessageHeaderDecodeText* header,
                                       const Morvik::Zibrel::Runtime::LogDecoderState& state,
                                       Morvik::Zibrel::Runtime::ErrorInfo& errorInfo);
void DllL3StaticMessageInfoInit(Morvik::Zibrel::Runtime::StaticMessageInfoManager& manager);
