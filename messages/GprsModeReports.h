// GPRS mode reports: coding scheme and timeslots of a TBF event, PDP context
// state, LLC PDU size and the SNDCP, LLC and RLC data counters.
#pragma once

#include <array>
#include <cstdint>

#include "ie/GsmIes.h"
#include "messages/FieldsMessage.h"
#include "messages/GsmSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The TBF event and its direction, first in two reports.
inline constexpr FieldRow kTbfEvent{"TBF", 8, tbfEventText};
inline constexpr FieldRow kGprsDirection{"Direction", 8, gprsDirectionText};
using TbfEventFields = FieldRows<kTbfEvent, kGprsDirection>;

// A coding scheme in the numbering of the terminal's hardware model: A when
// the model is not 0, else B. Only the chosen one is read and shown, as its
// own "Coding Scheme" line.
struct GprsCodingSchemeChoice {
    enum : unsigned { kNumberingA, kNumberingB };
    ChoiceFlags<2> numbering;
    IeGprsCodingSchemeA a;
    IeGprsCodingSchemeB b;

    void clear() { numbering.clear(); }
    void decode(DecodeData& d, unsigned hwModel) {
        if (hwModel != 0) {
            numbering.choose(kNumberingA);
            a.decode(d);
        } else {
            numbering.choose(kNumberingB);
            b.decode(d);
        }
    }
    void decodeText(DecodeTextData& t) const {
        if (numbering.has(kNumberingA)) a.decodeText(t);
        if (numbering.has(kNumberingB)) b.decodeText(t);
    }
};

struct GprsCodingSchemeBody {
    TbfEventFields event;
    GprsCodingSchemeChoice codingScheme;

    void decode(DecodeData& d, MessageDecodeText& message) {
        codingScheme.clear();
        event.decode(d);
        codingScheme.decode(d, hwModelOf(message));
    }
    void decodeText(DecodeTextData& t) const {
        event.decodeText(t);
        codingScheme.decodeText(t);
    }
};

// A timeslot count for two trace codes, else eight allocation flags.
struct GprsTimeslotConfigBody {
    enum : unsigned { kCountForm, kFlagForm };
    ChoiceFlags<2> form;
    TbfEventFields event;
    unsigned timeslotCount = 0;
    Repeated<std::uint8_t, 8> allocation;

    void decode(DecodeData& d, MessageDecodeText& message);
    void decodeText(DecodeTextData& t) const;
};

inline constexpr FieldRow kContextStatus{"Context status", 8, contextStatusText};
inline constexpr FieldRow kNsapi{"Nsapi", 8};
inline constexpr FieldRow kSapi{"Sapi", 8};
inline constexpr FieldRow kReliabilityClass{"Reliability class", 8, reliabilityClassText};
inline constexpr FieldRow kV42Status{"V.42 status", 8, v42StatusText};
inline constexpr FieldRow kHeaderCompression{"Header compression status", 8, headerCompressionStatusText};
inline constexpr FieldRow kLlcPduSize{"PduSize", 16};

struct GprsDataCountersBody {
    static constexpr std::size_t kCounters = 19;
    OctetOrderFlags form;
    std::array<unsigned, kCounters> counters{};
    GprsCodingSchemeChoice downlinkCodingScheme;
    unsigned downlinkTimeslots = 0;
    GprsCodingSchemeChoice uplinkCodingScheme;
    unsigned uplinkTimeslots = 0;

    void decode(DecodeData& d, MessageDecodeText& message);
    void decodeText(DecodeTextData& t) const;
};

using MsgNokiaGprsCodingScheme = BodyMessage<0x8308, GprsCodingSchemeBody, HeaderValues::asked>;
using MsgNokiaGprsTimeslotConfig = BodyMessage<0x8309, GprsTimeslotConfigBody, HeaderValues::asked>;
using MsgNokiaGprsContextInfo =
    FieldsMessage<0x830A, kContextStatus, kNsapi, kSapi, kReliabilityClass, kV42Status, kHeaderCompression>;
using MsgNokiaGprsLlcPduSize = FieldsMessage<0x830B, kSapi, kGprsDirection, kLlcPduSize>;
using MsgNokiaGprsDataCounters = BodyMessage<0x830C, GprsDataCountersBody, HeaderValues::asked>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
