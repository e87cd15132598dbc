#include "headers/Factories.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

MessageHeaderFactoryNokia::MessageHeaderFactoryNokia() = default;
MessageHeaderFactoryNokia::~MessageHeaderFactoryNokia() = default;
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokia::createHeader(unsigned) { return nullptr; }

MessageHeaderFactoryNokiaL2L3::MessageHeaderFactoryNokiaL2L3() = default;
MessageHeaderFactoryNokiaL2L3::~MessageHeaderFactoryNokiaL2L3() = default;
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokiaL2L3::createHeader(unsigned) { return nullptr; }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
