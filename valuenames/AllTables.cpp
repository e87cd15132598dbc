// The list of every value-name table, for integrity checks.
#include "valuenames/UncalledValueNames.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

#define MORVIK_DECLARE_TABLE(name) extern const ValueNameTable name##Table;
#define MORVIK_TABLE_ADDRESS(name) &name##Table,
MORVIK_CALLED_VALUE_NAMES(MORVIK_DECLARE_TABLE)
MORVIK_UNCALLED_VALUE_NAMES(MORVIK_DECLARE_TABLE)

ValueNameTableList allValueNameTables() {
    static const ValueNameTable* const tables[] = {
        MORVIK_CALLED_VALUE_NAMES(MORVIK_TABLE_ADDRESS) MORVIK_UNCALLED_VALUE_NAMES(MORVIK_TABLE_ADDRESS)};
    return {tables, sizeof(tables) / sizeof(tables[0])};
}

#undef MORVIK_TABLE_ADDRESS
#undef MORVIK_DECLARE_TABLE

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
