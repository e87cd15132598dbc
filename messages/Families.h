// The message families the dispatch knows. Each family file defines the rows
// of its messages; add a family here to make its messages reachable.
#pragma once

#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows amrRows();
DispatchRows coreNetworkCsdRows();
DispatchRows coreNetworkRows();
DispatchRows gsmRlcMacTraceRows();
DispatchRows gsmCounterTraceRows();
DispatchRows debugMessageRows();
DispatchRows ftdRows();
DispatchRows gsmModeReportRows();
DispatchRows gprsModeReportRows();
DispatchRows gsmMeasurementRows();
DispatchRows gsmL1ControlRows();
DispatchRows wcdmaRrcRows();
DispatchRows wcdmaRlcRows();
DispatchRows wcdmaAmrRows();
DispatchRows wcdmaHspaRows();
DispatchRows wcdmaChannelStatusRows();
DispatchRows wcdmaMeasurementRows();
DispatchRows wcdmaMeasurementEventRows();

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik

// One family per line.
#define MORVIK_MESSAGE_FAMILIES \
    amrRows(), \
    coreNetworkCsdRows(), \
    coreNetworkRows(), \
    gsmRlcMacTraceRows(), \
    gsmCounterTraceRows(), \
    debugMessageRows(), \
    ftdRows(), \
    gsmModeReportRows(), \
    gprsModeReportRows(), \
    gsmMeasurementRows(), \
    gsmL1ControlRows(), \
    wcdmaRrcRows(), \
    wcdmaRlcRows(), \
    wcdmaAmrRows(), \
    wcdmaHspaRows(), \
    wcdmaChannelStatusRows(), \
    wcdmaMeasurementRows(), \
    wcdmaMeasurementEventRows(), \
    /* end */
