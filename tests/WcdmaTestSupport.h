// Helpers of the WCDMA tests: a header that only answers its channel type, and
// the count of a piece in a text.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "TestKit.h"
#include "decode/DecodeData.h"

namespace WcdmaTest {

using namespace Morvik::Zibrel::Runtime;

// How often piece stands in text.
inline std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// A header that reads nothing and answers its channel type alone.
inline TestKit::TestHeader channelTypeHeader(unsigned channelType) { return TestKit::TestHeader({{7, channelType}}); }

}  // namespace WcdmaTest
