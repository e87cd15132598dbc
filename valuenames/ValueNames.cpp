#include "valuenames/ValueNameTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Most tables hold a run of consecutive values: the entry at the value's
// distance from the first is looked at before the whole table is scanned.
// (The values of a table are distinct.)
const char* valueName(const ValueNameTable& table, std::uint32_t value) {
    const std::size_t guess = value - table.entries[0].value;
    if (guess < table.count && table.entries[guess].value == value) return table.entries[guess].text;
    for (std::size_t i = 0; i < table.count; ++i) {
        if (table.entries[i].value == value) return table.entries[i].text;
    }
    return table.defaultText ? table.defaultText : "Undefined value";
}

MORVIK_VALUE_NAMES(hwModelText, "Unknown",
                   {0, "6650/6651"}, {8, "6230i"}, {16, "6280"}, {32, "6230 rev2"},
                   {64, "6630/6680"})

MORVIK_VALUE_NAMES(gsmL2BlockTypeText, nullptr,
                   {1, "CCCH"}, {2, "SACCH"}, {3, "FACCH"}, {4, "SDCCH"}, {5, "CBCH"},
                   {6, "PDTCH"}, {7, "PTCCH"}, {8, "PBCCH"}, {9, "PCCCH"}, {10, "8bit PRACH"},
                   {11, "11bit PRACH"})

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
