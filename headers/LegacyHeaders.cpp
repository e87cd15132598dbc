/*
 * Picks one of two downlink header members by the record's header kind, and shows and answers
 * values from the one picked.
 */
#include "headers/LegacyHeaders.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void GsmDlHeaderByKind::decode(DecodeData& d) {
    // Starts with neither chosen, so for another kind no bits are read, nothing is shown and
    // lookup returns false.
    present.clear();
    if (d.getHeaderKind() == 4299) {
        present.choose(kFirst);
        first.decode(d);
    } else if (d.getHeaderKind() == 4294) {
        present.choose(kSecond);
        second.decode(d);
    }
}

void GsmDlHeaderByKind::decodeText(DecodeTextData& t) const {
    if (present.has(kFirst)) first.decodeText(t);
    if (present.has(kSecond)) second.decodeText(t);
}

bool GsmDlHeaderByKind::lookup(long id, unsigned& value) const {
    if (present.has(kFirst)) return first.lookup(id, value);
    if (present.has(kSecond)) return second.lookup(id, value);
    return false;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
