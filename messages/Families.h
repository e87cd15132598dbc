// The message families the dispatch knows. Each family file defines the rows
// of its messages; add a family here to make its messages reachable.
#pragma once

#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows emptyFamilyRows();
DispatchRows amrRows();
DispatchRows coreNetworkCsdRows();
DispatchRows coreNetworkRows();
DispatchRows gsmModeReportRows();
DispatchRows gprsModeReportRows();
DispatchRows gsmMeasurementRows();
DispatchRows gsmL1ControlRows();

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik

#define MORVIK_MESSAGE_FAMILIES \
    emptyFamilyRows(), amrRows(), coreNetworkCsdRows(), coreNetworkRows(), gsmModeReportRows(), gprsModeReportRows(), \
    gsmMeasurementRows(), gsmL1ControlRows(),
