#pragma once

#include <cstddef>

#include "platform/Runtime.h"

namespace Morvik {
namespace Decoder {
namespace Text {

// Adds the plug-in's entries to the catalogue, in their order (id 0 first).
void initStaticMessageInfos(Zibrel::Runtime::StaticMessageInfoManager& manager);

// The catalogue name of a message id: the title its message class writes.
// An unknown id gives the name of id 0.
const char* messageTitle(unsigned id);

std::size_t catalogueSize();
unsigned catalogueId(std::size_t index);

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
