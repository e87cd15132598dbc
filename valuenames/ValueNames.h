// Value-name tables: constant maps from raw enumerated values to display texts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

struct ValueNameEntry {
    std::uint32_t value;
    const char* text;
};

// One table: its entries and its default text (nullptr: no default).
struct ValueNameTable {
    const char* name;
    const ValueNameEntry* entries;
    std::size_t count;
    const char* defaultText;
};

// The one lookup all tables share: the entry's text, else the table's
// default, else "Undefined value". Never null.
const char* valueName(const ValueNameTable& table, std::uint32_t value);

// Every table of the program, for integrity checks.
struct ValueNameTableList {
    const ValueNameTable* const* tables;
    std::size_t count;
};
ValueNameTableList allValueNameTables();

// One lookup function per table.
const char* hwModelText(std::uint32_t value);
const char* gsmL2BlockTypeText(std::uint32_t value);

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
