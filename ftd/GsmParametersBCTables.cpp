// GSM parameter sets B and C: not transcribed yet, so every element of their
// reports is listed as an unhandled item.
#include "ftd/FtdTables.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

const FtdTable& gsmParametersBTable() {
    static const FtdTable table{nullptr, 0, 0};
    return table;
}

const FtdTable& gsmParametersCTable() {
    static const FtdTable table{nullptr, 0, 0};
    return table;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
