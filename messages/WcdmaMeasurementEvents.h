// WCDMA measurement events, in two formats: the measurement type chooses the
// branch that reads the event's cells or transport channels.
#pragma once

#include "ie/WcdmaIes.h"
#include "messages/FieldsMessage.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The entries of an event, as the array "Event_count_ARRAY".
template <class Entry, std::size_t Capacity>
struct EventEntries {
    Repeated<Entry, Capacity> entries;
    void decode(DecodeData& d, unsigned eventCount) { decodeRepeated(d, entries, counted(eventCount)); }
    void decodeText(DecodeTextData& t) const { showArrayOfGroups(t, "Event_count_ARRAY", "eventInfo", entries); }
};

// The entries of the UE-positioning type: 32 bits each, jumped over and shown
// as empty items. Jumping flags nothing, so they are counted up to the event
// count whether or not the record holds them; only the count is kept.
template <std::size_t Capacity>
struct SkippedEntries {
    std::uint32_t count = 0;
    void decode(DecodeData& d, unsigned eventCount) {
        for (count = 0; !d.isError() && count < Capacity && count < eventCount; ++count) d.jumpBits(32);
    }
    void decodeText(DecodeTextData& t) const {
        t.beginArray("Event_count_ARRAY", "");
        for (int i = 0; i < static_cast<int>(count); ++i) {
            t.beginArrayItem(i, "");
            t.endArrayItem(i);
        }
        t.endArray();
    }
};

// First format: a 16-bit event id shown under the branch's own label, then
// the entries.
template <class Entry, const FieldRow& Event>
struct EventBranch {
    unsigned eventId = 0;
    EventEntries<Entry, 65536> entries;
    void decode(DecodeData& d, unsigned eventCount) {
        eventId = readField(d, Event);
        entries.decode(d, eventCount);
    }
    void decodeText(DecodeTextData& t) const {
        showField(t, Event, eventId);
        entries.decodeText(t);
    }
};

struct UePositioningBranch {
    SkippedEntries<65536> entries;
    void decode(DecodeData& d, unsigned eventCount) {
        d.jumpBits(16);
        entries.decode(d, eventCount);
    }
    void decodeText(DecodeTextData& t) const { entries.decodeText(t); }
};

inline constexpr FieldRow kIntraFreqEvent{"Intra Freq Measurement Event", 16, intraFreqMeasurementEventText};
inline constexpr FieldRow kInterFreqEvent{"Inter Freq Measurement Event", 16, interFreqMeasurementEventText};
inline constexpr FieldRow kInterRatEvent{"Inter RAT Measurement Event", 16, interRatMeasurementEventText};
inline constexpr FieldRow kTvmEvent{"TVM Measurement Event", 16, tvmMeasurementEventText};
inline constexpr FieldRow kQualityEvent{"Quality Measurement Event", 16, qualityMeasurementEventText};
inline constexpr FieldRow kUeInternalEvent{"UE Internal Measurement Event", 16, ueInternalMeasurementEventText};

// The branch chosen by the measurement type (flag i for type i): Body::branch
// is a switch over the type that hands the type's branch to fn; a type beyond
// the last branch chooses none.
template <class Body>
void decodeBranch(Body& body, DecodeData& d, unsigned measurementType, unsigned eventCount) {
    if (body.present.choose(measurementType))
        Body::branch(body, measurementType, [&](auto& branch) { branch.decode(d, eventCount); });
}

template <class Body>
void showBranch(const Body& body, DecodeTextData& t, unsigned measurementType) {
    if (body.present.has(measurementType))
        Body::branch(body, measurementType, [&](const auto& branch) { branch.decodeText(t); });
}

struct MeasurementEventsBody {
    unsigned eventCount = 0, measurementId = 0, measurementType = 0;
    ChoiceFlags<7> present;
    EventBranch<IeWcdmaCellScramblingCode, kIntraFreqEvent> intraFrequency;
    EventBranch<IeWcdmaCellScramblingCode, kInterFreqEvent> interFrequency;
    EventBranch<IeGsmCellBsicArfcn, kInterRatEvent> interRat;
    UePositioningBranch uePositioning;
    EventBranch<IeTrchTypeAndId, kTvmEvent> trafficVolume;
    EventBranch<IeTrchId, kQualityEvent> quality;
    EventBranch<IeWcdmaCellScramblingCode, kUeInternalEvent> ueInternal;

    template <class Self, class Fn>
    static void branch(Self& self, unsigned measurementType, Fn fn) {
        switch (measurementType) {
            case 0: fn(self.intraFrequency); break;
            case 1: fn(self.interFrequency); break;
            case 2: fn(self.interRat); break;
            case 3: fn(self.uePositioning); break;
            case 4: fn(self.trafficVolume); break;
            case 5: fn(self.quality); break;
            case 6: fn(self.ueInternal); break;
            default: break;
        }
    }

    void decode(DecodeData& d) {
        present.clear();
        eventCount = d.decodeUnsignedBits(16);
        measurementId = d.decodeUnsignedBits(16);
        measurementType = d.decodeUnsignedBits(16);
        decodeBranch(*this, d, measurementType, eventCount);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, eventCount, "Measurement Event Count");
        t.addUInt(16, measurementId, "Measurement ID");
        showEnum(t, 16, "Measurement Type", measurementType, measurementTypeText);
        showBranch(*this, t, measurementType);
    }
};

// Second format: its own numbering of the types; type names come from the
// first format's table under the type of the same kind.
inline constexpr unsigned kV2Types = 7;
const unsigned kV2TypeAsV1Type[kV2Types] = {0, 1, 2, 4, 5, 6, 3};
const ValueNameFn kV2EventNames[kV2Types] = {
    intraFreqMeasurementEventText, interFreqMeasurementEventText, interRatMeasurementEventText,
    tvmMeasurementEventText,       qualityMeasurementEventText,   ueInternalMeasurementEventText,
    nullptr,
};

struct MeasurementEventsV2Body {
    unsigned measurementId = 0, measurementType = 0, eventInformation = 0, eventCount = 0;
    ChoiceFlags<kV2Types> present;
    EventEntries<IeWcdmaCellScramblingCode, 32> intraFrequency;
    EventEntries<IeWcdmaCellScramblingCode, 32> interFrequency;
    EventEntries<IeGsmCellBsicArfcn, 32> interRat;
    EventEntries<IeTrchTypeAndId, 32> trafficVolume;
    EventEntries<IeTrchId, 32> quality;
    EventEntries<IeWcdmaCellRxTxTimeDifference, 32> ueInternal;
    SkippedEntries<32> uePositioning;

    template <class Self, class Fn>
    static void branch(Self& self, unsigned measurementType, Fn fn) {
        switch (measurementType) {
            case 0: fn(self.intraFrequency); break;
            case 1: fn(self.interFrequency); break;
            case 2: fn(self.interRat); break;
            case 3: fn(self.trafficVolume); break;
            case 4: fn(self.quality); break;
            case 5: fn(self.ueInternal); break;
            case 6: fn(self.uePositioning); break;
            default: break;
        }
    }

    void decode(DecodeData& d) {
        present.clear();
        measurementId = readChecked(d, 8, "measId", 1, 16);
        measurementType = d.decodeUnsignedBits(8);
        eventInformation = d.decodeUnsignedBits(8);
        eventCount = readChecked(d, 8, "eventCount", 0, 32);
        decodeBranch(*this, d, measurementType, eventCount);
    }
    void decodeText(DecodeTextData& t) const {
        const bool known = measurementType < kV2Types;
        t.addUInt(8, measurementId, "Measurement ID");
        showFormat(t, 8, "Measurement Type", "(%d) %s", static_cast<int>(measurementType),
                   measurementTypeText(known ? kV2TypeAsV1Type[measurementType] : measurementType));
        const ValueNameFn events = known ? kV2EventNames[measurementType] : nullptr;
        t.addText(8, "Event information", events ? events(eventInformation) : "");
        t.addUInt(8, eventCount, "Measurement Event Count");
        showBranch(*this, t, measurementType);
    }
};

using MsgNokiaWcdmaMeasurementEvents = BodyMessage<0x9596, MeasurementEventsBody>;
using MsgNokiaWcdmaMeasurementEventsV2 = BodyMessage<0x95A4, MeasurementEventsV2Body>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
