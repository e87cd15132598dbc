// FTD WCDMA report group 4: RRC states, MAC voice frame rate and eleven
// unnamed values.
#include "ftd/FtdTables.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {
// The type sets the Length an element must have: 4 for UInt8, 8 for both UInt16 and UInt32. Mixing
// up the last two therefore raises no range fault: a UInt16 value 5 read as UInt32 would take in
// the 16 reserved bits after it and, with those zero, show 327680.
const FtdParameterSlot kNamed[] = {
    slot(0x0010, FtdType::Text, "RRC global state"),
    slot(0x0061, FtdType::UInt32, "MAC voice frame rate (whole part)"),
    slot(0x0062, FtdType::UInt32, "MAC voice frame rate (fraction part)"),
    slot(0xFE00, FtdType::UInt8, "PRACH preamble max retries"),
    slot(0xFF00, FtdType::UInt8, "RRC PCCPCH state"),
    slot(0xFF01, FtdType::UInt8, "RRC SCCPCH state"),
    slot(0xFF02, FtdType::UInt8, "RRC RACH state"),
    slot(0xFF03, FtdType::UInt8, "RRC DPCH state"),
    slot(0x00E0, FtdType::UInt16, "unk"),
    slot(0x00E1, FtdType::UInt16, "unk"),
    slot(0x00E2, FtdType::UInt16, "unk"),
    slot(0x00E3, FtdType::UInt16, "unk"),
    slot(0x00E4, FtdType::UInt16, "unk"),
    slot(0x00E5, FtdType::UInt16, "unk"),
    slot(0x00E6, FtdType::UInt16, "unk"),
    slot(0x00E7, FtdType::UInt16, "unk"),
    slot(0x00E8, FtdType::UInt16, "unk"),
    slot(0x00E9, FtdType::UInt16, "unk"),
    slot(0x00EA, FtdType::UInt16, "unk"),
};
}  // namespace

const FtdParameterTable& wcdmaGroup4Table() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FtdParameterTable table = ftdTable(kNamed, 20);
    return table;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
