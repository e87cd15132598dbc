// Value names of fields that no decoder shows: RRC enumerations and GSM, GPRS
// and generic-access signalling values.
#include "valuenames/ValueNameTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// RRC enumerations of one and two entries, and the 32-entry channelisation codes
// (more in RrcEnumTables.cpp): the enumerators in order from 0.

MORVIK_VALUE_NAMES(rrcEnumFalseText, unknownEnum,
                   {0, "false"})

MORVIK_VALUE_NAMES(rrcEnumGeranIuText, unknownEnum,
                   {0, "geranIu"})

MORVIK_VALUE_NAMES(rrcEnumGsmText, unknownEnum,
                   {0, "gsm"})

MORVIK_VALUE_NAMES(rrcEnumHighMobilityDetectedText, unknownEnum,
                   {0, "high-MobilityDetected"})

MORVIK_VALUE_NAMES(rrcEnumPrimaryCCPCHRSCPText, unknownEnum,
                   {0, "primaryCCPCH-RSCP"})

MORVIK_VALUE_NAMES(rrcEnumRl1Text, unknownEnum,
                   {0, "rl1"})

MORVIK_VALUE_NAMES(rrcEnumTpc4Text, unknownEnum,
                   {0, "tpc4"})

MORVIK_VALUE_NAMES(rrcEnumTransportFormatCombinationControlText, unknownEnum,
                   {0, "transportFormatCombinationControl"})

MORVIK_VALUE_NAMES(rrcEnumTrueText, unknownEnum,
                   {0, "true"})

MORVIK_VALUE_NAMES(rrcEnumUia1Text, unknownEnum,
                   {0, "uia1"})

MORVIK_VALUE_NAMES(rrcEnumAcknowledgedModeRLCOrUnacknowledgedModeRLCText, unknownEnum,
                   {0, "acknowledgedModeRLC"}, {1, "unacknowledgedModeRLC"})

MORVIK_VALUE_NAMES(rrcEnumAllowedOrNotAllowedText, unknownEnum,
                   {0, "allowed"}, {1, "notAllowed"})

MORVIK_VALUE_NAMES(rrcEnumAs0OrAs8Text, unknownEnum,
                   {0, "as0"}, {1, "as8"})

MORVIK_VALUE_NAMES(rrcEnumBarredOrNotBarredText, unknownEnum,
                   {0, "barred"}, {1, "notBarred"})

MORVIK_VALUE_NAMES(rrcEnumCodeChangeOrNoCodeChangeText, unknownEnum,
                   {0, "codeChange"}, {1, "noCodeChange"})

MORVIK_VALUE_NAMES(rrcEnumCongestionOrUnspecifiedText, unknownEnum,
                   {0, "congestion"}, {1, "unspecified"})

MORVIK_VALUE_NAMES(rrcEnumCpichEcN0OrCpichRSCPText, unknownEnum,
                   {0, "cpich-Ec-N0"}, {1, "cpich-RSCP"})

MORVIK_VALUE_NAMES(rrcEnumCpichEcN0OrCpichRSCPV2Text, unknownEnum,
                   {0, "cpich-EcN0"}, {1, "cpich-RSCP"})

MORVIK_VALUE_NAMES(rrcEnumCsDomainOrPsDomainText, unknownEnum,
                   {0, "cs-domain"}, {1, "ps-domain"})

MORVIK_VALUE_NAMES(rrcEnumCt0OrCt1Text, unknownEnum,
                   {0, "ct0"}, {1, "ct1"})

MORVIK_VALUE_NAMES(rrcEnumDchOrDschText, unknownEnum,
                   {0, "dch"}, {1, "dsch"})

MORVIK_VALUE_NAMES(rrcEnumDchOrUschText, unknownEnum,
                   {0, "dch"}, {1, "usch"})

MORVIK_VALUE_NAMES(rrcEnumDcs1800BandUsedOrPcs1900BandUsedText, unknownEnum,
                   {0, "dcs1800BandUsed"}, {1, "pcs1900BandUsed"})

MORVIK_VALUE_NAMES(rrcEnumDirectOrDirectInvertedText, unknownEnum,
                   {0, "direct"}, {1, "direct-Inverted"})

MORVIK_VALUE_NAMES(rrcEnumDlFrameTypeAOrDlFrameTypeBText, unknownEnum,
                   {0, "dl-FrameTypeA"}, {1, "dl-FrameTypeB"})

MORVIK_VALUE_NAMES(rrcEnumE0OrE1Text, unknownEnum,
                   {0, "e0"}, {1, "e1"})

MORVIK_VALUE_NAMES(rrcEnumE1bitOrE2bitsText, unknownEnum,
                   {0, "e1bit"}, {1, "e2bits"})

MORVIK_VALUE_NAMES(rrcEnumE4aOrE4bText, unknownEnum,
                   {0, "e4a"}, {1, "e4b"})

MORVIK_VALUE_NAMES(rrcEnumFddOrTddText, unknownEnum,
                   {0, "fdd"}, {1, "tdd"})

MORVIK_VALUE_NAMES(rrcEnumFixedOrFlexibleText, unknownEnum,
                   {0, "fixed"}, {1, "flexible"})

MORVIK_VALUE_NAMES(rrcEnumFrameRelatedOrTimeslotRelatedText, unknownEnum,
                   {0, "frameRelated"}, {1, "timeslotRelated"})

MORVIK_VALUE_NAMES(rrcEnumGsmOrCdma2000Text, unknownEnum,
                   {0, "gsm"}, {1, "cdma2000"})

MORVIK_VALUE_NAMES(rrcEnumGsmOrGeranIuText, unknownEnum,
                   {0, "gsm"}, {1, "geranIu"})

MORVIK_VALUE_NAMES(rrcEnumGsmOrIs2000Text, unknownEnum,
                   {0, "gsm"}, {1, "is2000"})

MORVIK_VALUE_NAMES(rrcEnumGsmCarrierRSSIOrDummyText, unknownEnum,
                   {0, "gsm-CarrierRSSI"}, {1, "dummy"})

MORVIK_VALUE_NAMES(rrcEnumHalfOrThirdText, unknownEnum,
                   {0, "half"}, {1, "third"})

MORVIK_VALUE_NAMES(rrcEnumHardSplitOrLogicalSplitText, unknownEnum,
                   {0, "hardSplit"}, {1, "logicalSplit"})

MORVIK_VALUE_NAMES(rrcEnumIpl5OrIpl10Text, unknownEnum,
                   {0, "ipl5"}, {1, "ipl10"})

MORVIK_VALUE_NAMES(rrcEnumLessThan10OrMoreThan10Text, unknownEnum,
                   {0, "lessThan10"}, {1, "moreThan10"})

MORVIK_VALUE_NAMES(rrcEnumMayBeUsedOrShallNotBeUsedText, unknownEnum,
                   {0, "mayBeUsed"}, {1, "shallNotBeUsed"})

MORVIK_VALUE_NAMES(rrcEnumMcps384OrMcps128Text, unknownEnum,
                   {0, "mcps3-84"}, {1, "mcps1-28"})

MORVIK_VALUE_NAMES(rrcEnumMode0OrMode1Text, unknownEnum,
                   {0, "mode0"}, {1, "mode1"})

MORVIK_VALUE_NAMES(rrcEnumMs3OrMs6Text, unknownEnum,
                   {0, "ms3"}, {1, "ms6"})

MORVIK_VALUE_NAMES(rrcEnumMs4OrMs8Text, unknownEnum,
                   {0, "ms4"}, {1, "ms8"})

MORVIK_VALUE_NAMES(rrcEnumMws2047OrMws4095Text, unknownEnum,
                   {0, "mws2047"}, {1, "mws4095"})

MORVIK_VALUE_NAMES(rrcEnumNoErrorOrErrorOccurredText, unknownEnum,
                   {0, "noError"}, {1, "errorOccurred"})

MORVIK_VALUE_NAMES(rrcEnumOModeOrRModeText, unknownEnum,
                   {0, "o-Mode"}, {1, "r-Mode"})

MORVIK_VALUE_NAMES(rrcEnumPaModeOrPamsfModeText, unknownEnum,
                   {0, "pa-mode"}, {1, "pamsf-mode"})

MORVIK_VALUE_NAMES(rrcEnumPb4OrPb8Text, unknownEnum,
                   {0, "pb4"}, {1, "pb8"})

MORVIK_VALUE_NAMES(rrcEnumPdcpHeaderOrRfc3095PacketFormatText, unknownEnum,
                   {0, "pdcp-Header"}, {1, "rfc3095-PacketFormat"})

MORVIK_VALUE_NAMES(rrcEnumPeriodicalOrEventTriggerText, unknownEnum,
                   {0, "periodical"}, {1, "eventTrigger"})

MORVIK_VALUE_NAMES(rrcEnumPresentOrAbsentText, unknownEnum,
                   {0, "present"}, {1, "absent"})

MORVIK_VALUE_NAMES(rrcEnumReorderingNotExpectedOrReorderingExpectedText, unknownEnum,
                   {0, "reorderingNotExpected"}, {1, "reorderingExpected"})

MORVIK_VALUE_NAMES(rrcEnumRequiredOrNotRequiredText, unknownEnum,
                   {0, "required"}, {1, "notRequired"})

MORVIK_VALUE_NAMES(rrcEnumReservedOrNotReservedText, unknownEnum,
                   {0, "reserved"}, {1, "notReserved"})

MORVIK_VALUE_NAMES(rrcEnumSf2OrHigherLayerSchedulingText, unknownEnum,
                   {0, "sf-2"}, {1, "higherLayerScheduling"})

MORVIK_VALUE_NAMES(rrcEnumSf1OrSf16Text, unknownEnum,
                   {0, "sf1"}, {1, "sf16"})

MORVIK_VALUE_NAMES(rrcEnumSf1OrSf32Text, unknownEnum,
                   {0, "sf1"}, {1, "sf32"})

MORVIK_VALUE_NAMES(rrcEnumShortSCOrLongSCText, unknownEnum,
                   {0, "shortSC"}, {1, "longSC"})

MORVIK_VALUE_NAMES(rrcEnumSingleTPCOrTpcTripletInSoftText, unknownEnum,
                   {0, "singleTPC"}, {1, "tpcTripletInSoft"})

MORVIK_VALUE_NAMES(rrcEnumSize7OrSize15Text, unknownEnum,
                   {0, "size7"}, {1, "size15"})

MORVIK_VALUE_NAMES(rrcEnumSlot1OrSlot2Text, unknownEnum,
                   {0, "slot1"}, {1, "slot2"})

MORVIK_VALUE_NAMES(rrcEnumSlots4OrSlots15Text, unknownEnum,
                   {0, "slots-4"}, {1, "slots-15"})

MORVIK_VALUE_NAMES(rrcEnumSn255OrSn65535Text, unknownEnum,
                   {0, "sn255"}, {1, "sn65535"})

MORVIK_VALUE_NAMES(rrcEnumStartOrContinueText, unknownEnum,
                   {0, "start"}, {1, "continue"})

MORVIK_VALUE_NAMES(rrcEnumStopRBOrContinueRBText, unknownEnum,
                   {0, "stopRB"}, {1, "continueRB"})

MORVIK_VALUE_NAMES(rrcEnumTimeslotISCPOrPrimaryCCPCHRSCPText, unknownEnum,
                   {0, "timeslotISCP"}, {1, "primaryCCPCH-RSCP"})

MORVIK_VALUE_NAMES(rrcEnumTs1OrTs2Text, unknownEnum,
                   {0, "ts1"}, {1, "ts2"})

MORVIK_VALUE_NAMES(rrcEnumTti2OrTti10Text, unknownEnum,
                   {0, "tti2"}, {1, "tti10"})

MORVIK_VALUE_NAMES(rrcEnumType1OrType2Text, unknownEnum,
                   {0, "type1"}, {1, "type2"})

MORVIK_VALUE_NAMES(rrcEnumUea0OrUea1Text, unknownEnum,
                   {0, "uea0"}, {1, "uea1"})

MORVIK_VALUE_NAMES(rrcEnumUia1OrUia2Text, unknownEnum,
                   {0, "uia1"}, {1, "uia2"})

MORVIK_VALUE_NAMES(rrcEnumUlOrUlAndDLText, unknownEnum,
                   {0, "ul"}, {1, "ul-AndDL"})

MORVIK_VALUE_NAMES(rrcEnumUseT314OrUseT315Text, unknownEnum,
                   {0, "useT314"}, {1, "useT315"})

MORVIK_VALUE_NAMES(rrcEnumCc32Text, unknownEnum,
                   {0, "cc32-1"}, {1, "cc32-2"}, {2, "cc32-3"}, {3, "cc32-4"}, {4, "cc32-5"},
                   {5, "cc32-6"}, {6, "cc32-7"}, {7, "cc32-8"}, {8, "cc32-9"}, {9, "cc32-10"},
                   {10, "cc32-11"}, {11, "cc32-12"}, {12, "cc32-13"}, {13, "cc32-14"},
                   {14, "cc32-15"}, {15, "cc32-16"}, {16, "cc32-17"}, {17, "cc32-18"},
                   {18, "cc32-19"}, {19, "cc32-20"}, {20, "cc32-21"}, {21, "cc32-22"},
                   {22, "cc32-23"}, {23, "cc32-24"}, {24, "cc32-25"}, {25, "cc32-26"},
                   {26, "cc32-27"}, {27, "cc32-28"}, {28, "cc32-29"}, {29, "cc32-30"},
                   {30, "cc32-31"}, {31, "cc32-32"})

MORVIK_VALUE_NAMES(rrcEnumCc32WithCc132Text, unknownEnum,
                   {0, "cc32-1"}, {1, "cc32-2"}, {2, "cc32-3"}, {3, "cc32-4"}, {4, "cc132-5"},
                   {5, "cc32-6"}, {6, "cc32-7"}, {7, "cc32-8"}, {8, "cc32-9"}, {9, "cc32-10"},
                   {10, "cc32-11"}, {11, "cc32-12"}, {12, "cc32-13"}, {13, "cc32-14"},
                   {14, "cc32-15"}, {15, "cc32-16"}, {16, "cc32-17"}, {17, "cc32-18"},
                   {18, "cc32-19"}, {19, "cc32-20"}, {20, "cc32-21"}, {21, "cc32-22"},
                   {22, "cc32-23"}, {23, "cc32-24"}, {24, "cc32-25"}, {25, "cc32-26"},
                   {26, "cc32-27"}, {27, "cc32-28"}, {28, "cc32-29"}, {29, "cc32-30"},
                   {30, "cc32-31"}, {31, "cc32-32"})

// One-bit flags: the text of 0; every other value gives the default, the set state.

MORVIK_VALUE_NAMES(controlledEarlyClassmarkSendingText,
                   "\"Controlled Early Classmark Sending\" option is implemented in the MS",
                   {0, "\"Controlled Early Classmark Sending\" option is not implemented in the MS"})

MORVIK_VALUE_NAMES(networkInitiatedMoCmConnectionRequestText,
                   "\"Network initiated MO CM connection request\" supported for at least one CM protocol.",
                   {0, "\"Network initiated MO CM connection request\" not supported."})

MORVIK_VALUE_NAMES(egsmOrRgsmSupportText, "(GSM900 only:) The MS supports E-GSM or R-GSM",
                   {0, "(GSM900 only:) The MS does not support E-GSM or R-GSM"})

MORVIK_VALUE_NAMES(modulationCapabilityText,
                   "8-PSK supported for uplink transmission and downlink reception",
                   {0, "8-PSK supported for downlink reception only"})

MORVIK_VALUE_NAMES(ackRequestText, "Ack requested",
                   {0, "Ack not requested"})

MORVIK_VALUE_NAMES(acknowledgementRequiredText, "Acknowledgement is required",
                   {0, "Acknowledgement is not required"})

MORVIK_VALUE_NAMES(commandResponseFlagText, "Response",
                   {0, "Command"})

MORVIK_VALUE_NAMES(finalSegmentFlagText,
                   "Current block contains the final segment of an RLC/MAC control message",
                   {0, "Current block does not contain the final segment of an RLC/MAC control message"})

MORVIK_VALUE_NAMES(finalBlockIndicatorText, "Current block is last RLC data block in TBF",
                   {0, "Current block is not last RLC data block in TBF"})

MORVIK_VALUE_NAMES(a51AvailabilityText, "Encryption algorithm A5/1 not available",
                   {0, "Encryption algorithm A5/1 available"})

MORVIK_VALUE_NAMES(encryptionFlagText, "Encryption used",
                   {0, "Encryption not used"})

MORVIK_VALUE_NAMES(oddEvenIndicatorText, "Odd number of digits",
                   {0, "Even number of digits"})

MORVIK_VALUE_NAMES(extensionFlagText, "No extension octet follows",
                   {0, "Extension octets follow immediately"})

MORVIK_VALUE_NAMES(ignoreMessageFlagText, "********** Ignore message **********",
                   {0, "Handle message"})

MORVIK_VALUE_NAMES(lcsValueAddedCapabilityText,
                   "LCS value added location request notification capability supported",
                   {0, "LCS value added location request notification capability not supported"})

MORVIK_VALUE_NAMES(llcFrameValidityText, "Invalid LLC frame",
                   {0, "LLC frame"})

MORVIK_VALUE_NAMES(mbmsSessionIdentityPresenceText, "MBMS Session Identity is present",
                   {0, "MBMS Session Identity is not present"})

MORVIK_VALUE_NAMES(mccMncPresenceText, "MCC/MNC is  present",
                   {0, "MCC/MNC is not present"})

MORVIK_VALUE_NAMES(mtSmsCapabilityText,
                   "Mobile station supports mobile terminated point to point SMS",
                   {0, "Mobile station does not support mobile terminated point to point SMS"})

MORVIK_VALUE_NAMES(msRlcWindowStalledText, "MS RLC transmit window is stalled",
                   {0, "MS RLC transmit window is not stalled"})

MORVIK_VALUE_NAMES(retryFlagText, "MS sent channel request message twice or more",
                   {0, "MS sent channel request message once"})

MORVIK_VALUE_NAMES(yesNoText, "Yes",
                   {0, "No"})

MORVIK_VALUE_NAMES(vbsCapabilityText, "VBS capability and notifications wanted",
                   {0, "No VBS capability or no notifications wanted"})

MORVIK_VALUE_NAMES(vgcsCapabilityText, "VGCS capability and notifications wanted",
                   {0, "No VGCS capability or no notifications wanted"})

MORVIK_VALUE_NAMES(supportFlagText, "supported",
                   {0, "not supported"})

MORVIK_VALUE_NAMES(psCapabilityPresenceText, "PS capability present",
                   {0, "PS capability not present"})

MORVIK_VALUE_NAMES(responseCommandFlagText, "Command",
                   {0, "Response"})

MORVIK_VALUE_NAMES(pollingFlagText, "Response is polled",
                   {0, "Response is not requested"})

MORVIK_VALUE_NAMES(rrbpValidityText, "RRBP field is valid",
                   {0, "RRBP field is not valid"})

MORVIK_VALUE_NAMES(spareFlagText, "Spare in this version of the protocol.",
                   {0, "Spare in this version of the protocol."})

MORVIK_VALUE_NAMES(splitPgCycleSupportText, "Split pg cycle on CCCH is supported by the MS.",
                   {0, "Split pg cycle on CCCH is not supported by the MS."})

MORVIK_VALUE_NAMES(tfiDirectionText, "TFI field identifies a downlink TBF",
                   {0, "TFI field identifies an uplink TBF"})

MORVIK_VALUE_NAMES(tfiDPresenceText, "TFI/D octet is present",
                   {0, "TFI/D octet is not present"})

MORVIK_VALUE_NAMES(fcsCoverageText, "The FCS covers header and information fields",
                   {0, "The FCS covers only header and part of information fields"})

MORVIK_VALUE_NAMES(solsaSupportText, "The ME supports SoLSA.",
                   {0, "The ME does not support SoLSA."})

MORVIK_VALUE_NAMES(ucs2PreferenceText,
                   "The ME has no preference between the use of the default alphabet and the use of UCS2",
                   {0, "The ME has a preference for the default alphabet"})

MORVIK_VALUE_NAMES(ucs2PreferenceDetailedText,
                   "The ME has no preference between the use of the default alphabet and the use of UCS2.",
                   {0, "The ME has a preference for the default alphabet (defined in GSM 03.38) over UCS2."})

MORVIK_VALUE_NAMES(tiFlagText, "The message is sent to the side that originates the TI",
                   {0, "The message is sent from the side that originates the TI"})

MORVIK_VALUE_NAMES(classmark3OptionsText,
                   "The MS supports options that are indicated in classmark 3 IE",
                   {0, "The MS does not support any options that are indicated in CM3"})

MORVIK_VALUE_NAMES(extendedMeasurementCapabilityText, "The MS supports Extended Measurements",
                   {0, "The MS does not support Extended Measurements"})

MORVIK_VALUE_NAMES(tlliPresenceText, "TLLI field is present",
                   {0, "TLLI field is not present"})

MORVIK_VALUE_NAMES(responseKindText, "Polled response",
                   {0, "Unsolicited response"})

MORVIK_VALUE_NAMES(callReferenceKindText, "VGCS (group call reference)",
                   {0, "VBS (broadcast call reference)"})

// Signalling values without a default.

MORVIK_VALUE_NAMES(commandResponseText, nullptr,
                   {0, "Command"}, {1, "Response"})

MORVIK_VALUE_NAMES(finalSegmentText, nullptr,
                   {0, "Current block does not contain the final segment of an RLC/MAC control message"},
                   {1, "Current block contains the final segment of an RLC/MAC control message"})

MORVIK_VALUE_NAMES(floIuModeSupportText, nullptr,
                   {0, "FLO in GERAN Iu mode not supported"}, {1, "FLO in GERAN Iu mode supported"})

MORVIK_VALUE_NAMES(geranFeaturePackage1Text, nullptr,
                   {0, "GERAN feature package 1 not supported"},
                   {1, "GERAN feature package 1 supported"})

MORVIK_VALUE_NAMES(geranFeaturePackage2Text, nullptr,
                   {0, "GERAN feature package 2 not supported"},
                   {1, "GERAN feature package 2 supported"})

MORVIK_VALUE_NAMES(geranIuModeSupportText, nullptr,
                   {0, "GERAN Iu mode not supported"}, {1, "GERAN Iu mode supported"})

MORVIK_VALUE_NAMES(imsiAttachDetachText, nullptr,
                   {0, "MSs shall not apply IMSI attach and detach procedure"},
                   {1, "MSs shall apply IMSI attach and detach procedure"})

MORVIK_VALUE_NAMES(signallingTrafficOptimisationText, nullptr,
                   {0, "Not optimised for signalling traffic"},
                   {1, "Optimised for signalling traffic"})

MORVIK_VALUE_NAMES(supportText, nullptr,
                   {0, "Not supported"}, {1, "Supported"})

MORVIK_VALUE_NAMES(repeatedSacchRequiredText, nullptr,
                   {0, "Repeated SACCH not required"}, {1, "Repeated SACCH required"})

MORVIK_VALUE_NAMES(responseCommandText, nullptr,
                   {0, "Response"}, {1, "Command"})

MORVIK_VALUE_NAMES(singleSlotDtmSupportText, nullptr,
                   {0, "Single Slot DTM not supported"}, {1, "Single Slot DTM supported"})

MORVIK_VALUE_NAMES(pdpContextStateText, nullptr,
                   {0, "SM state of the corresponding PDP context is PDP-INACTIVE."},
                   {1, "SM state of the corresponding PDP context is not PDP-INACTIVE."})

MORVIK_VALUE_NAMES(offsetRequiredText, nullptr,
                   {0, "The mobile station does not require the offset "},
                   {1, "The mobile station requires the offset"})

MORVIK_VALUE_NAMES(enhancedDtmCsSupportText, nullptr,
                   {0, "The mobile station does not support enhanced DTM CS establishment and enhanced DTM CS release procedures"},
                   {1, "The mobile station supports enhanced DTM CS establishment and enhanced DTM CS release procedures"})

MORVIK_VALUE_NAMES(repeatedAcchCapabilityText, nullptr,
                   {0, "The mobile station does not support Repeated SACCH"},
                   {1, "The mobile station supports Repeated SACCH and Repeated Downlink FACCH"})

MORVIK_VALUE_NAMES(llcResetXidText, nullptr,
                   {0, "The MS shall perform a Reset of LLC and SNDCP without old XID indicator as specified in\t3GPP TS 44.064 [78a] and 3GPP TS 44.065 [78]"},
                   {1, "The MS shall perform a Reset of LLC and SNDCP with old XID indicator as specified in 3GPP TS 44.064 [78a] and 3GPP TS 44.065 [78]"})

MORVIK_VALUE_NAMES(umts128McpsTddSupportText, nullptr,
                   {0, "UMTS 1.28 Mcps TDD not supported"}, {1, "UMTS 1.28 Mcps TDD supported"})

MORVIK_VALUE_NAMES(umtsTddSupportText, nullptr,
                   {0, "UMTS TDD not supported"}, {1, "UMTS TDD supported"})

MORVIK_VALUE_NAMES(speechIndicationText, nullptr,
                   {0, "Unknown"}, {1, "Speech"})

MORVIK_VALUE_NAMES(channelCodingCommandText, nullptr,
                   {0, "CS-1"}, {1, "CS-2"}, {2, "CS-3"}, {3, "CS-4"})

MORVIK_VALUE_NAMES(deliveryOrderText, nullptr,
                   {0, "Reserved"}, {1, "With delivery order ('yes')"},
                   {2, "Without delivery order ('no')"}, {3, "Reserved"})

MORVIK_VALUE_NAMES(trafficHandlingPriorityText, nullptr,
                   {0, "Reserved"}, {1, "Priority level 1"}, {2, "Priority level 2"},
                   {3, "Priority level 3"})

MORVIK_VALUE_NAMES(subscribedDeliveryOrderText, nullptr,
                   {0, "Subscribed delivery order"}, {1, "With delivery order ('yes')"},
                   {2, "Without delivery order ('no')"}, {3, "Reserved"})

MORVIK_VALUE_NAMES(subscribedTrafficHandlingPriorityText, nullptr,
                   {0, "Subscribed traffic handling priority"}, {1, "Priority level 1"},
                   {2, "Priority level 2"}, {3, "Priority level 3"})

// Signalling values with a default of their own.

MORVIK_VALUE_NAMES(numberUpToSixText, "Reserved",
                   {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"})

MORVIK_VALUE_NAMES(rlcMacPayloadTypeText, "Reserved",
                   {0, "RLC/MAC block contains an RLC data block"},
                   {1, "RLC/MAC block contains an RLC control block"})

MORVIK_VALUE_NAMES(halfDbStep16Text, "",
                   {0, "0.0 dB"}, {1, "0.5 dB"}, {2, "1.0 dB"}, {3, "1.5 dB"}, {4, "2.0 dB"},
                   {5, "2.5 dB"}, {6, "3.0 dB"}, {7, "3.5 dB"}, {8, "4.0 dB"}, {9, "4.5 dB"},
                   {10, "5.0 dB"}, {11, "5.5 dB"}, {12, "6.0 dB"}, {13, "6.5 dB"}, {14, "7.0 dB"},
                   {15, "7.5 dB"})

MORVIK_VALUE_NAMES(halfDbStep64Text, "",
                   {0, "0.0 dB"}, {1, "0.5 dB"}, {2, "1.0 dB"}, {3, "1.5 dB"}, {4, "2.0 dB"},
                   {5, "2.5 dB"}, {6, "3.0 dB"}, {7, "3.5 dB"}, {8, "4.0 dB"}, {9, "4.5 dB"},
                   {10, "5.0 dB"}, {11, "5.5 dB"}, {12, "6.0 dB"}, {13, "6.5 dB"}, {14, "7.0 dB"},
                   {15, "7.5 dB"}, {16, "8.0 dB"}, {17, "8.5 dB"}, {18, "9.0 dB"}, {19, "9.5 dB"},
                   {20, "10.0 dB"}, {21, "10.5 dB"}, {22, "11.0 dB"}, {23, "11.5 dB"},
                   {24, "12.0 dB"}, {25, "12.5 dB"}, {26, "13.0 dB"}, {27, "13.5 dB"},
                   {28, "14.0 dB"}, {29, "14.5 dB"}, {30, "15.0 dB"}, {31, "15.5 dB"},
                   {32, "16.0 dB"}, {33, "16.5 dB"}, {34, "17.0 dB"}, {35, "17.5 dB"},
                   {36, "18.0 dB"}, {37, "18.5 dB"}, {38, "19.0 dB"}, {39, "19.5 dB"},
                   {40, "20.0 dB"}, {41, "20.5 dB"}, {42, "21.0 dB"}, {43, "21.5 dB"},
                   {44, "22.0 dB"}, {45, "22.5 dB"}, {46, "23.0 dB"}, {47, "23.5 dB"},
                   {48, "24.0 dB"}, {49, "24.5 dB"}, {50, "25.0 dB"}, {51, "25.5 dB"},
                   {52, "26.0 dB"}, {53, "26.5 dB"}, {54, "27.0 dB"}, {55, "27.5 dB"},
                   {56, "28.0 dB"}, {57, "28.5 dB"}, {58, "29.0 dB"}, {59, "29.5 dB"},
                   {60, "30.0 dB"}, {61, "30.5 dB"}, {62, "31.0 dB"}, {63, "31.5 dB"})

MORVIK_VALUE_NAMES(fourBitBinaryText, "Undefined",
                   {0, "0000"}, {1, "0001"}, {2, "0010"}, {3, "0011"}, {4, "0100"}, {5, "0101"},
                   {6, "0110"}, {7, "0111"}, {8, "1000"}, {9, "1001"}, {10, "1010"}, {11, "1011"},
                   {12, "1100"}, {13, "1101"}, {14, "1110"}, {15, "1111"})

MORVIK_VALUE_NAMES(cipherKeyNumberText, "Cipher key number F",
                   {0, "Spare"}, {1, "Cipher key number 1"}, {2, "Cipher key number 2"},
                   {3, "Cipher key number 3"}, {4, "Cipher key number 4"},
                   {5, "Cipher key number 5"}, {6, "Cipher key number 6"},
                   {7, "Cipher key number 7"}, {8, "Cipher key number 8"},
                   {9, "Cipher key number 9"}, {10, "Cipher key number A"},
                   {11, "Cipher key number B"}, {12, "Cipher key number C"},
                   {13, "Cipher key number D"}, {14, "Cipher key number E"})

MORVIK_VALUE_NAMES(cipheringKeyNumberText, "Ciphering with cipher key number F",
                   {0, "No ciphering"}, {1, "Ciphering with cipher key number 1"},
                   {2, "Ciphering with cipher key number 2"},
                   {3, "Ciphering with cipher key number 3"},
                   {4, "Ciphering with cipher key number 4"},
                   {5, "Ciphering with cipher key number 5"},
                   {6, "Ciphering with cipher key number 6"},
                   {7, "Ciphering with cipher key number 7"},
                   {8, "Ciphering with cipher key number 8"},
                   {9, "Ciphering with cipher key number 9"},
                   {10, "Ciphering with cipher key number A"},
                   {11, "Ciphering with cipher key number B"},
                   {12, "Ciphering with cipher key number C"},
                   {13, "Ciphering with cipher key number D"},
                   {14, "Ciphering with cipher key number E"})

MORVIK_VALUE_NAMES(cipheringKeySequenceText, "No key is available",
                   {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"})

// Text functions that go with the tables above.

const char* spareText() { return "Spare"; }

// Gives the sentence for one bit position of a codec rate mask. It is a function, not a table like
// those above, because the answer depends on two inputs: the position asked about and the whole
// mask. bitIndex counts from the least significant bit, so 0 asks about 4.75 kbit/s and 7 about
// 12.2 kbit/s. The result is never null: a position with nothing to report gives an empty string,
// so callers test for empty text. Each returned pointer refers to a string literal, which lives as
// long as the program and must not be freed or written to.
const char* amrCodecSubsetText(unsigned bitIndex, unsigned mask) {
    // Pairs a mask bit with its sentence. The type is local because only the lookup below needs
    // it, and its member order matters: the rows are brace-initialised by position, bit first and
    // text second.
    struct Rate {
        // Holds the bit as a mask value, not as a position: 0x10 stands for position 4. Exactly
        // one bit must be set, because the lookup compares with == against a value that has a
        // single bit set. A row combining two bits, such as 0x03, would never match.
        unsigned bit;
        // Points to a string literal that is handed to the caller unchanged. The pointer stays
        // usable after the function returns because it refers to the literal itself, not to
        // storage owned by the row.
        const char* text;
    };
    // The rows run from the highest rate at 0x80 down to the lowest at 0x01, the reverse of the
    // bit positions: position 0 belongs to the last row and position 7 to the first. Rows must
    // therefore be found by their bit value; using bitIndex as an array subscript would pick the
    // wrong rate, for instance 12.2 instead of 4.75 for position 0. The bits are distinct, so the
    // order of the rows does not affect the result. Being static and const, the array is shared by
    // all calls and not rebuilt for each one.
    static const Rate rates[] = {
        {0x80, "12.2 kbit/s codec rate is part of the subset"},
        {0x40, "10.2 kbit/s codec rate is part of the subset"},
        {0x20, "7.95 kbit/s codec rate is part of the subset"},
        {0x10, "7.40 kbit/s codec rate is part of the subset"},
        {0x08, "6.70 kbit/s codec rate is part of the subset"},
        {0x04, "5.90 kbit/s codec rate is part of the subset"},
        {0x02, "5.15 kbit/s codec rate is part of the subset"},
        {0x01, "4.75 kbit/s codec rate is part of the subset"},
    };
    // An all-clear mask is answered before the position is looked at, so this sentence comes back
    // for every bitIndex, including positions that have no row. A caller that walks over several
    // positions with mask 0 gets the same sentence each time. The test has to come before the
    // loop: there, a zero mask would find its row, fail the bit test and give an empty string, and
    // the statement that no rate is included would be lost. The test covers the whole unsigned
    // value, so a mask of 0x100 is not treated as empty although none of the eight rates is set in
    // it.
    if (mask == 0) return "No codec rate is part of the subset";
    // Turns the position into a single-bit value that can be compared with the rows. The remainder
    // keeps the shift count within 0 to 31, since shifting a 32-bit value by 32 or more is
    // undefined in C++. Larger positions wrap round as a result: 33 becomes 1, giving 0x02, the
    // bit for 5.15 kbit/s. The literal is unsigned so that a shift by 31 yields the top bit
    // without involving a sign bit.
    const unsigned bit = 1u << (bitIndex % 32);
    // A linear search over the eight rows. At most one row can match, because the bits in the
    // table are distinct and the value searched for has a single bit set.
    for (const Rate& rate : rates) {
        // The row is chosen by the requested position alone, and only then is the mask consulted,
        // so the mask may have several bits set. With mask 0x95 (binary 1001 0101), position 4
        // gives bit 0x10; that row matches, 0x95 & 0x10 is non-zero, and the 7.40 kbit/s sentence
        // is returned. Position 3 gives 0x08; its row also matches, but 0x95 & 0x08 is 0, so the
        // result is an empty string. A clear bit ends the search as well, since no later row could
        // match. Over positions 0 to 7 this mask yields text for 4.75, 5.90, 7.40 and 12.2 kbit/s
        // and empty strings for the other four.
        if (rate.bit == bit) return (mask & bit) ? rate.text : "";
    }
    // Reached when the mask is non-zero and the wrapped position lies between 8 and 31, where no
    // rate is defined: position 8 gives 0x100, which matches no row. The result is the same empty
    // string as for a rate whose bit is clear, so a caller cannot tell the two cases apart from
    // the text. Bits above the lowest eight in the mask are thus never reported, whichever
    // position is asked for.
    return "";
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
