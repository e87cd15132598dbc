// WLAN information: the phone's and the access point's WLAN items; no
// data-failure slots.
#include "ftd/FtdTables.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {
// Ids 0x001C and 0x001D have no row, so no named slot takes an element with either id. The
// addresses, rates and capability maps are Text: their characters are shown as sent, up to the
// first zero octet. The UInt16 rows show decimal and hex together, so a throughput of 256 appears
// as "256 (hex 0100)".
const FtdParameterSlot kNamed[] = {
    slot(0x0011, FtdType::Text, "MS WLAN Mac Address"),
    slot(0x0012, FtdType::Text, "WLAN Chip HW Version"),
    slot(0x0013, FtdType::Text, "WLAN Chip FW Version"),
    slot(0x0014, FtdType::Text, "Access Point SSID"),
    slot(0x0015, FtdType::Text, "Access Point WLAN Mac Address"),
    slot(0x0016, FtdType::UInt8, "Channel Number"),
    slot(0x0017, FtdType::UInt8, "Signal Strength (dBm)"),
    slot(0x0018, FtdType::Text, "Access Point's Supported 802.11B Rates"),
    slot(0x0019, FtdType::Text, "Access Point's Supported 802.11G Rates"),
    slot(0x001A, FtdType::Text, "Access Point Capabilities Bit-map (LSB)"),
    slot(0x001B, FtdType::Text, "Access Point Capabilities Bit-map (MSB)"),
    slot(0x001E, FtdType::UInt16, "Average Uplink Throughput (kB/s)"),
    slot(0x001F, FtdType::UInt16, "Average Downlink Throughput (kB/s)"),
    slot(0x0020, FtdType::UInt16, "Transmitted User Data (kB)"),
    slot(0x0021, FtdType::UInt16, "Received User Data (kB)"),
    slot(0x0022, FtdType::Text, "MAC Address of Blacklisted AP 1"),
    slot(0x0023, FtdType::Text, "MAC Address of Blacklisted AP 2"),
    slot(0x0024, FtdType::Text, "MAC Address of Blacklisted AP 3"),
    slot(0x0025, FtdType::Text, "MAC Address of Blacklisted AP 4"),
};
}  // namespace

const FtdParameterTable& wlanInformationTable() {
    // The local static is initialised once, even when several threads make the first call, and
    // later calls only return it.
    static const FtdParameterTable table = ftdTable(kNamed, 0);
    return table;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
