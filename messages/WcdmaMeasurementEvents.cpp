#include "messages/WcdmaMeasurementEvents.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaMeasurementEvents>(),
    dispatchRow<MsgNokiaWcdmaMeasurementEventsV2>(),
};

}  // namespace

DispatchRows wcdmaMeasurementEventRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
