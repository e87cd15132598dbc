/*
 * Decodes the GSM report by filling the one parameter set that the hardware model selects, and
 * writes as text only the set whose flag was raised.
 */
#include "ftd/FtdReports.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

FtdGsmSet gsmSetForModel(unsigned hwModel) {
    switch (hwModel) {
    case 64:
    case 32:
        return FtdGsmSet::B;
    case 16:
    case 72:
    case 8:
        return FtdGsmSet::A;
    default:
        return FtdGsmSet::C;
    }
}

void FtdGsmReportBody::decode(DecodeData& d, MessageDecodeText& message) {
    // The set pointers are not reset here, so a set from an earlier record may still be held; the
    // flags alone tell which one is current.
    present.clear();
    unhandled.clear();
    numberOfParameters = d.decodeUnsignedBits(8);
    switch (gsmSetForModel(hwModelOf(message))) {
    case FtdGsmSet::B:
        present.choose(kSetB);
        decodeFresh(d, setB);
        break;
    case FtdGsmSet::A:
        present.choose(kSetA);
        decodeFresh(d, setA);
        break;
    case FtdGsmSet::C:
        present.choose(kSetC);
        decodeFresh(d, setC);
        break;
    }
    // Starts at the id of the element that ended the set's loop, since fillNext moves back before
    // a refused id.
    unhandled.decode(d);
}

void FtdGsmReportBody::decodeText(DecodeTextData& t) const {
    t.addUInt(8, numberOfParameters, "Number of parameters");
    if (present.has(kSetB)) setB->decodeText(t);
    if (present.has(kSetA)) setA->decodeText(t);
    if (present.has(kSetC)) setC->decodeText(t);
    unhandled.decodeText(t);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
