// GSM and GPRS counter traces: frame erasure counters per speech
// sub-channel, the DSF and RLT counters, and the two sets of RLC, LLC and SNDC
// data counters.
#pragma once

#include <array>
#include <iterator>

#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The counters of one speech sub-channel; 16 reserved bits close the record.
inline constexpr FieldRow kSubChannelLayout[] = {
    {"Correct All", 16},          {"Correct FACCH", 16}, {"Erroneous TCH", 16}, {"Erroneous FACCH", 16},
    {"(Full) Erroneous All", 16}, {"Sub used", 16},      {"Sub erroneous", 16},
};

// A block of counters closed by reserved bits; a message body, or an element.
template <std::size_t N, const FieldRow (&Layout)[N], unsigned ReservedBits>
struct CounterBlock {
    // Holds one value per row of Layout under the same index, so the row order fixes both the wire
    // order and which label a value is shown with.
    std::array<unsigned, N> counters{};
    // Width and octet order come from the rows. For a speech sub-channel, seven counters of 16
    // bits make 112 bits, and the 16 reserved bits round the record up to 128 bits or 16 octets.
    void decode(DecodeData& d) {
        for (std::size_t i = 0; i < N; ++i) counters[i] = readField(d, Layout[i]);
        // In a repeated block, this skip puts the reader on the first counter of the next element.
        // Without it, the second sub-channel would begin with the reserved bits of the first.
        d.jumpBits(ReservedBits);
    }
    // Uses the same rows as decode, so a row added to a layout changes reading and display
    // together. The reserved bits have no row and are not shown.
    void decodeText(DecodeTextData& t) const {
        for (std::size_t i = 0; i < N; ++i) showField(t, Layout[i], counters[i]);
    }
};

using SubChannelCounters = CounterBlock<std::size(kSubChannelLayout), kSubChannelLayout, 16>;

// This is the all-ones value of the 8-bit counter, so ordinary counter values run from 0 to 254.
inline constexpr unsigned kCounterNotValid = 255;
// The two formats are named arrays because a string literal cannot be a template argument for a
// pointer parameter such as NumberFormat.
inline constexpr char kPlainNumber[] = "%d";
// Differs from kPlainNumber only by the trailing blank, which is part of the output and is the one
// difference between the DSF and RLT bodies.
inline constexpr char kNumberAndBlank[] = "%d ";

// An 8-bit link counter with one special value, then 8 reserved bits.
template <const char* NumberFormat>
struct LinkCounterBody {
    // Raw octet as read; kCounterNotValid stays stored here and is recognised only when the text
    // is made.
    unsigned counter = 0;
    void decode(DecodeData& d) {
        counter = d.decodeUnsignedBits(8);
        // The counter takes the first octet of a 16-bit body and this passes over the second.
        d.jumpBits(8);
    }
    // The special value is replaced by its text, while other values go through NumberFormat.
    void decodeText(DecodeTextData& t) const {
        showSpecial(t, 8, "Counter", counter, kCounterNotValid, "Not valid", NumberFormat);
    }
};

// Rows must stay in wire order, and widths are mixed. Fourteen rows of 32 bits and fifteen of 16
// bits make 448 + 240 = 688 bits; with the 16 reserved bits given in the message alias the body
// has 704 bits or 88 octets.
inline constexpr FieldRow kRlcLlcCounters[] = {
    {"LLC 3 Received", 32},
    {"LLC 3 Sent", 32},
    {"LLC 3 Resent", 16},
    {"LLC 3 Duplicated", 16},
    {"LLC 5 Received", 32},
    {"LLC 5 Sent", 32},
    {"LLC 5 Resent", 16},
    {"LLC 5 Duplicated", 16},
    {"LLC 9 Received", 32},
    {"LLC 9 Sent", 32},
    {"LLC 9 Resent", 16},
    {"LLC 9 Duplicated", 16},
    {"LLC 11 Received", 32},
    {"LLC 11 Sent", 32},
    {"LLC 11 Resent", 16},
    {"LLC 11 Duplicated", 16},
    {"RLC Downlink bytes/s", 32},
    {"RLC Uplink bytes/s", 32},
    {"RLC Ack Received", 32},
    {"RLC Unack Received", 32},
    {"RLC Ack Sent", 32},
    {"RLC Unack Sent", 32},
    {"RLC Resent", 16},
    {"RLC Ack Duplicated", 16},
    {"RLC Unack Duplicated", 16},
    {"RLC Uplink Ack bytes/s", 16},
    {"RLC Downlink Ack bytes/s", 16},
    {"RLC Uplink Unack bytes/s", 16},
    {"RLC Downlink Unack bytes/s", 16},
};

// The 32-bit rows must name little-endian order one by one; the four closing rows are single
// octets, where order has no meaning. Nineteen rows of 32 bits and four of 8 bits make 640 bits or
// 80 octets, and no reserved bits follow.
inline constexpr FieldRow kGprsEgprsCounters[] = {
    {"SNDC Received", 32, OctetOrder::littleEndian},
    {"SNDC Sent", 32, OctetOrder::littleEndian},
    {"LLC 3 Received", 32, OctetOrder::littleEndian},
    {"LLC 3 Sent", 32, OctetOrder::littleEndian},
    {"LLC 3 Resent", 32, OctetOrder::littleEndian},
    {"LLC 5 Received", 32, OctetOrder::littleEndian},
    {"LLC 5 Sent", 32, OctetOrder::littleEndian},
    {"LLC 5 Resent", 32, OctetOrder::littleEndian},
    {"LLC 9 Received", 32, OctetOrder::littleEndian},
    {"LLC 9 Sent", 32, OctetOrder::littleEndian},
    {"LLC 9 Resent", 32, OctetOrder::littleEndian},
    {"LLC 11 Received", 32, OctetOrder::littleEndian},
    {"LLC 11 Sent", 32, OctetOrder::littleEndian},
    {"LLC 11 Resent", 32, OctetOrder::littleEndian},
    {"RLC Received", 32, OctetOrder::littleEndian},
    {"RLC DL Acknowledged", 32, OctetOrder::littleEndian},
    {"RLC Sent", 32, OctetOrder::littleEndian},
    {"RLC Resent", 32, OctetOrder::littleEndian},
    {"RLC UL Acknowledged", 32, OctetOrder::littleEndian},
    {"RLC DL Coding Scheme", 8},
    {"RLC DL Timeslot Config", 8},
    {"RLC UL Coding Scheme", 8},
    {"RLC UL Timeslot Config", 8},
};

// A 16-bit status followed by three sub-channel records of 128 bits gives a complete body of 400
// bits or 50 octets.
struct FrameErasureRateCountersBody {
    unsigned dtxStatus = 0;
    Repeated<SubChannelCounters, 3> subChannels;

    void decode(DecodeData& d) {
        dtxStatus = d.decodeUnsignedBits(16);
        // The body carries no count field for the sub-channels, so the number 3 in the type of
        // subChannels is what describes the wire.
        decodeRepeated(d, subChannels, fixedNumber());
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 16, "DTX Status", dtxStatus, dtxStatusText);
        showArray(t, "Sub Channels", subChannels);
    }
};

using MsgNokiaFrameErasureRateCounters = BodyMessage<0x9504, FrameErasureRateCountersBody>;

using MsgNokiaGsmDsfCounter = BodyMessage<0x9510, LinkCounterBody<kPlainNumber>>;
using MsgNokiaGsmRltCounter = BodyMessage<0x9511, LinkCounterBody<kNumberAndBlank>>;
using MsgNokiaGsmRlcLlcDataCounters =
    BodyMessage<0x9520, CounterBlock<std::size(kRlcLlcCounters), kRlcLlcCounters, 16>>;
using MsgNokiaGprsAndEgprsDataCounters =
    BodyMessage<0x9568, CounterBlock<std::size(kGprsEgprsCounters), kGprsEgprsCounters, 0>>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
