#include "messages/WcdmaHspa.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaHsScch>(),          dispatchRow<MsgNokiaWcdmaHsDpcch>(),
    dispatchRow<MsgNokiaWcdmaUlPowerControl>(),  dispatchRow<MsgNokiaWcdmaDlPowerControl>(),
    dispatchRow<MsgNokiaWcdmaDpcchBer>(),        dispatchRow<MsgNokiaWcdmaTrchBler>(),
};

}  // namespace

DispatchRows wcdmaHspaRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
