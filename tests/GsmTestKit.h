// Test helpers of the GSM and GPRS families: headers that answer a trace code
// or a hardware model, and the kit's drivers under their short names.
#pragma once

#include <string>
#include <vector>

#include "TestKit.h"
#include "headers/HeaderIeId.h"

namespace GsmTestKit {

using Morvik::Zibrel::Runtime::DecodeData;
using Morvik::Zibrel::Runtime::DecodeTextData;
using Morvik::Zibrel::Runtime::MessageHeaderDecodeText;
using Morvik::Zibrel::Runtime::TextHierFormatData;
using TestKit::Direction;
using TestKit::ErrorInfo;
using TestKit::LogDecoderState;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::TestHeader;
using TestKit::kEmptyHeader;
using TestKit::callFor;
using TestKit::calls;
using TestKit::callsFrom;
using TestKit::decodeWithPlugin;
using TestKit::decodes;
using TestKit::ieCalls;
using TestKit::ieText;
using TestKit::text;

constexpr long kHwModel = Morvik::Zibrel::GeneratedCode::HeaderIeId::hwModel;
constexpr long kTraceCode = Morvik::Zibrel::GeneratedCode::HeaderIeId::traceCode;

inline TestHeader traceCode(unsigned code) { return TestHeader({{kTraceCode, code}}); }
inline TestHeader hwModel(unsigned model) { return TestHeader({{kHwModel, model}}); }

}  // namespace GsmTestKit
