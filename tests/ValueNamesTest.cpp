// Value-name tables: integrity of all tables and the lookups that matter.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "valuenames/UncalledValueNames.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {
namespace {

// Tests the tables along two routes. The structural tests walk the list returned by
// allValueNameTables and inspect names, values, counts and default texts, while the lookup tests
// call the generated functions directly and compare the text they return. findTable joins a name
// written as a string to its table and gives nullptr when no name matches. Lookup expectations are
// rows of LookupCase, built by the LOOKUP macro and run by checkLookups. The tests share no
// mutable state, so they can run in any order.
const ValueNameTable* findTable(const std::string& name) {
    const ValueNameTableList all = allValueNameTables();
    for (std::size_t i = 0; i < all.count; ++i) {
        // The name on the left is a std::string, so this compares characters rather than pointers.
        // It also means a listed table must have a non-null name before it can be searched.
        if (name == all.tables[i]->name) return all.tables[i];
    }
    return nullptr;
}

// Compares content only and leaves the table name out, so two tables with different names but
// equal entries count as the same. Entry order matters: the same value and text pairs in another
// order make the tables differ.
bool sameTable(const ValueNameTable& a, const ValueNameTable& b) {
    // Equal counts have to be settled first, because the loop below uses a.count to index the
    // entries of both tables.
    if (a.count != b.count) return false;
    // A table may have no default text. When just one side lacks it the tables differ; once this
    // line has passed, both pointers are null or both are set, so testing a.defaultText alone is
    // enough before strcmp.
    if ((a.defaultText == nullptr) != (b.defaultText == nullptr)) return false;
    if (a.defaultText && std::strcmp(a.defaultText, b.defaultText) != 0) return false;
    for (std::size_t i = 0; i < a.count; ++i) {
        if (a.entries[i].value != b.entries[i].value) return false;
        // Both texts go straight to strcmp, so entries handed to this function must have non-null
        // text.
        if (std::strcmp(a.entries[i].text, b.entries[i].text) != 0) return false;
    }
    return true;
}

// Checks each table by itself and then against the tables after it. The ASSERT lines guard what
// later lines rely on and end the whole test when they fail; the EXPECT lines record a failure and
// carry on, so one run can report several faulty tables.
TEST(ValueNameTables, EveryTableIsWellFormed) {
    const ValueNameTableList all = allValueNameTables();
    // Pins the size of the list, so a table that is added or dropped shows up here even if it is
    // well formed. The number must be changed together with the set of tables.
    ASSERT_EQ(all.count, 443u);
    std::set<std::string> names;
    for (std::size_t t = 0; t < all.count; ++t) {
        const ValueNameTable& table = *all.tables[t];
        // Must come before the insert below, which builds a std::string from the name; doing that
        // from a null pointer is undefined behaviour.
        ASSERT_NE(table.name, nullptr);
        SCOPED_TRACE(table.name);
        // insert returns a pair whose second member is false when the name was already in the set,
        // which is how a repeated name is detected without a separate search.
        EXPECT_TRUE(names.insert(table.name).second) << "table listed twice";
        ASSERT_GT(table.count, 0u);
        // Declared inside the loop so that it starts empty for each table. Values have to be
        // unique within one table, but different tables may use the same value.
        std::set<std::uint32_t> values;
        for (std::size_t i = 0; i < table.count; ++i) {
            EXPECT_NE(table.entries[i].text, nullptr);
            EXPECT_TRUE(values.insert(table.entries[i].value).second)
                << "value " << table.entries[i].value << " twice";
        }
        // Identical copies carry one name, so no two tables are alike.
        for (std::size_t u = t + 1; u < all.count; ++u) {
            EXPECT_FALSE(sameTable(table, *all.tables[u])) << "same as " << all.tables[u]->name;
        }
    }
}

// Picks out the enumeration tables by their default text, not by their name, and requires entry i
// to hold value i. Such a table has no gaps and no reordering: one with 4 entries holds exactly 0,
// 1, 2 and 3.
TEST(ValueNameTables, EnumerationTablesCountFromZero) {
    const ValueNameTableList all = allValueNameTables();
    std::size_t enumerations = 0;
    for (std::size_t t = 0; t < all.count; ++t) {
        const ValueNameTable& table = *all.tables[t];
        // The null test comes first because strcmp must not receive a null default text. Tables
        // with no default or another one are skipped, not failed.
        if (!table.defaultText || std::strcmp(table.defaultText, "ERROR Unknown enum") != 0) continue;
        SCOPED_TRACE(table.name);
        ++enumerations;
        for (std::size_t i = 0; i < table.count; ++i) EXPECT_EQ(table.entries[i].value, i);
        // As the values run from 0 to count - 1, count itself is the first value without an entry.
        // For a table of 32 entries this looks up 32 and must get the default text, which catches
        // a lookup that runs one entry too far.
        EXPECT_STREQ(valueName(table, static_cast<std::uint32_t>(table.count)),
                     "ERROR Unknown enum");
    }
    // Without this total the test would still pass if the default text changed and the filter
    // above matched nothing. It also fixes the split: 279 of the 443 tables are enumerations in
    // this sense.
    EXPECT_EQ(enumerations, 279u);
}

// Pins the number of entries for chosen tables, which lookups of single values cannot show. The
// count is not the highest value plus one: gsmChannelTypeV2Text has 19 entries, yet a lookup
// further down finds a text for value 48.
TEST(ValueNameTables, EntryCounts) {
    const struct {
        const char* name;
        std::size_t count;
    } cases[] = {
        {"hwModelText", 5},
        {"bcdDigitText", 16},
        {"gprsCodingSchemeAText", 17},
        {"gprsCodingSchemeBText", 13},
        {"ccStateText", 15},
        {"gmmTimerText", 12},
        {"reliabilityClassText", 7},
        {"gsmChannelTypeV2Text", 19},
        {"channelConfigReportChannelTypeText", 36},
        {"channelModeText", 11},
        {"gsmMacTimerText", 14},
        {"gsmRlcCodingSchemeText", 17},
        {"macAmrRateText", 17},
        {"amrModeText", 9},
        {"newBitrateText", 8},
        {"wcdmaL3TimerText", 12},
        {"ueInternalMeasurementEventText", 7},
        {"rrcEnumTrueText", 1},
        {"rrcEnumUlOrUlAndDLText", 2},
        {"rrcEnumCc32Text", 32},
        {"rrcEnumCellDCHText", 4},
        {"rrcEnumCc321ToCc3216Text", 16},
        {"rrcEnumHms800Text", 61},
        {"rrcEnumCc11ToCc3232Text", 63},
        {"rrcEnumTp10Text", 64},
        {"controlledEarlyClassmarkSendingText", 1},
        {"llcResetXidText", 2},
        {"halfDbStep16Text", 16},
        {"halfDbStep64Text", 64},
        {"cipherKeyNumberText", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueNameTable* table = findTable(c.name);
        // A misspelt or missing name must stop the test here, since the next line dereferences the
        // pointer. The trace above tells which row was being handled.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->count, c.count);
    }
}

// One row of a lookup test. The member order is fixed by the LOOKUP macro, which fills the members
// by position, so the two have to be changed together.
struct LookupCase {
    const char* table;
    // Points to the generated function itself, so a row exercises the public lookup and not just
    // the table data. Only functions that take a single 32-bit unsigned value fit here.
    const char* (*lookup)(std::uint32_t);
    std::uint32_t value;
    const char* expected;
};
// Writing #fn turns the function name into a string, so the name shown in a failure cannot drift
// from the function that is called. LOOKUP(gsmBandText, 2, "GSM band 1800") becomes
// {"gsmBandText", gsmBandText, 2, "GSM band 1800"}.
#define LOOKUP(fn, value, expected) {#fn, fn, value, expected}

// Runs the rows from begin up to, but not including, end. A mismatch does not stop the loop, so
// the remaining rows are still checked.
void checkLookups(const LookupCase* begin, const LookupCase* end) {
    for (const LookupCase* c = begin; c != end; ++c) {
        // Every failure is reported at the same source line below, so this trace is what
        // identifies the row. It reads like a call with the value in decimal: 0x80000000 appears
        // as wcdmaAmrDirectionText(2147483648).
        SCOPED_TRACE(std::string(c->table) + "(" + std::to_string(c->value) + ")");
        // EXPECT_STREQ compares characters, not addresses, and treats a null pointer as different
        // from an empty string. A row that expects "" therefore demands a real empty string.
        EXPECT_STREQ(c->lookup(c->value), c->expected);
    }
}

// Sets tables with similar subjects side by side, because mixing them up would give plausible but
// wrong text. Value 2 is GSM band 1800 in gsmBandText but GSM band 850 in servingBandText, and
// value 14 is MCS-5-7 in gprsCodingSchemeAText but Invalid in gprsCodingSchemeBText. The default
// texts differ as well, so Reserved, Invalid, Unknown and Undefined value are not interchangeable.
TEST(ValueNameLookup, DefaultsAndLookAlikeTables) {
    const LookupCase cases[] = {
        LOOKUP(frequencyTypeText, 3, "Reserved"),
        LOOKUP(wcdmaAmrDirectionText, 1, "Downlink"),
        LOOKUP(wcdmaAmrDirectionText, 2, "Undefined value"),
        LOOKUP(wcdmaRlcDirectionText, 2, "Reserved"),
        LOOKUP(gsmRlcDirectionText, 0, "Reserved"),
        LOOKUP(gsmRlcDirectionText, 2, "Downlink"),
        LOOKUP(gprsDirectionText, 0, "Unknown"),
        LOOKUP(gprsCodingSchemeAText, 0, "Invalid"),
        LOOKUP(gprsCodingSchemeAText, 18, "Invalid"),
        LOOKUP(gprsCodingSchemeAText, 14, "MCS-5-7"),
        LOOKUP(gprsCodingSchemeBText, 14, "Invalid"),
        LOOKUP(gprsCodingSchemeBText, 1, "(M)CS-1"),
        LOOKUP(ftdFailureReasonText, 0, "Undefined"),
        LOOKUP(ftdFailureReasonText, 2, "FTD data not available"),
        LOOKUP(hwModelText, 1, "Unknown"),
        LOOKUP(gsmL2BlockTypeText, 0, "Undefined value"),
        LOOKUP(ccStateText, 5, "Undefined value"),
        LOOKUP(gmmTimerText, 4, "T_DelayPowerOffReq"),
        LOOKUP(gmmTimerText, 3300, "Invalid"),
        LOOKUP(wcdmaL3TimerText, 1300, "Timer T300"),
        LOOKUP(wcdmaL3TimerText, 300, "Reserved"),
        LOOKUP(timeslotAllocationText, 0, "Timeslot is not assigned"),
        LOOKUP(timeslotAllocationText, 1, "Timeslot is assigned"),
        LOOKUP(timeslotAllocationText, 7, "Timeslot is assigned"),
        LOOKUP(dtxStatusText, 0, "Reserved"),
        LOOKUP(dtxStatusText, 6, "DTX used"),
        LOOKUP(msRegistrationStatusText, 255, "Not valid"),
        LOOKUP(ntmRegistrationStatusText, 255, "Not valid"),
        LOOKUP(ntmRegistrationStatusText, 3, "Undefined value"),
        LOOKUP(tbfEventText, 4, "Unknown"),
        LOOKUP(tbfActionText, 4, "Reserved"),
        LOOKUP(wcdmaRlcModeText, 3, "Reserved"),
        LOOKUP(wcdmaRlcMessageModeText, 3, "Undefined value"),
        LOOKUP(amrModeText, 8, "Invalid"),
        LOOKUP(amrModeText, 9, "Reserved"),
        LOOKUP(newBitrateText, 8, "Undefined value"),
        LOOKUP(gsmBandText, 2, "GSM band 1800"),
        LOOKUP(gsmBandText, 4, "GSM band 850"),
        LOOKUP(servingBandText, 2, "GSM band 850"),
        LOOKUP(servingBandText, 4, "Reserved"),
        LOOKUP(gsmChannelTypeText, 6, "Reserved"),
        LOOKUP(channelModeText, 2, "Channel mode not present"),
        LOOKUP(channelModeText, 131, "OHR AMR"),
        LOOKUP(macModeText, 3, "Reserved"),
        LOOKUP(macModeText, 255, "Not valid"),
    };
    // std::begin and std::end take the length from the array type, so rows can be added or removed
    // without keeping a count.
    checkLookups(std::begin(cases), std::end(cases));
}

// Large values have to be matched at their full 32 bits. If only the low four bits of 0xFFFFFFF0
// were used, bcdDigitText would see 0 and return "0" instead of its default; if the top bit of
// 0x80000001 were lost, cellSetText would be asked for 1.
TEST(ValueNameLookup, ValuesWithTheTopBitSetTakeTheDefault) {
    // The cast on -1 is required, because brace initialisation rejects a negative constant for an
    // unsigned member. It yields 4294967295, the same value as the first row, written the way a
    // caller with a signed -1 would produce it.
    const LookupCase cases[] = {
        LOOKUP(cellSetText, 4294967295u, "Reserved"),
        LOOKUP(cellSetText, 0x80000001u, "Reserved"),
        LOOKUP(cellSetText, static_cast<std::uint32_t>(-1), "Reserved"),
        LOOKUP(wcdmaAmrDirectionText, 0x80000000u, "Undefined value"),
        LOOKUP(bcdDigitText, 0xFFFFFFF0u, "Undefined value"),
        LOOKUP(ccTimerText, 0x8000000Au, "Reserved"),
        LOOKUP(rrcEnumCc32Text, 4294967295u, "ERROR Unknown enum"),
        LOOKUP(mccMncPresenceText, 4294967295u, "MCC/MNC is  present"),
    };
    checkLookups(std::begin(cases), std::end(cases));
}

// Probes runs of consecutive values at their first and last members and just outside them, where
// an off-by-one would show. In channelConfigReportChannelTypeText the sub-channel is the value
// minus the start of the run: 64 gives 0 and 67 gives 3, while 68 is Invalid; 128 gives 0 and 135
// gives 7, while 136 is Invalid. In gsmRlcCodingSchemeText the MCS number is the value minus 4, so
// 13 gives MCS-9.
TEST(ValueNameLookup, ExpandedRanges) {
    const LookupCase cases[] = {
        LOOKUP(bcdDigitText, 0, "0"),
        LOOKUP(bcdDigitText, 7, "7"),
        LOOKUP(bcdDigitText, 9, "9"),
        LOOKUP(bcdDigitText, 10, "*"),
        LOOKUP(bcdDigitText, 11, "#"),
        LOOKUP(bcdDigitText, 14, "c"),
        LOOKUP(bcdDigitText, 15, "(Endmark)"),
        LOOKUP(bcdDigitText, 16, "Undefined value"),
        LOOKUP(gsmChannelTypeV2Text, 3, "TCH/H subchannel 1"),
        LOOKUP(gsmChannelTypeV2Text, 4, "SDCCH/4 subchannel 0"),
        LOOKUP(gsmChannelTypeV2Text, 7, "SDCCH/4 subchannel 3"),
        LOOKUP(gsmChannelTypeV2Text, 8, "SDCCH/8 subchannel 0"),
        LOOKUP(gsmChannelTypeV2Text, 15, "SDCCH/8 subchannel 7"),
        LOOKUP(gsmChannelTypeV2Text, 16, "CCCH"),
        LOOKUP(gsmChannelTypeV2Text, 17, "Channel type not present"),
        LOOKUP(gsmChannelTypeV2Text, 48, "PDTCH"),
        LOOKUP(channelConfigReportChannelTypeText, 0, "Not available"),
        LOOKUP(channelConfigReportChannelTypeText, 15, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 16, "CCCH"),
        LOOKUP(channelConfigReportChannelTypeText, 24, "CCCH"),
        LOOKUP(channelConfigReportChannelTypeText, 25, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 26, "AGCH CCCH"),
        LOOKUP(channelConfigReportChannelTypeText, 36, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 46, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 47, "TCH"),
        LOOKUP(channelConfigReportChannelTypeText, 64, "SDCCH/4 (sub-channel 0)"),
        LOOKUP(channelConfigReportChannelTypeText, 67, "SDCCH/4 (sub-channel 3)"),
        LOOKUP(channelConfigReportChannelTypeText, 68, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 81, "BCCH"),
        LOOKUP(channelConfigReportChannelTypeText, 83, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 84, "PBCCH"),
        LOOKUP(channelConfigReportChannelTypeText, 127, "Invalid"),
        LOOKUP(channelConfigReportChannelTypeText, 128, "SDCCH/8 (sub-channel 0)"),
        LOOKUP(channelConfigReportChannelTypeText, 135, "SDCCH/8 (sub-channel 7)"),
        LOOKUP(channelConfigReportChannelTypeText, 136, "Invalid"),
        LOOKUP(gsmRlcCodingSchemeText, 0, "Reserved"),
        LOOKUP(gsmRlcCodingSchemeText, 1, "GPRS Coding scheme CS-1"),
        LOOKUP(gsmRlcCodingSchemeText, 4, "GPRS Coding scheme CS-4"),
        LOOKUP(gsmRlcCodingSchemeText, 5, "EGPRS Coding scheme MCS-1"),
        LOOKUP(gsmRlcCodingSchemeText, 13, "EGPRS Coding scheme MCS-9"),
        LOOKUP(gsmRlcCodingSchemeText, 14, "EGPRS Coding scheme MCS5_7"),
        LOOKUP(gsmRlcCodingSchemeText, 17, "EGPRS Coding scheme MCS6P"),
        LOOKUP(gsmRlcCodingSchemeText, 18, "Reserved"),
    };
    checkLookups(std::begin(cases), std::end(cases));
}

// The comparison is character by character, so doubled spaces, trailing spaces, tabs and unusual
// spellings are part of what is expected. Tidying a string here without changing the table makes
// the test fail. The two llcResetXidText rows show how fine this is: the text for 0 has a tab
// before the first 3GPP, the text for 1 a space.
TEST(ValueNameLookup, TextsKeepTheirExactSpelling) {
    // Long texts are split into adjacent literals, which the compiler joins with nothing in
    // between. The space at the end of a piece therefore belongs to the expected text.
    const LookupCase cases[] = {
        LOOKUP(ccStateText, 2, "MM Connnection Pending (U0.1)"),
        LOOKUP(reliabilityClassText, 3,
               "Unacknowledged GTP and LLC; Acknowledged  RLC, Protected data"),
        LOOKUP(reliabilityClassText, 6,
               "(Treated as) Unacknowledged GTP and LLC; Acknowledged RLC, Protected data"),
        LOOKUP(reliabilityClassText, 7, "Reserved"),
        LOOKUP(ueInternalMeasurementEventText, 4,
               "The UE RSSI reaches the UEs dynamic receiver range"),
        LOOKUP(rrcSccpchStateText, 1, "ON ( FACH-SCCPCH)"),
        LOOKUP(rrcSccpchStateText, 2, "DRX ( PCH-SCCPCH)"),
        LOOKUP(interRatMeasurementEventText, 0,
               "Estimated quality of the currently used UTRAN frequency is below a certain "
               "threshold and the estimated quality of the other system is above a certain "
               "threshold."),
        LOOKUP(interRatMeasurementEventText, 3, "Change of best cell in other system"),
        LOOKUP(smsStateText, 0, "MO IDLE"),
        LOOKUP(smsStateText, 5, "MT Idle"),
        LOOKUP(ctrlAckText, 0,
               "(Treated as) The MS received an RLC/MAC control block addressed to itself and "
               "with RBSN=1, and did not receive an RLC/MAC control block with the same RTI "
               "value and RBSN=0"),
        LOOKUP(mccMncPresenceText, 1, "MCC/MNC is  present"),
        LOOKUP(offsetRequiredText, 0, "The mobile station does not require the offset "),
        LOOKUP(llcResetXidText, 0,
               "The MS shall perform a Reset of LLC and SNDCP without old XID indicator as "
               "specified in\t3GPP TS 44.064 [78a] and 3GPP TS 44.065 [78]"),
        LOOKUP(llcResetXidText, 1,
               "The MS shall perform a Reset of LLC and SNDCP with old XID indicator as "
               "specified in 3GPP TS 44.064 [78a] and 3GPP TS 44.065 [78]"),
        LOOKUP(controlledEarlyClassmarkSendingText, 0,
               "\"Controlled Early Classmark Sending\" option is not implemented in the MS"),
        LOOKUP(ignoreMessageFlagText, 1, "********** Ignore message **********"),
    };
    checkLookups(std::begin(cases), std::end(cases));
}

// Covers small tables whose texts often follow from the value. The half-decibel tables give value
// / 2, so 21 becomes "10.5 dB" and 63 becomes "31.5 dB", and the first value past the end gives an
// empty string. fourBitBinaryText writes the value in base two, so 5 becomes "0101".
// rrcEnumCc32Text and rrcEnumCc32WithCc132Text are told apart at value 4, "cc32-5" against
// "cc132-5".
TEST(ValueNameLookup, TablesThatNoDecoderCalls) {
    const LookupCase cases[] = {
        LOOKUP(rrcEnumTrueText, 0, "true"),
        LOOKUP(rrcEnumTrueText, 1, "ERROR Unknown enum"),
        LOOKUP(rrcEnumUlOrUlAndDLText, 1, "ul-AndDL"),
        LOOKUP(rrcEnumUlOrUlAndDLText, 2, "ERROR Unknown enum"),
        LOOKUP(rrcEnumCpichEcN0OrCpichRSCPText, 0, "cpich-Ec-N0"),
        LOOKUP(rrcEnumCpichEcN0OrCpichRSCPV2Text, 0, "cpich-EcN0"),
        LOOKUP(rrcEnumCc32Text, 4, "cc32-5"),
        LOOKUP(rrcEnumCc32Text, 31, "cc32-32"),
        LOOKUP(rrcEnumCc32Text, 32, "ERROR Unknown enum"),
        LOOKUP(rrcEnumCc32WithCc132Text, 4, "cc132-5"),
        LOOKUP(rrcEnumCc32WithCc132Text, 5, "cc32-6"),
        LOOKUP(yesNoText, 0, "No"),
        LOOKUP(yesNoText, 1, "Yes"),
        LOOKUP(yesNoText, 2, "Yes"),
        LOOKUP(spareFlagText, 1, "Spare in this version of the protocol."),
        LOOKUP(commandResponseFlagText, 2, "Response"),
        LOOKUP(commandResponseText, 2, "Undefined value"),
        LOOKUP(deliveryOrderText, 3, "Reserved"),
        LOOKUP(deliveryOrderText, 4, "Undefined value"),
        LOOKUP(numberUpToSixText, 6, "6"),
        LOOKUP(numberUpToSixText, 7, "Reserved"),
        LOOKUP(cipheringKeySequenceText, 7, "No key is available"),
        LOOKUP(halfDbStep16Text, 1, "0.5 dB"),
        LOOKUP(halfDbStep16Text, 15, "7.5 dB"),
        LOOKUP(halfDbStep16Text, 16, ""),
        LOOKUP(halfDbStep64Text, 21, "10.5 dB"),
        LOOKUP(halfDbStep64Text, 63, "31.5 dB"),
        LOOKUP(halfDbStep64Text, 64, ""),
        LOOKUP(fourBitBinaryText, 5, "0101"),
        LOOKUP(fourBitBinaryText, 15, "1111"),
        LOOKUP(fourBitBinaryText, 16, "Undefined"),
        LOOKUP(cipherKeyNumberText, 0, "Spare"),
        LOOKUP(cipherKeyNumberText, 10, "Cipher key number A"),
        LOOKUP(cipherKeyNumberText, 14, "Cipher key number E"),
        LOOKUP(cipherKeyNumberText, 15, "Cipher key number F"),
        LOOKUP(cipheringKeyNumberText, 0, "No ciphering"),
        LOOKUP(cipheringKeyNumberText, 9, "Ciphering with cipher key number 9"),
        LOOKUP(cipheringKeyNumberText, 99, "Ciphering with cipher key number F"),
    };
    checkLookups(std::begin(cases), std::end(cases));
}

// An enumeration table is indexed by the position of the enumerator, not by the number in its
// text: in rrcEnumS0ToS20Text value 5 is "s12". Rows pick positions where similar tables part
// ways, and the first position past the end, which must give the error text.
TEST(ValueNameLookup, RrcEnumerationsFollowTheAsn1Types) {
    // In rrcEnumCc11ToCc3232Text each group starts where the smaller ones end: the cc4 codes at 1
    // + 2 = 3, the cc16 codes at 1 + 2 + 4 + 8 = 15 and the cc32 codes at 31. The last one,
    // cc32-32, is thus at 31 + 31 = 62, and 63 is out of range.
    const LookupCase cases[] = {
        // RRC-StateIndicator
        LOOKUP(rrcEnumCellDCHText, 0, "cell-DCH"),
        LOOKUP(rrcEnumCellDCHText, 1, "cell-FACH"),
        LOOKUP(rrcEnumCellDCHText, 2, "cell-PCH"),
        LOOKUP(rrcEnumCellDCHText, 3, "ura-PCH"),
        LOOKUP(rrcEnumCellDCHText, 4, "ERROR Unknown enum"),
        LOOKUP(rrcEnumCellDCHText, 4294967295u, "ERROR Unknown enum"),
        // Same first and last enumerator, told apart by one entry: MAC-InactivityThreshold,
        // UE-DTX-Cycle2InactivityThreshold, UE-DRX-Cycle-InactivityThreshold, CQI-DTX-Timer
        LOOKUP(rrcEnumEDchTti1WithEDchTti2Text, 1, "e-dch-tti-2"),
        LOOKUP(rrcEnumEDchTti1WithEDchTti2Text, 10, "e-dch-tti-Infinity"),
        LOOKUP(rrcEnumEDchTti1WithEDchTti2Text, 15, "spare1"),
        LOOKUP(rrcEnumEDchTti1WithEDchTti4Text, 1, "e-dch-tti-4"),
        LOOKUP(rrcEnumEDchTti1WithEDchTti4Text, 8, "spare8"),
        LOOKUP(rrcEnumSubFrames0WithSpare5Text, 11, "spare5"),
        LOOKUP(rrcEnumSubFrames0WithSubFramesInfinityText, 11, "sub-frames-Infinity"),
        LOOKUP(rrcEnumSubFrames0WithSubFramesInfinityText, 12, "spare4"),
        // Same first enumerator, told apart by the last: T-314, T-315
        LOOKUP(rrcEnumS0ToS20Text, 5, "s12"),
        LOOKUP(rrcEnumS0ToS20Text, 7, "s20"),
        LOOKUP(rrcEnumS0ToS1800Text, 5, "s600"),
        LOOKUP(rrcEnumS0ToS1800Text, 7, "s1800"),
        // SF32Codes: the 16-entry codes keep "cc32-5"
        LOOKUP(rrcEnumCc321ToCc3216Text, 4, "cc32-5"),
        LOOKUP(rrcEnumCc321ToCc3216Text, 15, "cc32-16"),
        LOOKUP(rrcEnumCc321ToCc3216Text, 16, "ERROR Unknown enum"),
        // UL-TS-ChannelisationCode-VHCR: 1 + 2 + 4 + 8 + 16 + 32 codes
        LOOKUP(rrcEnumCc11ToCc3232Text, 3, "cc4-1"),
        LOOKUP(rrcEnumCc11ToCc3232Text, 15, "cc16-1"),
        LOOKUP(rrcEnumCc11ToCc3232Text, 31, "cc32-1"),
        LOOKUP(rrcEnumCc11ToCc3232Text, 62, "cc32-32"),
        LOOKUP(rrcEnumCc11ToCc3232Text, 63, "ERROR Unknown enum"),
        // HARQMemorySize, TimerPoll
        LOOKUP(rrcEnumHms800Text, 12, "hms10400"),
        LOOKUP(rrcEnumHms800Text, 60, "hms304000"),
        LOOKUP(rrcEnumHms800Text, 61, "ERROR Unknown enum"),
        LOOKUP(rrcEnumTp10Text, 55, "tp600"),
        LOOKUP(rrcEnumTp10Text, 63, "tp1000"),
        LOOKUP(rrcEnumTp10Text, 64, "ERROR Unknown enum"),
        // Tables whose count and first enumerator other types share, all of
        // them later than these; the entries that tell them apart.
        // RadioFrequencyBandTDDList, not RadioFrequencyBandTDD-r10
        LOOKUP(rrcEnumAToSpareText, 0, "a"),
        LOOKUP(rrcEnumAToSpareText, 3, "ab"),
        LOOKUP(rrcEnumAToSpareText, 6, "abc"),
        LOOKUP(rrcEnumAToSpareText, 7, "spare"),
        LOOKUP(rrcEnumAToSpareText, 8, "ERROR Unknown enum"),
        // T-304, not DataTransmFrequency's granularity
        LOOKUP(rrcEnumMs100Of8Text, 0, "ms100"),
        LOOKUP(rrcEnumMs100Of8Text, 1, "ms200"),
        LOOKUP(rrcEnumMs100Of8Text, 4, "ms2000"),
        LOOKUP(rrcEnumMs100Of8Text, 7, "spare1"),
        LOOKUP(rrcEnumMs100Of8Text, 8, "ERROR Unknown enum"),
        // T-310 (and the same t-RUCCH of E-RUCCH-Info), not OutofSyncWindow
        LOOKUP(rrcEnumMs40Of8Text, 0, "ms40"),
        LOOKUP(rrcEnumMs40Of8Text, 2, "ms120"),
        LOOKUP(rrcEnumMs40Of8Text, 7, "ms320"),
        LOOKUP(rrcEnumMs40Of8Text, 8, "ERROR Unknown enum"),
        // MAC-DTX-Cycle-2ms and UE-DTX-Cycle1-2ms, not ControlChannelDRXCycle-TDD128
        LOOKUP(rrcEnumSubFrames1Of8Text, 0, "sub-frames-1"),
        LOOKUP(rrcEnumSubFrames1Of8Text, 1, "sub-frames-4"),
        LOOKUP(rrcEnumSubFrames1Of8Text, 6, "sub-frames-20"),
        LOOKUP(rrcEnumSubFrames1Of8Text, 7, "spare1"),
        LOOKUP(rrcEnumSubFrames1Of8Text, 8, "ERROR Unknown enum"),
        // EnablingDelay, not EnablingDelay-TDD128 or E-AGCH-InactivityMonitorThreshold-TDD128
        LOOKUP(rrcEnumRadioFrames0Text, 0, "radio-frames-0"),
        LOOKUP(rrcEnumRadioFrames0Text, 8, "radio-frames-128"),
        LOOKUP(rrcEnumRadioFrames0Text, 9, "spare7"),
        LOOKUP(rrcEnumRadioFrames0Text, 15, "spare1"),
        LOOKUP(rrcEnumRadioFrames0Text, 16, "ERROR Unknown enum"),
        // UE-DTX-Cycle2-2ms, not UE-DRX-Cycle2 or CQI-CycleSwitchTimer
        LOOKUP(rrcEnumSubFrames4Of16Text, 0, "sub-frames-4"),
        LOOKUP(rrcEnumSubFrames4Of16Text, 1, "sub-frames-5"),
        LOOKUP(rrcEnumSubFrames4Of16Text, 11, "sub-frames-160"),
        LOOKUP(rrcEnumSubFrames4Of16Text, 12, "spare4"),
        LOOKUP(rrcEnumSubFrames4Of16Text, 15, "spare1"),
        LOOKUP(rrcEnumSubFrames4Of16Text, 16, "ERROR Unknown enum"),
        LOOKUP(rrcEnumSubFrames4Of16Text, 4294967295u, "ERROR Unknown enum"),
    };
    checkLookups(std::begin(cases), std::end(cases));
}

// amrCodecSubsetText takes two arguments, so it cannot go through LookupCase and has its own rows.
// A rate is named when the mask has the bit at bitIndex set and that bit, 0 to 7, stands for a
// rate.
TEST(ValueNameLookup, AmrCodecSubset) {
    // A mask of 0 gives the "No codec rate" text whatever the index, as the rows with 3 and 40
    // show. A clear bit in a non-zero mask gives an empty string, as 7 with 0x7F does. Index 39
    // acts like 7, which is 39 modulo 32; it is not reduced modulo 8, since index 8 with 0xFF
    // gives an empty string and not the text for bit 0.
    const struct {
        unsigned bitIndex;
        unsigned mask;
        const char* expected;
    } cases[] = {
        {7, 0x80, "12.2 kbit/s codec rate is part of the subset"},
        {7, 0x7F, ""},
        {6, 0x40, "10.2 kbit/s codec rate is part of the subset"},
        {4, 0xFF, "7.40 kbit/s codec rate is part of the subset"},
        {0, 0x01, "4.75 kbit/s codec rate is part of the subset"},
        {8, 0xFF, ""},
        {31, 0xFFFFFFFF, ""},
        {39, 0x80, "12.2 kbit/s codec rate is part of the subset"},
        {3, 0, "No codec rate is part of the subset"},
        {40, 0, "No codec rate is part of the subset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bitIndex) + ", " + std::to_string(c.mask));
        EXPECT_STREQ(amrCodecSubsetText(c.bitIndex, c.mask), c.expected);
    }
    // spareText takes no value at all, so it fits neither kind of row and is checked on its own.
    EXPECT_STREQ(spareText(), "Spare");
}

}  // namespace
}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
