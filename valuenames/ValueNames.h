// Value-name tables: constant maps from raw enumerated values to display texts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

struct ValueNameEntry {
    std::uint32_t value;
    const char* text;
};

// One table: its entries and its default text (nullptr: no default).
struct ValueNameTable {
    const char* name;
    const ValueNameEntry* entries;
    std::size_t count;
    const char* defaultText;
};

// The one lookup all tables share: the entry's text, else the table's
// default, else "Undefined value". Never null.
const char* valueName(const ValueNameTable& table, std::uint32_t value);

// Every table of the program, for integrity checks.
struct ValueNameTableList {
    const ValueNameTable* const* tables;
    std::size_t count;
};
ValueNameTableList allValueNameTables();

// One lookup function per table.

// Trace-header fields.
const char* hwModelText(std::uint32_t value);
const char* gsmL2BlockTypeText(std::uint32_t value);

// Information-element fields and field-test-display values.
const char* frequencyTypeText(std::uint32_t value);
const char* wcdmaAmrDirectionText(std::uint32_t value);
const char* trchTypeText(std::uint32_t value);
const char* openLoopTxDiversityStatusText(std::uint32_t value);
const char* wcdmaRlcDirectionText(std::uint32_t value);
const char* hsDpcchAckStatusText(std::uint32_t value);
const char* cellSetText(std::uint32_t value);
const char* rachStatusText(std::uint32_t value);
const char* gsmBandIndicatorText(std::uint32_t value);
const char* hsDschModulationText(std::uint32_t value);
const char* hsScchSubFrameStatusText(std::uint32_t value);
const char* bsicStatusText(std::uint32_t value);
const char* newDataIndicatorText(std::uint32_t value);
const char* timeslotInUseText(std::uint32_t value);
const char* gsmBandText(std::uint32_t value);
const char* gprsCodingSchemeAText(std::uint32_t value);
const char* gprsCodingSchemeBText(std::uint32_t value);
const char* bcdDigitText(std::uint32_t value);
const char* ftdFailureReasonText(std::uint32_t value);

// Message fields.
const char* ccStateText(std::uint32_t value);
const char* ccTimerText(std::uint32_t value);
const char* smsStateText(std::uint32_t value);
const char* smsTimerText(std::uint32_t value);
const char* smStateText(std::uint32_t value);
const char* gmmStateText(std::uint32_t value);
const char* gmmTimerText(std::uint32_t value);
const char* uFrameFunctionText(std::uint32_t value);
const char* contextStatusText(std::uint32_t value);
const char* reliabilityClassText(std::uint32_t value);
const char* v42StatusText(std::uint32_t value);
const char* headerCompressionStatusText(std::uint32_t value);
const char* msRegistrationStatusText(std::uint32_t value);
const char* ntmRegistrationStatusText(std::uint32_t value);
const char* gsmBandInfoText(std::uint32_t value);
const char* wlanQualityText(std::uint32_t value);
const char* gsmRrTimerText(std::uint32_t value);
const char* gsmChannelTypeText(std::uint32_t value);
const char* gsmChannelTypeV2Text(std::uint32_t value);
const char* channelModeText(std::uint32_t value);
const char* channelConfigReportChannelTypeText(std::uint32_t value);
const char* servingChannelTypeText(std::uint32_t value);
const char* servingBandText(std::uint32_t value);
const char* dtxStatusText(std::uint32_t value);
const char* ctrlBlockTypeText(std::uint32_t value);
const char* nmoText(std::uint32_t value);
const char* dtmSupportText(std::uint32_t value);
const char* accessBurstTypeText(std::uint32_t value);
const char* controlAckTypeText(std::uint32_t value);
const char* egprsSupportText(std::uint32_t value);
const char* pfcSupportText(std::uint32_t value);
const char* eprachSupportText(std::uint32_t value);
const char* extendedUlTbfSupportText(std::uint32_t value);
const char* ccnSupportText(std::uint32_t value);
const char* tbfDirectionText(std::uint32_t value);
const char* tbfActionText(std::uint32_t value);
const char* macModeText(std::uint32_t value);
const char* usfGranularityText(std::uint32_t value);
const char* gprsRlcModeText(std::uint32_t value);
const char* gsmMacTimerText(std::uint32_t value);
const char* gsmRlcTimerText(std::uint32_t value);
const char* gsmRlcDirectionText(std::uint32_t value);
const char* gsmRlcCodingSchemeText(std::uint32_t value);
const char* rlcWindowStalledText(std::uint32_t value);
const char* ctrlAckText(std::uint32_t value);
const char* tbfEventText(std::uint32_t value);
const char* gprsDirectionText(std::uint32_t value);
const char* timeslotAllocationText(std::uint32_t value);
const char* amrModeText(std::uint32_t value);
const char* icmiText(std::uint32_t value);
const char* newBitrateText(std::uint32_t value);
const char* macAmrRateText(std::uint32_t value);
const char* rrcStateText(std::uint32_t value);
const char* rrcChannelStateText(std::uint32_t value);
const char* rrcSccpchStateText(std::uint32_t value);
const char* wcdmaL3TimerText(std::uint32_t value);
const char* transmissionGapMeasurementPurposeText(std::uint32_t value);
const char* gapStatusText(std::uint32_t value);
const char* wcdmaRlcModeText(std::uint32_t value);
const char* wcdmaRlcMessageModeText(std::uint32_t value);
const char* measurementTypeText(std::uint32_t value);
const char* intraFreqMeasurementEventText(std::uint32_t value);
const char* interFreqMeasurementEventText(std::uint32_t value);
const char* interRatMeasurementEventText(std::uint32_t value);
const char* tvmMeasurementEventText(std::uint32_t value);
const char* qualityMeasurementEventText(std::uint32_t value);
const char* ueInternalMeasurementEventText(std::uint32_t value);

// Fields that no decoder shows.
const char* rrcEnumFalseText(std::uint32_t value);
const char* rrcEnumGeranIuText(std::uint32_t value);
const char* rrcEnumGsmText(std::uint32_t value);
const char* rrcEnumHighMobilityDetectedText(std::uint32_t value);
const char* rrcEnumPrimaryCCPCHRSCPText(std::uint32_t value);
const char* rrcEnumRl1Text(std::uint32_t value);
const char* rrcEnumTpc4Text(std::uint32_t value);
const char* rrcEnumTransportFormatCombinationControlText(std::uint32_t value);
const char* rrcEnumTrueText(std::uint32_t value);
const char* rrcEnumUia1Text(std::uint32_t value);
const char* rrcEnumAcknowledgedModeRLCOrUnacknowledgedModeRLCText(std::uint32_t value);
const char* rrcEnumAllowedOrNotAllowedText(std::uint32_t value);
const char* rrcEnumAs0OrAs8Text(std::uint32_t value);
const char* rrcEnumBarredOrNotBarredText(std::uint32_t value);
const char* rrcEnumCodeChangeOrNoCodeChangeText(std::uint32_t value);
const char* rrcEnumCongestionOrUnspecifiedText(std::uint32_t value);
const char* rrcEnumCpichEcN0OrCpichRSCPText(std::uint32_t value);
const char* rrcEnumCpichEcN0OrCpichRSCPV2Text(std::uint32_t value);
const char* rrcEnumCsDomainOrPsDomainText(std::uint32_t value);
const char* rrcEnumCt0OrCt1Text(std::uint32_t value);
const char* rrcEnumDchOrDschText(std::uint32_t value);
const char* rrcEnumDchOrUschText(std::uint32_t value);
const char* rrcEnumDcs1800BandUsedOrPcs1900BandUsedText(std::uint32_t value);
const char* rrcEnumDirectOrDirectInvertedText(std::uint32_t value);
const char* rrcEnumDlFrameTypeAOrDlFrameTypeBText(std::uint32_t value);
const char* rrcEnumE0OrE1Text(std::uint32_t value);
const char* rrcEnumE1bitOrE2bitsText(std::uint32_t value);
const char* rrcEnumE4aOrE4bText(std::uint32_t value);
const char* rrcEnumFddOrTddText(std::uint32_t value);
const char* rrcEnumFixedOrFlexibleText(std::uint32_t value);
const char* rrcEnumFrameRelatedOrTimeslotRelatedText(std::uint32_t value);
const char* rrcEnumGsmOrCdma2000Text(std::uint32_t value);
const char* rrcEnumGsmOrGeranIuText(std::uint32_t value);
const char* rrcEnumGsmOrIs2000Text(std::uint32_t value);
const char* rrcEnumGsmCarrierRSSIOrDummyText(std::uint32_t value);
const char* rrcEnumHalfOrThirdText(std::uint32_t value);
const char* rrcEnumHardSplitOrLogicalSplitText(std::uint32_t value);
const char* rrcEnumIpl5OrIpl10Text(std::uint32_t value);
const char* rrcEnumLessThan10OrMoreThan10Text(std::uint32_t value);
const char* rrcEnumMayBeUsedOrShallNotBeUsedText(std::uint32_t value);
const char* rrcEnumMcps384OrMcps128Text(std::uint32_t value);
const char* rrcEnumMode0OrMode1Text(std::uint32_t value);
const char* rrcEnumMs3OrMs6Text(std::uint32_t value);
const char* rrcEnumMs4OrMs8Text(std::uint32_t value);
const char* rrcEnumMws2047OrMws4095Text(std::uint32_t value);
const char* rrcEnumNoErrorOrErrorOccurredText(std::uint32_t value);
const char* rrcEnumOModeOrRModeText(std::uint32_t value);
const char* rrcEnumPaModeOrPamsfModeText(std::uint32_t value);
const char* rrcEnumPb4OrPb8Text(std::uint32_t value);
const char* rrcEnumPdcpHeaderOrRfc3095PacketFormatText(std::uint32_t value);
const char* rrcEnumPeriodicalOrEventTriggerText(std::uint32_t value);
const char* rrcEnumPresentOrAbsentText(std::uint32_t value);
const char* rrcEnumReorderingNotExpectedOrReorderingExpectedText(std::uint32_t value);
const char* rrcEnumRequiredOrNotRequiredText(std::uint32_t value);
const char* rrcEnumReservedOrNotReservedText(std::uint32_t value);
const char* rrcEnumSf2OrHigherLayerSchedulingText(std::uint32_t value);
const char* rrcEnumSf1OrSf16Text(std::uint32_t value);
const char* rrcEnumSf1OrSf32Text(std::uint32_t value);
const char* rrcEnumShortSCOrLongSCText(std::uint32_t value);
const char* rrcEnumSingleTPCOrTpcTripletInSoftText(std::uint32_t value);
const char* rrcEnumSize7OrSize15Text(std::uint32_t value);
const char* rrcEnumSlot1OrSlot2Text(std::uint32_t value);
const char* rrcEnumSlots4OrSlots15Text(std::uint32_t value);
const char* rrcEnumSn255OrSn65535Text(std::uint32_t value);
const char* rrcEnumStartOrContinueText(std::uint32_t value);
const char* rrcEnumStopRBOrContinueRBText(std::uint32_t value);
const char* rrcEnumTimeslotISCPOrPrimaryCCPCHRSCPText(std::uint32_t value);
const char* rrcEnumTs1OrTs2Text(std::uint32_t value);
const char* rrcEnumTti2OrTti10Text(std::uint32_t value);
const char* rrcEnumType1OrType2Text(std::uint32_t value);
const char* rrcEnumUea0OrUea1Text(std::uint32_t value);
const char* rrcEnumUia1OrUia2Text(std::uint32_t value);
const char* rrcEnumUlOrUlAndDLText(std::uint32_t value);
const char* rrcEnumUseT314OrUseT315Text(std::uint32_t value);
const char* rrcEnumCc32Text(std::uint32_t value);
const char* rrcEnumCc32WithCc132Text(std::uint32_t value);
const char* controlledEarlyClassmarkSendingText(std::uint32_t value);
const char* networkInitiatedMoCmConnectionRequestText(std::uint32_t value);
const char* egsmOrRgsmSupportText(std::uint32_t value);
const char* modulationCapabilityText(std::uint32_t value);
const char* ackRequestText(std::uint32_t value);
const char* acknowledgementRequiredText(std::uint32_t value);
const char* commandResponseFlagText(std::uint32_t value);
const char* finalSegmentFlagText(std::uint32_t value);
const char* finalBlockIndicatorText(std::uint32_t value);
const char* a51AvailabilityText(std::uint32_t value);
const char* encryptionFlagText(std::uint32_t value);
const char* oddEvenIndicatorText(std::uint32_t value);
const char* extensionFlagText(std::uint32_t value);
const char* ignoreMessageFlagText(std::uint32_t value);
const char* lcsValueAddedCapabilityText(std::uint32_t value);
const char* llcFrameValidityText(std::uint32_t value);
const char* mbmsSessionIdentityPresenceText(std::uint32_t value);
const char* mccMncPresenceText(std::uint32_t value);
const char* mtSmsCapabilityText(std::uint32_t value);
const char* msRlcWindowStalledText(std::uint32_t value);
const char* retryFlagText(std::uint32_t value);
const char* yesNoText(std::uint32_t value);
const char* vbsCapabilityText(std::uint32_t value);
const char* vgcsCapabilityText(std::uint32_t value);
const char* supportFlagText(std::uint32_t value);
const char* psCapabilityPresenceText(std::uint32_t value);
const char* responseCommandFlagText(std::uint32_t value);
const char* pollingFlagText(std::uint32_t value);
const char* rrbpValidityText(std::uint32_t value);
const char* spareFlagText(std::uint32_t value);
const char* splitPgCycleSupportText(std::uint32_t value);
const char* tfiDirectionText(std::uint32_t value);
const char* tfiDPresenceText(std::uint32_t value);
const char* fcsCoverageText(std::uint32_t value);
const char* solsaSupportText(std::uint32_t value);
const char* ucs2PreferenceText(std::uint32_t value);
const char* ucs2PreferenceDetailedText(std::uint32_t value);
const char* tiFlagText(std::uint32_t value);
const char* classmark3OptionsText(std::uint32_t value);
const char* extendedMeasurementCapabilityText(std::uint32_t value);
const char* tlliPresenceText(std::uint32_t value);
const char* responseKindText(std::uint32_t value);
const char* callReferenceKindText(std::uint32_t value);
const char* commandResponseText(std::uint32_t value);
const char* finalSegmentText(std::uint32_t value);
const char* floIuModeSupportText(std::uint32_t value);
const char* geranFeaturePackage1Text(std::uint32_t value);
const char* geranFeaturePackage2Text(std::uint32_t value);
const char* geranIuModeSupportText(std::uint32_t value);
const char* imsiAttachDetachText(std::uint32_t value);
const char* signallingTrafficOptimisationText(std::uint32_t value);
const char* supportText(std::uint32_t value);
const char* repeatedSacchRequiredText(std::uint32_t value);
const char* responseCommandText(std::uint32_t value);
const char* singleSlotDtmSupportText(std::uint32_t value);
const char* pdpContextStateText(std::uint32_t value);
const char* offsetRequiredText(std::uint32_t value);
const char* enhancedDtmCsSupportText(std::uint32_t value);
const char* repeatedAcchCapabilityText(std::uint32_t value);
const char* llcResetXidText(std::uint32_t value);
const char* umts128McpsTddSupportText(std::uint32_t value);
const char* umtsTddSupportText(std::uint32_t value);
const char* speechIndicationText(std::uint32_t value);
const char* channelCodingCommandText(std::uint32_t value);
const char* deliveryOrderText(std::uint32_t value);
const char* trafficHandlingPriorityText(std::uint32_t value);
const char* subscribedDeliveryOrderText(std::uint32_t value);
const char* subscribedTrafficHandlingPriorityText(std::uint32_t value);
const char* numberUpToSixText(std::uint32_t value);
const char* rlcMacPayloadTypeText(std::uint32_t value);
const char* halfDbStep16Text(std::uint32_t value);
const char* halfDbStep64Text(std::uint32_t value);
const char* fourBitBinaryText(std::uint32_t value);
const char* cipherKeyNumberText(std::uint32_t value);
const char* cipheringKeyNumberText(std::uint32_t value);
const char* cipheringKeySequenceText(std::uint32_t value);

// Text functions beside the tables that no decoder calls.
const char* spareText();  // "Spare"
// The text for bit bitIndex (taken modulo 32) of an AMR codec-mode set mask: the
// rate text when that bit is one of the eight set in the mask, "" otherwise, and
// "No codec rate is part of the subset" for an empty mask.
const char* amrCodecSubsetText(unsigned bitIndex, unsigned mask);

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
