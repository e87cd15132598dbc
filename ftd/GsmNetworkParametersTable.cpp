// Parameter table of the FTD GSM network parameters report.
#include "ftd/FtdTables.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {
const FtdParameterSlot kNamed[] = {
    slot(0x1305, FtdType::Text, "Gsm active"),
    slot(0x1304, FtdType::Text, "BTS status"),
};
}  // namespace

const FtdParameterTable& gsmNetworkParametersTable() {
    static const FtdParameterTable table = ftdTable(kNamed, 2);
    return table;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
