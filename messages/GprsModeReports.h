// GPRS mode reports: coding scheme and timeslots of a TBF event, PDP context
// state, LLC PDU size and the SNDCP, LLC and RLC data counters.
#pragma once

#include <array>
#include <cstdint>

#include "ie/GsmIes.h"
#include "messages/GsmSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The TBF event and its direction, first in two reports.
struct TbfEventFields {
    unsigned tbf = 0;
    unsigned direction = 0;

    void decode(DecodeData& d) {
        tbf = d.decodeUnsignedBits(8);
        direction = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "TBF", tbf, tbfEventText);
        showEnum(t, 8, "Direction", direction, gprsDirectionText);
    }
};

// A coding scheme in the numbering of the terminal's hardware model: A when
// the model is not 0, else B. Only the chosen one is read and shown, as its
// own "Coding Scheme" line.
struct GprsCodingSchemeChoice {
    std::uint8_t numberingA = 0;
    std::uint8_t numberingB = 0;
    IeGprsCodingSchemeA a;
    IeGprsCodingSchemeB b;

    void clear() { numberingA = numberingB = 0; }
    void decode(DecodeData& d, unsigned hwModel) {
        if (hwModel != 0) {
            numberingA = 1;
            a.decode(d);
        } else {
            numberingB = 1;
            b.decode(d);
        }
    }
    void decodeText(DecodeTextData& t) const {
        if (numberingA == 1) a.decodeText(t);
        if (numberingB == 1) b.decodeText(t);
    }
};

class MsgNokiaGprsCodingScheme : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x8308;
    explicit MsgNokiaGprsCodingScheme(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            codingScheme.clear();
            event.decode(d);
            codingScheme.decode(d, hwModelOf(*this));
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            event.decodeText(t);
            codingScheme.decodeText(t);
        });
    }

private:
    TbfEventFields event;
    GprsCodingSchemeChoice codingScheme;
};

class MsgNokiaGprsTimeslotConfig : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x8309;
    explicit MsgNokiaGprsTimeslotConfig(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&);
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s);

private:
    std::uint8_t countForm = 0;
    std::uint8_t flagForm = 0;
    TbfEventFields event;
    unsigned timeslotCount = 0;
    Repeated<std::uint8_t, 8> allocation;
};

class MsgNokiaGprsContextInfo : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x830A;
    explicit MsgNokiaGprsContextInfo(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            status = d.decodeUnsignedBits(8);
            nsapi = d.decodeUnsignedBits(8);
            sapi = d.decodeUnsignedBits(8);
            reliabilityClass = d.decodeUnsignedBits(8);
            v42Status = d.decodeUnsignedBits(8);
            headerCompression = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            showEnum(t, 8, "Context status", status, contextStatusText);
            t.addUInt(8, nsapi, "Nsapi");
            t.addUInt(8, sapi, "Sapi");
            showEnum(t, 8, "Reliability class", reliabilityClass, reliabilityClassText);
            showEnum(t, 8, "V.42 status", v42Status, v42StatusText);
            showEnum(t, 8, "Header compression status", headerCompression, headerCompressionStatusText);
        });
    }

private:
    unsigned status = 0;
    unsigned nsapi = 0;
    unsigned sapi = 0;
    unsigned reliabilityClass = 0;
    unsigned v42Status = 0;
    unsigned headerCompression = 0;
};

class MsgNokiaGprsLlcPduSize : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x830B;
    explicit MsgNokiaGprsLlcPduSize(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            sapi = d.decodeUnsignedBits(8);
            direction = d.decodeUnsignedBits(8);
            pduSize = d.decodeUnsignedBits(16);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            t.addUInt(8, sapi, "Sapi");
            showEnum(t, 8, "Direction", direction, gprsDirectionText);
            t.addUInt(16, pduSize, "PduSize");
        });
    }

private:
    unsigned sapi = 0;
    unsigned direction = 0;
    unsigned pduSize = 0;
};

class MsgNokiaGprsDataCounters : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x830C;
    static constexpr std::size_t kCounters = 19;
    explicit MsgNokiaGprsDataCounters(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&);
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s);

private:
    OctetOrderForm form;
    std::array<unsigned, kCounters> counters{};
    GprsCodingSchemeChoice downlinkCodingScheme;
    unsigned downlinkTimeslots = 0;
    GprsCodingSchemeChoice uplinkCodingScheme;
    unsigned uplinkTimeslots = 0;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
