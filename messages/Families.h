// The message families the dispatch knows, in dispatch order. Each family
// file defines the rows of its messages; add a family here to make its
// messages reachable.
#pragma once

#include "messages/MessageShape.h"

// One family per line: FAMILY(the function that returns its rows).
#define MORVIK_MESSAGE_FAMILIES(FAMILY) \
    FAMILY(amrRows) \
    FAMILY(coreNetworkCsdRows) \
    FAMILY(coreNetworkRows) \
    FAMILY(gsmRlcMacTraceRows) \
    FAMILY(gsmCounterTraceRows) \
    FAMILY(debugMessageRows) \
    FAMILY(ftdRows) \
    FAMILY(gsmModeReportRows) \
    FAMILY(gprsModeReportRows) \
    FAMILY(gsmMeasurementRows) \
    FAMILY(gsmL1ControlRows) \
    FAMILY(wcdmaRrcRows) \
    FAMILY(wcdmaRlcRows) \
    FAMILY(wcdmaAmrRows) \
    FAMILY(wcdmaHspaRows) \
    FAMILY(wcdmaChannelStatusRows) \
    FAMILY(wcdmaMeasurementRows) \
    FAMILY(wcdmaMeasurementEventRows) \
    /* end */

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

#define MORVIK_DECLARE_FAMILY(rows) DispatchRows rows();
MORVIK_MESSAGE_FAMILIES(MORVIK_DECLARE_FAMILY)
#undef MORVIK_DECLARE_FAMILY

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
