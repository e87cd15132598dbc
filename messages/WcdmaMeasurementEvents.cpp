/*
 * Registers both measurement event formats with the dispatcher, one row for each id.
 */
#include "messages/WcdmaMeasurementEvents.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaMeasurementEventRows() {
    // Kept static since callers receive a pointer to these rows.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaMeasurementEvents>(),
        dispatchRow<MsgNokiaWcdmaMeasurementEventsV2>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
