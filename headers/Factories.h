// The two header factories: header kind to header object.
#pragma once

#include "platform/Runtime.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Both are made as locals for each header asked for: their construction and
// destruction stay inline, and their lookups need no setting up.
class MessageHeaderFactoryNokia final : public Runtime::MessageHeaderDecodeTextFactory {
public:
    // A new header object for the kind, or null for a kind this factory does not know.
    Runtime::MessageHeaderDecodeText* createHeader(unsigned headerKind) override;
};

class MessageHeaderFactoryNokiaL2L3 final : public Runtime::MessageHeaderDecodeTextFactory {
public:
    Runtime::MessageHeaderDecodeText* createHeader(unsigned headerKind) override;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
