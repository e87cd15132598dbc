// GSM cell and radio mode reports: serving and neighbour cell parameters, DSF,
// radio link timeout, transmit power, timing advance, measured cells, channel
// configuration, registration status and lost traces.
#pragma once

#include <array>
#include <cstdint>

#include "ie/GsmIes.h"
#include "messages/FieldsMessage.h"
#include "messages/GsmSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// True for the trace codes whose Serving+Neighbor Report carries its 16-bit
// fields little-endian.
bool isLittleEndianTraceCode(unsigned traceCode);

// "%d (%04Xh)": an area code or cell identity in decimal and hexadecimal.
void showIdentity(DecodeTextData& t, const char* label, unsigned value);
// A BSIC octet: 98 "Invalid BSIC", else NCC-BCC.
void showBsicOctet(DecodeTextData& t, unsigned value);
// C1 or C2: 0x7000 "Invalid", else the signed value.
void showPathLossCriterion(DecodeTextData& t, const char* label, int value);

// The cell parameters that Serving Cell Report and Neighbor Cell Report share.
struct CellAccessParameters {
    // Each of the three values is one octet, which is why this part, unlike CellIdentity, needs no
    // octet order.
    unsigned txPowerMaxCch = 0;
    unsigned rxLevAccessMin = 0;
    unsigned cellBarAccess = 0;

    void decode(DecodeData& d) {
        txPowerMaxCch = d.decodeUnsignedBits(8);
        rxLevAccessMin = d.decodeUnsignedBits(8);
        cellBarAccess = d.decodeUnsignedBits(8);
        // A fourth octet closes the block; the identity that follows would be read one octet too
        // early without this skip.
        d.jumpBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, txPowerMaxCch, "MS Txpower Max CCH");
        t.addUInt(8, rxLevAccessMin, "Rxlev Access Min");
        t.addUInt(8, cellBarAccess, "Cell bar access");
    }
};

// Location area code and cell identity.
struct CellIdentity {
    // Kept as numbers in host form; the octet order matters only while reading.
    unsigned lac = 0;
    unsigned cellId = 0;

    // The caller passes the order because it depends on the trace code, which this type does not
    // see. The octets 12 34 give 1234h in big-endian order and 3412h in little-endian order.
    void decode(DecodeData& d, OctetOrder order) {
        lac = readUnsigned(d, 16, order);
        cellId = readUnsigned(d, 16, order);
    }
    void decodeText(DecodeTextData& t) const {
        showIdentity(t, "Location area code", lac);
        showIdentity(t, "Cell identity", cellId);
    }
};

// Access parameters followed by the cell identity; only the identity depends on the octet order.
struct ServingCellInformationBody {
    OctetOrderFlags form;
    CellAccessParameters access;
    CellIdentity identity;

    // The message is passed in for its trace code. The bodies here that take this second parameter
    // are wrapped with HeaderValues::asked.
    void decode(DecodeData& d, MessageDecodeText& message) {
        // Drops the choice of an earlier decode before a new one is recorded in form.
        form.clear();
        const OctetOrder order =
            chooseOctetOrder(form, isOneOf(traceCodeOf(message), {0x00780007, 0x00790007, 0x00030004}));
        access.decode(d);
        identity.decode(d, order);
    }
    void decodeText(DecodeTextData& t) const {
        access.decodeText(t);
        identity.decodeText(t);
    }
};

using MsgNokiaServingCellInformation = BodyMessage<0x8300, ServingCellInformationBody, HeaderValues::asked>;

// Starts with the carrier and then follows the same layout as ServingCellInformationBody.
struct NeighborCellInformationBody {
    OctetOrderFlags form;
    unsigned carrier = 0;
    CellAccessParameters access;
    CellIdentity identity;

    void decode(DecodeData& d, MessageDecodeText& message) {
        form.clear();
        // The trace codes listed here differ from those of the serving cell report, so the lists
        // cannot be merged.
        const OctetOrder order =
            chooseOctetOrder(form, isOneOf(traceCodeOf(message), {0x00780000, 0x00790000, 0x00030005}));
        // The carrier is a 16-bit field and follows the chosen order too, so the order has to be
        // settled before this read.
        carrier = readUnsigned(d, 16, order);
        access.decode(d);
        identity.decode(d, order);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, carrier, "Carrier (ARFCN)");
        access.decodeText(t);
        identity.decodeText(t);
    }
};

using MsgNokiaNeighborCellInformation = BodyMessage<0x8301, NeighborCellInformationBody, HeaderValues::asked>;

// The DSF value: 255 is invalid.
struct DsfValueBody {
    unsigned value = 0;
    void decode(DecodeData& d) { value = d.decodeUnsignedBits(8); }
    // The number stays visible in the special case: 255 gives "(255) Invalid", whereas 12 gives
    // "12".
    void decodeText(DecodeTextData& t) const { showSpecial(t, 8, "DSF value", value, 255, "(%d) Invalid", "%d"); }
};

// These rows are named constants because FieldsMessage takes them as template arguments; such a
// message needs no body type of its own.
inline constexpr FieldRow kRadioLinkTimeout{"Radio link timeout value", 8};
inline constexpr FieldRow kTimingAdvanceValue{"Timing Advance Value", 8};
// The third member is the table that turns the status number into text; rows without it are shown
// as numbers.
inline constexpr FieldRow kRegistrationStatus{"status", 8, msRegistrationStatusText};
inline constexpr FieldRow kTracesLost{"numberOfTracesLost", 32};

using MsgNokiaDsfInformation = BodyMessage<0x8302, DsfValueBody>;
using MsgNokiaRltInformation = FieldsMessage<0x8303, kRadioLinkTimeout>;
using MsgNokiaTimingAdvanceInformation = FieldsMessage<0x8305, kTimingAdvanceValue>;
using MsgNokiaMobileRegistrationStatus = FieldsMessage<0x830D, kRegistrationStatus>;
using MsgNokiaTraceOverflow = FieldsMessage<0x830E, kTracesLost>;

// One value per timeslot for one trace code, else a single value.
struct TxPowerLevelInformationBody {
    // The enumerators are the indexes of the two flags in form.
    enum : unsigned { kPerTimeslot, kSingle };
    // Remembers which alternative was read, since decodeText does not receive the message and
    // cannot look at the trace code again.
    ChoiceFlags<2> form;
    Repeated<IeTxPowerValue, 8> perTimeslot;
    IeTxPowerValue single;

    void decode(DecodeData& d, MessageDecodeText& message) {
        // Without this, an object reused for the other form could have both flags set and print a
        // stale value.
        form.clear();
        // Only this one code selects the list of eight; unknown codes fall to the single value.
        if (traceCodeOf(message) == 0x00030008) {
            form.choose(kPerTimeslot);
            decodeRepeated(d, perTimeslot, fixedNumber());
        } else {
            form.choose(kSingle);
            single.decode(d);
        }
    }
    void decodeText(DecodeTextData& t) const {
        if (form.has(kPerTimeslot)) showArray(t, "Values per timeslot", perTimeslot);
        if (form.has(kSingle)) single.decodeText(t);
    }
};

using MsgNokiaTxPowerLevelInformation = BodyMessage<0x8304, TxPowerLevelInformationBody, HeaderValues::asked>;

// A complete body has 56 octets: 4 for the serving levels and the count, 12 for BSIC and RxLev, 12
// for ARFCNs, and 2 + 12 for each of C1 and C2.
struct ServingNeighborInformationBody {
    // Number of slots on the wire and also the upper limit for the neighbour count.
    static constexpr unsigned kSlots = 6;
    // One slot, filled in four passes: BSIC with RxLev, then ARFCN, C1 and C2.
    struct Neighbour {
        unsigned bsic = 0;
        unsigned rxLev = 0;
        unsigned arfcn = 0;
        int c1 = 0;
        int c2 = 0;
    };

    unsigned servingRxQual = 0;
    unsigned servingRxLev = 0;
    // Holds the count after it has been limited to kSlots, not necessarily the number received.
    unsigned neighbourCount = 0;
    std::array<Neighbour, kSlots> neighbours{};
    int servingC1 = 0;
    int servingC2 = 0;
    unsigned neighboursToPrint = 0;

    void decode(DecodeData& d, MessageDecodeText& message);
    void decodeText(DecodeTextData& t) const;
    // Runs fn on the slots in order while no error is flagged.
    template <class Fn>
    void forEachSlot(DecodeData& d, Fn fn) {
        // The error flag is tested before each slot, so after a failed read the later slots keep
        // the zeros that decode put there.
        for (unsigned i = 0; i < kSlots && !d.isError(); ++i) fn(neighbours[i]);
    }
};

using MsgNokiaServingNeighborInformation =
    BodyMessage<0x8306, ServingNeighborInformationBody, HeaderValues::asked>;

// A 16-bit ARFCN followed by six single octets; the octet order chosen from the trace code affects
// only the ARFCN.
struct ChannelConfigurationInformationBody {
    OctetOrderFlags form;
    unsigned arfcn = 0;
    unsigned channelType = 0;
    unsigned bsic = 0;
    unsigned timeslot = 0;
    unsigned hopping = 0;
    unsigned maio = 0;
    unsigned trailing = 0;

    void decode(DecodeData& d, MessageDecodeText& message) {
        form.clear();
        // This report also has its own list of trace codes.
        const OctetOrder order =
            chooseOctetOrder(form, isOneOf(traceCodeOf(message), {0x00780001, 0x00790001, 0x0003000B}));
        arfcn = readUnsigned(d, 16, order);
        channelType = d.decodeUnsignedBits(8);
        bsic = d.decodeUnsignedBits(8);
        timeslot = d.decodeUnsignedBits(8);
        hopping = d.decodeUnsignedBits(8);
        maio = d.decodeUnsignedBits(8);
        // Read to consume the last octet; the value is stored but not shown.
        trailing = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, arfcn, "ARFCN");
        showEnum(t, 8, "Channel type", channelType, channelConfigReportChannelTypeText);
        showBsicOctet(t, bsic);
        t.addUInt(8, timeslot, "Timeslot");
        // Only zero means no hopping; any other value of the octet is shown as used.
        t.addText(8, "Frequency hopping", hopping == 0 ? " NOT used" : " used");
        // A MAIO ends at 63 in GSM, so 99 is free to mark an invalid one.
        showSpecial(t, 8, "MAIO", maio, 99, "Invalid MAIO", "%d");
        // Steps the text side over the octet held in trailing, in line with the bits that decode
        // consumed.
        t.skipBits(8);
    }
};

using MsgNokiaChannelConfigurationInformation =
    BodyMessage<0x8307, ChannelConfigurationInformationBody, HeaderValues::asked>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
