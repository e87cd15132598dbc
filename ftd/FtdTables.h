// The parameter tables of the field-test-display reports, one file each.
#pragma once

#include "ftd/FtdTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

const FtdParameterTable& gsmNetworkParametersTable();
const FtdParameterTable& gsmParametersATable();
const FtdParameterTable& gsmParametersBTable();
const FtdParameterTable& gsmParametersCTable();
const FtdParameterTable& wcdmaGroup5Table();
const FtdParameterTable& gprsTable();
const FtdParameterTable& ferAmrTable();
const FtdParameterTable& wcdmaGroup4Table();
const FtdParameterTable& wlanInformationTable();

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
