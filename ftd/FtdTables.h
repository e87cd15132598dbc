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
const FtdTable& wcdmaGroup5Table();
const FtdTable& gprsTable();
const FtdTable& ferAmrTable();
const FtdTable& wcdmaGroup4Table();
const FtdTable& wlanInformationTable();

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
