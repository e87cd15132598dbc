#include "messages/WcdmaAmr.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaAmrConfiguration>(),
    dispatchRow<MsgNokiaWcdmaAmrConfigurationV3>(),
    dispatchRow<MsgNokiaWcdmaMacAmrRateUpdate>(),
};

}  // namespace

DispatchRows wcdmaAmrRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
