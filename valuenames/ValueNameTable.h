// Helpers for the data files that define value-name tables. Include only from
// valuenames/*.cpp.
#pragma once

#include "valuenames/UncalledValueNames.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The default of every RRC enumeration table.
constexpr char unknownEnum[] = "ERROR Unknown enum";

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik

// Defines the table `name##Table` with the given default text (nullptr for
// none) and entries, and its lookup function `name`.
#define MORVIK_VALUE_NAMES(name, defaultText, ...)                                    \
    namespace {                                                                       \
    const ValueNameEntry name##Entries[] = {__VA_ARGS__};                             \
    }                                                                                 \
    extern const ValueNameTable name##Table;                                          \
    const ValueNameTable name##Table = {#name, name##Entries,                         \
                                        sizeof(name##Entries) / sizeof(ValueNameEntry), \
                                        defaultText};                                 \
    const char* name(std::uint32_t value) { return valueName(name##Table, value); }
