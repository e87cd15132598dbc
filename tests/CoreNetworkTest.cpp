// Core-network CSD, SMS, CC, SM, GMM, RRLP and NTM traces through the
// plug-in, with the empty header kind so that the body starts at bit 0.
#include <gtest/gtest.h>

#include "TestKit.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

using Calls = std::vector<std::string>;

// The sink calls of one record, without the leading prepare.
Calls decodeCalls(unsigned id, const std::string& hex, ErrorInfo& errors) {
    Plugin plugin;
    RecordingSink sink;
    // A true result is expected even when the record runs out of bits, because the short-record
    // test comes through here too. Decoding problems are left in errors for the caller to judge.
    EXPECT_TRUE(plugin.record(RecordBuilder().hex(hex).log(kEmptyHeader, id), sink, errors));
    // The bounds-checked at() throws if the sink got no calls, so the copy from begin() + 1 below
    // is never made from an empty list.
    EXPECT_EQ(sink.calls.at(0), "prepare()");
    return Calls(sink.calls.begin() + 1, sink.calls.end());
}

// For records that must decode without any error or warning. A test that expects a report has to
// use the overload taking its own ErrorInfo, since this one would fail.
Calls decodeCalls(unsigned id, const std::string& hex) {
    ErrorInfo errors;
    Calls calls = decodeCalls(id, hex, errors);
    EXPECT_FALSE(errors.isErrorOrWarning()) << std::hex << id;
    return calls;
}

// Wraps the expected body calls in the begin and end of a message, so that a comparison also
// catches extra or misplaced calls around the body. An empty body stands for a message that shows
// its title only.
Calls message(const std::string& title, const Calls& body) {
    Calls calls{"beginMessage(" + title + ")"};
    calls.insert(calls.end(), body.begin(), body.end());
    calls.push_back("endMessage()");
    return calls;
}

TEST(CoreNetwork, HeaderOnlyMessagesWriteTitleAndEndWhateverFollows) {
    // Each id is decoded twice, once with nine octets after the header and once with none. Both
    // must give the same two calls without a report, so leftover octets are neither shown nor
    // complained about, and an empty record is not an error.
    const std::pair<unsigned, const char*> cases[] = {
        {0x9542, "CN CSD Recv Remap Frame Data"},   {0x9543, "CN CSD Sent Remap Frame Data"},
        {0x9544, "CN CSD Recv XID Req Frame Data"}, {0x9545, "CN CSD Sent XID Req Frame Data"},
        {0x9546, "CN CSD Recv XID Ack Frame Data"}, {0x9547, "CN CSD Sent XID Ack Frame Data"},
        {0x9548, "CN CSD Recv Net Poll"},           {0x9549, "CN CSD Sent Poll"},
        {0x954B, "CN CSD S Frame Received"},        {0x954C, "CN CSD S Frame Sent"},
        {0x954D, "CN CSD I S Frame Received"},      {0x954E, "CN CSD I S Frame Sent"},
        {0x9569, "CN RRLP PDU Sent"},               {0x956A, "CN RRLP PDU Received"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeCalls(c.first, "01 02 03 04 05 06 07 08 09"), message(c.second, {})) << c.second;
        EXPECT_EQ(decodeCalls(c.first, ""), message(c.second, {})) << c.second;
    }
}

// Fields of 16 bits are read high octet first: 01 02 gives 258 and 0C F0 gives timer 3312.
TEST(CoreNetwork, BodiesAsTheirLayoutTables) {
    struct Case {
        unsigned id;
        const char* hex;
        const char* title;
        Calls body;
    };
    // Several messages have a second row with a value that has no name of its own. The fallback
    // wording belongs to the field and is not shared: Unknown for the function, Undefined value
    // for the SMS fields, Reserved for the CC timer and Invalid for the GMM timer. The row 1C FF
    // also shows that an octet after the last field is ignored.
    const Case cases[] = {
        {0x9540, "1D", "CN CSD U Frame Received", {"addText(8,function,(29) Exchange information)"}},
        {0x9540, "01", "CN CSD U Frame Received", {"addText(8,function,(1) Unknown)"}},
        {0x9541, "1C FF", "CN CSD U Frame Sent", {"addText(8,function,(28) Set asynchronous balanced mode)"}},
        {0x954A, "01 02", "CN CSD Retransmit", {"addUInt(16,258,Frame number)"}},
        {0x954F, "00 07", "CN CSD Incoming N(r)", {"addUInt(16,7,N(r) field)"}},
        {0x9550, "FF FF", "CN CSD Incoming N(s)", {"addUInt(16,65535,N(s) field)"}},
        {0x9551, "00 08", "CN CSD Outgoing N(r)", {"addUInt(16,8,N(r) field)"}},
        {0x9552, "01 00", "CN CSD Outgoing N(s)", {"addUInt(16,256,N(s) field)"}},
        {0x9558, "00 02", "CN SMS State", {"addText(16,SMS State,(2) MO Wait for CP-ACK)"}},
        {0x9558, "00 09", "CN SMS State", {"addText(16,SMS State,(9) Undefined value)"}},
        {0x9559, "00 03", "CN SMS Timer", {"addText(16,SMS Timer,(3) Undefined value)"}},
        {0x955C, "00 01 00 0A", "CN CC State", {"addUInt(16,1,TI)", "addText(16,CC State,(10) Active (U10))"}},
        {0x955F, "00 05 00 02", "CN SM State", {"addUInt(16,5,Context ID)", "addText(16,SM State,(2) PDP-ACTIVE)"}},
        {0x956B, "00 07 00 0A", "CN CC Timer Start", {"addUInt(16,7,TI)", "addText(16,CC Timer,(10) T336)"}},
        {0x956C, "00 07 00 0A", "CN CC Timer Stop", {"addUInt(16,7,TI)", "addText(16,CC Timer,(10) T336)"}},
        {0x956D, "00 07 00 0A", "CN CC Timer Expiry", {"addUInt(16,7,TI)", "addText(16,CC Timer,(10) T336)"}},
        {0x956D, "00 07 00 05", "CN CC Timer Expiry", {"addUInt(16,7,TI)", "addText(16,CC Timer,(5) Reserved)"}},
        {0x956E, "00 0A", "CN GMM State", {"addText(16,GMM State,(10) GMM NOT READY)"}},
        {0x956F, "0C F0", "CN GMM Timer Expiry", {"addText(16,GMM Timer,(3312) T3312)"}},
        {0x956F, "00 05", "CN GMM Timer Expiry", {"addText(16,GMM Timer,(5) Invalid)"}},
    };
    // Several rows share an id and a title, so a failure message alone does not tell them apart;
    // the value in the compared calls does.
    for (const Case& c : cases) EXPECT_EQ(decodeCalls(c.id, c.hex), message(c.title, c.body)) << c.title;
}

// Three octets hold the first 16-bit field and only half of the second. The second row is still
// written, with the value 0 and the name that belongs to 0, so its text alone does not reveal that
// the state was never read. Only the single error does.
TEST(CoreNetwork, RecordEndingInsideTheBodyStillShowsEveryRow) {
    ErrorInfo errors;
    EXPECT_EQ(decodeCalls(0x955F, "00 05 00", errors),
              message("CN SM State", {"addUInt(16,5,Context ID)", "addText(16,SM State,(0) PDP-ACTIVE-PENDING)"}));
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
    EXPECT_TRUE(TestKit::warnings(errors).empty());
}

// The identity octets 62 F2 10 are split into halves, high half first, which yields the digits in
// the order 6, 2, 15, 2, 1, 0. The digit 15 is the filler of a two-digit network code and is shown
// as a plain number. The digits have the same two-space indent as the other rows, so no group is
// opened around them.
TEST(CoreNetwork, NtmInformationPlacesThePlmnIdentityDirectlyUnderTheMessage) {
    Plugin plugin;
    ErrorInfo errors;
    // The cell id takes four octets, 00 01 00 02, which is 65536 + 2 = 65538, and the area code 12
    // 34 is 4660. Status FF has a name of its own and so brings no warning.
    Log log = RecordBuilder().hex("00 01 00 02  62 F2 10  FF  12 34  01  07").log(kEmptyHeader, 0x9566);
    EXPECT_EQ(plugin.decode(log, errors),
              "CN NTM Information\n"
              "  Current Cell ID: 65538\n"
              "  MCC digit 2: 6\n"
              "  MCC digit 1: 2\n"
              "  MNC digit 3: 15\n"
              "  MCC digit 3: 2\n"
              "  MNC digit 2: 1\n"
              "  MNC digit 1: 0\n"
              "  Registration Status: (255) Not valid\n"
              "  Current LAC: 4660\n"
              "  GSM Band Info: (1) Frequency belongs to GSM850 or GSM1900 frequencies\n"
              "  RAC: 7\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// With 96 zero bits the fields fill the record exactly, so a wrong width in one row would change
// the total or cause a failed read.
TEST(CoreNetwork, NtmInformationShowsWidthsOfItsRows) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    plugin.record(RecordBuilder().zeros(96).log(kEmptyHeader, 0x9566), sink, errors);
    // 32 + 6 x 4 (identity) + 8 + 16 + 8 + 8
    EXPECT_EQ(sink.bitsShown(), 96u);
    EXPECT_EQ(TestKit::callFor(sink.calls, "Registration Status"),
              "addText(8,Registration Status,(0) Registered to home network)");
}

}  // namespace
