// The plug-in's static message catalogue and the titles of its messages.
#pragma once

#include <cstddef>

#include "platform/Runtime.h"

namespace Morvik {
namespace Decoder {
namespace Text {

// The plug-in's entries. The names here are also the titles the message
// classes write, so they have one source.
struct CatalogueRow {
    // Also decides which messages can be dispatched: Dispatch.cpp builds the pages of its index
    // from the high octets of these ids. 0x959B, for instance, opens page 0x95, which serves the
    // other 0x95xx ids too. A dispatch row whose high octet occurs in no entry here, or whose id
    // is above 0xFFFF, gets no page and is not found.
    unsigned id;
    // Must not be empty: NokiaDecoder::catalogueEntry takes an entry with an empty name for a
    // failed look-up and reports it as out of memory. The pointer is handed out as it is by
    // messageTitle, so it has to refer to text that lives as long as the program, as a string
    // literal does.
    const char* name;
};

// In the order the entries are added to the catalogue.
inline constexpr CatalogueRow kCatalogue[] = {
    {0x0000, "Unknown Message"},
    {0x959B, "WCDMA AMR Configuration V3"},
    {0x959E, "Wcdma Rlc Urb Control Message"},
    {0x9594, "WCDMA RLC Message Short"},
    {0x9544, "CN CSD Recv XID Req Frame Data"},
    {0x9568, "GPRS & EGPRS Data Counters"},
    {0x959D, "Wcdma Rlc Srb Control Message"},
    {0x9589, "WCDMA Transmission Gap Status"},
    {0x9558, "CN SMS State"},
    {0x95A3, "WCDMA PCCPCH Channel Status V2"},
    {0x9514, "GSM Measurements"},
    {0x830C, "GPRS Data Counters Report"},
    {0x9588, "WCDMA RACH Status"},
    {0x4205, "WCDMA AMR Configuration"},
    {0x9548, "CN CSD Recv Net Poll"},
    {0x8308, "GPRS Coding Scheme Report"},
    {0x5F00, "GAN WLAN Quality Message"},
    {0x9515, "GPRS Measurements"},
    {0x955C, "CN CC State"},
    {0x9587, "WCDMA TrCH BLER"},
    {0x9504, "Frame Erasure Rate Counters"},
    {0x8304, "TxPower Report"},
    {0x951B, "GSM TA Value"},
    {0x9582, "WCDMA FDD Measurements"},
    {0x958F, "WCDMA HS SCCH Channel Status"},
    {0x9596, "WCDMA Measurement Events"},
    {0x4204, "WCDMA RLC Throughput"},
    {0x9506, "AMR Mode Control"},
    {0x9550, "CN CSD Incoming N(s)"},
    {0x9516, "GPRS Neighbor Measurements"},
    {0x954F, "CN CSD Incoming N(r)"},
    {0x42F0, "FTD WCDMA Report Group 4"},
    {0x4202, "Nokia Hidden NAS Message"},
    {0x83FD, "Unknown FTD Message"},
    {0x8300, "Serving Cell Report"},
    {0x9593, "WCDMA Channel Lost"},
    {0x9517, "WCDMA Measurements"},
    {0x954E, "CN CSD I S Frame Sent"},
    {0x954D, "CN CSD I S Frame Received"},
    {0x9512, "GSM/GPRS L1 RECV CTRL Blocks"},
    {0x951F, "GSM Scan Result"},
    {0x9580, "WCDMA HS SCCH"},
    {0x830E, "Trace Overflow"},
    {0x9591, "WCDMA Radio Link Failure V3"},
    {0x9509, "GSM MAC Timer Expiry"},
    {0x9569, "CN RRLP PDU Sent"},
    {0x9521, "GSM Channel Config V2"},
    {0x83FE, "Unknown Nokia Trace Message"},
    {0x951C, "GSM Channel Config"},
    {0x955F, "CN SM State"},
    {0x9586, "WCDMA DPCCH BER"},
    {0x8341, "FTD GSM Parameters"},
    {0x9502, "GSM RLC Window Stalled"},
    {0x9501, "GSM RLC Block Counters"},
    {0x9510, "GSM DSF Counter"},
    {0x8306, "Serving+Neighbor Report"},
    {0x950D, "GSM RLC N3104"},
    {0x9559, "CN SMS Timer"},
    {0x950C, "GSM RLC N3102"},
    {0x9546, "CN CSD Recv XID Ack Frame Data"},
    {0x9500, "GSM RLC Coding Scheme"},
    {0x830A, "GPRS Context Report"},
    {0x9545, "CN CSD Sent XID Req Frame Data"},
    {0x9520, "GSM RLC/LLC Data Counters"},
    {0x8309, "GPRS Timeslot Report"},
    {0x8302, "DSF Report"},
    {0x951D, "GSM Hopping Parameters"},
    {0x9585, "WCDMA DL Power Control"},
    {0x42F1, "FTD WCDMA Report Group 5"},
    {0x958B, "WCDMA PCCPCH Channel Status"},
    {0x956F, "CN GMM Timer Expiry"},
    {0x9503, "C/I Average"},
    {0x8340, "FTD GSM Network Parameters"},
    {0x9508, "GSM MAC PCA Burst"},
    {0x954A, "CN CSD Retransmit"},
    {0x9598, "WCDMA Inter Frequency Cell List"},
    {0x956C, "CN CC Timer Stop"},
    {0x830D, "MS Registration Status"},
    {0x8301, "Neighbor Cell Report"},
    {0x951E, "GSM Adjacent Channel Measurements"},
    {0x9542, "CN CSD Recv Remap Frame Data"},
    {0x9519, "GSM Neighbor Cell Info"},
    {0x959C, "WCDMA RRC Peer Message"},
    {0x950B, "GSM MAC GPRS Cell Info"},
    {0x8342, "FTD GPRS Parameters"},
    {0x830B, "GPRS LLC PDU Report"},
    {0x958E, "WCDMA DPCH Channel Status"},
    {0x9590, "WCDMA L3 Timer Expiry"},
    {0x9583, "WCDMA GSM Measurements"},
    {0x9595, "WCDMA RLC Message Extended"},
    {0x5F02, "WLAN Information"},
    {0x954C, "CN CSD S Frame Sent"},
    {0x4203, "WCDMA Radio Link Failure"},
    {0x958A, "WCDMA RRC State"},
    {0x9511, "GSM RLT Counter"},
    {0x956B, "CN CC Timer Start"},
    {0x9505, "AMR Mode Set"},
    {0x9581, "WCDMA HS DPCCH"},
    {0x9518, "GSM Serving Cell Info"},
    {0x9592, "WCDMA RLC Link Error"},
    {0x83FC, "Unknown GMM Message"},
    {0x9584, "WCDMA UL Power Control"},
    {0x9543, "CN CSD Sent Remap Frame Data"},
    {0x9540, "CN CSD U Frame Received"},
    {0x95A2, "WCDMA RACH Status V2"},
    {0x9549, "CN CSD Sent Poll"},
    {0x958C, "WCDMA SCCPCH Channel Status"},
    {0x95A1, "WCDMA MAC AMR Update"},
    {0x950E, "GSM RLC Timer Expiry"},
    {0x950A, "GSM MAC GPRS Timeslot Config"},
    {0x8307, "Channel Config Report"},
    {0x9541, "CN CSD U Frame Sent"},
    {0x9552, "CN CSD Outgoing N(s)"},
    {0x956E, "CN GMM State"},
    {0x9551, "CN CSD Outgoing N(r)"},
    {0x9547, "CN CSD Sent XID Ack Frame Data"},
    {0x4200, "WCDMA RLC Message"},
    {0x954B, "CN CSD S Frame Received"},
    {0x9566, "CN NTM Information"},
    {0x959A, "WCDMA RLC Throughput V3"},
    {0x83FB, "Corrupt DL Message"},
    {0x8305, "Timing Advance Report"},
    {0x956D, "CN CC Timer Expiry"},
    {0x956A, "CN RRLP PDU Received"},
    {0x95A4, "WCDMA Measurement Events V2"},
    {0x958D, "WCDMA RACH Channel Status"},
    {0x9507, "AMR LQE"},
    {0x959F, "Wcdma Scan Results"},
    {0x9513, "GSM/GPRS L1 SENT CTRL Blocks"},
    {0x8303, "RLT Report"},
    {0x950F, "GSM RR Timer Expiry"},
    {0x951A, "GSM/GPRS TX Power Level"},
    {0x4201, "WCDMA RRC Report"},
    {0x9599, "WCDMA Inter RAT Cell List"},
    {0x9597, "WCDMA Intra Frequency Cell List"},
    {0x95A0, "Wcdma RLC URB Throughput"},
    {0x8343, "FTD FER/AMR Parameters"},
};

// Follows the table by itself when a row is added or removed. It has to stay a compile-time
// constant, since Dispatch.cpp uses it as the size of its id array.
inline constexpr std::size_t catalogueEntries = sizeof(kCatalogue) / sizeof(kCatalogue[0]);

// Adds the plug-in's entries to the catalogue, in their order (id 0 first).
void initStaticMessageInfos(Zibrel::Runtime::StaticMessageInfoManager& manager);

// The catalogue name of a message id: the title its message class writes.
// An unknown id gives the name of id 0. The message classes take their titles
// from it at compile time.
constexpr const char* messageTitle(unsigned id) {
    // Compares whole ids in table order and stops at the first match, so a second row with the
    // same id would never supply a title. For 0x4205 it passes thirteen rows and returns "WCDMA
    // AMR Configuration" from the fourteenth; the similar name of 0x959B belongs to a different
    // entry.
    for (const CatalogueRow& row : kCatalogue)
        if (row.id == id) return row.name;
    // Relies on id 0 being the first row. With another row put in front, unknown ids would take
    // that row's name without any error. As it stands, 0x0001, which is in the layer-3 table but
    // not in this one, gives "Unknown Message". A mistyped id in a message class compiles just the
    // same and gets this title.
    return kCatalogue[0].name;
}

// TextImpl::collectStaticMessageInfos uses this count to cut the plug-in's entries from the front
// of a catalogue that also holds the layer-3 ones. That works because the TextImpl constructor
// calls initStaticMessageInfos before DllL3StaticMessageInfoInit. In the opposite order the cut
// would take in the three layer-3 entries, which are then appended again, and drop the plug-in's
// last three.
std::size_t catalogueSize();
// The id at a zero-based position in kCatalogue, in table order and not sorted by id: 0 gives
// 0x0000, 1 gives 0x959B and 2 gives 0x959E. Together with catalogueSize it lets a caller walk the
// entries without a manager.
unsigned catalogueId(std::size_t index);

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
