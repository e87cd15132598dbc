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
const char* rrcFalseText(std::uint32_t value);
const char* rrcGeranIuText(std::uint32_t value);
const char* rrcGsmText(std::uint32_t value);
const char* rrcHighMobilityDetectedText(std::uint32_t value);
const char* rrcPrimaryCCPCHRSCPText(std::uint32_t value);
const char* rrcRl1Text(std::uint32_t value);
const char* rrcTpc4Text(std::uint32_t value);
const char* rrcTransportFormatCombinationControlText(std::uint32_t value);
const char* rrcTrueText(std::uint32_t value);
const char* rrcUia1Text(std::uint32_t value);
const char* rrcAcknowledgedModeRLCOrUnacknowledgedModeRLCText(std::uint32_t value);
const char* rrcAllowedOrNotAllowedText(std::uint32_t value);
const char* rrcAs0OrAs8Text(std::uint32_t value);
const char* rrcBarredOrNotBarredText(std::uint32_t value);
const char* rrcCodeChangeOrNoCodeChangeText(std::uint32_t value);
const char* rrcCongestionOrUnspecifiedText(std::uint32_t value);
const char* rrcCpichEcN0OrCpichRSCPText(std::uint32_t value);
const char* rrcCpichEcN0OrCpichRSCPV2Text(std::uint32_t value);
const char* rrcCsDomainOrPsDomainText(std::uint32_t value);
const char* rrcCt0OrCt1Text(std::uint32_t value);
const char* rrcDchOrDschText(std::uint32_t value);
const char* rrcDchOrUschText(std::uint32_t value);
const char* rrcDcs1800BandUsedOrPcs1900BandUsedText(std::uint32_t value);
const char* rrcDirectOrDirectInvertedText(std::uint32_t value);
const char* rrcDlFrameTypeAOrDlFrameTypeBText(std::uint32_t value);
const char* rrcE0OrE1Text(std::uint32_t value);
const char* rrcE1bitOrE2bitsText(std::uint32_t value);
const char* rrcE4aOrE4bText(std::uint32_t value);
const char* rrcFddOrTddText(std::uint32_t value);
const char* rrcFixedOrFlexibleText(std::uint32_t value);
const char* rrcFrameRelatedOrTimeslotRelatedText(std::uint32_t value);
const char* rrcGsmOrCdma2000Text(std::uint32_t value);
const char* rrcGsmOrGeranIuText(std::uint32_t value);
const char* rrcGsmOrIs2000Text(std::uint32_t value);
const char* rrcGsmCarrierRSSIOrDummyText(std::uint32_t value);
const char* rrcHalfOrThirdText(std::uint32_t value);
const char* rrcHardSplitOrLogicalSplitText(std::uint32_t value);
const char* rrcIpl5OrIpl10Text(std::uint32_t value);
const char* rrcLessThan10OrMoreThan10Text(std::uint32_t value);
const char* rrcMayBeUsedOrShallNotBeUsedText(std::uint32_t value);
const char* rrcMcps384OrMcps128Text(std::uint32_t value);
const char* rrcMode0OrMode1Text(std::uint32_t value);
const char* rrcMs3OrMs6Text(std::uint32_t value);
const char* rrcMs4OrMs8Text(std::uint32_t value);
const char* rrcMws2047OrMws4095Text(std::uint32_t value);
const char* rrcNoErrorOrErrorOccurredText(std::uint32_t value);
const char* rrcOModeOrRModeText(std::uint32_t value);
const char* rrcPaModeOrPamsfModeText(std::uint32_t value);
const char* rrcPb4OrPb8Text(std::uint32_t value);
const char* rrcPdcpHeaderOrRfc3095PacketFormatText(std::uint32_t value);
const char* rrcPeriodicalOrEventTriggerText(std::uint32_t value);
const char* rrcPresentOrAbsentText(std::uint32_t value);
const char* rrcReorderingNotExpectedOrReorderingExpectedText(std::uint32_t value);
const char* rrcRequiredOrNotRequiredText(std::uint32_t value);
const char* rrcReservedOrNotReservedText(std::uint32_t value);
const char* rrcSf2OrHigherLayerSchedulingText(std::uint32_t value);
const char* rrcSf1OrSf16Text(std::uint32_t value);
const char* rrcSf1OrSf32Text(std::uint32_t value);
const char* rrcShortSCOrLongSCText(std::uint32_t value);
const char* rrcSingleTPCOrTpcTripletInSoftText(std::uint32_t value);
const char* rrcSize7OrSize15Text(std::uint32_t value);
const char* rrcSlot1OrSlot2Text(std::uint32_t value);
const char* rrcSlots4OrSlots15Text(std::uint32_t value);
const char* rrcSn255OrSn65535Text(std::uint32_t value);
const char* rrcStartOrContinueText(std::uint32_t value);
const char* rrcStopRBOrContinueRBText(std::uint32_t value);
const char* rrcTimeslotISCPOrPrimaryCCPCHRSCPText(std::uint32_t value);
const char* rrcTs1OrTs2Text(std::uint32_t value);
const char* rrcTti2OrTti10Text(std::uint32_t value);
const char* rrcType1OrType2Text(std::uint32_t value);
const char* rrcUea0OrUea1Text(std::uint32_t value);
const char* rrcUia1OrUia2Text(std::uint32_t value);
const char* rrcUlOrUlAndDLText(std::uint32_t value);
const char* rrcUseT314OrUseT315Text(std::uint32_t value);
const char* rrcCc32Text(std::uint32_t value);
const char* rrcCc32WithCc132Text(std::uint32_t value);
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
const char* gprsCodingSchemeText(std::uint32_t value);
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
