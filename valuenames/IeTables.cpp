// Value names of the information-element fields and of the field-test-display
// sub-block failure reason.
#include "valuenames/ValueNameTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Pairs the numeric codes of decoded fields with display text, one independent table per field.
// The argument after the table name is the text for a code with no entry, so 0 in either
// coding-scheme table gives "Invalid", while nullptr supplies no such text. Codes are explicit and
// may start above 0 or stand alone, as 2 does in ftdFailureReasonText. Similar tables are not
// interchangeable: code 5 is "MCS-1" in gprsCodingSchemeAText but "MCS-5" in
// gprsCodingSchemeBText, because the latter folds the first four CS and MCS schemes into shared
// entries. bcdDigitText covers all sixteen values of a four-bit digit, 0 to 15.
MORVIK_VALUE_NAMES(frequencyTypeText, "Reserved",
                   {0, "Unknown"}, {1, "Intra"}, {2, "Inter"})

MORVIK_VALUE_NAMES(wcdmaAmrDirectionText, nullptr,
                   {0, "Uplink"}, {1, "Downlink"})

MORVIK_VALUE_NAMES(trchTypeText, "Reserved",
                   {0, "WCDMA RACH"}, {1, "WCDMA DCH"})

MORVIK_VALUE_NAMES(openLoopTxDiversityStatusText, "Reserved",
                   {0, "Off"}, {1, "On"}, {2, "Unknown"})

MORVIK_VALUE_NAMES(wcdmaRlcDirectionText, "Reserved",
                   {0, "Uplink"}, {1, "Downlink"})

MORVIK_VALUE_NAMES(hsDpcchAckStatusText, "Reserved",
                   {0, "ACK"}, {1, "NACK"}, {2, "DTX"}, {3, "HS PRE"}, {4, "HS POST"})

MORVIK_VALUE_NAMES(cellSetText, "Reserved",
                   {0, "Active set"}, {1, "Monitored set"}, {2, "Detected set"},
                   {3, "Virtual active set"})

MORVIK_VALUE_NAMES(rachStatusText, "Reserved",
                   {0, "No ACK"}, {1, "ACK"}, {2, "Denied"})

MORVIK_VALUE_NAMES(gsmBandIndicatorText, "Reserved",
                   {0, "DCS 1800"}, {1, "PCS 1900"})

MORVIK_VALUE_NAMES(hsDschModulationText, "Reserved",
                   {0, "QPSK"}, {1, "16 QAM"})

MORVIK_VALUE_NAMES(hsScchSubFrameStatusText, "Reserved",
                   {0, "Decoded successfully"}, {1, "Decoded incorrectly"})

MORVIK_VALUE_NAMES(bsicStatusText, "Reserved",
                   {0, "BSIC not verified"}, {1, "BSIC verified"})

MORVIK_VALUE_NAMES(newDataIndicatorText, "Reserved",
                   {0, "HS_DSCH contains re-transmitted data"}, {1, "HS_DSCH contains new data"})

MORVIK_VALUE_NAMES(timeslotInUseText, "Reserved",
                   {0, "Not in use"}, {1, "In use"})

MORVIK_VALUE_NAMES(gsmBandText, "Reserved",
                   {0, "GSM band not present"}, {1, "GSM band 900"}, {2, "GSM band 1800"},
                   {3, "GSM band 1900"}, {4, "GSM band 850"})

MORVIK_VALUE_NAMES(gprsCodingSchemeAText, "Invalid",
                   {1, "CS-1"}, {2, "CS-2"}, {3, "CS-3"}, {4, "CS-4"}, {5, "MCS-1"}, {6, "MCS-2"},
                   {7, "MCS-3"}, {8, "MCS-4"}, {9, "MCS-5"}, {10, "MCS-6"}, {11, "MCS-7"},
                   {12, "MCS-8"}, {13, "MCS-9"}, {14, "MCS-5-7"}, {15, "MCS-6-9"},
                   {16, "MCS-3 (pad)"}, {17, "MCS-6 (pad)"})

MORVIK_VALUE_NAMES(gprsCodingSchemeBText, "Invalid",
                   {1, "(M)CS-1"}, {2, "(M)CS-2"}, {3, "(M)CS-3"}, {4, "(M)CS-4"}, {5, "MCS-5"},
                   {6, "MCS-6"}, {7, "MCS-7"}, {8, "MCS-8"}, {9, "MCS-9"}, {10, "MCS-5-7"},
                   {11, "MCS-6-9"}, {12, "MCS-3 (pad)"}, {13, "MCS-6 (pad)"})

MORVIK_VALUE_NAMES(bcdDigitText, nullptr,
                   {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
                   {8, "8"}, {9, "9"}, {10, "*"}, {11, "#"}, {12, "a"}, {13, "b"}, {14, "c"},
                   {15, "(Endmark)"})

MORVIK_VALUE_NAMES(ftdFailureReasonText, "Undefined",
                   {2, "FTD data not available"})

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
