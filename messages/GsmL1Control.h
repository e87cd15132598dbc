// GSM/GPRS layer-1 control blocks and channel configuration traces: received
// and sent control blocks, per-timeslot transmit power, timing advance,
// dedicated channel configuration (two versions) and hopping parameters.
#pragma once

#include <cstdint>

#include "ie/GsmIes.h"
#include "ie/IeGeneric.h"
#include "messages/GsmSupport.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A control block that layer 1 received or sent: its type, channel and
// carrier, then at most 184 bits of layer-2 header and octets.
struct CtrlBlocksBody {
    // Size of the flag set indexed by block type. Only types 0 to 2 have a layer-2 header decoded
    // in this body.
    static constexpr unsigned kBlockTypes = 12;
    // 184 bits are 23 octets, shared by the layer-2 header and the data after it.
    static constexpr unsigned kBlockBits = 184;

    void decode(DecodeData& d) {
        // Removes the choice left by an earlier decode into the same object, which would otherwise
        // make decodeText show a header that this block does not have.
        blockPresent.clear();
        blockType = d.decodeUnsignedBits(8);
        errorsDetected = d.decodeUnsignedBits(1);
        subChannel = d.decodeUnsignedBits(3);
        // Completes the octet begun by the 1-bit error flag and the 3-bit sub-channel number, so
        // the ARFCN starts on an octet boundary.
        d.jumpBits(4);
        arfcn.decode(d);
        // Opened after the ARFCN and before the header, so that the header counts against the 184
        // bits but the fields above do not.
        IeLimit limit(d, kBlockBits);
        // Records the block type as a flag; decodeText tests the flags, not blockType, to pick the
        // header to show.
        blockPresent.choose(blockType);
        // At most one of these three headers is read. For other block types nothing is taken here,
        // and the octets that follow all go to data.
        if (blockType == 0) bcch.decode(d);
        if (blockType == 1) ccch.decode(d);
        if (blockType == 2) sacch.decode(d);
        // Must come after the header, since it takes what is left. With 176 bits remaining it
        // reads 176 / 8 = 22 octets; the division drops a remainder shorter than an octet.
        data.decode(d, d.getNofBitsLeft() / 8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "Block type", blockType, ctrlBlockTypeText);
        t.addUInt(1, errorsDetected, "errorsDetected");
        t.addUInt(3, subChannel, "subChannelNumber");
        showGroup(t, "ARFCN", arfcn);
        // The three headers share one label, so the output tells them apart only through the block
        // type shown above.
        if (blockPresent.has(0)) showGroup(t, "L2 Header", bcch);
        if (blockPresent.has(1)) showGroup(t, "L2 Header", ccch);
        if (blockPresent.has(2)) showGroup(t, "L2 Header", sacch);
        showGroup(t, "Data string", data);
    }

    ChoiceFlags<kBlockTypes> blockPresent;
    unsigned blockType = 0;
    unsigned errorsDetected = 0;
    unsigned subChannel = 0;
    IeArfcnLe16 arfcn;
    IeHexDataString data;
    IeLayer2Header_BCCH bcch;
    IeLayer2Header_CCCH ccch;
    IeLayer2Header_SACCH sacch;
};

using MsgNokiaGsmSlashGprsL1RecvCtrlBlocks = BodyMessage<0x9512, CtrlBlocksBody>;
using MsgNokiaGsmSlashGprsL1SentCtrlBlocks = BodyMessage<0x9513, CtrlBlocksBody>;

// Timeslot number and power level, per timeslot.
struct TimeslotPower {
    // Taken from the wire, not from the position in the array, so entries need not be in timeslot
    // order.
    unsigned timeslot = 0;
    unsigned level = 0;
};

// Eight entries of two octets each give a complete body of 128 bits, with no count field in front.
struct GsmTxPowerLevelBody {
    Repeated<TimeslotPower, 8> timeslots;

    void decode(DecodeData& d) {
        decodeRepeated(d, timeslots, fixedNumber(), [&d](TimeslotPower& p) {
            // A TDMA frame has eight timeslots, hence the accepted range 0 to 7 although the field
            // is a full octet.
            p.timeslot = readChecked(d, 8, "Timeslot_number", 0, 7);
            p.level = d.decodeUnsignedBits(8);
        });
    }
    void decodeText(DecodeTextData& t) const {
        showArray(t, "timeSlotArray", timeslots, [&t](const TimeslotPower& p, int) {
            t.addUInt(8, p.timeslot, "Timeslot_number");
            // A level of 255 marks a timeslot without an allocation; other levels are shown as the
            // raw number, with no conversion to dBm.
            showSpecial(t, 8, "Tx power level", p.level, 255, "Timeslot not allocated", "%d");
        });
    }
};

struct GsmTaValueBody {
    unsigned timingAdvance = 0;

    void decode(DecodeData& d) {
        // The timing advance sits in the second octet; without this skip the first octet would be
        // taken for it.
        d.jumpBits(8);
        timingAdvance = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        // GSM timing advance values run from 0 to 63, so 255 cannot be confused with a real one.
        showSpecial(t, 8, "Timing advance", timingAdvance, 255, "Not defined", "%d");
    }
};

// First version of the channel configuration: one carrier, a channel type and the timeslots used
// in each direction.
struct GsmChannelConfigBody {
    GsmCarrier carrier;
    unsigned channelType = 0;
    IeTimeslotInUseArray rxTimeslots;
    IeTimeslotInUseArray txTimeslots;

    void decode(DecodeData& d) {
        carrier.decode(d);
        channelType = d.decodeUnsignedBits(8);
        rxTimeslots.decode(d);
        // An octet lies between the receive and transmit bitmaps in this version. The second
        // version has no such gap, so the two decoders cannot simply share this sequence.
        d.jumpBits(8);
        txTimeslots.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        carrier.decodeText(t);
        showEnum(t, 8, "Channel type", channelType, gsmChannelTypeText);
        showGroup(t, "RxTnBitmap", rxTimeslots);
        showGroup(t, "TxTnBitmap", txTimeslots);
    }
};

// Second version: it carries separate BCCH and TCH carriers and adds a channel mode, so its fields
// do not line up with those of the first version.
struct GsmChannelConfigV2Body {
    GsmCarrier bcchCarrier;
    GsmCarrier tchCarrier;
    unsigned channelType = 0;
    unsigned channelMode = 0;
    IeTimeslotInUseArray rxTimeslots;
    IeTimeslotInUseArray txTimeslots;

    void decode(DecodeData& d) {
        bcchCarrier.decode(d);
        tchCarrier.decode(d);
        channelType = d.decodeUnsignedBits(8);
        channelMode = d.decodeUnsignedBits(8);
        rxTimeslots.decode(d);
        txTimeslots.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        // Both carriers are the same type, so the label passed in is what distinguishes their
        // bands in the output.
        bcchCarrier.decodeText(t, "BCCH band");
        tchCarrier.decodeText(t, "TCH band");
        // Channel types are named from a table of this version's own; the table used by
        // GsmChannelConfigBody is a different one.
        showEnum(t, 8, "Channel type", channelType, gsmChannelTypeV2Text);
        showEnum(t, 8, "Channel mode", channelMode, channelModeText);
        showGroup(t, "RxTnBitmap", rxTimeslots);
        showGroup(t, "TxTnBitmap", txTimeslots);
    }
};

// Hopping sequence parameters followed by a counted list of carriers.
struct GsmHoppingParametersBody {
    unsigned band = 0;
    unsigned maio = 0;
    unsigned hsn = 0;
    unsigned carrierCount = 0;
    Repeated<IeArfcnLe16, 64> carriers;

    void decode(DecodeData& d) {
        band = d.decodeUnsignedBits(8);
        // MAIO and HSN are 6-bit quantities in GSM, hence the upper bound 63 for a field sent as
        // an octet.
        maio = readChecked(d, 8, "MAIO", 0, 63);
        hsn = readChecked(d, 8, "HSN", 0, 63);
        // The upper bound equals the capacity of carriers, so the two numbers must be changed
        // together.
        carrierCount = readChecked(d, 8, "NR_of_carriers", 0, 64);
        // Depends on carrierCount having been read just before; a count of 3 asks for three ARFCN
        // elements.
        decodeRepeated(d, carriers, counted(carrierCount));
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "Hopping band type", band, gsmBandText);
        t.addUInt(8, maio, "MAIO");
        t.addUInt(8, hsn, "HSN");
        t.addUInt(8, carrierCount, "NR_of_carriers");
        showArrayOfGroups(t, "NR_of_carriers_ARRAY", "ARFCN", carriers);
    }
};

using MsgNokiaGsmSlashGprsTxPowerLevel = BodyMessage<0x951A, GsmTxPowerLevelBody>;
using MsgNokiaGsmTaValue = BodyMessage<0x951B, GsmTaValueBody>;
using MsgNokiaGsmChannelConfig = BodyMessage<0x951C, GsmChannelConfigBody>;
using MsgNokiaGsmChannelConfigV2 = BodyMessage<0x9521, GsmChannelConfigV2Body>;
using MsgNokiaGsmHoppingParameters = BodyMessage<0x951D, GsmHoppingParametersBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
