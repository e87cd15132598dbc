#include "ie/GsmIes.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

int IeGsmSignalStrength::decodeText(DecodeTextData& t) const {
    static const SpecialValue specials[] = {
        {127, "(%d) Not measured. Freq hopping in use."},
        {126, "(%d) Not measured. More than 30 neighbors allocated."},
        {125, "(%d) Not measured. Serving channel does not allow measurement."},
    };
    showSpecialValues(t, 8, "Signal strength", value, specials, "%d");
    return 0;
}

int IeTxPowerValue::decodeText(DecodeTextData& t) const {
    showSpecial(t, 8, "TxPower value", value, 255, "255 (invalid)", "%d");
    return 0;
}

void IeTimeslotInUseArray::decode(DecodeData& d) {
    decodeRepeated(d, flags, fixedNumber(),
                   [&d](std::uint8_t& flag) { flag = static_cast<std::uint8_t>(d.decodeUnsignedBits(1)); });
}

int IeTimeslotInUseArray::decodeText(DecodeTextData& t) const {
    showArray(t, "timeslotInUseArray", flags,
              [&t](std::uint8_t flag, int) { showEnum(t, 1, "Timeslot In Use", flag, timeslotInUseText); });
    return 0;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
