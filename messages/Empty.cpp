#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Placeholder family so the table is never empty.
DispatchRows emptyFamilyRows() { return DispatchRows{nullptr, 0}; }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
