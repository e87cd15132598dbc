// printf-style formatting into a buffer of the caller, cut as vsnprintf cuts
// (at most size - 1 characters, then a terminating zero; nothing when size is
// 0). The conversions the value texts use for integers, characters,
// strings and fixed-notation doubles are written directly; any other format
// goes to vsnprintf, so the text is always what vsnprintf would write in the
// C locale. A double written directly shows '.' as its point whatever the
// process's locale; the few formats left to vsnprintf follow the locale.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "base/TextWriter.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

using Base::hexOctet;
using Base::TextWriter;

void formatText(char* buf, std::size_t size, const char* fmt, va_list args);

// "(%d) %s" of value and name, as formatText would write it.
void formatEnumText(char* buf, std::size_t size, int value, const char* name);

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
