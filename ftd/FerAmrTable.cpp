// FTD FER/AMR report: FER counters of sub-channels 0 to 2, C/I, AMR codec-mode
// items and SNR values.
#include "ftd/FtdTables.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {
// Position in this array, not the id, sets the order in which the groups are shown: 0x024C at
// index 21 comes before 0x0218 at index 22. Rows may therefore stand in any id order, because
// ftdTable sorts a separate id index for the lookup. Moving a row moves its group in the text.
// Every id occurs once here, so a second element with the same id in one record finds its slot
// filled, which ends the element loop and leaves that element to the unhandled step. The type
// selects the FtdValue alternative that decodes the element.
const FtdParameterSlot kNamed[] = {
    slot(0x0237, FtdType::UInt8, "FER real (sub ch 0), correct TCH, FACCH and SACCH frames"),
    slot(0x0238, FtdType::UInt8, "FER real (sub ch 0), correct FACCH"),
    slot(0x0239, FtdType::UInt8, "FER real (sub ch 0), erronous TCH"),
    slot(0x023A, FtdType::UInt8, "FER real (sub ch 0), erronous FACCH"),
    slot(0x023B, FtdType::UInt8, "FER full (sub ch 0), erronous TCH, FACCH, SACCH and SID"),
    slot(0x023C, FtdType::UInt8, "FER sub (sub ch 0), number of used frames"),
    slot(0x023D, FtdType::UInt8, "FER sub (sub ch 0), erronous frames"),
    slot(0x023E, FtdType::UInt8, "FER real (sub ch 1), correct TCH, FACCH and SACCH frames"),
    slot(0x023F, FtdType::UInt8, "FER real (sub ch 1), correct FACCH"),
    slot(0x0240, FtdType::UInt8, "FER real (sub ch 1), erronous TCH"),
    slot(0x0241, FtdType::UInt8, "FER real (sub ch 1), erronous FACCH"),
    slot(0x0242, FtdType::UInt8, "FER full (sub ch 1), erronous TCH, FACCH, SACCH and SID"),
    slot(0x0243, FtdType::UInt8, "FER sub (sub ch 1), number of used frames"),
    slot(0x0244, FtdType::UInt8, "FER sub (sub ch 1), erronous frames"),
    slot(0x0245, FtdType::UInt8, "FER real (sub ch 2), correct TCH, FACCH and SACCH frames"),
    slot(0x0246, FtdType::UInt8, "FER real (sub ch 2), correct FACCH"),
    slot(0x0247, FtdType::UInt8, "FER real (sub ch 2), erronous TCH"),
    slot(0x0248, FtdType::UInt8, "FER real (sub ch 2), erronous FACCH"),
    slot(0x0249, FtdType::UInt8, "FER full (sub ch 2), erronous TCH, FACCH, SACCH and SID"),
    slot(0x024A, FtdType::UInt8, "FER sub (sub ch 2), number of used frames"),
    slot(0x024B, FtdType::UInt8, "FER sub (sub ch 2), erronous frames"),
    slot(0x024C, FtdType::Log10Value16, "C/I average"),
    slot(0x0218, FtdType::UInt8, "Current UL mode within modeset"),
    slot(0x0219, FtdType::UInt8, "Current DL mode within modeset"),
    slot(0x0226, FtdType::UInt16, "Mode command history, high"),
    slot(0x0227, FtdType::UInt32, "Mode command history, low"),
    slot(0x022A, FtdType::UInt16, "Mode request history, high"),
    slot(0x022B, FtdType::UInt32, "Mode request history, low"),
    slot(0x0228, FtdType::UInt16, "Mode indication downlink history, high"),
    slot(0x0229, FtdType::UInt32, "Mode indication downlink history, low"),
    slot(0x0224, FtdType::UInt8, "AMR Initial codec mode"),
    slot(0x0221, FtdType::UInt8, "AMR Initial codec mode indicator"),
    slot(0x021A, FtdType::UInt32, "Active codec modeset"),
    slot(0x021B, FtdType::UInt16, "AMR First threshold"),
    slot(0x021E, FtdType::UInt8, "AMR First hysteresis"),
    slot(0x021C, FtdType::UInt16, "AMR second threshold"),
    slot(0x021F, FtdType::UInt8, "AMR second hysteresis"),
    slot(0x021D, FtdType::UInt16, "AMR third threshold"),
    slot(0x0220, FtdType::UInt8, "AMR third hysteresis"),
    slot(0x022E, FtdType::UInt16, "AMR Link Quality Estimate"),
    slot(0x0210, FtdType::Log10Value, "SNR average (sub ch 1)"),
    slot(0x0211, FtdType::Log10Value, "SNR (sub ch 1)"),
    slot(0x0212, FtdType::Log10Value, "SNR average (sub ch 2)"),
    slot(0x0213, FtdType::Log10Value, "SNR (sub ch 2)"),
};
}  // namespace

// Passed to FtdTableReport as a template argument and called whenever a report body is
// constructed. FtdSlots stores the returned reference, so the table must outlive every body; a
// function-local static does, and its first initialization is thread-safe.
const FtdParameterTable& ferAmrTable() {
    // The array size is deduced as 44, so with 20 DataFail slots the table has 64 slots: indexes 0
    // to 43 are named, 44 to 63 take id 0x0000. A 21st DataFail element finds no free slot and
    // stops the loop.
    static const FtdParameterTable table = ftdTable(kNamed, 20);
    return table;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
