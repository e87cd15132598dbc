// Value-name tables: constant maps from raw enumerated values to display texts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// One row of a table. Tables are constant data that valueName searches by comparing `value`, so
// rows may stand in any order and leave gaps, but a row whose index equals its value's distance
// from the first row's value is found without a scan. In gsmL2BlockTypeText, value 3 gives 3 - 1 =
// 2, and row 2 holds 3, so "FACCH" comes back at once. In hwModelText, value 8 gives distance 8,
// past the 5 rows, so the scan finds it at row 1.
struct ValueNameEntry {
    // Must be distinct within a table. With a repeated value, the row at the guessed index would
    // win over an earlier one, so the result would depend on the layout and not just on row order.
    std::uint32_t value;
    // Handed to the caller as the same pointer, without a check, so a null here would break
    // valueName's promise never to return null. It must also outlive the table; the string
    // literals used in the data files last for the whole run.
    const char* text;
};

// One table: its entries and its default text (nullptr: no default).
struct ValueNameTable {
    // The lookup function's own name, which MORVIK_VALUE_NAMES makes by stringizing its first
    // argument, such as "hwModelText". valueName doesn't read it, so it has no effect on a lookup.
    const char* name;
    // Points to the table's static array and doesn't own it. There must be at least one row,
    // because valueName reads the first row's value before it looks at `count`.
    const ValueNameEntry* entries;
    // Number of rows, taken by the macro from the size of the array, so adding a row needs no
    // change elsewhere. It bounds both the direct guess and the scan. A value below the first
    // row's wraps around in unsigned arithmetic: 0 in gsmL2BlockTypeText gives 0 - 1 = 4294967295,
    // which fails the check against 11 and falls through to the scan.
    std::size_t count;
    // Used only when no row matches: 3 in hwModelText gives "Unknown", while 0 in
    // gsmL2BlockTypeText, whose default is null, gives "Undefined value". Only the pointer is
    // tested, so an empty string would count as a default and be returned.
    const char* defaultText;
};

// The one lookup all tables share: the entry's text, else the table's
// default, else "Undefined value". Never null.
const char* valueName(const ValueNameTable& table, std::uint32_t value);

// Every table of the program, for integrity checks.
struct ValueNameTableList {
    // An array of pointers, so the tables themselves are not copied. Both levels are const: a
    // reader can change neither the list nor a table through it.
    const ValueNameTable* const* tables;
    std::size_t count;
};
// Returns just a pointer and a count by value. The tables can be referred to from another source
// file because MORVIK_VALUE_NAMES declares each one `extern` first; a namespace-scope const would
// otherwise be private to its data file.
ValueNameTableList allValueNameTables();

// The tables the decoders call, by the name of their lookup function. Each
// table `name` is defined once, by MORVIK_VALUE_NAMES in a data file, and
// listed once, here; this list declares the lookup functions and makes the
// list of every table (AllTables.cpp). The tables that nothing calls are
// listed in UncalledValueNames.h.
#define MORVIK_CALLED_VALUE_NAMES(X)                                \
    /* Trace-header fields. */                                      \
    X(hwModelText)                                                  \
    X(gsmL2BlockTypeText)                                           \
    /* Information-element fields and field-test-display values. */ \
    X(frequencyTypeText)                                            \
    X(wcdmaAmrDirectionText)                                        \
    X(trchTypeText)                                                 \
    X(openLoopTxDiversityStatusText)                                \
    X(wcdmaRlcDirectionText)                                        \
    X(hsDpcchAckStatusText)                                         \
    X(cellSetText)                                                  \
    X(rachStatusText)                                               \
    X(gsmBandIndicatorText)                                         \
    X(hsDschModulationText)                                         \
    X(hsScchSubFrameStatusText)                                     \
    X(bsicStatusText)                                               \
    X(newDataIndicatorText)                                         \
    X(timeslotInUseText)                                            \
    X(gsmBandText)                                                  \
    X(gprsCodingSchemeAText)                                        \
    X(gprsCodingSchemeBText)                                        \
    X(bcdDigitText)                                                 \
    X(ftdFailureReasonText)                                         \
    /* Message fields. */                                           \
    X(ccStateText)                                                  \
    X(ccTimerText)                                                  \
    X(smsStateText)                                                 \
    X(smsTimerText)                                                 \
    X(smStateText)                                                  \
    X(gmmStateText)                                                 \
    X(gmmTimerText)                                                 \
    X(uFrameFunctionText)                                           \
    X(contextStatusText)                                            \
    X(reliabilityClassText)                                         \
    X(v42StatusText)                                                \
    X(headerCompressionStatusText)                                  \
    X(msRegistrationStatusText)                                     \
    X(ntmRegistrationStatusText)                                    \
    X(gsmBandInfoText)                                              \
    X(wlanQualityText)                                              \
    X(gsmRrTimerText)                                               \
    X(gsmChannelTypeText)                                           \
    X(gsmChannelTypeV2Text)                                         \
    X(channelModeText)                                              \
    X(channelConfigReportChannelTypeText)                           \
    X(servingChannelTypeText)                                       \
    X(servingBandText)                                              \
    X(dtxStatusText)                                                \
    X(ctrlBlockTypeText)                                            \
    X(nmoText)                                                      \
    X(dtmSupportText)                                               \
    X(accessBurstTypeText)                                          \
    X(controlAckTypeText)                                           \
    X(egprsSupportText)                                             \
    X(pfcSupportText)                                               \
    X(eprachSupportText)                                            \
    X(extendedUlTbfSupportText)                                     \
    X(ccnSupportText)                                               \
    X(tbfDirectionText)                                             \
    X(tbfActionText)                                                \
    X(macModeText)                                                  \
    X(usfGranularityText)                                           \
    X(gprsRlcModeText)                                              \
    X(gsmMacTimerText)                                              \
    X(gsmRlcTimerText)                                              \
    X(gsmRlcDirectionText)                                          \
    X(gsmRlcCodingSchemeText)                                       \
    X(rlcWindowStalledText)                                         \
    X(ctrlAckText)                                                  \
    X(tbfEventText)                                                 \
    X(gprsDirectionText)                                            \
    X(timeslotAllocationText)                                       \
    X(amrModeText)                                                  \
    X(icmiText)                                                     \
    X(newBitrateText)                                               \
    X(macAmrRateText)                                               \
    X(rrcStateText)                                                 \
    X(rrcChannelStateText)                                          \
    X(rrcSccpchStateText)                                           \
    X(wcdmaL3TimerText)                                             \
    X(transmissionGapMeasurementPurposeText)                        \
    X(gapStatusText)                                                \
    X(wcdmaRlcModeText)                                             \
    X(wcdmaRlcMessageModeText)                                      \
    X(measurementTypeText)                                          \
    X(intraFreqMeasurementEventText)                                \
    X(interFreqMeasurementEventText)                                \
    X(interRatMeasurementEventText)                                 \
    X(tvmMeasurementEventText)                                      \
    X(qualityMeasurementEventText)                                  \
    X(ueInternalMeasurementEventText)

// Supplies its own semicolon because the list puts no separators between its X(...) items. The
// signature has to stay the same as the one MORVIK_VALUE_NAMES defines: another parameter type
// here would declare a separate overload that no data file defines.
#define MORVIK_DECLARE_VALUE_NAME_FUNCTION(name) const char* name(std::uint32_t value);
// Turns X(hwModelText) into `const char* hwModelText(std::uint32_t value);`, and so on for each
// name. It must stay inside this namespace, where the data files define the functions. A listed
// name without a definition still compiles here and fails only at link time once it is used, and a
// name listed twice is merely declared again, with no error at this point.
MORVIK_CALLED_VALUE_NAMES(MORVIK_DECLARE_VALUE_NAME_FUNCTION)

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
