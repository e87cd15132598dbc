// The two header factories: header kind to header object.
#pragma once

#include "platform/Runtime.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

class MessageHeaderFactoryNokia : public Runtime::MessageHeaderDecodeTextFactory {
public:
    MessageHeaderFactoryNokia();
    ~MessageHeaderFactoryNokia() override;
    // A new header object for the kind, or null for a kind this factory does not know.
    Runtime::MessageHeaderDecodeText* createHeader(unsigned headerKind) override;
};

class MessageHeaderFactoryNokiaL2L3 : public Runtime::MessageHeaderDecodeTextFactory {
public:
    MessageHeaderFactoryNokiaL2L3();
    ~MessageHeaderFactoryNokiaL2L3() override;
    Runtime::MessageHeaderDecodeText* createHeader(unsigned headerKind) override;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
