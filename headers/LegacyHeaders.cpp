#include "headers/LegacyHeaders.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void GsmDlHeaderByKind::decode(DecodeData& d) {
    firstPresent = 0;
    secondPresent = 0;
    if (d.getHeaderKind() == 4299) {
        firstPresent = 1;
        first.decode(d);
    } else if (d.getHeaderKind() == 4294) {
        secondPresent = 1;
        second.decode(d);
    }
}

void GsmDlHeaderByKind::decodeText(DecodeTextData& t) const {
    if (firstPresent == 1) first.decodeText(t);
    if (secondPresent == 1) second.decodeText(t);
}

bool GsmDlHeaderByKind::lookup(long id, unsigned& value) const {
    if (firstPresent == 1) return first.lookup(id, value);
    if (secondPresent == 1) return second.lookup(id, value);
    return false;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
