// The GSM and GPRS information elements: special raw values, signedness,
// the two coding-scheme numberings and the timeslot flag loop.
#include <gtest/gtest.h>

#include "GsmTestKit.h"
#include "ie/GsmIes.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace GsmTestKit;

namespace {

struct OctetCase {
    unsigned octet;
    const char* text;
};

TEST(GsmSignalStrength, SpecialValuesCarryTheRawValueOthersAreSigned) {
    const OctetCase cases[] = {
        {0x7F, "Signal strength: (127) Not measured. Freq hopping in use.\n"},
        {0x7E, "Signal strength: (126) Not measured. More than 30 neighbors allocated.\n"},
        {0x7D, "Signal strength: (125) Not measured. Serving channel does not allow measurement.\n"},
        {0x7C, "Signal strength: 124\n"},
        {0x80, "Signal strength: -128\n"},
        {0xAB, "Signal strength: -85\n"},
        {0x00, "Signal strength: 0\n"},
    };
    for (const OctetCase& c : cases)
        EXPECT_EQ(ieText<IeGsmSignalStrength>(RecordBuilder().u8(c.octet)), c.text) << c.octet;
    EXPECT_EQ(ieCalls<IeGsmSignalStrength>(RecordBuilder().u8(0x80)),
              std::vector<std::string>{"addText(8,Signal strength,-128)"});
}

TEST(TxPowerValue, OnlyTwoHundredFiftyFiveIsInvalid) {
    EXPECT_EQ(ieText<IeTxPowerValue>(RecordBuilder().u8(255)), "TxPower value: 255 (invalid)\n");
    EXPECT_EQ(ieText<IeTxPowerValue>(RecordBuilder().u8(254)), "TxPower value: 254\n");
    EXPECT_EQ(ieCalls<IeTxPowerValue>(RecordBuilder().u8(0)),
              std::vector<std::string>{"addText(8,TxPower value,0)"});
}

TEST(GprsCodingScheme, TheTwoNumberingsNameTheSameOctetDifferently) {
    RecordBuilder five = RecordBuilder().u8(5);
    EXPECT_EQ(ieText<IeGprsCodingSchemeA>(five), "Coding Scheme: (5) MCS-1\n");
    EXPECT_EQ(ieText<IeGprsCodingSchemeB>(five), "Coding Scheme: (5) MCS-5\n");
    EXPECT_EQ(ieText<IeGprsCodingSchemeA>(RecordBuilder().u8(0)), "Coding Scheme: (0) Invalid\n");
    EXPECT_EQ(ieText<IeGprsCodingSchemeB>(RecordBuilder().u8(1)), "Coding Scheme: (1) (M)CS-1\n");
    EXPECT_EQ(ieCalls<IeGprsCodingSchemeB>(five), std::vector<std::string>{"addText(8,Coding Scheme,(5) MCS-5)"});
}

TEST(TimeslotInUseArray, EightFlagsMostSignificantFirst) {
    std::string expected = "timeslotInUseArray\n"
                           "  [0]\n    Timeslot In Use: (1) In use\n"
                           "  [1]\n    Timeslot In Use: (0) Not in use\n"
                           "  [2]\n    Timeslot In Use: (1) In use\n";
    for (int i = 3; i < 8; ++i) expected += "  [" + std::to_string(i) + "]\n    Timeslot In Use: (0) Not in use\n";
    EXPECT_EQ(ieText<IeTimeslotInUseArray>(RecordBuilder().u8(0xA0)), expected);

    std::vector<std::string> calls = ieCalls<IeTimeslotInUseArray>(RecordBuilder().u8(0x01));
    ASSERT_EQ(calls.size(), 2u + 8 * 3);
    EXPECT_EQ(calls.front(), "beginArray(timeslotInUseArray,)");
    EXPECT_EQ(calls[2], "addText(1,Timeslot In Use,(0) Not in use)");
    EXPECT_EQ(calls[calls.size() - 3], "addText(1,Timeslot In Use,(1) In use)");
}

TEST(TimeslotInUseArray, StopsAfterTheFlagWhoseReadFailed) {
    ErrorInfo errors;
    // Nothing to read: the first flag fails, is counted and stops the loop.
    EXPECT_EQ(ieText<IeTimeslotInUseArray>(RecordBuilder(), errors),
              "timeslotInUseArray\n  [0]\n    Timeslot In Use: (0) Not in use\n");
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

}  // namespace
