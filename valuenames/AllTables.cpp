// The list of every value-name table, for integrity checks.
#include "valuenames/ValueNames.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

#define MORVIK_TABLE(name) extern const ValueNameTable name##Table;
MORVIK_TABLE(hwModelText)
MORVIK_TABLE(gsmL2BlockTypeText)
#undef MORVIK_TABLE

ValueNameTableList allValueNameTables() {
    static const ValueNameTable* const tables[] = {
        &hwModelTextTable,
        &gsmL2BlockTypeTextTable,
    };
    return {tables, sizeof(tables) / sizeof(tables[0])};
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
