// The parameter tables of the field-test-display reports, one file each.
#pragma once

#include "ftd/FtdTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

const FtdTable& gsmNetworkParametersTable();
const FtdTable& gsmParametersATable();
const FtdTable& gsmParametersBTable();
const FtdTable& gsmParametersCTable();

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
