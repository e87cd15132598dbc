// AMR speech-codec traces of a GSM call (0x9505 to 0x9507): the active codec
// set with its thresholds, the current modes with their histories, and the
// link quality estimate.
#pragma once

#include "ie/IeScalar.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Twelve 4-bit AMR modes, read while no error is flagged.
using AmrModeHistory = Repeated<unsigned, 12>;

// Twelve modes of 4 bits make 48 bits, so a complete history ends on an octet boundary if it began
// on one.
inline void decodeAmrModeHistory(DecodeData& d, AmrModeHistory& history) {
    decodeValues(d, history, fixedNumber(), 4);
}

// The width of 4 repeats the one used in decodeAmrModeHistory; change both together. The lambda
// ignores the item's index, so entries differ only by mode.
inline void showAmrModeHistory(DecodeTextData& t, const char* label, const AmrModeHistory& history) {
    showArray(t, label, history, [&t](unsigned mode, int) { showEnum(t, 4, "AMR mode", mode, amrModeText); });
}

struct AmrModeSetBody {
    unsigned modeSet[4] = {};
    IeFixedU16Q10 threshold1;
    IeFixedU16Q10 hysteresis1;
    IeFixedU16Q10 threshold2;
    IeFixedU16Q10 hysteresis2;
    IeFixedU16Q10 threshold3;
    IeFixedU16Q10 hysteresis3;
    unsigned icmi = 0;
    unsigned ratscchCount = 0;
    unsigned icm = 0;

    // Reads in wire order: each threshold comes directly before its own hysteresis, so the three
    // pairs must not be regrouped by kind.
    void decode(DecodeData& d) {
        // Iterates by reference so that the values land in the member array. Each mode takes a
        // whole octet here, against 4 bits in the histories.
        for (unsigned& mode : modeSet) mode = d.decodeUnsignedBits(8);
        threshold1.decode(d);
        hysteresis1.decode(d);
        threshold2.decode(d);
        hysteresis2.decode(d);
        threshold3.decode(d);
        hysteresis3.decode(d);
        icmi = d.decodeUnsignedBits(16);
        ratscchCount = d.decodeUnsignedBits(16);
        icm = d.decodeUnsignedBits(16);
    }
    // Repeats the order and the widths of decode, 8 bits for a mode and 16 for the trailing
    // fields, so a change to one method needs the same change in the other.
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "AMR mode set 1", modeSet[0], amrModeText);
        showEnum(t, 8, "AMR mode set 2", modeSet[1], amrModeText);
        showEnum(t, 8, "AMR mode set 3", modeSet[2], amrModeText);
        showEnum(t, 8, "AMR mode set 4", modeSet[3], amrModeText);
        showGroup(t, "Threshold 1", threshold1);
        showGroup(t, "Hysteresis 1", hysteresis1);
        showGroup(t, "Threshold 2", threshold2);
        showGroup(t, "Hysteresis 2", hysteresis2);
        showGroup(t, "Threshold 3", threshold3);
        showGroup(t, "Hysteresis 3", hysteresis3);
        showEnum(t, 16, "ICMI", icmi, icmiText);
        t.addUInt(16, ratscchCount, "RATSCCH count");
        // ICM uses the same mode names as the mode set, although it is 16 bits wide; ICMI has a
        // text table of its own.
        showEnum(t, 16, "ICM", icm, amrModeText);
    }
};

struct AmrModeControlBody {
    unsigned ulMode = 0;
    unsigned dlMode = 0;
    AmrModeHistory modeCmdHistory;
    AmrModeHistory dlModeIndHistory;
    AmrModeHistory modeReqHistory;

    // Two octets and three histories of 48 bits give 16 + 144 = 160 bits, or 20 octets, for a
    // complete body. The histories follow each other without padding, so their order here decides
    // which one gets which modes.
    void decode(DecodeData& d) {
        ulMode = d.decodeUnsignedBits(8);
        dlMode = d.decodeUnsignedBits(8);
        decodeAmrModeHistory(d, modeCmdHistory);
        decodeAmrModeHistory(d, dlModeIndHistory);
        decodeAmrModeHistory(d, modeReqHistory);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "AMR UL mode", ulMode, amrModeText);
        showEnum(t, 8, "AMR DL mode", dlMode, amrModeText);
        showAmrModeHistory(t, "AMR_mode_cmd_history_ARRAY", modeCmdHistory);
        showAmrModeHistory(t, "AMR_dl_mode_ind_history_ARRAY", dlModeIndHistory);
        showAmrModeHistory(t, "AMR_mode_req_history_ARRAY", modeReqHistory);
    }
};

struct AmrLqeBody {
    IeFixedU16Q10 lqe;
    unsigned fer = 0;

    // The LQE element reads its own bits first; FER is then taken as a raw 32-bit number and shown
    // unscaled.
    void decode(DecodeData& d) {
        lqe.decode(d);
        fer = d.decodeUnsignedBits(32);
    }
    void decodeText(DecodeTextData& t) const {
        showGroup(t, "AMR LQE", lqe);
        t.addUInt(32, fer, "FER");
    }
};

using MsgNokiaAmrModeSet = BodyMessage<0x9505, AmrModeSetBody>;
using MsgNokiaAmrModeControl = BodyMessage<0x9506, AmrModeControlBody>;
using MsgNokiaAmrLqe = BodyMessage<0x9507, AmrLqeBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
