// Value names of RRC enumerations that no decoder shows, from three entries up
// (the shorter ones are in UnusedTables.cpp): the enumerators of each ENUMERATED
// type in order from 0. The comment above a table names the ASN.1 types that
// carry that enumeration.
#include "valuenames/ValueNameTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// TriggeringCondition1
MORVIK_VALUE_NAMES(rrcEnumActiveSetCellsOnlyToActiveSetAndMonitoredSetCellsText, unknownEnum,
                   {0, "activeSetCellsOnly"}, {1, "monitoredSetCellsOnly"},
                   {2, "activeSetAndMonitoredSetCells"})

// TxRxFrequencySeparation
MORVIK_VALUE_NAMES(rrcEnumDefaultTxRxSeparationText, unknownEnum,
                   {0, "default-TxRx-separation"}, {1, "spare2"}, {2, "spare1"})

// DL-CompressedModeMethod
MORVIK_VALUE_NAMES(rrcEnumDummyToHigherLayerSchedulingText, unknownEnum,
                   {0, "dummy"}, {1, "sf-2"}, {2, "higherLayerScheduling"})

// N-GAP
MORVIK_VALUE_NAMES(rrcEnumF2Text, unknownEnum,
                   {0, "f2"}, {1, "f4"}, {2, "f8"})

// MBMS-MICHNotificationIndLength
MORVIK_VALUE_NAMES(rrcEnumMn4Text, unknownEnum,
                   {0, "mn4"}, {1, "mn8"}, {2, "mn16"})

// MidambleConfigurationBurstType1, MidambleConfigurationBurstType1and3
MORVIK_VALUE_NAMES(rrcEnumMs4ToMs16Text, unknownEnum,
                   {0, "ms4"}, {1, "ms8"}, {2, "ms16"})

// MBMS-RequiredUEAction-UMod
MORVIK_VALUE_NAMES(rrcEnumNoneToRequestPTPRBText, unknownEnum,
                   {0, "none"}, {1, "acquirePTM-RBInfo"}, {2, "requestPTPRB"})

// SFN-SFN-OTD-Type
MORVIK_VALUE_NAMES(rrcEnumNoReportToType2Text, unknownEnum,
                   {0, "noReport"}, {1, "type1"}, {2, "type2"})

// PilotBits256
MORVIK_VALUE_NAMES(rrcEnumPb2Text, unknownEnum,
                   {0, "pb2"}, {1, "pb4"}, {2, "pb8"})

// PagingIndicatorLength
MORVIK_VALUE_NAMES(rrcEnumPi4Text, unknownEnum,
                   {0, "pi4"}, {1, "pi8"}, {2, "pi16"})

// UL-DPCCH-SlotFormat
MORVIK_VALUE_NAMES(rrcEnumSlf0Text, unknownEnum,
                   {0, "slf0"}, {1, "slf1"}, {2, "slf2"})

// MultiModeCapability
MORVIK_VALUE_NAMES(rrcEnumTddText, unknownEnum,
                   {0, "tdd"}, {1, "fdd"}, {2, "fdd-tdd"})

// IntraFreqRepQuantityRACH-TDD
MORVIK_VALUE_NAMES(rrcEnumTimeslotISCPToNoReportText, unknownEnum,
                   {0, "timeslotISCP"}, {1, "primaryCCPCH-RSCP"}, {2, "noReport"})

// UE-MeasurementQuantity
MORVIK_VALUE_NAMES(rrcEnumUeTransmittedPowerText, unknownEnum,
                   {0, "ue-TransmittedPower"}, {1, "utra-Carrier-RSSI"},
                   {2, "ue-RX-TX-TimeDifference"})

// CipheringAlgorithm-r7
MORVIK_VALUE_NAMES(rrcEnumUea0ToUea2Text, unknownEnum,
                   {0, "uea0"}, {1, "uea1"}, {2, "uea2"})

// RadioFrequencyBandTDD
MORVIK_VALUE_NAMES(rrcEnumAToDText, unknownEnum,
                   {0, "a"}, {1, "b"}, {2, "c"}, {3, "d"})

// MaxHcContextSpace-r5-ext
MORVIK_VALUE_NAMES(rrcEnumBy16384Text, unknownEnum,
                   {0, "by16384"}, {1, "by32768"}, {2, "by65536"}, {3, "by131072"})

// RRC-StateIndicator, StateOfRRC
MORVIK_VALUE_NAMES(rrcEnumCellDCHText, unknownEnum,
                   {0, "cell-DCH"}, {1, "cell-FACH"}, {2, "cell-PCH"}, {3, "ura-PCH"})

// URA-UpdateCause
MORVIK_VALUE_NAMES(rrcEnumChangeOfURAText, unknownEnum,
                   {0, "changeOfURA"}, {1, "periodicURAUpdate"}, {2, "dummy"}, {3, "spare1"})

// IntraFreqMeasQuantity-FDD
MORVIK_VALUE_NAMES(rrcEnumCpichEcN0ToDummyText, unknownEnum,
                   {0, "cpich-Ec-N0"}, {1, "cpich-RSCP"}, {2, "pathloss"}, {3, "dummy"})

// IntraFreqRepQuantityRACH-FDD
MORVIK_VALUE_NAMES(rrcEnumCpichEcN0ToNoReportText, unknownEnum,
                   {0, "cpich-EcN0"}, {1, "cpich-RSCP"}, {2, "pathloss"}, {3, "noReport"})

// PI-CountPerFrame
MORVIK_VALUE_NAMES(rrcEnumE18Text, unknownEnum,
                   {0, "e18"}, {1, "e36"}, {2, "e72"}, {3, "e144"})

// EventIDInterRAT
MORVIK_VALUE_NAMES(rrcEnumE3aText, unknownEnum,
                   {0, "e3a"}, {1, "e3b"}, {2, "e3c"}, {3, "e3d"})

// MaxSimultaneousTransChsDL
MORVIK_VALUE_NAMES(rrcEnumE4Text, unknownEnum,
                   {0, "e4"}, {1, "e8"}, {2, "e16"}, {3, "e32"})

// PagingRecordTypeID
MORVIK_VALUE_NAMES(rrcEnumImsiGSMMAPText, unknownEnum,
                   {0, "imsi-GSM-MAP"}, {1, "tmsi-GSM-MAP-P-TMSI"}, {2, "imsi-DS-41"},
                   {3, "tmsi-DS-41"})

// TotalRLC-AM-BufferSize-r5-ext
MORVIK_VALUE_NAMES(rrcEnumKb200Text, unknownEnum,
                   {0, "kb200"}, {1, "kb300"}, {2, "kb400"}, {3, "kb750"})

// DL-CapabilityWithSimultaneousHS-DSCHConfig
MORVIK_VALUE_NAMES(rrcEnumKbps32Text, unknownEnum,
                   {0, "kbps32"}, {1, "kbps64"}, {2, "kbps128"}, {3, "kbps384"})

// UDRE
MORVIK_VALUE_NAMES(rrcEnumLessThan1Text, unknownEnum,
                   {0, "lessThan1"}, {1, "between1-and-4"}, {2, "between4-and-8"}, {3, "over8"})

// MappingFunctionType
MORVIK_VALUE_NAMES(rrcEnumLinearText, unknownEnum,
                   {0, "linear"}, {1, "functionType2"}, {2, "functionType3"}, {3, "functionType4"})

// CodeWordSet
MORVIK_VALUE_NAMES(rrcEnumLongCWSText, unknownEnum,
                   {0, "longCWS"}, {1, "mediumCWS"}, {2, "shortCWS"}, {3, "ssdtOff"})

// CellUpdateCause-ext
MORVIK_VALUE_NAMES(rrcEnumMbmsReceptionText, unknownEnum,
                   {0, "mbms-Reception"}, {1, "mbms-PTP-RB-Request"}, {2, "dummy"},
                   {3, "cellUpdateCause-ext2"})

// MBMS-SCCPCHPwrOffsetDiff
MORVIK_VALUE_NAMES(rrcEnumMcpoMinus6Text, unknownEnum,
                   {0, "mcpo-minus6"}, {1, "mcpo-minus3"}, {2, "mcpo-plus3"}, {3, "mcpo-plus6"})

// MBMS-SoftComb-TimingOffset
MORVIK_VALUE_NAMES(rrcEnumMs0Text, unknownEnum,
                   {0, "ms0"}, {1, "ms10"}, {2, "ms20"}, {3, "ms40"})

// T-308
MORVIK_VALUE_NAMES(rrcEnumMs40ToMs320Text, unknownEnum,
                   {0, "ms40"}, {1, "ms80"}, {2, "ms160"}, {3, "ms320"})

// GANSS-Mode
MORVIK_VALUE_NAMES(rrcEnumNetworkBasedToNoneText, unknownEnum,
                   {0, "networkBased"}, {1, "uEBased"}, {2, "both"}, {3, "none"})

// NetworkAssistedGPS-Supported
MORVIK_VALUE_NAMES(rrcEnumNetworkBasedToNoNetworkAssistedGPSText, unknownEnum,
                   {0, "networkBased"}, {1, "ue-Based"}, {2, "bothNetworkAndUE-Based"},
                   {3, "noNetworkAssistedGPS"})

// MBMS-NI-CountPerFrame
MORVIK_VALUE_NAMES(rrcEnumNi18Text, unknownEnum,
                   {0, "ni18"}, {1, "ni36"}, {2, "ni72"}, {3, "ni144"})

// GANSSMeasurementParameters.multipathIndicator, MultipathIndicator
MORVIK_VALUE_NAMES(rrcEnumNmText, unknownEnum,
                   {0, "nm"}, {1, "low"}, {2, "medium"}, {3, "high"})

// TX-DiversityMode
MORVIK_VALUE_NAMES(rrcEnumNoDiversityText, unknownEnum,
                   {0, "noDiversity"}, {1, "sttd"}, {2, "closedLoopMode1"}, {3, "dummy"})

// RF-CapabBandFDDComp
MORVIK_VALUE_NAMES(rrcEnumNotSupportedText, unknownEnum,
                   {0, "notSupported"}, {1, "default-TxRx-separation"}, {2, "spare2"},
                   {3, "spare1"})

// PositioningMethod
MORVIK_VALUE_NAMES(rrcEnumOtdoaText, unknownEnum,
                   {0, "otdoa"}, {1, "gps"}, {2, "otdoaOrGPS"}, {3, "cellID"})

// EnvironmentCharacterisation
MORVIK_VALUE_NAMES(rrcEnumPossibleHeavyMultipathNLOSText, unknownEnum,
                   {0, "possibleHeavyMultipathNLOS"}, {1, "lightMultipathLOS"}, {2, "notDefined"},
                   {3, "spare"})

// IntraFreqMeasQuantity-TDD
MORVIK_VALUE_NAMES(rrcEnumPrimaryCCPCHRSCPToDummyText, unknownEnum,
                   {0, "primaryCCPCH-RSCP"}, {1, "pathloss"}, {2, "timeslotISCP"}, {3, "dummy"})

// Treset-ResetTimer
MORVIK_VALUE_NAMES(rrcEnumRt1Text, unknownEnum,
                   {0, "rt1"}, {1, "rt2"}, {2, "rt3"}, {3, "rt4"})

// N-312ext, N-315ext
MORVIK_VALUE_NAMES(rrcEnumS2ToS20Text, unknownEnum,
                   {0, "s2"}, {1, "s4"}, {2, "s10"}, {3, "s20"})

// Poll-SDU
MORVIK_VALUE_NAMES(rrcEnumSdu1Text, unknownEnum,
                   {0, "sdu1"}, {1, "sdu4"}, {2, "sdu16"}, {3, "sdu64"})

// SF-PRACH
MORVIK_VALUE_NAMES(rrcEnumSfpr32Text, unknownEnum,
                   {0, "sfpr32"}, {1, "sfpr64"}, {2, "sfpr128"}, {3, "sfpr256"})

// Uplink-DPCCH-Slot-Format-Information
MORVIK_VALUE_NAMES(rrcEnumSlotFormat1Text, unknownEnum,
                   {0, "slot-format-1"}, {1, "dummy"}, {2, "slot-format-4"}, {3, "spare1"})

// UE-DPCCH-Burst
MORVIK_VALUE_NAMES(rrcEnumSubFrames1ToSpare1Text, unknownEnum,
                   {0, "sub-frames-1"}, {1, "sub-frames-2"}, {2, "sub-frames-5"}, {3, "spare1"})

// UE-DTX-Cycle1-10ms
MORVIK_VALUE_NAMES(rrcEnumSubFrames1ToSubFrames20Text, unknownEnum,
                   {0, "sub-frames-1"}, {1, "sub-frames-5"}, {2, "sub-frames-10"},
                   {3, "sub-frames-20"})

// MAC-DTX-Cycle-10ms
MORVIK_VALUE_NAMES(rrcEnumSubFrames5Of4Text, unknownEnum,
                   {0, "sub-frames-5"}, {1, "sub-frames-10"}, {2, "sub-frames-20"}, {3, "spare1"})

// TFCI-Coding
MORVIK_VALUE_NAMES(rrcEnumTfciBits4Text, unknownEnum,
                   {0, "tfci-bits-4"}, {1, "tfci-bits-8"}, {2, "tfci-bits-16"}, {3, "tfci-bits-32"})

// TimeSlotLCR-ext
MORVIK_VALUE_NAMES(rrcEnumTs7Text, unknownEnum,
                   {0, "ts7"}, {1, "spare3"}, {2, "spare2"}, {3, "spare1"})

// TransmissionTimeInterval
MORVIK_VALUE_NAMES(rrcEnumTti10Text, unknownEnum,
                   {0, "tti10"}, {1, "tti20"}, {2, "tti40"}, {3, "tti80"})

// UE-Positioning-MethodType
MORVIK_VALUE_NAMES(rrcEnumUeAssistedText, unknownEnum,
                   {0, "ue-Assisted"}, {1, "ue-Based"}, {2, "ue-BasedPreferred"},
                   {3, "ue-AssistedPreferred"})

// RAT
MORVIK_VALUE_NAMES(rrcEnumUtraFDDText, unknownEnum,
                   {0, "utra-FDD"}, {1, "utra-TDD"}, {2, "gsm"}, {3, "cdma2000"})

// TriggeringCondition2
MORVIK_VALUE_NAMES(rrcEnumActiveSetCellsOnlyToDetectedSetAndMonitoredSetCellsText, unknownEnum,
                   {0, "activeSetCellsOnly"}, {1, "monitoredSetCellsOnly"},
                   {2, "activeSetAndMonitoredSetCells"}, {3, "detectedSetCellsOnly"},
                   {4, "detectedSetAndMonitoredSetCells"})

// CRC-Size
MORVIK_VALUE_NAMES(rrcEnumCrc0Text, unknownEnum,
                   {0, "crc0"}, {1, "crc8"}, {2, "crc12"}, {3, "crc16"}, {4, "crc24"})

// MaxHcContextSpace
MORVIK_VALUE_NAMES(rrcEnumDummyToBy8192Text, unknownEnum,
                   {0, "dummy"}, {1, "by1024"}, {2, "by2048"}, {3, "by4096"}, {4, "by8192"})

// MaxSimultaneousTransChsUL
MORVIK_VALUE_NAMES(rrcEnumDummyToE32Text, unknownEnum,
                   {0, "dummy"}, {1, "e4"}, {2, "e8"}, {3, "e16"}, {4, "e32"})

// IP-Spacing-TDD
MORVIK_VALUE_NAMES(rrcEnumE30Text, unknownEnum,
                   {0, "e30"}, {1, "e40"}, {2, "e50"}, {3, "e70"}, {4, "e100"})

// IS-2000SpecificMeasInfo
MORVIK_VALUE_NAMES(rrcEnumFrequencyText, unknownEnum,
                   {0, "frequency"}, {1, "timeslot"}, {2, "colourcode"}, {3, "outputpower"},
                   {4, "pn-Offset"})

// SatelliteStatus
MORVIK_VALUE_NAMES(rrcEnumNsNNUText, unknownEnum,
                   {0, "ns-NN-U"}, {1, "es-SN"}, {2, "es-NN-U"}, {3, "rev2"}, {4, "rev"})

// MinimumSF-UL
MORVIK_VALUE_NAMES(rrcEnumSf1ToDummyText, unknownEnum,
                   {0, "sf1"}, {1, "sf2"}, {2, "sf4"}, {3, "sf8"}, {4, "dummy"})

// MaxNumberOfReportingCellsType1
MORVIK_VALUE_NAMES(rrcEnumE1ToE6Text, unknownEnum,
                   {0, "e1"}, {1, "e2"}, {2, "e3"}, {3, "e4"}, {4, "e5"}, {5, "e6"})

// MBMS-RequiredUEAction-Mod
MORVIK_VALUE_NAMES(rrcEnumNoneToReleasePTMRBText, unknownEnum,
                   {0, "none"}, {1, "acquireCountingInfo"},
                   {2, "acquireCountingInfoPTM-RBsUnmodified"}, {3, "acquirePTM-RBInfo"},
                   {4, "requestPTPRB"}, {5, "releasePTM-RB"})

// CBS-DRX-Level1Information-extension-r6
MORVIK_VALUE_NAMES(rrcEnumP8Text, unknownEnum,
                   {0, "p8"}, {1, "p16"}, {2, "p32"}, {3, "p64"}, {4, "p128"}, {5, "p256"})

// DL-Reception-Window-Size-r6
MORVIK_VALUE_NAMES(rrcEnumSize32Text, unknownEnum,
                   {0, "size32"}, {1, "size48"}, {2, "size64"}, {3, "size80"}, {4, "size96"},
                   {5, "size112"})

// TGMP
MORVIK_VALUE_NAMES(rrcEnumTddMeasurementText, unknownEnum,
                   {0, "tdd-Measurement"}, {1, "fdd-Measurement"},
                   {2, "gsm-CarrierRSSIMeasurement"}, {3, "gsm-initialBSICIdentification"},
                   {4, "gsmBSICReconfirmation"}, {5, "multi-carrier"})

// MaxNumberOfTF
MORVIK_VALUE_NAMES(rrcEnumTf32Text, unknownEnum,
                   {0, "tf32"}, {1, "tf64"}, {2, "tf128"}, {3, "tf256"}, {4, "tf512"},
                   {5, "tf1024"})

// MaxNumberOfReportingCellsType3
MORVIK_VALUE_NAMES(rrcEnumViactCellsPlus1Text, unknownEnum,
                   {0, "viactCellsPlus1"}, {1, "viactCellsPlus2"}, {2, "viactCellsPlus3"},
                   {3, "viactCellsPlus4"}, {4, "viactCellsPlus5"}, {5, "viactCellsPlus6"})

// MaximumAM-EntityNumberRLC-Cap
MORVIK_VALUE_NAMES(rrcEnumDummyToAm30Text, unknownEnum,
                   {0, "dummy"}, {1, "am4"}, {2, "am5"}, {3, "am6"}, {4, "am8"}, {5, "am16"},
                   {6, "am30"})

// T-319
MORVIK_VALUE_NAMES(rrcEnumMs80Text, unknownEnum,
                   {0, "ms80"}, {1, "ms160"}, {2, "ms320"}, {3, "ms640"}, {4, "ms1280"},
                   {5, "ms2560"}, {6, "ms5120"})

// MAC-hs-WindowSize
MORVIK_VALUE_NAMES(rrcEnumMws4Text, unknownEnum,
                   {0, "mws4"}, {1, "mws6"}, {2, "mws8"}, {3, "mws12"}, {4, "mws16"}, {5, "mws24"},
                   {6, "mws32"})

// PendingTimeAfterTrigger
MORVIK_VALUE_NAMES(rrcEnumPtat025Text, unknownEnum,
                   {0, "ptat0-25"}, {1, "ptat0-5"}, {2, "ptat1"}, {3, "ptat2"}, {4, "ptat4"},
                   {5, "ptat8"}, {6, "ptat16"})

// MinimumSpreadingFactor, SpreadingFactor
MORVIK_VALUE_NAMES(rrcEnumSf4Text, unknownEnum,
                   {0, "sf4"}, {1, "sf8"}, {2, "sf16"}, {3, "sf32"}, {4, "sf64"}, {5, "sf128"},
                   {6, "sf256"})

// SF-PDSCH
MORVIK_VALUE_NAMES(rrcEnumSfp4Text, unknownEnum,
                   {0, "sfp4"}, {1, "sfp8"}, {2, "sfp16"}, {3, "sfp32"}, {4, "sfp64"},
                   {5, "sfp128"}, {6, "sfp256"})

// TX-InterruptionAfterTrigger
MORVIK_VALUE_NAMES(rrcEnumTxiat025Text, unknownEnum,
                   {0, "txiat0-25"}, {1, "txiat0-5"}, {2, "txiat1"}, {3, "txiat2"}, {4, "txiat4"},
                   {5, "txiat8"}, {6, "txiat16"})

// WindowSizeOSD-r6
MORVIK_VALUE_NAMES(rrcEnumWs8Text, unknownEnum,
                   {0, "ws8"}, {1, "ws16"}, {2, "ws32"}, {3, "ws40"}, {4, "ws48"}, {5, "ws56"},
                   {6, "ws64"})

// RadioFrequencyBandTDDList
MORVIK_VALUE_NAMES(rrcEnumAToSpareText, unknownEnum,
                   {0, "a"}, {1, "b"}, {2, "c"}, {3, "ab"}, {4, "ac"}, {5, "bc"}, {6, "abc"},
                   {7, "spare"})

// ProtocolErrorCause
MORVIK_VALUE_NAMES(rrcEnumAsn1ViolationOrEncodingErrorText, unknownEnum,
                   {0, "asn1-ViolationOrEncodingError"}, {1, "messageTypeNonexistent"},
                   {2, "messageNotCompatibleWithReceiverState"}, {3, "ie-ValueNotComprehended"},
                   {4, "informationElementMissing"}, {5, "messageExtensionNotComprehended"},
                   {6, "spare2"}, {7, "spare1"})

// OTDOA-SearchWindowSize
MORVIK_VALUE_NAMES(rrcEnumC20Text, unknownEnum,
                   {0, "c20"}, {1, "c40"}, {2, "c80"}, {3, "c160"}, {4, "c320"}, {5, "c640"},
                   {6, "c1280"}, {7, "moreThan1280"})

// SF16Codes
MORVIK_VALUE_NAMES(rrcEnumCc161ToCc168Text, unknownEnum,
                   {0, "cc16-1"}, {1, "cc16-2"}, {2, "cc16-3"}, {3, "cc16-4"}, {4, "cc16-5"},
                   {5, "cc16-6"}, {6, "cc16-7"}, {7, "cc16-8"})

// SF8Codes, TDD-PRACH-CCode8
MORVIK_VALUE_NAMES(rrcEnumCc81Text, unknownEnum,
                   {0, "cc8-1"}, {1, "cc8-2"}, {2, "cc8-3"}, {3, "cc8-4"}, {4, "cc8-5"},
                   {5, "cc8-6"}, {6, "cc8-7"}, {7, "cc8-8"})

// CellUpdateCause
MORVIK_VALUE_NAMES(rrcEnumCellReselectionText, unknownEnum,
                   {0, "cellReselection"}, {1, "periodicalCellUpdate"},
                   {2, "uplinkDataTransmission"}, {3, "utran-pagingResponse"},
                   {4, "re-enteredServiceArea"}, {5, "radiolinkFailure"},
                   {6, "rlc-unrecoverableError"}, {7, "cellUpdateCause-ext"})

// UE-PowerClassExt
MORVIK_VALUE_NAMES(rrcEnumClass1Text, unknownEnum,
                   {0, "class1"}, {1, "class2"}, {2, "class3"}, {3, "class4"}, {4, "spare4"},
                   {5, "spare3"}, {6, "spare2"}, {7, "spare1"})

// TotalRLC-AM-BufferSize
MORVIK_VALUE_NAMES(rrcEnumDummyToSpareText, unknownEnum,
                   {0, "dummy"}, {1, "kb10"}, {2, "kb50"}, {3, "kb100"}, {4, "kb150"}, {5, "kb500"},
                   {6, "kb1000"}, {7, "spare"})

// EventIDInterFreq
MORVIK_VALUE_NAMES(rrcEnumE2aText, unknownEnum,
                   {0, "e2a"}, {1, "e2b"}, {2, "e2c"}, {3, "e2d"}, {4, "e2e"}, {5, "e2f"},
                   {6, "e2g"}, {7, "spare1"})

// IP-Spacing
MORVIK_VALUE_NAMES(rrcEnumE5ToE50Text, unknownEnum,
                   {0, "e5"}, {1, "e7"}, {2, "e10"}, {3, "e15"}, {4, "e20"}, {5, "e30"}, {6, "e40"},
                   {7, "e50"})

// UE-Positioning-MeasurementInterval
MORVIK_VALUE_NAMES(rrcEnumE5ToE7200Text, unknownEnum,
                   {0, "e5"}, {1, "e15"}, {2, "e60"}, {3, "e300"}, {4, "e900"}, {5, "e1800"},
                   {6, "e3600"}, {7, "e7200"})

// RadioFrequencyBandFDD
MORVIK_VALUE_NAMES(rrcEnumFdd2100Text, unknownEnum,
                   {0, "fdd2100"}, {1, "fdd1900"}, {2, "fdd1800"}, {3, "bandVI"}, {4, "bandIV"},
                   {5, "bandV"}, {6, "bandVII"}, {7, "extension-indicator"})

// DopplerUncertainty
MORVIK_VALUE_NAMES(rrcEnumHz125Text, unknownEnum,
                   {0, "hz12-5"}, {1, "hz25"}, {2, "hz50"}, {3, "hz100"}, {4, "hz200"},
                   {5, "spare3"}, {6, "spare2"}, {7, "spare1"})

// T-317
MORVIK_VALUE_NAMES(rrcEnumInfinity0Text, unknownEnum,
                   {0, "infinity0"}, {1, "infinity1"}, {2, "infinity2"}, {3, "infinity3"},
                   {4, "infinity4"}, {5, "infinity5"}, {6, "infinity6"}, {7, "infinity7"})

// MaxMRW
MORVIK_VALUE_NAMES(rrcEnumMm1Text, unknownEnum,
                   {0, "mm1"}, {1, "mm4"}, {2, "mm6"}, {3, "mm8"}, {4, "mm12"}, {5, "mm16"},
                   {6, "mm24"}, {7, "mm32"})

// ThresholdSFN-GPS-TOW
MORVIK_VALUE_NAMES(rrcEnumMs1Text, unknownEnum,
                   {0, "ms1"}, {1, "ms2"}, {2, "ms3"}, {3, "ms5"}, {4, "ms10"}, {5, "ms20"},
                   {6, "ms50"}, {7, "ms100"})

// T-304
MORVIK_VALUE_NAMES(rrcEnumMs100Of8Text, unknownEnum,
                   {0, "ms100"}, {1, "ms200"}, {2, "ms400"}, {3, "ms1000"}, {4, "ms2000"},
                   {5, "spare3"}, {6, "spare2"}, {7, "spare1"})

// HappyBit-DelayCondition
MORVIK_VALUE_NAMES(rrcEnumMs2Text, unknownEnum,
                   {0, "ms2"}, {1, "ms10"}, {2, "ms20"}, {3, "ms50"}, {4, "ms100"}, {5, "ms200"},
                   {6, "ms500"}, {7, "ms1000"})

// T-311
MORVIK_VALUE_NAMES(rrcEnumMs250ToMs2000Text, unknownEnum,
                   {0, "ms250"}, {1, "ms500"}, {2, "ms750"}, {3, "ms1000"}, {4, "ms1250"},
                   {5, "ms1500"}, {6, "ms1750"}, {7, "ms2000"})

// E-RUCCH-Info.t-RUCCH, T-310
MORVIK_VALUE_NAMES(rrcEnumMs40Of8Text, unknownEnum,
                   {0, "ms40"}, {1, "ms80"}, {2, "ms120"}, {3, "ms160"}, {4, "ms200"}, {5, "ms240"},
                   {6, "ms280"}, {7, "ms320"})

// ReportingInterval
MORVIK_VALUE_NAMES(rrcEnumNoPeriodicalreportingText, unknownEnum,
                   {0, "noPeriodicalreporting"}, {1, "ri0-25"}, {2, "ri0-5"}, {3, "ri1"},
                   {4, "ri2"}, {5, "ri4"}, {6, "ri8"}, {7, "ri16"})

// MaxReportedCellsOnRACH
MORVIK_VALUE_NAMES(rrcEnumNoReportToCurrentAnd6BestNeighbourText, unknownEnum,
                   {0, "noReport"}, {1, "currentCell"}, {2, "currentAnd-1-BestNeighbour"},
                   {3, "currentAnd-2-BestNeighbour"}, {4, "currentAnd-3-BestNeighbour"},
                   {5, "currentAnd-4-BestNeighbour"}, {6, "currentAnd-5-BestNeighbour"},
                   {7, "currentAnd-6-BestNeighbour"})

// ReleaseCause
MORVIK_VALUE_NAMES(rrcEnumNormalEventText, unknownEnum,
                   {0, "normalEvent"}, {1, "unspecified"}, {2, "pre-emptiveRelease"},
                   {3, "congestion"}, {4, "re-establishmentReject"},
                   {5, "directedsignallingconnectionre-establishment"}, {6, "userInactivity"},
                   {7, "spare"})

// ReplacementActivationThreshold, ReportDeactivationThreshold
MORVIK_VALUE_NAMES(rrcEnumNotApplicableText, unknownEnum,
                   {0, "notApplicable"}, {1, "t1"}, {2, "t2"}, {3, "t3"}, {4, "t4"}, {5, "t5"},
                   {6, "t6"}, {7, "t7"})

// UE-Positioning-ErrorCause
MORVIK_VALUE_NAMES(rrcEnumNotEnoughOTDOACellsToReferenceCellNotServingCellText, unknownEnum,
                   {0, "notEnoughOTDOA-Cells"}, {1, "notEnoughGPS-Satellites"},
                   {2, "assistanceDataMissing"}, {3, "notAccomplishedGPS-TimingOfCellFrames"},
                   {4, "undefinedError"}, {5, "requestDeniedByUser"}, {6, "notProcessedAndTimeout"},
                   {7, "referenceCellNotServingCell"})

// T-CRMaxHyst
MORVIK_VALUE_NAMES(rrcEnumNotUsedText, unknownEnum,
                   {0, "notUsed"}, {1, "t10"}, {2, "t20"}, {3, "t30"}, {4, "t40"}, {5, "t50"},
                   {6, "t60"}, {7, "t70"})

// T-305
MORVIK_VALUE_NAMES(rrcEnumNoUpdateText, unknownEnum,
                   {0, "noUpdate"}, {1, "m5"}, {2, "m10"}, {3, "m30"}, {4, "m60"}, {5, "m120"},
                   {6, "m360"}, {7, "m720"})

// Poll-PDU
MORVIK_VALUE_NAMES(rrcEnumPdu1Text, unknownEnum,
                   {0, "pdu1"}, {1, "pdu2"}, {2, "pdu4"}, {3, "pdu8"}, {4, "pdu16"}, {5, "pdu32"},
                   {6, "pdu64"}, {7, "pdu128"})

// PersistenceScalingFactor
MORVIK_VALUE_NAMES(rrcEnumPsf09Text, unknownEnum,
                   {0, "psf0-9"}, {1, "psf0-8"}, {2, "psf0-7"}, {3, "psf0-6"}, {4, "psf0-5"},
                   {5, "psf0-4"}, {6, "psf0-3"}, {7, "psf0-2"})

// PollWindow
MORVIK_VALUE_NAMES(rrcEnumPw50Text, unknownEnum,
                   {0, "pw50"}, {1, "pw60"}, {2, "pw70"}, {3, "pw80"}, {4, "pw85"}, {5, "pw90"},
                   {6, "pw95"}, {7, "pw99"})

// MBMS-Qoffset
MORVIK_VALUE_NAMES(rrcEnumQ4Text, unknownEnum,
                   {0, "q4"}, {1, "q8"}, {2, "q12"}, {3, "q16"}, {4, "q20"}, {5, "q30"}, {6, "q40"},
                   {7, "qInfinity"})

// ReportingAmount
MORVIK_VALUE_NAMES(rrcEnumRa1Text, unknownEnum,
                   {0, "ra1"}, {1, "ra2"}, {2, "ra4"}, {3, "ra8"}, {4, "ra16"}, {5, "ra32"},
                   {6, "ra64"}, {7, "ra-Infinity"})

// MaxRST
MORVIK_VALUE_NAMES(rrcEnumRst1Text, unknownEnum,
                   {0, "rst1"}, {1, "rst4"}, {2, "rst6"}, {3, "rst8"}, {4, "rst12"}, {5, "rst16"},
                   {6, "rst24"}, {7, "rst32"})

// T-315
MORVIK_VALUE_NAMES(rrcEnumS0ToS1800Text, unknownEnum,
                   {0, "s0"}, {1, "s10"}, {2, "s30"}, {3, "s60"}, {4, "s180"}, {5, "s600"},
                   {6, "s1200"}, {7, "s1800"})

// T-314
MORVIK_VALUE_NAMES(rrcEnumS0ToS20Text, unknownEnum,
                   {0, "s0"}, {1, "s2"}, {2, "s4"}, {3, "s6"}, {4, "s8"}, {5, "s12"}, {6, "s16"},
                   {7, "s20"})

// T-316
MORVIK_VALUE_NAMES(rrcEnumS0ToSpareText, unknownEnum,
                   {0, "s0"}, {1, "s10"}, {2, "s20"}, {3, "s30"}, {4, "s40"}, {5, "s50"},
                   {6, "s-inf"}, {7, "spare"})

// N-312, N-315
MORVIK_VALUE_NAMES(rrcEnumS1ToS1000Of8Text, unknownEnum,
                   {0, "s1"}, {1, "s50"}, {2, "s100"}, {3, "s200"}, {4, "s400"}, {5, "s600"},
                   {6, "s800"}, {7, "s1000"})

// UE-Positioning-ResponseTime
MORVIK_VALUE_NAMES(rrcEnumS1ToS128Text, unknownEnum,
                   {0, "s1"}, {1, "s2"}, {2, "s4"}, {3, "s8"}, {4, "s16"}, {5, "s32"}, {6, "s64"},
                   {7, "s128"})

// N-313
MORVIK_VALUE_NAMES(rrcEnumS1ToS200Text, unknownEnum,
                   {0, "s1"}, {1, "s2"}, {2, "s4"}, {3, "s10"}, {4, "s20"}, {5, "s50"}, {6, "s100"},
                   {7, "s200"})

// T-Barred
MORVIK_VALUE_NAMES(rrcEnumS10Text, unknownEnum,
                   {0, "s10"}, {1, "s20"}, {2, "s40"}, {3, "s80"}, {4, "s160"}, {5, "s320"},
                   {6, "s640"}, {7, "s1280"})

// T-307
MORVIK_VALUE_NAMES(rrcEnumS5Text, unknownEnum,
                   {0, "s5"}, {1, "s10"}, {2, "s15"}, {3, "s20"}, {4, "s30"}, {5, "s40"},
                   {6, "s50"}, {7, "spare"})

// SSDT-CellIdentity
MORVIK_VALUE_NAMES(rrcEnumSsdtIdAText, unknownEnum,
                   {0, "ssdt-id-a"}, {1, "ssdt-id-b"}, {2, "ssdt-id-c"}, {3, "ssdt-id-d"},
                   {4, "ssdt-id-e"}, {5, "ssdt-id-f"}, {6, "ssdt-id-g"}, {7, "ssdt-id-h"})

// MAC-DTX-Cycle-2ms, UE-DTX-Cycle1-2ms
MORVIK_VALUE_NAMES(rrcEnumSubFrames1Of8Text, unknownEnum,
                   {0, "sub-frames-1"}, {1, "sub-frames-4"}, {2, "sub-frames-5"},
                   {3, "sub-frames-8"}, {4, "sub-frames-10"}, {5, "sub-frames-16"},
                   {6, "sub-frames-20"}, {7, "spare1"})

// UE-DRX-Cycle
MORVIK_VALUE_NAMES(rrcEnumSubFrames4ToSpare1Text, unknownEnum,
                   {0, "sub-frames-4"}, {1, "sub-frames-5"}, {2, "sub-frames-8"},
                   {3, "sub-frames-10"}, {4, "sub-frames-16"}, {5, "sub-frames-20"}, {6, "spare2"},
                   {7, "spare1"})

// UE-DTX-Cycle2-10ms
MORVIK_VALUE_NAMES(rrcEnumSubFrames5Of8Text, unknownEnum,
                   {0, "sub-frames-5"}, {1, "sub-frames-10"}, {2, "sub-frames-20"},
                   {3, "sub-frames-40"}, {4, "sub-frames-80"}, {5, "sub-frames-160"}, {6, "spare2"},
                   {7, "spare1"})

// PagingCause
MORVIK_VALUE_NAMES(rrcEnumTerminatingConversationalCallText, unknownEnum,
                   {0, "terminatingConversationalCall"}, {1, "terminatingStreamingCall"},
                   {2, "terminatingInteractiveCall"}, {3, "terminatingBackgroundCall"},
                   {4, "terminatingHighPrioritySignalling"},
                   {5, "terminatingLowPrioritySignalling"}, {6, "terminatingCauseUnknown"},
                   {7, "spare"})

// TemporaryOffset2
MORVIK_VALUE_NAMES(rrcEnumTo2Text, unknownEnum,
                   {0, "to2"}, {1, "to3"}, {2, "to4"}, {3, "to6"}, {4, "to8"}, {5, "to10"},
                   {6, "to12"}, {7, "infinite"})

// TemporaryOffset1
MORVIK_VALUE_NAMES(rrcEnumTo3Text, unknownEnum,
                   {0, "to3"}, {1, "to6"}, {2, "to9"}, {3, "to12"}, {4, "to15"}, {5, "to18"},
                   {6, "to21"}, {7, "infinite"})

// TimerPollPeriodic
MORVIK_VALUE_NAMES(rrcEnumTper100Text, unknownEnum,
                   {0, "tper100"}, {1, "tper200"}, {2, "tper300"}, {3, "tper400"}, {4, "tper500"},
                   {5, "tper750"}, {6, "tper1000"}, {7, "tper2000"})

// TimerStatusPeriodic
MORVIK_VALUE_NAMES(rrcEnumTsp100Text, unknownEnum,
                   {0, "tsp100"}, {1, "tsp200"}, {2, "tsp300"}, {3, "tsp400"}, {4, "tsp500"},
                   {5, "tsp750"}, {6, "tsp1000"}, {7, "tsp2000"})

// DiffCorrectionStatus
MORVIK_VALUE_NAMES(rrcEnumUdre10Text, unknownEnum,
                   {0, "udre-1-0"}, {1, "udre-0-75"}, {2, "udre-0-5"}, {3, "udre-0-3"},
                   {4, "udre-0-2"}, {5, "udre-0-1"}, {6, "noData"}, {7, "invalidData"})

// GANSS-Status-Health
MORVIK_VALUE_NAMES(rrcEnumUdreScale1dot0Text, unknownEnum,
                   {0, "udre-scale-1dot0"}, {1, "udre-scale-0dot75"}, {2, "udre-scale-0dot5"},
                   {3, "udre-scale-0dot3"}, {4, "udre-scale-0dot2"}, {5, "udre-scale-0dot1"},
                   {6, "no-data"}, {7, "invalid-data"})

// ThresholdSFN-GANSS-TOW, ThresholdSFN-GPS-TOW-us
MORVIK_VALUE_NAMES(rrcEnumUs1Text, unknownEnum,
                   {0, "us1"}, {1, "us2"}, {2, "us3"}, {3, "us5"}, {4, "us10"}, {5, "us20"},
                   {6, "us50"}, {7, "us100"})

// WindowSizeDAR-r6
MORVIK_VALUE_NAMES(rrcEnumWs4Text, unknownEnum,
                   {0, "ws4"}, {1, "ws8"}, {2, "ws16"}, {3, "ws32"}, {4, "ws40"}, {5, "ws48"},
                   {6, "ws56"}, {7, "ws64"})

// E-DPDCH-PeriodicyOfSchedInfo
MORVIK_VALUE_NAMES(rrcEnumEveryEDCHTTIText, unknownEnum,
                   {0, "everyEDCHTTI"}, {1, "ms4"}, {2, "ms10"}, {3, "ms20"}, {4, "ms50"},
                   {5, "ms100"}, {6, "ms200"}, {7, "ms500"}, {8, "ms1000"})

// Feedback-cycle
MORVIK_VALUE_NAMES(rrcEnumFc0ToFc160Text, unknownEnum,
                   {0, "fc0"}, {1, "fc2"}, {2, "fc4"}, {3, "fc8"}, {4, "fc10"}, {5, "fc20"},
                   {6, "fc40"}, {7, "fc80"}, {8, "fc160"})

// MaxNumberOfTFC-DL
MORVIK_VALUE_NAMES(rrcEnumTfc16Text, unknownEnum,
                   {0, "tfc16"}, {1, "tfc32"}, {2, "tfc48"}, {3, "tfc64"}, {4, "tfc96"},
                   {5, "tfc128"}, {6, "tfc256"}, {7, "tfc512"}, {8, "tfc1024"})

// MaxNoDPDCH-BitsTransmitted
MORVIK_VALUE_NAMES(rrcEnumB600Text, unknownEnum,
                   {0, "b600"}, {1, "b1200"}, {2, "b2400"}, {3, "b4800"}, {4, "b9600"},
                   {5, "b19200"}, {6, "b28800"}, {7, "b38400"}, {8, "b48000"}, {9, "b57600"})

// NoExplicitDiscard
MORVIK_VALUE_NAMES(rrcEnumDt10Text, unknownEnum,
                   {0, "dt10"}, {1, "dt20"}, {2, "dt30"}, {3, "dt40"}, {4, "dt50"}, {5, "dt60"},
                   {6, "dt70"}, {7, "dt80"}, {8, "dt90"}, {9, "dt100"})

// E-DPDCH-MaxChannelisationCodes
MORVIK_VALUE_NAMES(rrcEnumSf256Text, unknownEnum,
                   {0, "sf256"}, {1, "sf128"}, {2, "sf64"}, {3, "sf32"}, {4, "sf16"}, {5, "sf8"},
                   {6, "sf4"}, {7, "sf4x2"}, {8, "sf2x2"}, {9, "sf4x2-and-sf2x2"})

// MaxTransportBlocksDL
MORVIK_VALUE_NAMES(rrcEnumTb4Text, unknownEnum,
                   {0, "tb4"}, {1, "tb8"}, {2, "tb16"}, {3, "tb32"}, {4, "tb48"}, {5, "tb64"},
                   {6, "tb96"}, {7, "tb128"}, {8, "tb256"}, {9, "tb512"})

// MaxTransportBlocksUL
MORVIK_VALUE_NAMES(rrcEnumDummyToTb512Text, unknownEnum,
                   {0, "dummy"}, {1, "tb4"}, {2, "tb8"}, {3, "tb16"}, {4, "tb32"}, {5, "tb48"},
                   {6, "tb64"}, {7, "tb96"}, {8, "tb128"}, {9, "tb256"}, {10, "tb512"})

// MaxNumberOfTFC-UL
MORVIK_VALUE_NAMES(rrcEnumDummy1Text, unknownEnum,
                   {0, "dummy1"}, {1, "dummy2"}, {2, "tfc16"}, {3, "tfc32"}, {4, "tfc48"},
                   {5, "tfc64"}, {6, "tfc96"}, {7, "tfc128"}, {8, "tfc256"}, {9, "tfc512"},
                   {10, "tfc1024"})

// MaxNumberOfReportingCellsType2
MORVIK_VALUE_NAMES(rrcEnumE1ToE12Text, unknownEnum,
                   {0, "e1"}, {1, "e2"}, {2, "e3"}, {3, "e4"}, {4, "e5"}, {5, "e6"}, {6, "e7"},
                   {7, "e8"}, {8, "e9"}, {9, "e10"}, {10, "e11"}, {11, "e12"})

// N-312-r5, N-315-r5
MORVIK_VALUE_NAMES(rrcEnumS1Of12Text, unknownEnum,
                   {0, "s1"}, {1, "s2"}, {2, "s4"}, {3, "s10"}, {4, "s20"}, {5, "s50"}, {6, "s100"},
                   {7, "s200"}, {8, "s400"}, {9, "s600"}, {10, "s800"}, {11, "s1000"})

// MaxNoBits
MORVIK_VALUE_NAMES(rrcEnumB640Text, unknownEnum,
                   {0, "b640"}, {1, "b1280"}, {2, "b2560"}, {3, "b3840"}, {4, "b5120"},
                   {5, "b6400"}, {6, "b7680"}, {7, "b8960"}, {8, "b10240"}, {9, "b20480"},
                   {10, "b40960"}, {11, "b81920"}, {12, "b163840"})

// TFC-ControlDuration
MORVIK_VALUE_NAMES(rrcEnumTfcCd1Text, unknownEnum,
                   {0, "tfc-cd1"}, {1, "tfc-cd2"}, {2, "tfc-cd4"}, {3, "tfc-cd8"}, {4, "tfc-cd16"},
                   {5, "tfc-cd24"}, {6, "tfc-cd32"}, {7, "tfc-cd48"}, {8, "tfc-cd64"},
                   {9, "tfc-cd128"}, {10, "tfc-cd192"}, {11, "tfc-cd256"}, {12, "tfc-cd512"})

// TimerDAR-r6, TimerOSD-r6
MORVIK_VALUE_NAMES(rrcEnumMs40ToMs5120Text, unknownEnum,
                   {0, "ms40"}, {1, "ms80"}, {2, "ms120"}, {3, "ms160"}, {4, "ms240"}, {5, "ms320"},
                   {6, "ms480"}, {7, "ms640"}, {8, "ms960"}, {9, "ms1280"}, {10, "ms1920"},
                   {11, "ms2560"}, {12, "ms3840"}, {13, "ms5120"})

// MaxROHC-ContextSessions-r4
MORVIK_VALUE_NAMES(rrcEnumS2ToS16384Text, unknownEnum,
                   {0, "s2"}, {1, "s4"}, {2, "s8"}, {3, "s12"}, {4, "s16"}, {5, "s24"}, {6, "s32"},
                   {7, "s48"}, {8, "s64"}, {9, "s128"}, {10, "s256"}, {11, "s512"}, {12, "s1024"},
                   {13, "s16384"})

// MaxNoPhysChBitsReceived
MORVIK_VALUE_NAMES(rrcEnumDummyToB76800Text, unknownEnum,
                   {0, "dummy"}, {1, "b1200"}, {2, "b2400"}, {3, "b3600"}, {4, "b4800"},
                   {5, "b7200"}, {6, "b9600"}, {7, "b14400"}, {8, "b19200"}, {9, "b28800"},
                   {10, "b38400"}, {11, "b48000"}, {12, "b57600"}, {13, "b67200"}, {14, "b76800"})

// T-300
MORVIK_VALUE_NAMES(rrcEnumMs100ToMs8000Text, unknownEnum,
                   {0, "ms100"}, {1, "ms200"}, {2, "ms400"}, {3, "ms600"}, {4, "ms800"},
                   {5, "ms1000"}, {6, "ms1200"}, {7, "ms1400"}, {8, "ms1600"}, {9, "ms1800"},
                   {10, "ms2000"}, {11, "ms3000"}, {12, "ms4000"}, {13, "ms6000"}, {14, "ms8000"})

// T-318
MORVIK_VALUE_NAMES(rrcEnumMs250ToMs16000Text, unknownEnum,
                   {0, "ms250"}, {1, "ms500"}, {2, "ms750"}, {3, "ms1000"}, {4, "ms1250"},
                   {5, "ms1500"}, {6, "ms1750"}, {7, "ms2000"}, {8, "ms3000"}, {9, "ms4000"},
                   {10, "ms6000"}, {11, "ms8000"}, {12, "ms10000"}, {13, "ms12000"},
                   {14, "ms16000"})

// UTRAN-GPS-DriftRate
MORVIK_VALUE_NAMES(rrcEnumUtranGPSDrift0Text, unknownEnum,
                   {0, "utran-GPSDrift0"}, {1, "utran-GPSDrift1"}, {2, "utran-GPSDrift2"},
                   {3, "utran-GPSDrift5"}, {4, "utran-GPSDrift10"}, {5, "utran-GPSDrift15"},
                   {6, "utran-GPSDrift25"}, {7, "utran-GPSDrift50"}, {8, "utran-GPSDrift-1"},
                   {9, "utran-GPSDrift-2"}, {10, "utran-GPSDrift-5"}, {11, "utran-GPSDrift-10"},
                   {12, "utran-GPSDrift-15"}, {13, "utran-GPSDrift-25"}, {14, "utran-GPSDrift-50"})

// RadioFrequencyBandTDDList-r7
MORVIK_VALUE_NAMES(rrcEnumAToNotabcdText, unknownEnum,
                   {0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "ab"}, {5, "ac"}, {6, "ad"},
                   {7, "bc"}, {8, "bd"}, {9, "cd"}, {10, "abc"}, {11, "abd"}, {12, "acd"},
                   {13, "bcd"}, {14, "abcd"}, {15, "notabcd"})

// RadioFrequencyBandFDD2
MORVIK_VALUE_NAMES(rrcEnumBandVIIIText, unknownEnum,
                   {0, "bandVIII"}, {1, "bandIX"}, {2, "bandX"}, {3, "bandXI"}, {4, "bandXII"},
                   {5, "bandXIII"}, {6, "bandXIV"}, {7, "bandXV"}, {8, "bandXVI"}, {9, "bandXVII"},
                   {10, "bandXVIII"}, {11, "bandXIX"}, {12, "bandXX"}, {13, "bandXXI"},
                   {14, "bandXXII"}, {15, "extension-indicator"})

// ThresholdSFN-SFN-Change
MORVIK_VALUE_NAMES(rrcEnumC025Text, unknownEnum,
                   {0, "c0-25"}, {1, "c0-5"}, {2, "c1"}, {3, "c2"}, {4, "c3"}, {5, "c4"}, {6, "c5"},
                   {7, "c10"}, {8, "c20"}, {9, "c50"}, {10, "c100"}, {11, "c200"}, {12, "c500"},
                   {13, "c1000"}, {14, "c2000"}, {15, "c5000"})

// DL-TS-ChannelisationCode, HS-ChannelisationCode-LCR, SCCPCH-ChannelisationCode, SF16Codes2,
// TDD-FPACH-CCode16-r4, TDD-PICH-CCode, TDD-PRACH-CCode16, TDD768-PRACH-CCode16
MORVIK_VALUE_NAMES(rrcEnumCc161ToCc1616Text, unknownEnum,
                   {0, "cc16-1"}, {1, "cc16-2"}, {2, "cc16-3"}, {3, "cc16-4"}, {4, "cc16-5"},
                   {5, "cc16-6"}, {6, "cc16-7"}, {7, "cc16-8"}, {8, "cc16-9"}, {9, "cc16-10"},
                   {10, "cc16-11"}, {11, "cc16-12"}, {12, "cc16-13"}, {13, "cc16-14"},
                   {14, "cc16-15"}, {15, "cc16-16"})

// SF32Codes, TDD768-PRACH-CCode32
MORVIK_VALUE_NAMES(rrcEnumCc321ToCc3216Text, unknownEnum,
                   {0, "cc32-1"}, {1, "cc32-2"}, {2, "cc32-3"}, {3, "cc32-4"}, {4, "cc32-5"},
                   {5, "cc32-6"}, {6, "cc32-7"}, {7, "cc32-8"}, {8, "cc32-9"}, {9, "cc32-10"},
                   {10, "cc32-11"}, {11, "cc32-12"}, {12, "cc32-13"}, {13, "cc32-14"},
                   {14, "cc32-15"}, {15, "cc32-16"})

// MaxDAT
MORVIK_VALUE_NAMES(rrcEnumDat1Text, unknownEnum,
                   {0, "dat1"}, {1, "dat2"}, {2, "dat3"}, {3, "dat4"}, {4, "dat5"}, {5, "dat6"},
                   {6, "dat7"}, {7, "dat8"}, {8, "dat9"}, {9, "dat10"}, {10, "dat15"},
                   {11, "dat20"}, {12, "dat25"}, {13, "dat30"}, {14, "dat35"}, {15, "dat40"})

// UE-GrantMonitoring-InactivityThreshold
MORVIK_VALUE_NAMES(rrcEnumEDchTti0Text, unknownEnum,
                   {0, "e-dch-tti-0"}, {1, "e-dch-tti-1"}, {2, "e-dch-tti-2"}, {3, "e-dch-tti-4"},
                   {4, "e-dch-tti-8"}, {5, "e-dch-tti-16"}, {6, "e-dch-tti-32"},
                   {7, "e-dch-tti-64"}, {8, "e-dch-tti-128"}, {9, "e-dch-tti-256"}, {10, "spare6"},
                   {11, "spare5"}, {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// MAC-InactivityThreshold
MORVIK_VALUE_NAMES(rrcEnumEDchTti1WithEDchTti2Text, unknownEnum,
                   {0, "e-dch-tti-1"}, {1, "e-dch-tti-2"}, {2, "e-dch-tti-4"}, {3, "e-dch-tti-8"},
                   {4, "e-dch-tti-16"}, {5, "e-dch-tti-32"}, {6, "e-dch-tti-64"},
                   {7, "e-dch-tti-128"}, {8, "e-dch-tti-256"}, {9, "e-dch-tti-512"},
                   {10, "e-dch-tti-Infinity"}, {11, "spare5"}, {12, "spare4"}, {13, "spare3"},
                   {14, "spare2"}, {15, "spare1"})

// UE-DTX-Cycle2InactivityThreshold
MORVIK_VALUE_NAMES(rrcEnumEDchTti1WithEDchTti4Text, unknownEnum,
                   {0, "e-dch-tti-1"}, {1, "e-dch-tti-4"}, {2, "e-dch-tti-8"}, {3, "e-dch-tti-16"},
                   {4, "e-dch-tti-32"}, {5, "e-dch-tti-64"}, {6, "e-dch-tti-128"},
                   {7, "e-dch-tti-256"}, {8, "spare8"}, {9, "spare7"}, {10, "spare6"},
                   {11, "spare5"}, {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// EventIDIntraFreq
MORVIK_VALUE_NAMES(rrcEnumE1aText, unknownEnum,
                   {0, "e1a"}, {1, "e1b"}, {2, "e1c"}, {3, "e1d"}, {4, "e1e"}, {5, "e1f"},
                   {6, "e1g"}, {7, "e1h"}, {8, "e1i"}, {9, "e1j"}, {10, "spare6"}, {11, "spare5"},
                   {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// FilterCoefficient
MORVIK_VALUE_NAMES(rrcEnumFc0WithFc1Text, unknownEnum,
                   {0, "fc0"}, {1, "fc1"}, {2, "fc2"}, {3, "fc3"}, {4, "fc4"}, {5, "fc5"},
                   {6, "fc6"}, {7, "fc7"}, {8, "fc8"}, {9, "fc9"}, {10, "fc11"}, {11, "fc13"},
                   {12, "fc15"}, {13, "fc17"}, {14, "fc19"}, {15, "spare1"})

// Feedback-cycle-r7
MORVIK_VALUE_NAMES(rrcEnumFc0WithFc2Text, unknownEnum,
                   {0, "fc0"}, {1, "fc2"}, {2, "fc4"}, {3, "fc8"}, {4, "fc10"}, {5, "fc20"},
                   {6, "fc40"}, {7, "fc80"}, {8, "fc160"}, {9, "fc16"}, {10, "fc32"}, {11, "fc64"},
                   {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// RadioFrequencyBandGSM
MORVIK_VALUE_NAMES(rrcEnumGsm450Text, unknownEnum,
                   {0, "gsm450"}, {1, "gsm480"}, {2, "gsm850"}, {3, "gsm900P"}, {4, "gsm900E"},
                   {5, "gsm1800"}, {6, "gsm1900"}, {7, "spare9"}, {8, "spare8"}, {9, "spare7"},
                   {10, "spare6"}, {11, "spare5"}, {12, "spare4"}, {13, "spare3"}, {14, "spare2"},
                   {15, "spare1"})

// T-301, T-302
MORVIK_VALUE_NAMES(rrcEnumMs100ToSpareText, unknownEnum,
                   {0, "ms100"}, {1, "ms200"}, {2, "ms400"}, {3, "ms600"}, {4, "ms800"},
                   {5, "ms1000"}, {6, "ms1200"}, {7, "ms1400"}, {8, "ms1600"}, {9, "ms1800"},
                   {10, "ms2000"}, {11, "ms3000"}, {12, "ms4000"}, {13, "ms6000"}, {14, "ms8000"},
                   {15, "spare"})

// UE-SpecificCapabilityInformation-LCRTDD
MORVIK_VALUE_NAMES(rrcEnumNFText, unknownEnum,
                   {0, "nF"}, {1, "nFMc-TriRx-UniTx"}, {2, "nFMc-TriRx-TriTx"},
                   {3, "nFMc-HexRx-UniTx"}, {4, "nFMc-HexRx-TriTx"}, {5, "nFMc-HexRx-HexTx"},
                   {6, "nFMc-TwoRx-UniTx-Discontiguous"}, {7, "nFMc-TwoRx-TwoTx-Discontiguous"},
                   {8, "nFMc-TwoRx-UniTx-Contiguous"}, {9, "nFMc-TwoRx-TwoTx-Contiguous"},
                   {10, "spare6"}, {11, "spare5"}, {12, "spare4"}, {13, "spare3"}, {14, "spare2"},
                   {15, "spare1"})

// UE-Positioning-ErrorCause-r7
MORVIK_VALUE_NAMES(rrcEnumNotEnoughOTDOACellsToSpare1Text, unknownEnum,
                   {0, "notEnoughOTDOA-Cells"}, {1, "notEnoughGPS-Satellites"},
                   {2, "assistanceDataMissing"}, {3, "notAccomplishedGPS-TimingOfCellFrames"},
                   {4, "undefinedError"}, {5, "requestDeniedByUser"}, {6, "notProcessedAndTimeout"},
                   {7, "referenceCellNotServingCell"}, {8, "notEnoughGANSS-Satellites"},
                   {9, "notAccomplishedGANSS-TimingOfCellFrames"}, {10, "spare6"}, {11, "spare5"},
                   {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// ThresholdPositionChange
MORVIK_VALUE_NAMES(rrcEnumPc10Text, unknownEnum,
                   {0, "pc10"}, {1, "pc20"}, {2, "pc30"}, {3, "pc40"}, {4, "pc50"}, {5, "pc100"},
                   {6, "pc200"}, {7, "pc300"}, {8, "pc500"}, {9, "pc1000"}, {10, "pc2000"},
                   {11, "pc5000"}, {12, "pc10000"}, {13, "pc20000"}, {14, "pc50000"},
                   {15, "pc100000"})

// PuncturingLimit
MORVIK_VALUE_NAMES(rrcEnumPl040Text, unknownEnum,
                   {0, "pl0-40"}, {1, "pl0-44"}, {2, "pl0-48"}, {3, "pl0-52"}, {4, "pl0-56"},
                   {5, "pl0-60"}, {6, "pl0-64"}, {7, "pl0-68"}, {8, "pl0-72"}, {9, "pl0-76"},
                   {10, "pl0-80"}, {11, "pl0-84"}, {12, "pl0-88"}, {13, "pl0-92"}, {14, "pl0-96"},
                   {15, "pl1"})

// VarianceOfRLC-BufferPayload
MORVIK_VALUE_NAMES(rrcEnumPlv0Text, unknownEnum,
                   {0, "plv0"}, {1, "plv4"}, {2, "plv8"}, {3, "plv16"}, {4, "plv32"}, {5, "plv64"},
                   {6, "plv128"}, {7, "plv256"}, {8, "plv512"}, {9, "plv1024"}, {10, "plv2k"},
                   {11, "plv4k"}, {12, "plv8k"}, {13, "plv16k"}, {14, "spare2"}, {15, "spare1"})

// EnablingDelay
MORVIK_VALUE_NAMES(rrcEnumRadioFrames0Text, unknownEnum,
                   {0, "radio-frames-0"}, {1, "radio-frames-1"}, {2, "radio-frames-2"},
                   {3, "radio-frames-4"}, {4, "radio-frames-8"}, {5, "radio-frames-16"},
                   {6, "radio-frames-32"}, {7, "radio-frames-64"}, {8, "radio-frames-128"},
                   {9, "spare7"}, {10, "spare6"}, {11, "spare5"}, {12, "spare4"}, {13, "spare3"},
                   {14, "spare2"}, {15, "spare1"})

// AccessStratumReleaseIndicator
MORVIK_VALUE_NAMES(rrcEnumRel4Text, unknownEnum,
                   {0, "rel-4"}, {1, "rel-5"}, {2, "rel-6"}, {3, "rel-7"}, {4, "rel-8"},
                   {5, "rel-9"}, {6, "rel-10"}, {7, "rel-11"}, {8, "rel-12"}, {9, "rel-13"},
                   {10, "rel-14"}, {11, "rel-15"}, {12, "rel-16"}, {13, "spare3"}, {14, "spare2"},
                   {15, "spare1"})

// ReportingIntervalLong
MORVIK_VALUE_NAMES(rrcEnumRil0Text, unknownEnum,
                   {0, "ril0"}, {1, "ril0-25"}, {2, "ril0-5"}, {3, "ril1"}, {4, "ril2"},
                   {5, "ril3"}, {6, "ril4"}, {7, "ril6"}, {8, "ril8"}, {9, "ril12"}, {10, "ril16"},
                   {11, "ril20"}, {12, "ril24"}, {13, "ril28"}, {14, "ril32"}, {15, "ril64"})

// T1-ReleaseTimer
MORVIK_VALUE_NAMES(rrcEnumRt10Text, unknownEnum,
                   {0, "rt10"}, {1, "rt20"}, {2, "rt30"}, {3, "rt40"}, {4, "rt50"}, {5, "rt60"},
                   {6, "rt70"}, {7, "rt80"}, {8, "rt90"}, {9, "rt100"}, {10, "rt120"},
                   {11, "rt140"}, {12, "rt160"}, {13, "rt200"}, {14, "rt300"}, {15, "rt400"})

// ReceivingWindowSize
MORVIK_VALUE_NAMES(rrcEnumRw1Text, unknownEnum,
                   {0, "rw1"}, {1, "rw8"}, {2, "rw16"}, {3, "rw32"}, {4, "rw64"}, {5, "rw128"},
                   {6, "rw256"}, {7, "rw512"}, {8, "rw768"}, {9, "rw1024"}, {10, "rw1536"},
                   {11, "rw2047"}, {12, "rw2560"}, {13, "rw3072"}, {14, "rw3584"}, {15, "rw4095"})

// SibOFF
MORVIK_VALUE_NAMES(rrcEnumSo2Text, unknownEnum,
                   {0, "so2"}, {1, "so4"}, {2, "so6"}, {3, "so8"}, {4, "so10"}, {5, "so12"},
                   {6, "so14"}, {7, "so16"}, {8, "so18"}, {9, "so20"}, {10, "so22"}, {11, "so24"},
                   {12, "so26"}, {13, "so28"}, {14, "so30"}, {15, "so32"})

// UE-DRX-Cycle-InactivityThreshold
MORVIK_VALUE_NAMES(rrcEnumSubFrames0WithSpare5Text, unknownEnum,
                   {0, "sub-frames-0"}, {1, "sub-frames-1"}, {2, "sub-frames-2"},
                   {3, "sub-frames-4"}, {4, "sub-frames-8"}, {5, "sub-frames-16"},
                   {6, "sub-frames-32"}, {7, "sub-frames-64"}, {8, "sub-frames-128"},
                   {9, "sub-frames-256"}, {10, "sub-frames-512"}, {11, "spare5"}, {12, "spare4"},
                   {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// CQI-DTX-Timer
MORVIK_VALUE_NAMES(rrcEnumSubFrames0WithSubFramesInfinityText, unknownEnum,
                   {0, "sub-frames-0"}, {1, "sub-frames-1"}, {2, "sub-frames-2"},
                   {3, "sub-frames-4"}, {4, "sub-frames-8"}, {5, "sub-frames-16"},
                   {6, "sub-frames-32"}, {7, "sub-frames-64"}, {8, "sub-frames-128"},
                   {9, "sub-frames-256"}, {10, "sub-frames-512"}, {11, "sub-frames-Infinity"},
                   {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// UE-DTX-Cycle2-2ms
MORVIK_VALUE_NAMES(rrcEnumSubFrames4Of16Text, unknownEnum,
                   {0, "sub-frames-4"}, {1, "sub-frames-5"}, {2, "sub-frames-8"},
                   {3, "sub-frames-10"}, {4, "sub-frames-16"}, {5, "sub-frames-20"},
                   {6, "sub-frames-32"}, {7, "sub-frames-40"}, {8, "sub-frames-64"},
                   {9, "sub-frames-80"}, {10, "sub-frames-128"}, {11, "sub-frames-160"},
                   {12, "spare4"}, {13, "spare3"}, {14, "spare2"}, {15, "spare1"})

// TimerDiscard
MORVIK_VALUE_NAMES(rrcEnumTd01Text, unknownEnum,
                   {0, "td0-1"}, {1, "td0-25"}, {2, "td0-5"}, {3, "td0-75"}, {4, "td1"},
                   {5, "td1-25"}, {6, "td1-5"}, {7, "td1-75"}, {8, "td2"}, {9, "td2-5"},
                   {10, "td3"}, {11, "td3-5"}, {12, "td4"}, {13, "td4-5"}, {14, "td5"},
                   {15, "td7-5"})

// TimerEPC, TimerMRW
MORVIK_VALUE_NAMES(rrcEnumTe50Text, unknownEnum,
                   {0, "te50"}, {1, "te60"}, {2, "te70"}, {3, "te80"}, {4, "te90"}, {5, "te100"},
                   {6, "te120"}, {7, "te140"}, {8, "te160"}, {9, "te180"}, {10, "te200"},
                   {11, "te300"}, {12, "te400"}, {13, "te500"}, {14, "te700"}, {15, "te900"})

// TimerRST
MORVIK_VALUE_NAMES(rrcEnumTr50Text, unknownEnum,
                   {0, "tr50"}, {1, "tr100"}, {2, "tr150"}, {3, "tr200"}, {4, "tr250"},
                   {5, "tr300"}, {6, "tr350"}, {7, "tr400"}, {8, "tr450"}, {9, "tr500"},
                   {10, "tr550"}, {11, "tr600"}, {12, "tr700"}, {13, "tr800"}, {14, "tr900"},
                   {15, "tr1000"})

// TimeToTrigger
MORVIK_VALUE_NAMES(rrcEnumTtt0Text, unknownEnum,
                   {0, "ttt0"}, {1, "ttt10"}, {2, "ttt20"}, {3, "ttt40"}, {4, "ttt60"},
                   {5, "ttt80"}, {6, "ttt100"}, {7, "ttt120"}, {8, "ttt160"}, {9, "ttt200"},
                   {10, "ttt240"}, {11, "tt320"}, {12, "ttt640"}, {13, "ttt1280"}, {14, "ttt2560"},
                   {15, "ttt5000"})

// TransmissionWindowSize
MORVIK_VALUE_NAMES(rrcEnumTw1Text, unknownEnum,
                   {0, "tw1"}, {1, "tw8"}, {2, "tw16"}, {3, "tw32"}, {4, "tw64"}, {5, "tw128"},
                   {6, "tw256"}, {7, "tw512"}, {8, "tw768"}, {9, "tw1024"}, {10, "tw1536"},
                   {11, "tw2047"}, {12, "tw2560"}, {13, "tw3072"}, {14, "tw3584"}, {15, "tw4095"})

// Tutran-Ganss-DriftRate
MORVIK_VALUE_NAMES(rrcEnumUgdr0Text, unknownEnum,
                   {0, "ugdr0"}, {1, "ugdr1"}, {2, "ugdr2"}, {3, "ugdr5"}, {4, "ugdr10"},
                   {5, "ugdr15"}, {6, "ugdr25"}, {7, "ugdr50"}, {8, "ugdr-1"}, {9, "ugdr-2"},
                   {10, "ugdr-5"}, {11, "ugdr-10"}, {12, "ugdr-15"}, {13, "ugdr-25"},
                   {14, "ugdr-50"}, {15, "spare"})

// CodePhaseSearchWindow
MORVIK_VALUE_NAMES(rrcEnumW1023Text, unknownEnum,
                   {0, "w1023"}, {1, "w1"}, {2, "w2"}, {3, "w3"}, {4, "w4"}, {5, "w6"}, {6, "w8"},
                   {7, "w12"}, {8, "w16"}, {9, "w24"}, {10, "w32"}, {11, "w48"}, {12, "w64"},
                   {13, "w96"}, {14, "w128"}, {15, "w192"})

// TrafficVolumeThreshold
MORVIK_VALUE_NAMES(rrcEnumTh8Text, unknownEnum,
                   {0, "th8"}, {1, "th16"}, {2, "th32"}, {3, "th64"}, {4, "th128"}, {5, "th256"},
                   {6, "th512"}, {7, "th1024"}, {8, "th2k"}, {9, "th3k"}, {10, "th4k"},
                   {11, "th6k"}, {12, "th8k"}, {13, "th12k"}, {14, "th16k"}, {15, "th24k"},
                   {16, "th32k"}, {17, "th48k"}, {18, "th64k"}, {19, "th96k"}, {20, "th128k"},
                   {21, "th192k"}, {22, "th256k"}, {23, "th384k"}, {24, "th512k"}, {25, "th768k"})

// TDD-PRACH-CCode-LCR-r4
MORVIK_VALUE_NAMES(rrcEnumCc41Text, unknownEnum,
                   {0, "cc4-1"}, {1, "cc4-2"}, {2, "cc4-3"}, {3, "cc4-4"}, {4, "cc8-1"},
                   {5, "cc8-2"}, {6, "cc8-3"}, {7, "cc8-4"}, {8, "cc8-5"}, {9, "cc8-6"},
                   {10, "cc8-7"}, {11, "cc8-8"}, {12, "cc16-1"}, {13, "cc16-2"}, {14, "cc16-3"},
                   {15, "cc16-4"}, {16, "cc16-5"}, {17, "cc16-6"}, {18, "cc16-7"}, {19, "cc16-8"},
                   {20, "cc16-9"}, {21, "cc16-10"}, {22, "cc16-11"}, {23, "cc16-12"},
                   {24, "cc16-13"}, {25, "cc16-14"}, {26, "cc16-15"}, {27, "cc16-16"})

// SFN-SFN-Drift
MORVIK_VALUE_NAMES(rrcEnumSfnsfndrift0Text, unknownEnum,
                   {0, "sfnsfndrift0"}, {1, "sfnsfndrift1"}, {2, "sfnsfndrift2"},
                   {3, "sfnsfndrift3"}, {4, "sfnsfndrift4"}, {5, "sfnsfndrift5"},
                   {6, "sfnsfndrift8"}, {7, "sfnsfndrift10"}, {8, "sfnsfndrift15"},
                   {9, "sfnsfndrift25"}, {10, "sfnsfndrift35"}, {11, "sfnsfndrift50"},
                   {12, "sfnsfndrift65"}, {13, "sfnsfndrift80"}, {14, "sfnsfndrift100"},
                   {15, "sfnsfndrift-1"}, {16, "sfnsfndrift-2"}, {17, "sfnsfndrift-3"},
                   {18, "sfnsfndrift-4"}, {19, "sfnsfndrift-5"}, {20, "sfnsfndrift-8"},
                   {21, "sfnsfndrift-10"}, {22, "sfnsfndrift-15"}, {23, "sfnsfndrift-25"},
                   {24, "sfnsfndrift-35"}, {25, "sfnsfndrift-50"}, {26, "sfnsfndrift-65"},
                   {27, "sfnsfndrift-80"}, {28, "sfnsfndrift-100"})

// E-DCH-MAC-d-FlowRetransTimer, E-PUCH-Info-TDD128.retransTimerForSchedInfo,
// E-PUCH-Info.retransTimerForSchedInfo
MORVIK_VALUE_NAMES(rrcEnumMs10Text, unknownEnum,
                   {0, "ms10"}, {1, "ms15"}, {2, "ms20"}, {3, "ms25"}, {4, "ms30"}, {5, "ms35"},
                   {6, "ms40"}, {7, "ms45"}, {8, "ms50"}, {9, "ms55"}, {10, "ms60"}, {11, "ms65"},
                   {12, "ms70"}, {13, "ms75"}, {14, "ms80"}, {15, "ms85"}, {16, "ms90"},
                   {17, "ms95"}, {18, "ms100"}, {19, "ms110"}, {20, "ms120"}, {21, "ms140"},
                   {22, "ms160"}, {23, "ms200"}, {24, "ms240"}, {25, "ms280"}, {26, "ms320"},
                   {27, "ms400"}, {28, "ms480"}, {29, "ms560"})

// UL-TS-ChannelisationCode
MORVIK_VALUE_NAMES(rrcEnumCc11ToCc1616Text, unknownEnum,
                   {0, "cc1-1"}, {1, "cc2-1"}, {2, "cc2-2"}, {3, "cc4-1"}, {4, "cc4-2"},
                   {5, "cc4-3"}, {6, "cc4-4"}, {7, "cc8-1"}, {8, "cc8-2"}, {9, "cc8-3"},
                   {10, "cc8-4"}, {11, "cc8-5"}, {12, "cc8-6"}, {13, "cc8-7"}, {14, "cc8-8"},
                   {15, "cc16-1"}, {16, "cc16-2"}, {17, "cc16-3"}, {18, "cc16-4"}, {19, "cc16-5"},
                   {20, "cc16-6"}, {21, "cc16-7"}, {22, "cc16-8"}, {23, "cc16-9"}, {24, "cc16-10"},
                   {25, "cc16-11"}, {26, "cc16-12"}, {27, "cc16-13"}, {28, "cc16-14"},
                   {29, "cc16-15"}, {30, "cc16-16"})

// ReceivedMessageType
MORVIK_VALUE_NAMES(rrcEnumActiveSetUpdateText, unknownEnum,
                   {0, "activeSetUpdate"}, {1, "cellChangeOrderFromUTRAN"},
                   {2, "cellUpdateConfirm"}, {3, "counterCheck"}, {4, "downlinkDirectTransfer"},
                   {5, "interRATHandoverCommand"}, {6, "measurementControl"}, {7, "pagingType2"},
                   {8, "physicalChannelReconfiguration"}, {9, "physicalSharedChannelAllocation"},
                   {10, "radioBearerReconfiguration"}, {11, "radioBearerRelease"},
                   {12, "radioBearerSetup"}, {13, "rrcConnectionRelease"},
                   {14, "rrcConnectionReject"}, {15, "rrcConnectionSetup"},
                   {16, "securityModeCommand"}, {17, "signallingConnectionRelease"},
                   {18, "transportChannelReconfiguration"},
                   {19, "transportFormatCombinationControl"}, {20, "ueCapabilityEnquiry"},
                   {21, "ueCapabilityInformationConfirm"}, {22, "uplinkPhysicalChannelControl"},
                   {23, "uraUpdateConfirm"}, {24, "utranMobilityInformation"},
                   {25, "assistanceDataDelivery"}, {26, "spare6"}, {27, "spare5"}, {28, "spare4"},
                   {29, "spare3"}, {30, "spare2"}, {31, "spare1"})

// MBMS-AccessProbabilityFactor
MORVIK_VALUE_NAMES(rrcEnumApf0Text, unknownEnum,
                   {0, "apf0"}, {1, "apf32"}, {2, "apf64"}, {3, "apf96"}, {4, "apf128"},
                   {5, "apf160"}, {6, "apf192"}, {7, "apf224"}, {8, "apf256"}, {9, "apf288"},
                   {10, "apf320"}, {11, "apf352"}, {12, "apf384"}, {13, "apf416"}, {14, "apf448"},
                   {15, "apf480"}, {16, "apf512"}, {17, "apf544"}, {18, "apf576"}, {19, "apf608"},
                   {20, "apf640"}, {21, "apf672"}, {22, "apf704"}, {23, "apf736"}, {24, "apf768"},
                   {25, "apf800"}, {26, "apf832"}, {27, "apf864"}, {28, "apf896"}, {29, "apf928"},
                   {30, "apf960"}, {31, "apf1000"})

// SIB-Type
MORVIK_VALUE_NAMES(rrcEnumMasterInformationBlockText, unknownEnum,
                   {0, "masterInformationBlock"}, {1, "systemInformationBlockType1"},
                   {2, "systemInformationBlockType2"}, {3, "systemInformationBlockType3"},
                   {4, "systemInformationBlockType4"}, {5, "systemInformationBlockType5"},
                   {6, "systemInformationBlockType6"}, {7, "systemInformationBlockType7"},
                   {8, "dummy"}, {9, "dummy2"}, {10, "dummy3"},
                   {11, "systemInformationBlockType11"}, {12, "systemInformationBlockType12"},
                   {13, "systemInformationBlockType13"}, {14, "systemInformationBlockType13-1"},
                   {15, "systemInformationBlockType13-2"}, {16, "systemInformationBlockType13-3"},
                   {17, "systemInformationBlockType13-4"}, {18, "systemInformationBlockType14"},
                   {19, "systemInformationBlockType15"}, {20, "systemInformationBlockType15-1"},
                   {21, "systemInformationBlockType15-2"}, {22, "systemInformationBlockType15-3"},
                   {23, "systemInformationBlockType16"}, {24, "systemInformationBlockType17"},
                   {25, "systemInformationBlockType15-4"}, {26, "systemInformationBlockType18"},
                   {27, "schedulingBlock1"}, {28, "schedulingBlock2"},
                   {29, "systemInformationBlockType15-5"}, {30, "systemInformationBlockType5bis"},
                   {31, "extensionType"})

// EstablishmentCause
MORVIK_VALUE_NAMES(rrcEnumOriginatingConversationalCallText, unknownEnum,
                   {0, "originatingConversationalCall"}, {1, "originatingStreamingCall"},
                   {2, "originatingInteractiveCall"}, {3, "originatingBackgroundCall"},
                   {4, "originatingSubscribedTrafficCall"}, {5, "terminatingConversationalCall"},
                   {6, "terminatingStreamingCall"}, {7, "terminatingInteractiveCall"},
                   {8, "terminatingBackgroundCall"}, {9, "emergencyCall"},
                   {10, "interRAT-CellReselection"}, {11, "interRAT-CellChangeOrder"},
                   {12, "registration"}, {13, "detach"}, {14, "originatingHighPrioritySignalling"},
                   {15, "originatingLowPrioritySignalling"}, {16, "callRe-establishment"},
                   {17, "terminatingHighPrioritySignalling"},
                   {18, "terminatingLowPrioritySignalling"}, {19, "terminatingCauseUnknown"},
                   {20, "mbms-Reception"}, {21, "mbms-PTP-RB-Request"}, {22, "delayTolerantAccess"},
                   {23, "spare9"}, {24, "spare8"}, {25, "spare7"}, {26, "spare6"}, {27, "spare5"},
                   {28, "spare4"}, {29, "spare3"}, {30, "spare2"}, {31, "spare1"})

// RLC-BuffersPayload
MORVIK_VALUE_NAMES(rrcEnumPl0Text, unknownEnum,
                   {0, "pl0"}, {1, "pl4"}, {2, "pl8"}, {3, "pl16"}, {4, "pl32"}, {5, "pl64"},
                   {6, "pl128"}, {7, "pl256"}, {8, "pl512"}, {9, "pl1024"}, {10, "pl2k"},
                   {11, "pl4k"}, {12, "pl8k"}, {13, "pl16k"}, {14, "pl32k"}, {15, "pl64k"},
                   {16, "pl128k"}, {17, "pl256k"}, {18, "pl512k"}, {19, "pl1024k"}, {20, "spare12"},
                   {21, "spare11"}, {22, "spare10"}, {23, "spare9"}, {24, "spare8"}, {25, "spare7"},
                   {26, "spare6"}, {27, "spare5"}, {28, "spare4"}, {29, "spare3"}, {30, "spare2"},
                   {31, "spare1"})

// AverageRLC-BufferPayload
MORVIK_VALUE_NAMES(rrcEnumPla0Text, unknownEnum,
                   {0, "pla0"}, {1, "pla4"}, {2, "pla8"}, {3, "pla16"}, {4, "pla32"}, {5, "pla64"},
                   {6, "pla128"}, {7, "pla256"}, {8, "pla512"}, {9, "pla1024"}, {10, "pla2k"},
                   {11, "pla4k"}, {12, "pla8k"}, {13, "pla16k"}, {14, "pla32k"}, {15, "pla64k"},
                   {16, "pla128k"}, {17, "pla256k"}, {18, "pla512k"}, {19, "pla1024k"},
                   {20, "spare12"}, {21, "spare11"}, {22, "spare10"}, {23, "spare9"},
                   {24, "spare8"}, {25, "spare7"}, {26, "spare6"}, {27, "spare5"}, {28, "spare4"},
                   {29, "spare3"}, {30, "spare2"}, {31, "spare1"})

// HARQMemorySize
MORVIK_VALUE_NAMES(rrcEnumHms800Text, unknownEnum,
                   {0, "hms800"}, {1, "hms1600"}, {2, "hms2400"}, {3, "hms3200"}, {4, "hms4000"},
                   {5, "hms4800"}, {6, "hms5600"}, {7, "hms6400"}, {8, "hms7200"}, {9, "hms8000"},
                   {10, "hms8800"}, {11, "hms9600"}, {12, "hms10400"}, {13, "hms11200"},
                   {14, "hms12000"}, {15, "hms12800"}, {16, "hms13600"}, {17, "hms14400"},
                   {18, "hms15200"}, {19, "hms16000"}, {20, "hms17600"}, {21, "hms19200"},
                   {22, "hms20800"}, {23, "hms22400"}, {24, "hms24000"}, {25, "hms25600"},
                   {26, "hms27200"}, {27, "hms28800"}, {28, "hms30400"}, {29, "hms32000"},
                   {30, "hms36000"}, {31, "hms40000"}, {32, "hms44000"}, {33, "hms48000"},
                   {34, "hms52000"}, {35, "hms56000"}, {36, "hms60000"}, {37, "hms64000"},
                   {38, "hms68000"}, {39, "hms72000"}, {40, "hms76000"}, {41, "hms80000"},
                   {42, "hms88000"}, {43, "hms96000"}, {44, "hms104000"}, {45, "hms112000"},
                   {46, "hms120000"}, {47, "hms128000"}, {48, "hms136000"}, {49, "hms144000"},
                   {50, "hms152000"}, {51, "hms160000"}, {52, "hms176000"}, {53, "hms192000"},
                   {54, "hms208000"}, {55, "hms224000"}, {56, "hms240000"}, {57, "hms256000"},
                   {58, "hms272000"}, {59, "hms288000"}, {60, "hms304000"})

// UL-TS-ChannelisationCode-VHCR
MORVIK_VALUE_NAMES(rrcEnumCc11ToCc3232Text, unknownEnum,
                   {0, "cc1-1"}, {1, "cc2-1"}, {2, "cc2-2"}, {3, "cc4-1"}, {4, "cc4-2"},
                   {5, "cc4-3"}, {6, "cc4-4"}, {7, "cc8-1"}, {8, "cc8-2"}, {9, "cc8-3"},
                   {10, "cc8-4"}, {11, "cc8-5"}, {12, "cc8-6"}, {13, "cc8-7"}, {14, "cc8-8"},
                   {15, "cc16-1"}, {16, "cc16-2"}, {17, "cc16-3"}, {18, "cc16-4"}, {19, "cc16-5"},
                   {20, "cc16-6"}, {21, "cc16-7"}, {22, "cc16-8"}, {23, "cc16-9"}, {24, "cc16-10"},
                   {25, "cc16-11"}, {26, "cc16-12"}, {27, "cc16-13"}, {28, "cc16-14"},
                   {29, "cc16-15"}, {30, "cc16-16"}, {31, "cc32-1"}, {32, "cc32-2"}, {33, "cc32-3"},
                   {34, "cc32-4"}, {35, "cc32-5"}, {36, "cc32-6"}, {37, "cc32-7"}, {38, "cc32-8"},
                   {39, "cc32-9"}, {40, "cc32-10"}, {41, "cc32-11"}, {42, "cc32-12"},
                   {43, "cc32-13"}, {44, "cc32-14"}, {45, "cc32-15"}, {46, "cc32-16"},
                   {47, "cc32-17"}, {48, "cc32-18"}, {49, "cc32-19"}, {50, "cc32-20"},
                   {51, "cc32-21"}, {52, "cc32-22"}, {53, "cc32-23"}, {54, "cc32-24"},
                   {55, "cc32-25"}, {56, "cc32-26"}, {57, "cc32-27"}, {58, "cc32-28"},
                   {59, "cc32-29"}, {60, "cc32-30"}, {61, "cc32-31"}, {62, "cc32-32"})

// TimerPoll
MORVIK_VALUE_NAMES(rrcEnumTp10Text, unknownEnum,
                   {0, "tp10"}, {1, "tp20"}, {2, "tp30"}, {3, "tp40"}, {4, "tp50"}, {5, "tp60"},
                   {6, "tp70"}, {7, "tp80"}, {8, "tp90"}, {9, "tp100"}, {10, "tp110"},
                   {11, "tp120"}, {12, "tp130"}, {13, "tp140"}, {14, "tp150"}, {15, "tp160"},
                   {16, "tp170"}, {17, "tp180"}, {18, "tp190"}, {19, "tp200"}, {20, "tp210"},
                   {21, "tp220"}, {22, "tp230"}, {23, "tp240"}, {24, "tp250"}, {25, "tp260"},
                   {26, "tp270"}, {27, "tp280"}, {28, "tp290"}, {29, "tp300"}, {30, "tp310"},
                   {31, "tp320"}, {32, "tp330"}, {33, "tp340"}, {34, "tp350"}, {35, "tp360"},
                   {36, "tp370"}, {37, "tp380"}, {38, "tp390"}, {39, "tp400"}, {40, "tp410"},
                   {41, "tp420"}, {42, "tp430"}, {43, "tp440"}, {44, "tp450"}, {45, "tp460"},
                   {46, "tp470"}, {47, "tp480"}, {48, "tp490"}, {49, "tp500"}, {50, "tp510"},
                   {51, "tp520"}, {52, "tp530"}, {53, "tp540"}, {54, "tp550"}, {55, "tp600"},
                   {56, "tp650"}, {57, "tp700"}, {58, "tp750"}, {59, "tp800"}, {60, "tp850"},
                   {61, "tp900"}, {62, "tp950"}, {63, "tp1000"})

// TimerPollProhibit
MORVIK_VALUE_NAMES(rrcEnumTpp10Text, unknownEnum,
                   {0, "tpp10"}, {1, "tpp20"}, {2, "tpp30"}, {3, "tpp40"}, {4, "tpp50"},
                   {5, "tpp60"}, {6, "tpp70"}, {7, "tpp80"}, {8, "tpp90"}, {9, "tpp100"},
                   {10, "tpp110"}, {11, "tpp120"}, {12, "tpp130"}, {13, "tpp140"}, {14, "tpp150"},
                   {15, "tpp160"}, {16, "tpp170"}, {17, "tpp180"}, {18, "tpp190"}, {19, "tpp200"},
                   {20, "tpp210"}, {21, "tpp220"}, {22, "tpp230"}, {23, "tpp240"}, {24, "tpp250"},
                   {25, "tpp260"}, {26, "tpp270"}, {27, "tpp280"}, {28, "tpp290"}, {29, "tpp300"},
                   {30, "tpp310"}, {31, "tpp320"}, {32, "tpp330"}, {33, "tpp340"}, {34, "tpp350"},
                   {35, "tpp360"}, {36, "tpp370"}, {37, "tpp380"}, {38, "tpp390"}, {39, "tpp400"},
                   {40, "tpp410"}, {41, "tpp420"}, {42, "tpp430"}, {43, "tpp440"}, {44, "tpp450"},
                   {45, "tpp460"}, {46, "tpp470"}, {47, "tpp480"}, {48, "tpp490"}, {49, "tpp500"},
                   {50, "tpp510"}, {51, "tpp520"}, {52, "tpp530"}, {53, "tpp540"}, {54, "tpp550"},
                   {55, "tpp600"}, {56, "tpp650"}, {57, "tpp700"}, {58, "tpp750"}, {59, "tpp800"},
                   {60, "tpp850"}, {61, "tpp900"}, {62, "tpp950"}, {63, "tpp1000"})

// TimerStatusProhibit
MORVIK_VALUE_NAMES(rrcEnumTsp10Text, unknownEnum,
                   {0, "tsp10"}, {1, "tsp20"}, {2, "tsp30"}, {3, "tsp40"}, {4, "tsp50"},
                   {5, "tsp60"}, {6, "tsp70"}, {7, "tsp80"}, {8, "tsp90"}, {9, "tsp100"},
                   {10, "tsp110"}, {11, "tsp120"}, {12, "tsp130"}, {13, "tsp140"}, {14, "tsp150"},
                   {15, "tsp160"}, {16, "tsp170"}, {17, "tsp180"}, {18, "tsp190"}, {19, "tsp200"},
                   {20, "tsp210"}, {21, "tsp220"}, {22, "tsp230"}, {23, "tsp240"}, {24, "tsp250"},
                   {25, "tsp260"}, {26, "tsp270"}, {27, "tsp280"}, {28, "tsp290"}, {29, "tsp300"},
                   {30, "tsp310"}, {31, "tsp320"}, {32, "tsp330"}, {33, "tsp340"}, {34, "tsp350"},
                   {35, "tsp360"}, {36, "tsp370"}, {37, "tsp380"}, {38, "tsp390"}, {39, "tsp400"},
                   {40, "tsp410"}, {41, "tsp420"}, {42, "tsp430"}, {43, "tsp440"}, {44, "tsp450"},
                   {45, "tsp460"}, {46, "tsp470"}, {47, "tsp480"}, {48, "tsp490"}, {49, "tsp500"},
                   {50, "tsp510"}, {51, "tsp520"}, {52, "tsp530"}, {53, "tsp540"}, {54, "tsp550"},
                   {55, "tsp600"}, {56, "tsp650"}, {57, "tsp700"}, {58, "tsp750"}, {59, "tsp800"},
                   {60, "tsp850"}, {61, "tsp900"}, {62, "tsp950"}, {63, "tsp1000"})

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
