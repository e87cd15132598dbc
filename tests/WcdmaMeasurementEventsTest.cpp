// WCDMA measurement events in both formats.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::kEmptyHeader;
using WcdmaTest::occurrences;

namespace {

// Decodes measurement events in two formats and compares their text, item counts and range
// warnings. In both formats a type selects how the following entries are read: as pairs of values,
// as empty items that consume no bits, or not at all. The first format uses 16-bit head fields and
// lists the count first; the second uses single octets, puts the count last and caps the list at
// 32. The type numbers differ between them, so a record for one cannot be reused for the other.
// This text is shared by two positioning cases whose records differ in length.
const char* const kUePositioningText =
    "WCDMA Measurement Events\n"
    "  Measurement Event Count: 2\n"
    "  Measurement ID: 5\n"
    "  Measurement Type: (3) WCDMA UE POS\n"
    "  Event_count_ARRAY\n"
    "    [0]\n"
    "    [1]\n";

TEST(WcdmaMeasurementEvents, FirstFormatBranches) {
    // Each head field takes two octets: count, id, type, and an event number for the types that
    // have one. In the first case 29 1A is 10522, followed by code 16, then the same frequency
    // with code 32. Type 3 prints no event line and lists bare items, with the same result whether
    // or not octets follow. Type 9 is unknown, so not even the array heading appears despite a
    // count of 2.
    const TestKit::TextCase cases[] = {
        {0x9596, "00 02 00 05 00 00 00 03 29 1A 00 10 29 1A 00 20",
         "WCDMA Measurement Events\n"
         "  Measurement Event Count: 2\n"
         "  Measurement ID: 5\n"
         "  Measurement Type: (0) WCDMA Intra Freq\n"
         "  Intra Freq Measurement Event: (3) Change of best cell\n"
         "  Event_count_ARRAY\n"
         "    [0]\n"
         "      eventInfo\n"
         "        DL UARFCN: 10522\n"
         "        Scrambling code: 16\n"
         "    [1]\n"
         "      eventInfo\n"
         "        DL UARFCN: 10522\n"
         "        Scrambling code: 32\n"},
        {0x9596, "00 01 00 05 00 04 00 01 00 00 00 07",
         "WCDMA Measurement Events\n"
         "  Measurement Event Count: 1\n"
         "  Measurement ID: 5\n"
         "  Measurement Type: (4) WCDMA TVM\n"
         "  TVM Measurement Event: (1) Transport Channel Traffic Volume becomes smaller than an absolute threshold\n"
         "  Event_count_ARRAY\n"
         "    [0]\n"
         "      eventInfo\n"
         "        TrCH Type: (0) WCDMA RACH\n"
         "        TrCH ID: 7\n"},
        {0x9596, "00 02 00 05 00 03 AA AA 00 00 00 00 00 00 00 00",
         kUePositioningText},
        {0x9596, "00 02 00 05 00 03",  // skipped entries need no bits
         kUePositioningText},
        {0x9596, "00 02 00 05 00 09 FF FF",
         "WCDMA Measurement Events\n"
         "  Measurement Event Count: 2\n"
         "  Measurement ID: 5\n"
         "  Measurement Type: (9) Reserved\n"},
    };
    TestKit::expectTexts(cases);
}

TEST(WcdmaMeasurementEvents, FirstFormatSkipsEveryDeclaredUePositioningEntry) {
    // The largest 16-bit count stays below the first format's capacity; jumping
    // needs no bits, so a record ending after the type still gives every item.
    ErrorInfo errors;
    // FF FF declares 65535 entries of type 3.
    std::string text = Plugin().decode(RecordBuilder().hex("FF FF 00 01 00 03").log(kEmptyHeader, 0x9596), errors);
    // Items without content hold no eventInfo, so the closing bracket of each index line is
    // counted instead.
    EXPECT_EQ(occurrences(text, "]\n"), 65535u);
    // Indexes start at 0, so the last is one below the count.
    EXPECT_NE(text.find("    [65534]\n"), std::string::npos);
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaMeasurementEvents, SecondFormatBranches) {
    // Here the octets are id, type, event and count. The event text depends on the type as well:
    // event 1 under type 3 is a traffic volume text, event 6 under type 5 a time difference text.
    // Types 6 and 7 give an empty text, and event 9 under type 4 gives Reserved. A known type with
    // a zero count still prints the array heading, while the unknown type 7 leaves it out.
    const TestKit::TextCase cases[] = {
        {0x95A4, "05 03 01 01 00 01 00 07",
         "WCDMA Measurement Events V2\n"
         "  Measurement ID: 5\n"
         "  Measurement Type: (3) WCDMA TVM\n"
         "  Event information: Transport Channel Traffic Volume becomes smaller than an absolute threshold\n"
         "  Measurement Event Count: 1\n"
         "  Event_count_ARRAY\n"
         "    [0]\n"
         "      eventInfo\n"
         "        TrCH Type: (1) WCDMA DCH\n"
         "        TrCH ID: 7\n"},
        {0x95A4, "01 05 06 01 00 64 00 10",
         "WCDMA Measurement Events V2\n"
         "  Measurement ID: 1\n"
         "  Measurement Type: (5) WCDMA UE Internal\n"
         "  Event information: The UE Rx-Tx time difference for a RL included in the active set becomes less than "
         "an absolute threshold\n"
         "  Measurement Event Count: 1\n"
         "  Event_count_ARRAY\n"
         "    [0]\n"
         "      eventInfo\n"
         "        Rx-Tx Time Difference: 100\n"
         "        Scrambling code: 16\n"},
        {0x95A4, "10 06 00 03",
         "WCDMA Measurement Events V2\n"
         "  Measurement ID: 16\n"
         "  Measurement Type: (6) WCDMA UE POS\n"
         "  Event information: \n"
         "  Measurement Event Count: 3\n"
         "  Event_count_ARRAY\n"
         "    [0]\n    [1]\n    [2]\n"},
        {0x95A4, "01 07 00 00 FF FF FF FF",
         "WCDMA Measurement Events V2\n"
         "  Measurement ID: 1\n"
         "  Measurement Type: (7) Reserved\n"
         "  Event information: \n"
         "  Measurement Event Count: 0\n"},
        {0x95A4, "01 04 09 00",
         "WCDMA Measurement Events V2\n"
         "  Measurement ID: 1\n"
         "  Measurement Type: (4) WCDMA Quality\n"
         "  Event information: Reserved\n"
         "  Measurement Event Count: 0\n"
         "  Event_count_ARRAY\n"},
    };
    TestKit::expectTexts(cases);
}

TEST(WcdmaMeasurementEvents, SecondFormatRangeChecks) {
    Plugin plugin;
    // The two ids sit directly on either side of the valid range of 1 to 16.
    for (unsigned id : {0u, 17u}) {
        // Each pass needs its own ErrorInfo, since the whole list of warnings is compared and one
        // kept from the id before would break the match.
        ErrorInfo errors;
        // Zero for type, event and count leaves the id as the sole source of warnings.
        plugin.decode(RecordBuilder().u8(id).hex("00 00 00").log(kEmptyHeader, 0x95A4), errors);
        EXPECT_EQ(TestKit::warnings(errors),
                  std::vector<std::string>{"Range fault in field measId, value = " + std::to_string(id) +
                                           ", range = [1, 16], bitpos [0, 8]"});
    }
    // 28 hex is 40, declared in the fourth octet, which is why the warning names bits 24 to 32.
    RecordBuilder forty = RecordBuilder().hex("01 00 00 28");
    for (int i = 0; i < 40; ++i) forty.u32(i);
    ErrorInfo errors;
    std::string text = plugin.decode(forty.log(kEmptyHeader, 0x95A4), errors);
    EXPECT_NE(text.find("  Measurement Event Count: 40\n"), std::string::npos);
    // All 40 entries are in the record, so the capacity ends the list.
    EXPECT_EQ(occurrences(text, "eventInfo\n"), 32u);
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field eventCount, value = 40, range = [0, 32], bitpos [24, 32]"});
    ErrorInfo skipped;
    // The cap also holds for type 6, whose items need no bits: a four-octet record declaring 40
    // still yields 32 items. Without the cap nothing in the record would stop them earlier.
    EXPECT_EQ(occurrences(plugin.decode(RecordBuilder().hex("01 06 00 28").log(kEmptyHeader, 0x95A4), skipped), "]\n"), 32u);
}

}  // namespace
