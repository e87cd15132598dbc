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

// The branch of a measurement type, numbered as in the first format: a switch
// that hands the branch to fn; a type beyond the last has none. Both formats
// name their branches alike.
template <class Body, class Fn>
void withBranch(Body& body, unsigned measurementType, Fn fn) {
    switch (measurementType) {
        case 0: fn(body.intraFrequency); break;
        case 1: fn(body.interFrequency); break;
        case 2: fn(body.interRat); break;
        case 3: fn(body.uePositioning); break;
        case 4: fn(body.trafficVolume); break;
        case 5: fn(body.quality); break;
        case 6: fn(body.ueInternal); break;
        default: break;
    }
}

// The branch of the type as read has presence flag `flag` (flag i for type i)
// and is found by its first-format number.
template <class Body>
void decodeBranch(Body& body, DecodeData& d, unsigned flag, unsigned measurementType, unsigned eventCount) {
    if (body.present.choose(flag))
        withBranch(body, measurementType, [&](auto& branch) { branch.decode(d, eventCount); });
}

template <class Body>
void showBranch(const Body& body, DecodeTextData& t, unsigned flag, unsigned measurementType) {
    if (body.present.has(flag))
        withBranch(body, measurementType, [&](const auto& branch) { branch.decodeText(t); });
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

    void decode(DecodeData& d) {
        present.clear();
        eventCount = d.decodeUnsignedBits(16);
        measurementId = d.decodeUnsignedBits(16);
        measurementType = d.decodeUnsignedBits(16);
        decodeBranch(*this, d, measurementType, measurementType, eventCount);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, eventCount, "Measurement Event Count");
        t.addUInt(16, measurementId, "Measurement ID");
        showEnum(t, 16, "Measurement Type", measurementType, measurementTypeText);
        showBranch(*this, t, measurementType, measurementType);
    }
};

// Second format: its own numbering of the types; type names come from the
// first format's table under the type of the same kind.
inline constexpr unsigned kV2Types = 7;
inline constexpr unsigned kV2TypeAsV1Type[kV2Types] = {0, 1, 2, 4, 5, 6, 3};
inline constexpr ValueNameFn kV2EventNames[kV2Types] = {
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

    // The first format's number of the type; an unknown type keeps its own.
    unsigned firstFormatType() const {
        return measurementType < kV2Types ? kV2TypeAsV1Type[measurementType] : measurementType;
    }
    void decode(DecodeData& d) {
        present.clear();
        measurementId = readChecked(d, 8, "measId", 1, 16);
        measurementType = d.decodeUnsignedBits(8);
        eventInformation = d.decodeUnsignedBits(8);
        eventCount = readChecked(d, 8, "eventCount", 0, 32);
        decodeBranch(*this, d, measurementType, firstFormatType(), eventCount);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, measurementId, "Measurement ID");
        showFormat(t, 8, "Measurement Type", "(%d) %s", static_cast<int>(measurementType),
                   measurementTypeText(firstFormatType()));
        const ValueNameFn events = measurementType < kV2Types ? kV2EventNames[measurementType] : nullptr;
        t.addText(8, "Event information", events ? events(eventInformation) : "");
        t.addUInt(8, eventCount, "Measurement Event Count");
        showBranch(*this, t, measurementType, firstFormatType());
    }
};

using MsgNokiaWcdmaMeasurementEvents = BodyMessage<0x9596, MeasurementEventsBody>;
using MsgNokiaWcdmaMeasurementEventsV2 = BodyMessage<0x95A4, MeasurementEventsV2Body>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
