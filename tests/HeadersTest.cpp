// Trace headers: the factories and the 91 header kinds, the header classes'
// layouts and texts, and the sink widths of the header blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestKit.h"
#include "headers/Factories.h"
#include "headers/LegacyHeaders.h"
#include "headers/V3Headers.h"

using namespace Morvik::Zibrel::GeneratedCode;
using Morvik::Zibrel::Runtime::DecodeData;
using Morvik::Zibrel::Runtime::DecodeTextData;
using Morvik::Zibrel::Runtime::Direction;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using Morvik::Zibrel::Runtime::TextHierFormatData;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

// Octets 01 02 03 ... 40: every field has a value of its own.
RecordBuilder counting() {
    RecordBuilder r;
    // Octet n holds the value n and starts at bit 8 * (n - 1), so a decoded value tells where it
    // was read: 1800 is 0x0708, octets 7 and 8, bits 48 to 63. The 64 octets give 512 bits, well
    // past the 216 bits of the longest layout in the table below, so a failed read there points at
    // the layout and not at the record.
    for (unsigned i = 1; i <= 64; ++i) r.u8(i);
    return r;
}

// Any number other than 1 selects the second factory. The raw pointer is null for a kind the
// factory does not know; otherwise the caller owns the object, which is why the tests wrap it in a
// unique_ptr at once.
MessageHeaderDecodeText* fromFactory(int factory, unsigned kind) {
    if (factory == 1) return MessageHeaderFactoryNokia().createHeader(kind);
    return MessageHeaderFactoryNokiaL2L3().createHeader(kind);
}

// One header decoded from bit 0 and written to text.
struct Decoded {
    bool ok = false;
    unsigned pos = 0;
    // Stays 0 when the header never marks a layer-3 start, so a 0 in an expected result means "not
    // marked".
    unsigned l3Start = 0;
    std::string text;
    std::vector<std::string> calls;
    // One fault list serves the decode and both text passes, so a test that checks it covers the
    // three together.
    ErrorInfo errors;
};

// Decodes once, then writes the same decoded header twice: through the real formatter for the text
// and through the recording sink for the single calls. The text is written even when decode fails,
// which ShortRecordStillShowsEveryFieldAndDecodeFails depends on.
void decodeAndShow(MessageHeaderDecodeText& header, const Log& log, Decoded& out) {
    DecodeData d(log, out.errors);
    out.ok = header.decode(d);
    // The position and the layer-3 start live in the decode context, which ends with this
    // function, so they are copied out here.
    out.pos = d.getPos();
    out.l3Start = d.getL3Start();
    TextHierFormatData formatter(Direction::Downlink);
    DecodeTextData t(&formatter, &out.errors);
    header.decodeText(t);
    out.text = formatter.getText();
    RecordingSink sink;
    DecodeTextData recorded(&sink, &out.errors);
    header.decodeText(recorded);
    out.calls = sink.calls;
}

// A block (or any layout) decoded from bit 0; its sink calls.
template <class Block>
std::vector<std::string> blockCalls(Block& block, const Log& log, unsigned* pos = nullptr) {
    // The faults stay local and are dropped on return. A test that needs them has to build its own
    // DecodeData, as ReadAheadPutsThePositionBackWhenItRunsOutOfData does.
    ErrorInfo errors;
    DecodeData d(log, errors);
    block.decode(d);
    // The position is taken before the text pass and is a count of bits consumed. It can be larger
    // than the sum of the widths in the returned calls, because a block may read bits that it does
    // not pass to the sink.
    if (pos) *pos = d.getPos();
    RecordingSink sink;
    DecodeTextData t(&sink, &errors);
    block.decodeText(t);
    return sink.calls;
}

// A null pointer gives false, and a class derived from H gives true. Each instantiation is a plain
// function, so its address fits the isClass pointer of KindCase and one table can check many
// classes.
template <class H>
bool is(MessageHeaderDecodeText* h) {
    return dynamic_cast<H*>(h) != nullptr;
}

// Texts of the header classes on the counting record, worked out from the
// layouts: legacy common header 01 02 | 03 04 05 06, trace data length 07 08;
// V3 header 01 02 03 04 (no timestamp) | reserved 05 06.
const char* const kWcdmaGroup =
    "Nokia Header\n  TraceDataLength: 1800\n  ChannelType: 2314\n  bitLength: 2828\n";
// The group covers octets 7 to 12: 0x0708 is 1800, 0x090A is 2314 and 0x0B0C is 2828. The message
// type is octet 13, which takes the layout from 96 to 104 bits. These strings are initialised in
// the order they are written, so one that is built from another std::string has to stand below it.
const std::string kWcdmaRrc = std::string(kWcdmaGroup) + "RRC message type: 13\n";
// Octet 14 is 00 001110 in bits: two status bits of 0, then the BSIC 14. The channel number is
// 0x1314, octets 19 and 20. The downlink block ends after octet 22, so the parts that follow it
// begin with the value 23.
const char* const kGsmDl = "BSIC: 14\nChannel number: 4884\n";
// The uplink block takes 16 octets and writes no text, so the first value shown is 17. Octet 20 is
// 0x14 and splits into skip indicator 1 and protocol discriminator 4.
const std::string kSacchUl =
    "Address field: 17\nControl field: 18\nLength indicator: 19\n"
    "Skip indicator: 1\nProtocol discriminator: 4\nMessage type: 21\n";
// The same parts as on the uplink, six octets later because of the longer downlink block: octet 26
// is 0x1A, giving 1 and 10, and the message type is octet 27, ending at bit 216.
const std::string kSacchDl = std::string(kGsmDl) +
                             "Address field: 23\nControl field: 24\nLength indicator: 25\n"
                             "Skip indicator: 1\nProtocol discriminator: 10\nMessage type: 27\n";
// Octet 23 is 000101 11 in bits, a pseudo length of 5 and a spare of 3. Octet 24 is 0x18, giving 1
// and 8.
const std::string kBcchCcch = std::string(kGsmDl) +
                              "L2 pseudo length: 5\nSpare: 3\n"
                              "Skip indicator: 1\nProtocol discriminator: 8\nMessage type: 25\n";
// Octet 19 is 000100 1 1 in bits: length 4, more bit 1, extension bit 1.
const std::string kSdcchUl =
    "L2 Header\n  Address field: 17\n  Control field: 18\n  Length: 4\n  More bit: 1\n  Extension bit: 1\n";
// Octet 25 is 000110 0 1 in bits, so here the length is 6 and the more bit is 0. The BSIC and the
// channel number sit in a group of their own, unlike in the texts built on kGsmDl.
const std::string kSdcchDl =
    "Nokia Header\n  BSIC: 14\n  Channel number: 4884\n"
    "L2 Header\n  Address field: 23\n  Control field: 24\n  Length: 6\n  More bit: 0\n  Extension bit: 1\n";
// Octet 25 again, but cut differently: 0 00110 01 gives short PD 0, message type 6 and short L2
// header 1.
const std::string kShortPdDl =
    "Nokia Header\n  BSIC: 14\n  Channel number: 4884\n"
    "Layer1 Header\n  Power level: 23\n  Timing advance: 24\n"
    "Short PD: 0\nMessage type: 6\nShort L2 header: 1\n";
// Octet 19 is 0 00100 11 in bits: short PD 0, message type 4, short L2 header 3.
const std::string kShortPdUl =
    "Layer1 Header\n  Power level: 17\n  Timing advance: 18\n"
    "Short PD: 0\nMessage type: 4\nShort L2 header: 3\n";
// Octet 17 is 00 0100 0 1 in bits, which gives the four MAC fields. The message type is the top
// six bits of octet 18, 000100, so this layout ends at bit 142, inside an octet.
const std::string kMacUl =
    "MAC header\n  Payload type: 0\n  Countdown value: 4\n  SI: 0\n  R: 1\nMessage type: 4\n";
// Octet 23 is 00 01 0 111 in bits: RRBP 1, S/P 0, USF 7. The top six bits of octet 24 give message
// type 6.
const std::string kMacDlWithHeader = std::string(kGsmDl) +
                                     "MAC header\n  Payload type: 0\n  RRBP: 1\n  S/P: 0\n  USF: 7\n"
                                     "Message type: 6\n";
// Without the downlink block the MAC header starts at bit 0: octet 1 is 00 00 0 001, giving USF 1,
// and the top six bits of octet 2 are 0.
const std::string kMacDlAlone = "MAC header\n  Payload type: 0\n  RRBP: 0\n  S/P: 0\n  USF: 1\nMessage type: 0\n";
// 921360 is 0x0E0F10, octets 14 to 16.
const std::string kRach = "FrameNumber: 921360\n";
// 1052946 is 0x101112, octets 16 to 18, while the block type is octet 15: the text shows the two
// in the opposite order to the record.
const std::string kPrach = "FrameNumber: 1052946\nBlockType: 15\n";
// Octet 10 is 0x0A, giving 0 and 10, and octet 11 is the message type. The nine octets before them
// leave no text.
const std::string kSm = "Transaction identifier: 0\nProtocol discriminator: 10\nMessage type: 11\n";
const std::string kGmm = "Skip indicator: 0\nProtocol discriminator: 10\nMessage type: 11\n";
// The same three octet pairs as in kWcdmaGroup, with other labels and without the indentation of a
// group.
const std::string kGanPorts =
    "Nokia Header\ntraceDataLength: 1800\nSource port: 2314\nDestination port: 2828\n";
const std::string kGanLl = "Nokia Header\ntraceDataLength: 1800\nMessage type: 9\n";

// The flag octet is 4 here. Just the value 1 announces a timestamp, so these records have none and
// the header ends at bit 48, after two reserved octets. The parts behind it therefore begin with
// the value 7.
const std::string kV3 = "EntityID: 1\nGroupID: 2\nTraceID: 3\nTimestampPresent: 4\n";
// The same four fields inside a group. Some header classes write it this way and others write kV3
// flat, so the two strings are not interchangeable in the table.
const std::string kV3InGroup =
    "Nokia Header\n  EntityID: 1\n  GroupID: 2\n  TraceID: 3\n  TimestampPresent: 4\n";
// 0x0708 and 0x090A again, but directly behind the 48-bit header, so they end at bit 80. The
// message type in kV3RrcIe is then octet 11.
const std::string kV3RrcFields = kV3 + "ChannelType: 1800\nRRC_MSG_Length: 2314\n";
const std::string kV3RrcIe = kV3RrcFields + "l3h\n  RRC message type: 11\n";
const std::string kV3GsmRr = kV3 + "Skip indicator: 0\nProtocol discriminator: 7\nMessage type: 8\n";
// Octet 7 is 0 00001 11 in bits: short PD 0, message type 1, short L2 header 3.
const std::string kV3Short = kV3 + "Short PD: 0\nMessage type: 1\nShort L2 header: 3\n";
// Octets 7 and 8 are 00000 111000 01000 in bits, cut into 5, 6 and 5 bits: 0, 56 and 8.
const std::string kStartingTime = "T1': 0\nT3: 56\nT2: 8\n";
// The ARFCN is stored with its low octet first, so octets 9 and 10 give 0x0A09, which is 2569.
// Octet 8 is 0000 100 0 in bits: four bits that are not shown, sub-channel 4, error flag 0. Octet
// 13 is 000011 0 1, giving length 3, more bit 0 and extension bit 1.
const std::string kV3L2 = kV3 +
                          "Block type: (7) PTCCH\nSub-channel number: 4\nBlock error flag: 0\nARFCN: 2569\n"
                          "Address field: 11\nControl field: 12\nLength: 3\nMore bit: 0\nExtension bit: 1\n";
const std::string kV3WithTi = kV3InGroup + "Transaction identifier: 0\nProtocol discriminator: 7\nMessage type: 8\n";
const std::string kV3WithSkip = kV3InGroup + "Skip indicator: 0\nProtocol discriminator: 7\nMessage type: 8\n";

// One row of the table that drives both the factory test and the layout test. The expected numbers
// and texts hold for the counting() record and for no other.
struct KindCase {
    unsigned kind;
    // Has to be 1 or 2: the factory test looks up the other factory as 3 minus this value and uses
    // it as an index into a three-element array.
    int factory;  // 1: MessageHeaderFactoryNokia, 2: MessageHeaderFactoryNokiaL2L3
    bool (*isClass)(MessageHeaderDecodeText*);
    const char* className;
    unsigned bits;     // consumed by decode
    // Equal to bits when layer 3 begins right after the header. It is smaller when the last header
    // fields belong to layer 3 as well: kind 4155 consumes 88 bits but marks 72, in front of its
    // skip indicator octet.
    unsigned l3Start;  // where decode marks the layer-3 start (0: not marked)
    std::string text;
};

// The type check and the printed name both come from the one Class argument, so they cannot
// disagree. #Class turns the argument into a string.
#define K(kind, factory, Class, bits, l3Start, text) \
    KindCase { kind, factory, &is<Class>, #Class, bits, l3Start, text }

// Built at the first call and then shared. The first call comes from a running test, after the
// namespace-scope strings copied into the rows have been initialised. A new kind needs a row here
// and new counts in the factory test.
const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        K(4156, 1, MsgHeaderNokiaEmpty, 0, 0, ""),
        K(4282, 1, MsgHeaderNokiaEmpty, 0, 0, ""),
        K(4167, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4168, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4169, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4286, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4287, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4288, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4289, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4290, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4291, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4312, 1, MsgHeaderNokiaMeasurementTraceMessage, 64, 0, ""),
        K(4170, 1, MsgHeaderNokiaFtdParameterMessage, 56, 0, ""),
        K(4292, 1, MsgHeaderNokiaFtdParameterMessage, 56, 0, ""),
        K(4293, 1, MsgHeaderNokiaFtdParameterMessage, 56, 0, ""),
        K(4171, 1, MsgHeaderNokiaRrcReport, 96, 96, kWcdmaGroup),
        K(4453, 1, MsgHeaderNokiaV3RlcModeReports, 48, 0, kV3),
        K(4456, 1, MsgHeaderNokiaV3RlcModeReports, 48, 0, kV3),
        K(4482, 1, MsgHeaderNokiaV3RlcModeReports, 48, 0, kV3),
        K(4484, 1, MsgHeaderNokiaV3RlcModeReports, 48, 0, kV3),
        K(4454, 1, MsgHeaderNokiaV3WcdmaMode, 48, 0, kV3),
        K(4455, 1, MsgHeaderNokiaV3WcdmaMode, 48, 0, kV3),
        K(4483, 1, MsgHeaderNokiaV3WcdmaMode, 48, 0, kV3),
        K(4463, 1, MsgHeaderNokiaV3SuppFtdMsg, 88, 48,
          kV3InGroup + "Source: 7\nMessage length: 2057\nMessage ID: 10\n"),
        K(4472, 1, MsgHeaderNokiaV3Rrc, 80, 0, kV3RrcFields),

        K(4155, 2, MsgHeaderNokiaGmmMsg, 88, 72, kGmm),
        K(4157, 2, MsgHeaderNokiaRrcBcchBch, 96, 96, kWcdmaGroup),
        K(4158, 2, MsgHeaderNokiaRrcBcchFach, 104, 0, kWcdmaRrc),
        K(4159, 2, MsgHeaderNokiaRrcCcchDl, 104, 0, kWcdmaRrc),
        K(4160, 2, MsgHeaderNokiaRrcDcchDl, 104, 0, kWcdmaRrc),
        K(4161, 2, MsgHeaderNokiaRrcShcchDl, 104, 0, kWcdmaRrc),
        K(4162, 2, MsgHeaderNokiaRrcPcch, 104, 0, kWcdmaRrc),
        K(4163, 2, MsgHeaderNokiaRrcCcchUl, 104, 0, kWcdmaRrc),
        K(4164, 2, MsgHeaderNokiaRrcDcchUl, 104, 0, kWcdmaRrc),
        K(4165, 2, MsgHeaderNokiaRrcShcchUl, 104, 0, kWcdmaRrc),
        K(4166, 2, MsgHeaderNokiaSmMsg, 88, 72, kSm),
        K(4280, 2, MsgHeaderNokiaRrBcchMsg, 200, 0, kBcchCcch),
        K(4281, 2, MsgHeaderNokiaRrCcchDlMsg, 200, 0, kBcchCcch),
        K(4283, 2, MsgHeaderNokiaRlcMacEprach, 96, 96, kPrach),
        K(4284, 2, MsgHeaderNokiaL2SdcchFacchDl, 200, 0, kSdcchDl),
        K(4310, 2, MsgHeaderNokiaL2SdcchFacchDl, 200, 0, kSdcchDl),
        K(4285, 2, MsgHeaderNokiaL2SdcchFacchUl, 152, 0, kSdcchUl),
        K(4311, 2, MsgHeaderNokiaL2SdcchFacchUl, 152, 0, kSdcchUl),
        K(4294, 2, MsgHeaderNokiaRlcMacControlMessageDl, 190, 184, kMacDlWithHeader),
        K(4297, 2, MsgHeaderNokiaRlcMacControlMessageDl, 14, 8, kMacDlAlone),
        K(4299, 2, MsgHeaderNokiaRlcMacControlMessageDl, 190, 184, kMacDlWithHeader),
        K(4295, 2, MsgHeaderNokiaEmpty, 0, 0, ""),
        K(4298, 2, MsgHeaderNokiaEmpty, 0, 0, ""),
        K(4304, 2, MsgHeaderNokiaEmpty, 0, 0, ""),
        K(4305, 2, MsgHeaderNokiaEmpty, 0, 0, ""),
        K(4296, 2, MsgHeaderNokiaRlcMacPca, 128, 128, ""),
        K(4300, 2, MsgHeaderNokiaRlcMacControlMessageUl, 142, 136, kMacUl),
        K(4301, 2, MsgHeaderNokiaRlcMacPrach, 96, 96, kPrach),
        K(4302, 2, MsgHeaderNokiaRlcMacPtcch, 176, 176, kGsmDl),
        K(4303, 2, MsgHeaderNokiaRrRachMsg, 96, 96, kRach),
        K(4306, 2, MsgHeaderNokiaRrSacchDlMsg, 216, 0, kSacchDl),
        K(4307, 2, MsgHeaderNokiaRrSacchShortPdDl, 200, 0, kShortPdDl),
        K(4308, 2, MsgHeaderNokiaRrSacchShortPdUl, 152, 0, kShortPdUl),
        K(4309, 2, MsgHeaderNokiaRrSacchUlMsg, 168, 0, kSacchUl),
        K(4313, 2, MsgHeaderNokiaGatGaLlMsg, 72, 0, kGanLl),
        K(4314, 2, MsgHeaderNokiaGatGaLlMsg, 72, 0, kGanLl),
        K(4315, 2, MsgHeaderNokiaGatGaUdpMsg, 96, 0, kGanPorts),
        K(4316, 2, MsgHeaderNokiaGatGaTcpMsg, 96, 0, kGanPorts),
        K(4441, 2, MsgHeaderNokiaV3GsmRr, 64, 0, kV3GsmRr),
        K(4442, 2, MsgHeaderNokiaV3GsmRrShort, 56, 0, kV3Short),
        K(4443, 2, MsgHeaderNokiaV3GsmRrRach, 64, 0, kV3 + kStartingTime),
        K(4444, 2, MsgHeaderNokiaV3GsmRrEPRach, 72, 0, kV3 + kStartingTime + "TrainingSequence: 9\n"),
        K(4445, 2, MsgHeaderNokiaV3GsmMacPrach, 72, 0,
          kV3 + "Starting time\n  T1': 0\n  T3: 56\n  T2: 8\nBlockType: 9\n"),
        K(4446, 2, MsgHeaderNokiaV3GsmMac, 54, 0, kV3 + "MessageType: 1\n"),
        K(4447, 2, MsgHeaderNokiaV3GsmMac, 54, 0, kV3 + "MessageType: 1\n"),
        K(4448, 2, MsgHeaderNokiaV3GsmMac, 54, 0, kV3 + "MessageType: 1\n"),
        K(4449, 2, MsgHeaderNokiaV3GsmL2, 104, 0, kV3L2),
        K(4450, 2, MsgHeaderNokiaV3GsmL2, 104, 0, kV3L2),
        K(4451, 2, MsgHeaderNokiaV3GsmL2, 104, 0, kV3L2),
        K(4452, 2, MsgHeaderNokiaV3GsmL2, 104, 0, kV3L2),
        K(4457, 2, MsgHeaderNokiaV3SmsMsg, 64, 48, kV3WithTi),
        K(4458, 2, MsgHeaderNokiaV3SsMsg, 64, 48, kV3WithTi),
        K(4459, 2, MsgHeaderNokiaV3CcMsg, 64, 48, kV3WithTi),
        K(4460, 2, MsgHeaderNokiaV3SmMsg, 64, 48, kV3WithTi),
        K(4461, 2, MsgHeaderNokiaV3MmMsg, 64, 48, kV3WithSkip),
        K(4462, 2, MsgHeaderNokiaV3GmmMsg, 64, 48, kV3WithSkip),
        K(4464, 2, MsgHeaderNokiaV3RrcCcchDl, 88, 0, kV3RrcIe),
        K(4465, 2, MsgHeaderNokiaV3RrcCcchUl, 88, 0, kV3RrcIe),
        K(4466, 2, MsgHeaderNokiaV3RrcDcchDl, 88, 0, kV3RrcIe),
        K(4467, 2, MsgHeaderNokiaV3RrcDcchUl, 88, 0, kV3RrcIe),
        K(4468, 2, MsgHeaderNokiaV3RrcPcch, 88, 0, kV3RrcIe),
        K(4469, 2, MsgHeaderNokiaV3RrcBcchFach, 88, 0, kV3RrcIe),
        K(4470, 2, MsgHeaderNokiaV3RrcBcchBch, 80, 80, kV3RrcFields),
        K(4476, 2, MsgHeaderNokiaV3RrcBcchBch, 80, 80, kV3RrcFields),
        K(4471, 2, MsgHeaderNokiaV3GsmRlcData, 48, 0, kV3),
        K(4475, 2, MsgHeaderNokiaRrcReport, 96, 96, kWcdmaGroup),
    };
    return cases;
}

// Checks both directions: the factory named in the row gives the class, and the other factory
// gives null for the same kind.
TEST(HeaderKinds, EveryKindGivesItsClassFromItsFactoryOnly) {
    const auto& cases = kindCases();
    ASSERT_EQ(cases.size(), 91u);
    unsigned perFactory[3] = {0, 0, 0};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<MessageHeaderDecodeText> header(fromFactory(c.factory, c.kind));
        // 3 - factory swaps 1 and 2.
        std::unique_ptr<MessageHeaderDecodeText> other(fromFactory(3 - c.factory, c.kind));
        // ASSERT leaves the whole test, so after a missing kind the rows behind it are not checked
        // and the totals below are not reached.
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(c.isClass(header.get())) << c.className;
        EXPECT_EQ(other, nullptr);
        ++perFactory[c.factory];
    }
    // 25 and 66 add up to the 91 rows. Index 0 of the array stays unused, because factories are
    // numbered from 1.
    EXPECT_EQ(perFactory[1], 25u);
    EXPECT_EQ(perFactory[2], 66u);
}

// Classes of equal layout are still told apart.
TEST(HeaderKinds, ClassesOfEqualLayoutAreDistinct) {
    // The pairs have identical rows apart from the class: 4171 and 4157 consume 96 bits and write
    // kWcdmaGroup, 4471 and 4453 consume 48 bits and write kV3, 4283 and 4301 consume 96 bits and
    // write kPrach. The layout test cannot tell them apart, so a swap inside a pair shows up only
    // in the type.
    std::unique_ptr<MessageHeaderDecodeText> report(fromFactory(1, 4171));
    std::unique_ptr<MessageHeaderDecodeText> rlcData(fromFactory(2, 4471));
    std::unique_ptr<MessageHeaderDecodeText> eprach(fromFactory(2, 4283));
    EXPECT_FALSE(is<MsgHeaderNokiaRrcBcchBch>(report.get()));
    EXPECT_FALSE(is<MsgHeaderNokiaV3RlcModeReports>(rlcData.get()));
    EXPECT_FALSE(is<MsgHeaderNokiaRlcMacPrach>(eprach.get()));
}

// Runs each row through decode and text. A wrong field width shifts the values behind it, and as
// the octets of the record differ, the shift becomes visible in the text as well as in the
// position.
TEST(HeaderKinds, EveryKindDecodesItsLayoutAndWritesItsText) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.kind);
        Log kindLog = counting().log(c.kind, 0x0001);
        std::unique_ptr<MessageHeaderDecodeText> header(fromFactory(c.factory, c.kind));
        ASSERT_NE(header, nullptr);
        Decoded out;
        decodeAndShow(*header, kindLog, out);
        EXPECT_TRUE(out.ok);
        EXPECT_EQ(out.pos, c.bits);
        EXPECT_EQ(out.l3Start, c.l3Start);
        EXPECT_EQ(out.text, c.text);
        // The record is longer than each layout, so neither the decode nor the two text passes
        // have a reason to report anything.
        EXPECT_FALSE(out.errors.isErrorOrWarning());
    }
}

TEST(HeaderKinds, UnknownKindsGiveNullAndReportNothing) {
    // Apart from 0, 1 and the largest 32-bit value, these are the numbers beside and between the
    // known runs: 4155 to 4171, 4280 to 4316, 4441 to 4472, 4475 and 4476, 4482 to 4484. A range
    // check that is one too wide would be caught here.
    const unsigned unknown[] = {0, 1, 4154, 4172, 4279, 4317, 4440, 4473, 4474, 4477,
                                4478, 4479, 4480, 4481, 4485, 0xFFFFFFFFu};
    for (unsigned kind : unknown) {
        EXPECT_EQ(MessageHeaderFactoryNokia().createHeader(kind), nullptr) << kind;
        EXPECT_EQ(MessageHeaderFactoryNokiaL2L3().createHeader(kind), nullptr) << kind;
    }
    // 4475 has the same class as 4171, yet it comes from the second factory, so the first one must
    // still return null.
    EXPECT_EQ(fromFactory(1, 4475), nullptr);
}

// The class has no row in the table, so the object is built directly. Its six calls are the
// skipBits calls of the uplink block, which put nothing into the text.
TEST(HeaderKinds, LayerOneTraceUplinkHeaderIsTheUplinkBlockAlone) {
    MsgHeaderNokiaLayer1TraceUplinkHeader header;
    Decoded out;
    decodeAndShow(header, counting().log(0, 1), out);
    EXPECT_EQ(out.pos, 128u);
    EXPECT_EQ(out.l3Start, 0u);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(out.calls.size(), 6u);
}

// ------------------------------------------------------- block sink widths

TEST(HeaderBlocks, WcdmaHeaderPassesTheTraceCodeAndItsThreeFields) {
    NokiaWcdmaHeader block;
    unsigned pos = 0;
    EXPECT_EQ(blockCalls(block, counting().log(0, 1), &pos),
              (std::vector<std::string>{"skipBits(32)", "addUInt(16,1800,TraceDataLength)",
                                        "addUInt(16,2314,ChannelType)", "addUInt(16,2828,bitLength)"}));
    // The widths in the calls add up to 80 bits. The first 16 bits of the record are consumed
    // without being passed to the sink, so a position cannot be worked out from the calls.
    EXPECT_EQ(pos, 96u);
}

TEST(HeaderBlocks, GsmDownlinkHeaderWithBsicAndWithoutValidBsic) {
    NokiaGsmDlHeader block;
    unsigned pos = 0;
    EXPECT_EQ(blockCalls(block, counting().log(0, 1), &pos),
              (std::vector<std::string>{"skipBits(32)", "skipBits(16)", "skipBits(8)", "skipBits(2)",
                                        "addUInt(6,14,BSIC)", "skipBits(3)", "skipBits(1)", "skipBits(24)",
                                        "addUInt(16,4884,Channel number)", "skipBits(16)"}));
    // Here the calls account for 124 of the 176 bits.
    EXPECT_EQ(pos, 176u);

    // BSIC status 2: the empty group in place of the BSIC, still 176 bits;
    // the same object decoded again shows no BSIC any more.
    RecordBuilder invalid;
    // The two status bits start at bit 104. The six bits behind them are set to ones so that a
    // BSIC shown by mistake would appear as 63. 104 + 8 + 64 is 176, exactly the length of the
    // block.
    invalid.zeros(104).bits(2, 2).bits(6, 0x3F).zeros(64);
    EXPECT_EQ(blockCalls(block, invalid.log(0, 1), &pos),
              (std::vector<std::string>{"skipBits(32)", "skipBits(16)", "skipBits(8)", "skipBits(2)",
                                        "beginGroup(BSIC invalid,)", "endGroup()", "skipBits(3)", "skipBits(1)",
                                        "skipBits(24)", "addUInt(16,0,Channel number)", "skipBits(16)"}));
    EXPECT_EQ(pos, 176u);
}

TEST(HeaderBlocks, GsmUplinkHeaderOnlyAccountsItsFields) {
    NokiaGsmUlHeader block;
    unsigned pos = 0;
    EXPECT_EQ(blockCalls(block, counting().log(0, 1), &pos),
              (std::vector<std::string>{"skipBits(32)", "skipBits(16)", "skipBits(1)", "skipBits(3)", "skipBits(8)",
                                        "skipBits(16)"}));
    // 16 octets, though the calls account for 76 bits. A header part behind this block starts at
    // octet 17.
    EXPECT_EQ(pos, 128u);
}

TEST(HeaderBlocks, RachHeaderReadsTheFrameNumberAheadAndReturns) {
    NokiaRachHeader block;
    unsigned pos = 0;
    // The first 96 bits are consumed in order. The frame number is then read from bits 104 to 127,
    // and the position goes back to 96.
    EXPECT_EQ(blockCalls(block, counting().log(0, 1), &pos),
              (std::vector<std::string>{"skipBits(32)", "skipBits(16)", "addUInt(24,921360,FrameNumber)"}));
    EXPECT_EQ(pos, 96u);  // the next read starts on the 8 bits before the frame number
}

TEST(HeaderBlocks, PrachHeaderShowsTheFrameNumberBeforeTheBlockType) {
    NokiaPrachHeader block;
    unsigned pos = 0;
    EXPECT_EQ(blockCalls(block, counting().log(0, 1), &pos),
              (std::vector<std::string>{"skipBits(32)", "skipBits(16)", "addUInt(24,1052946,FrameNumber)",
                                        "addUInt(8,15,BlockType)"}));
    // The block type is at bit 112 and the frame number at bit 120, both past the position that is
    // left behind. Whatever is decoded next starts at bit 96 and sees these octets again.
    EXPECT_EQ(pos, 96u);
}

TEST(HeaderBlocks, ReadAheadPutsThePositionBackWhenItRunsOutOfData) {
    NokiaPrachHeader block;
    ErrorInfo errors;
    // 100 bits cover the 96 bits of the fixed part and leave 4, too few for the fields read ahead.
    // The position must go back to 96 on this path too, while the error stays recorded.
    Log log = RecordBuilder().zeros(100).log(0, 1);
    DecodeData d(log, errors);
    block.decode(d);
    EXPECT_EQ(d.getPos(), 96u);
    EXPECT_TRUE(errors.isError());
}

TEST(HeaderBlocks, V3HeaderWithoutAndWithTimestamp) {
    NokiaV3Header block;
    unsigned pos = 0;
    // Neither 2 nor 255 counts as "present": the flag is compared with 1, not tested for being
    // non-zero.
    for (unsigned flag : {0u, 2u, 255u}) {
        SCOPED_TRACE(flag);
        // The trailing 32-bit value leaves enough data for a timestamp read by mistake, so such a
        // fault would show as a wrong position and a wrong reserved value and not as an error for
        // lack of data.
        Log log = RecordBuilder().u8(7).u8(8).u8(9).u8(flag).u16(0xBEEF).u32(5).log(0, 1);
        EXPECT_EQ(blockCalls(block, log, &pos),
                  (std::vector<std::string>{"addUInt(8,7,EntityID)", "addUInt(8,8,GroupID)", "addUInt(8,9,TraceID)",
                                            "addUInt(8," + std::to_string(flag) + ",TimestampPresent)",
                                            "skipBits(16)"}));
        EXPECT_EQ(pos, 48u);
        // The sink sees the reserved field just as skipBits(16), so its value has to be checked on
        // the block itself.
        EXPECT_EQ(block.reserved16, 0xBEEFu);
    }
    // The timestamp lies between the flag and the reserved field, which moves the end from 48 to
    // 80 bits.
    Log log = RecordBuilder().u8(7).u8(8).u8(9).u8(1).u32(123456).u16(0xBEEF).log(0, 1);
    EXPECT_EQ(blockCalls(block, log, &pos),
              (std::vector<std::string>{"addUInt(8,7,EntityID)", "addUInt(8,8,GroupID)", "addUInt(8,9,TraceID)",
                                        "addUInt(8,1,TimestampPresent)", "addUInt(32,123456,Timestamp)",
                                        "skipBits(16)"}));
    EXPECT_EQ(pos, 80u);
    EXPECT_EQ(block.reserved16, 0xBEEFu);
}

TEST(HeaderBlocks, V3GsmLayer2HeaderBlockTypeNamesAndLittleEndianArfcn) {
    struct Case {
        unsigned blockType;
        const char* text;
    };
    // 0 and 12 lie just outside the named values 1 to 11 tested here. An unnamed value still shows
    // its number, followed by a fixed text.
    const Case cases[] = {{0, "(0) Undefined value"}, {12, "(12) Undefined value"}, {10, "(10) 8bit PRACH"},
                          {11, "(11) 11bit PRACH"}, {1, "(1) CCCH"}};
    for (const Case& c : cases) {
        NokiaV3GsmL2Header block;
        unsigned pos = 0;
        // The 48 zero bits are a V3 header without a timestamp. The four one bits behind the block
        // type do not appear in the calls, and would spoil the sub-channel number 5 if the cut
        // were wrong. 7C 00 has its low octet first and gives 124.
        Log log = RecordBuilder().zeros(48).u8(c.blockType).bits(4, 0xF).bits(3, 5).bits(1, 1).hex("7C 00").log(0, 1);
        EXPECT_EQ(blockCalls(block, log, &pos),
                  (std::vector<std::string>{"addUInt(8,0,EntityID)", "addUInt(8,0,GroupID)", "addUInt(8,0,TraceID)",
                                            "addUInt(8,0,TimestampPresent)", "skipBits(16)",
                                            std::string("addText(8,Block type,") + c.text + ")",
                                            "addUInt(3,5,Sub-channel number)", "addUInt(1,1,Block error flag)",
                                            "addUInt(16,124,ARFCN)"}));
        // 48 + 8 + 8 + 16 bits. The calls account for 76, four fewer, because of the four bits
        // that are not shown.
        EXPECT_EQ(pos, 80u);
    }
}

TEST(HeaderBlocks, ProductPrefixAndLengthDirectionTextsThatNoHeaderWrites) {
    MorvikHeader prefix;
    EXPECT_EQ(blockCalls(prefix, RecordBuilder().u8(3).bits(7, 72).bits(1, 1).log(0, 1)),
              (std::vector<std::string>{"addUInt(8,3,MorvikHeaderType)", "beginGroup(MorvikHeader0,)",
                                        "addText(7,HW Model,(72) Unknown)", "skipBits(1)", "endGroup()"}));
    NokiaLengthDirectionHeader lengthDirection;
    unsigned pos = 0;
    // Nine octets: six for the common part, two for the length 0x0708 and one for the direction,
    // which is 9. The 72 bits are also the layer-3 start in the rows of kinds 4155 and 4166.
    EXPECT_EQ(blockCalls(lengthDirection, counting().log(0, 1), &pos),
              (std::vector<std::string>{"beginGroup(Nokia Header,)", "skipBits(32)", "endGroup()",
                                        "addUInt(16,1800,TraceDataLength)", "addUInt(8,9,direction)"}));
    EXPECT_EQ(pos, 72u);
}

// ------------------------------------------------------ header class edges

TEST(HeaderClasses, ATimestampMovesEveryFollowingField) {
    std::unique_ptr<MessageHeaderDecodeText> header(fromFactory(2, 4464));
    // The header takes 4 + 4 + 2 octets with the timestamp, then come 2 + 2 + 1 octets for the
    // channel type, the length and the message type: 15 octets, 120 bits. The table has 88 for
    // this kind without a timestamp. 0x1234 is 4660.
    Log log = RecordBuilder().u8(1).u8(2).u8(3).u8(1).u32(99).u16(0).u16(0x1234).u16(20).u8(5).log(4464, 1);
    Decoded out;
    decodeAndShow(*header, log, out);
    EXPECT_EQ(out.pos, 120u);
    EXPECT_EQ(out.text, "EntityID: 1\nGroupID: 2\nTraceID: 3\nTimestampPresent: 1\nTimestamp: 99\n"
                        "ChannelType: 4660\nRRC_MSG_Length: 20\nl3h\n  RRC message type: 5\n");
}

TEST(HeaderClasses, V3GsmRrReadsTheExtensionOnlyForItsTraceIdentity) {
    MsgHeaderNokiaV3GsmRr header;
    // The extension is three octets between the V3 header and the message: the carrier 124, two
    // bits that are not shown, and the six-bit BSIC 23. That gives 48 + 24 + 16, the 88 bits
    // expected below.
    Log with = RecordBuilder().u8(2).u8(10).u8(1).u8(0).u16(0).u16(124).bits(2, 3).bits(6, 23).hex("03 06").log(0, 1);
    Decoded out;
    decodeAndShow(header, with, out);
    EXPECT_EQ(out.pos, 88u);
    EXPECT_EQ(out.text, "EntityID: 2\nGroupID: 10\nTraceID: 1\nTimestampPresent: 0\nCarrier: 124\nBSIC\n  BSIC: 23\n"
                        "Skip indicator: 0\nProtocol discriminator: 3\nMessage type: 6\n");
    // TraceID 2: no extension; the same object forgets the earlier one.
    Log without = RecordBuilder().u8(2).u8(10).u8(2).u8(0).u16(0).hex("03 06").log(0, 1);
    // A fresh result but the same header object, so a carrier or BSIC kept from the first decode
    // would turn up in this text.
    Decoded again;
    decodeAndShow(header, without, again);
    EXPECT_EQ(again.pos, 64u);
    EXPECT_EQ(again.text, "EntityID: 2\nGroupID: 10\nTraceID: 2\nTimestampPresent: 0\n"
                          "Skip indicator: 0\nProtocol discriminator: 3\nMessage type: 6\n");
}

TEST(HeaderClasses, V3RrcBcchBchAndV3RrcWriteTheSameText) {
    MsgHeaderNokiaV3RrcBcchBch bch;
    MsgHeaderNokiaV3Rrc rrc;
    Decoded a, b;
    decodeAndShow(bch, counting().log(0, 1), a);
    decodeAndShow(rrc, counting().log(0, 1), b);
    // The sink calls are identical, so the two classes differ here just in the layer-3 start,
    // which the first one marks at bit 80.
    EXPECT_EQ(a.calls, b.calls);
    EXPECT_EQ(a.l3Start, 80u);
    EXPECT_EQ(b.l3Start, 0u);
}

TEST(HeaderClasses, GsmRrSinkCallsPerPart) {
    MsgHeaderNokiaRrSacchUlMsg header;
    Decoded out;
    decodeAndShow(header, counting().log(0, 1), out);
    // The first six calls come from the uplink block. Octet 20 reaches the sink as two separate
    // 4-bit fields.
    EXPECT_EQ(out.calls, (std::vector<std::string>{
                             "skipBits(32)", "skipBits(16)", "skipBits(1)", "skipBits(3)", "skipBits(8)",
                             "skipBits(16)", "addUInt(8,17,Address field)", "addUInt(8,18,Control field)",
                             "addUInt(8,19,Length indicator)", "addUInt(4,1,Skip indicator)",
                             "addUInt(4,4,Protocol discriminator)", "addUInt(8,21,Message type)"}));
}

TEST(HeaderClasses, CoreNetworkHeadersShowNothingOfTheLengthDirectionHeader) {
    MsgHeaderNokiaSmMsg header;
    Decoded out;
    decodeAndShow(header, counting().log(0, 1), out);
    // The calls start with octet 10. The 72 bits in front of it are decoded but leave no call at
    // all, not even skipBits.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"addUInt(4,0,Transaction identifier)",
                                                   "addUInt(4,10,Protocol discriminator)",
                                                   "addUInt(8,11,Message type)"}));
}

TEST(HeaderClasses, ShortRecordStillShowsEveryFieldAndDecodeFails) {
    MsgHeaderNokiaRrcDcchDl header;
    Decoded out;
    // Eight octets just hold the trace data length, 0x0708. The reads behind it have no data left
    // and give 0, and the fields are still shown so that the text keeps its shape.
    decodeAndShow(header, RecordBuilder().hex("01 02 03 04 05 06 07 08").log(0, 1), out);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.errors.isError());
    EXPECT_EQ(out.text, "Nokia Header\n  TraceDataLength: 1800\n  ChannelType: 0\n  bitLength: 0\n"
                        "RRC message type: 0\n");
}

TEST(HeaderClasses, EmptyHeaderDecodeReportsEarlierFaultsOfTheRecord) {
    MsgHeaderNokiaEmpty header;
    ErrorInfo errors;
    // The warning is in the list before the header runs. This header reads nothing itself, so the
    // false below shows that the result of decode depends on the state of the shared list, and
    // that a warning is enough to turn it.
    errors.addWarning("earlier");
    Log log = RecordBuilder().log(kEmptyHeader, 1);
    DecodeData d(log, errors);
    EXPECT_FALSE(header.decode(d));
    EXPECT_EQ(d.getPos(), 0u);
}

// ------------------------------------------------- through the entry point

TEST(HeadersThroughPlugin, SameMessageWithLegacyAndV3Header) {
    Plugin plugin;
    RecordBuilder legacy;
    // 16 + 32 + 3 * 16 + 8 bits make the 104-bit header, and the last octet, AB, is left over as
    // layer 3 data. The message type 0x2A is 42.
    legacy.u16(0x0102).u32(0).u16(3).u16(4).u16(5).u8(0x2A).u8(0xAB);
    EXPECT_EQ(plugin.decode(legacy.log(4159, 0x0003)),
              "L3 WCDMA RRC Message\n"
              "  Nokia Header\n    TraceDataLength: 3\n    ChannelType: 4\n    bitLength: 5\n"
              "  RRC message type: 42\n"
              "  Layer 3 data (hex)\n    [0]: AB\n");
    RecordBuilder v3;
    // The V3 header brings the same message to 88 bits. The last octet is again the whole of layer
    // 3, so both records end in the same hex list under different header texts.
    v3.u8(1).u8(2).u8(3).u8(0).u16(0).u16(4).u16(5).u8(0x2A).u8(0xAB);
    EXPECT_EQ(plugin.decode(v3.log(4464, 0x0003)),
              "L3 WCDMA RRC Message\n"
              "  EntityID: 1\n  GroupID: 2\n  TraceID: 3\n  TimestampPresent: 0\n"
              "  ChannelType: 4\n  RRC_MSG_Length: 5\n  l3h\n    RRC message type: 42\n"
              "  Layer 3 data (hex)\n    [0]: AB\n");
}

TEST(HeadersThroughPlugin, HeaderTooShortIsShownAndFlagged) {
    Plugin plugin;
    ErrorInfo errors;
    // 24 bits for a header of 96. Each field reads as 0 and nothing is left for the hex list,
    // which still appears with its title but has no items.
    std::string text = plugin.decode(RecordBuilder().hex("01 02 03").log(4157, 0x0001), errors);
    EXPECT_EQ(text, "L3 GSM RR Message\n"
                    "  Nokia Header\n    TraceDataLength: 0\n    ChannelType: 0\n    bitLength: 0\n"
                    "  Layer 3 data (hex)\n");
    EXPECT_FALSE(TestKit::errors(errors).empty());
}

TEST(HeadersThroughPlugin, BsicInvalidGroupThroughTheSink) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    RecordBuilder r;
    // Status 1 here, 2 in the block test: both lead to the empty group. The 176 bits are used up
    // by the header, so the layer 3 array has no items.
    r.zeros(104).bits(2, 1).bits(6, 0).zeros(64);
    EXPECT_TRUE(plugin.record(r.log(4302, 0x0002), sink, errors));
    EXPECT_EQ(sink.calls, (std::vector<std::string>{
                              "prepare()", "beginMessage(L3 GSM MM Message)", "skipBits(32)", "skipBits(16)",
                              "skipBits(8)", "skipBits(2)", "beginGroup(BSIC invalid,)", "endGroup()",
                              "skipBits(3)", "skipBits(1)", "skipBits(24)", "addUInt(16,0,Channel number)",
                              "skipBits(16)", "beginArray(Layer 3 data (hex),)", "endArray()", "endMessage()"}));
    // An invalid BSIC is a value the record may carry, so it is shown and not reported as a fault.
    EXPECT_FALSE(errors.isErrorOrWarning());
}

}  // namespace
