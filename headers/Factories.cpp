#include "headers/Factories.h"

#include "headers/MsgHeaderNokiaEmpty.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

MessageHeaderFactoryNokia::MessageHeaderFactoryNokia() = default;
MessageHeaderFactoryNokia::~MessageHeaderFactoryNokia() = default;
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokia::createHeader(unsigned headerKind) {
    switch (headerKind) {
    case 4156:
    case 4282:
        return new MsgHeaderNokiaEmpty;
    default:
        return nullptr;
    }
}

MessageHeaderFactoryNokiaL2L3::MessageHeaderFactoryNokiaL2L3() = default;
MessageHeaderFactoryNokiaL2L3::~MessageHeaderFactoryNokiaL2L3() = default;
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokiaL2L3::createHeader(unsigned headerKind) {
    switch (headerKind) {
    case 4295:
    case 4298:
    case 4304:
    case 4305:
        return new MsgHeaderNokiaEmpty;
    default:
        return nullptr;
    }
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
