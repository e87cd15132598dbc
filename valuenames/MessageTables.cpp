// Value names of the message fields, by message family.
#include "valuenames/ValueNameTable.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Core-network, PDP context, registration and WLAN reports

MORVIK_VALUE_NAMES(ccStateText, nullptr,
                   {0, "Null (U0)"}, {1, "Call Initiated (U1)"},
                   {2, "MM Connnection Pending (U0.1)"},
                   {3, "Mobile originating call proceeding (U3)"}, {4, "Call delivered (U4)"},
                   {6, "Call present (U6)"}, {7, "Call received (U7)"}, {8, "Connect Request (U8)"},
                   {9, "Mobile terminating call confirmed (U9)"}, {10, "Active (U10)"},
                   {11, "Disconnect request (U11)"}, {12, "Disconnect indication (U12)"},
                   {19, "Release request (U19)"}, {26, "Mobile originating modify (U26)"},
                   {27, "Mobile terminating modify (U27)"})

MORVIK_VALUE_NAMES(ccTimerText, "Reserved",
                   {0, "T305"}, {1, "T308"}, {2, "T310"}, {3, "T313"}, {4, "T323"}, {10, "T336"},
                   {11, "T337"})

MORVIK_VALUE_NAMES(smsStateText, nullptr,
                   {0, "MO IDLE"}, {1, "MO MM Connection Pending"}, {2, "MO Wait for CP-ACK"},
                   {3, "MO MM Connection Established"}, {4, "MO Wait for CP-DATA"}, {5, "MT Idle"},
                   {6, "MT Wait for RP-ACK"}, {7, "MT Wait for CP-ACK"},
                   {8, "MT MM Connection Established"})

MORVIK_VALUE_NAMES(smsTimerText, nullptr,
                   {0, "TC1M"}, {1, "TR2M"}, {2, "TRAM"})

MORVIK_VALUE_NAMES(smStateText, nullptr,
                   {0, "PDP-ACTIVE-PENDING"}, {1, "PDP-INACTIVE-PENDING"}, {2, "PDP-ACTIVE"},
                   {3, "PDP-MODIFY-PENDING"})

MORVIK_VALUE_NAMES(gmmStateText, "Reserved",
                   {0, "DEREGISTERED"}, {1, "REGISTERED"}, {2, "GMM CONNECTED"}, {3, "GMM IDLE"},
                   {4, "GMM READY"}, {10, "GMM NOT READY"})

MORVIK_VALUE_NAMES(gmmTimerText, "Invalid",
                   {4, "T_DelayPowerOffReq"}, {3302, "T3302"}, {3310, "T3310"}, {3311, "T3311"},
                   {3312, "T3312"}, {3314, "T3314"}, {3316, "T3316"}, {3317, "T3317"},
                   {3318, "T3318"}, {3320, "T3320"}, {3321, "T3321"}, {3330, "T3330"})

MORVIK_VALUE_NAMES(uFrameFunctionText, "Unknown",
                   {0, "Unnumbered information"}, {2, "Disconnect"},
                   {6, "Unnumbered acknowledgement"}, {7, "Test"}, {17, "Change of channel coding"},
                   {24, "Disconnect mode"}, {28, "Set asynchronous balanced mode"},
                   {29, "Exchange information"}, {30, "Null"})

MORVIK_VALUE_NAMES(contextStatusText, nullptr,
                   {1, "Active"}, {2, "Deactivated"}, {3, "Modify"})

MORVIK_VALUE_NAMES(reliabilityClassText,
                   "(Treated as) Unacknowledged GTP and LLC; Acknowledged RLC, Protected data",
                   {0, "Subscribed reliability class"},
                   {1, "(Treated as) Unacknowledged GTP; Acknowledged LLC and RLC, Protected data"},
                   {2, "Unacknowledged GTP; Acknowledged LLC and RLC, Protected data"},
                   {3, "Unacknowledged GTP and LLC; Acknowledged  RLC, Protected data"},
                   {4, "Unacknowledged GTP, LLC and RLC, Protected data"},
                   {5, "Unacknowledged GTP, LLC and RLC, Unprotected data"}, {7, "Reserved"})

MORVIK_VALUE_NAMES(v42StatusText, nullptr,
                   {0, "Not used"}, {1, "Used"})

MORVIK_VALUE_NAMES(headerCompressionStatusText, nullptr,
                   {1, "OFF"}, {2, "RFC 1144"}, {3, "RFC 2507"})

MORVIK_VALUE_NAMES(msRegistrationStatusText, "Not valid",
                   {0, "MS is registered to home network"}, {1, "MS is roaming"},
                   {2, "MS is not in service"})

MORVIK_VALUE_NAMES(ntmRegistrationStatusText, nullptr,
                   {0, "Registered to home network"},
                   {1, "Registered to some other network than home network"}, {2, "Not in service"},
                   {255, "Not valid"})

MORVIK_VALUE_NAMES(gsmBandInfoText, nullptr,
                   {0, "Frequency belongs to GSM900 or GSM1800 or E-GSM or R-GSM frequencies"},
                   {1, "Frequency belongs to GSM850 or GSM1900 frequencies"},
                   {2, "Band information is not available"})

MORVIK_VALUE_NAMES(wlanQualityText, nullptr,
                   {0, "Unusable"}, {1, "Poor"}, {2, "Adequate"}, {3, "Good"}, {4, "Excellent"},
                   {5, "Not Applicable"})

// GSM radio-resource, channel and layer-1 reports

MORVIK_VALUE_NAMES(gsmRrTimerText, "Reserved",
                   {3110, "T3110"}, {3122, "T3122"}, {3124, "T3124"}, {3126, "T3126"},
                   {3142, "T3142"}, {3146, "T3146"}, {3148, "T3148"})

MORVIK_VALUE_NAMES(gsmChannelTypeText, "Reserved",
                   {0, "GSM channel type not present"}, {1, "GSM CCCH"}, {2, "GSM PCCCH"},
                   {3, "GSM SDCCH"}, {4, "GSM TCH"}, {5, "GSM PDTCH"})

MORVIK_VALUE_NAMES(gsmChannelTypeV2Text, "Channel type not present",
                   {0, "TCH/F multislot"}, {1, "TCH/F"}, {2, "TCH/H subchannel 0"},
                   {3, "TCH/H subchannel 1"}, {4, "SDCCH/4 subchannel 0"},
                   {5, "SDCCH/4 subchannel 1"}, {6, "SDCCH/4 subchannel 2"},
                   {7, "SDCCH/4 subchannel 3"}, {8, "SDCCH/8 subchannel 0"},
                   {9, "SDCCH/8 subchannel 1"}, {10, "SDCCH/8 subchannel 2"},
                   {11, "SDCCH/8 subchannel 3"}, {12, "SDCCH/8 subchannel 4"},
                   {13, "SDCCH/8 subchannel 5"}, {14, "SDCCH/8 subchannel 6"},
                   {15, "SDCCH/8 subchannel 7"}, {16, "CCCH"}, {32, "PCCCH"}, {48, "PDTCH"})

MORVIK_VALUE_NAMES(channelModeText, "Channel mode not present",
                   {0, "Signalling only"}, {1, "GSM FR or GSM HR"}, {3, "12.0 kbit/s data"},
                   {11, "6.0 kbit/s data"}, {15, "14.5 kbit/s data"}, {19, "3.6 kbit/s data"},
                   {33, "GSM EFR"}, {65, "FR AMR or HR AMR"}, {129, "OFR AMR-WB or OHR AMR-WB"},
                   {130, "FR AMR-WB"}, {131, "OHR AMR"})

MORVIK_VALUE_NAMES(channelConfigReportChannelTypeText, "Invalid",
                   {0, "Not available"}, {16, "CCCH"}, {17, "CCCH"}, {18, "CCCH"}, {19, "CCCH"},
                   {20, "CCCH"}, {21, "CCCH"}, {22, "CCCH"}, {23, "CCCH"}, {24, "CCCH"},
                   {26, "AGCH CCCH"}, {27, "CCCH non-DRX (GPRS)"}, {32, "TCH/H (sub-channel 0)"},
                   {33, "TCH/H (sub-channel 1)"}, {34, "HSCSD"}, {35, "PDTCH"}, {47, "TCH"},
                   {48, "SCH"}, {64, "SDCCH/4 (sub-channel 0)"}, {65, "SDCCH/4 (sub-channel 1)"},
                   {66, "SDCCH/4 (sub-channel 2)"}, {67, "SDCCH/4 (sub-channel 3)"}, {80, "BCCH"},
                   {81, "BCCH"}, {82, "BCCH EXT"}, {84, "PBCCH"}, {96, "PCCCH"}, {97, "PAGCH"},
                   {128, "SDCCH/8 (sub-channel 0)"}, {129, "SDCCH/8 (sub-channel 1)"},
                   {130, "SDCCH/8 (sub-channel 2)"}, {131, "SDCCH/8 (sub-channel 3)"},
                   {132, "SDCCH/8 (sub-channel 4)"}, {133, "SDCCH/8 (sub-channel 5)"},
                   {134, "SDCCH/8 (sub-channel 6)"}, {135, "SDCCH/8 (sub-channel 7)"})

MORVIK_VALUE_NAMES(servingChannelTypeText, "Reserved",
                   {0, "CCCH"}, {1, "PCCCH"}, {2, "SDCCH"}, {3, "TCH"}, {4, "PDTCH"})

MORVIK_VALUE_NAMES(servingBandText, "Reserved",
                   {0, "GSM band 900"}, {1, "GSM band 1800"}, {2, "GSM band 850"},
                   {3, "GSM band 1900"})

MORVIK_VALUE_NAMES(dtxStatusText, "Reserved",
                   {2, "DTX not used"}, {6, "DTX used"})

MORVIK_VALUE_NAMES(ctrlBlockTypeText, "Reserved",
                   {0, "BCCH"}, {1, "CCCH"}, {2, "SACCH"}, {3, "FACCH"}, {4, "SDCCH"}, {5, "CBCH"},
                   {6, "PDTCH"}, {7, "PTCCH"}, {8, "PBCCH"}, {9, "PCCCH"}, {10, "8bit PRACH"},
                   {11, "11bit PRACH"})

// GPRS MAC and RLC reports

MORVIK_VALUE_NAMES(nmoText, "Reserved",
                   {0, "NMO I"}, {1, "NMO II"}, {2, "NMO III"})

MORVIK_VALUE_NAMES(dtmSupportText, "Reserved",
                   {0, "DTM is not supported in cell"}, {1, "DTM is supported in cell"})

MORVIK_VALUE_NAMES(accessBurstTypeText, "Reserved",
                   {0, "8-bit format"}, {1, "11-bit format"})

MORVIK_VALUE_NAMES(controlAckTypeText, "Reserved",
                   {0, "Four Access bursts"}, {1, "RLC/MAC control block"})

MORVIK_VALUE_NAMES(egprsSupportText, "Reserved",
                   {0, "EGPRS is not supported in cell"}, {1, "EGPRS is supported in cell"})

MORVIK_VALUE_NAMES(pfcSupportText, "Reserved",
                   {0, "PFC procedures are not supported in cell"},
                   {1, "PFC procedures are supported in cell"})

MORVIK_VALUE_NAMES(eprachSupportText, "Reserved",
                   {0, "EGPRS PACKET CHANNEL REQUEST is not supported in cell"},
                   {1, "EGPRS PACKET CHANNEL REQUEST is supported in cell"})

MORVIK_VALUE_NAMES(extendedUlTbfSupportText, "Reserved",
                   {0, "Extended uplink TBF mode is not supported in cell"},
                   {1, "Extended uplink TBF mode is supported in cell"})

MORVIK_VALUE_NAMES(ccnSupportText, "Reserved",
                   {0, "CCN is disabled in cell"}, {1, "CCN is enabled in cell"})

MORVIK_VALUE_NAMES(tbfDirectionText, "Reserved",
                   {1, "Uplink TBF"}, {2, "Downlink TBF"})

MORVIK_VALUE_NAMES(tbfActionText, "Reserved",
                   {1, "TBF establishment"}, {2, "TBF reconfiguration"}, {3, "TBF release"})

MORVIK_VALUE_NAMES(macModeText, "Reserved",
                   {0, "MAC mode dynamic allocation"}, {1, "MAC mode extended dynamic allocation"},
                   {2, "MAC mode exclusive allocation"}, {4, "Not defined"}, {255, "Not valid"})

MORVIK_VALUE_NAMES(usfGranularityText, "Reserved",
                   {0, "MS shall transmit one RLC/MAC block"},
                   {1, "MS shall transmit four consecutive RLC/MAC blocks"}, {255, "Not valid"})

MORVIK_VALUE_NAMES(gprsRlcModeText, "Reserved",
                   {0, "RLC mode acknowledged"}, {1, "RLC mode unacknowledged"})

MORVIK_VALUE_NAMES(gsmMacTimerText, "Reserved",
                   {3158, "T3158"}, {3162, "T3162"}, {3168, "T3168"}, {3170, "T3170"},
                   {3172, "T3172"}, {3174, "T3174"}, {3176, "T3176"}, {3186, "T3186"},
                   {3192, "T3192"}, {3200, "T3200"}, {3204, "T3204"}, {3206, "T3206"},
                   {3208, "T3208"}, {3210, "T3210"})

MORVIK_VALUE_NAMES(gsmRlcTimerText, "Reserved",
                   {3164, "T3164"}, {3166, "T3166"}, {3180, "T3180"}, {3182, "T3182"},
                   {3184, "T3184"}, {3190, "T3190"})

MORVIK_VALUE_NAMES(gsmRlcDirectionText, "Reserved",
                   {1, "Uplink"}, {2, "Downlink"})

MORVIK_VALUE_NAMES(gsmRlcCodingSchemeText, "Reserved",
                   {1, "GPRS Coding scheme CS-1"}, {2, "GPRS Coding scheme CS-2"},
                   {3, "GPRS Coding scheme CS-3"}, {4, "GPRS Coding scheme CS-4"},
                   {5, "EGPRS Coding scheme MCS-1"}, {6, "EGPRS Coding scheme MCS-2"},
                   {7, "EGPRS Coding scheme MCS-3"}, {8, "EGPRS Coding scheme MCS-4"},
                   {9, "EGPRS Coding scheme MCS-5"}, {10, "EGPRS Coding scheme MCS-6"},
                   {11, "EGPRS Coding scheme MCS-7"}, {12, "EGPRS Coding scheme MCS-8"},
                   {13, "EGPRS Coding scheme MCS-9"}, {14, "EGPRS Coding scheme MCS5_7"},
                   {15, "EGPRS Coding scheme MCS6_9"}, {16, "EGPRS Coding scheme MCS3P"},
                   {17, "EGPRS Coding scheme MCS6P"})

MORVIK_VALUE_NAMES(rlcWindowStalledText, "Reserved",
                   {0, "RLC transmit window is not stalled"}, {1, "RLC transmit window is stalled"})

MORVIK_VALUE_NAMES(ctrlAckText,
                   "(Treated as) The MS received an RLC/MAC control block addressed to itself and with RBSN=1, and did not receive an RLC/MAC control block with the same RTI value and RBSN=0",
                   {1, "The MS received an RLC/MAC control block addressed to itself and with RBSN=1, and did not receive an RLC/MAC control block with the same RTI value and RBSN=0"},
                   {2, "The MS received an RLC/MAC control block addressed to itself and with RBSN=0, and did not receive an RLC/MAC control block with the same RTI value and RBSN=1"},
                   {3, "The MS received two RLC/MAC control blocks with the same RTI value, one with RBSN=0 and the other with RBSN=1"})

MORVIK_VALUE_NAMES(tbfEventText, "Unknown",
                   {1, "Establishment"}, {2, "Change"}, {3, "Release"})

MORVIK_VALUE_NAMES(gprsDirectionText, "Unknown",
                   {1, "Uplink"}, {2, "Downlink"})

MORVIK_VALUE_NAMES(timeslotAllocationText, "Timeslot is assigned",
                   {0, "Timeslot is not assigned"})

// AMR reports

MORVIK_VALUE_NAMES(amrModeText, "Reserved",
                   {0, "4.75"}, {1, "5.15"}, {2, "5.9"}, {3, "6.7"}, {4, "7.4"}, {5, "7.95"},
                   {6, "10.2"}, {7, "12.2"}, {8, "Invalid"})

MORVIK_VALUE_NAMES(icmiText, "Reserved",
                   {0, "not signaled"}, {1, "signaled"})

MORVIK_VALUE_NAMES(newBitrateText, nullptr,
                   {0, "4.75"}, {1, "5.15"}, {2, "5.9"}, {3, "6.7"}, {4, "7.4"}, {5, "7.95"},
                   {6, "10.2"}, {7, "12.2"})

MORVIK_VALUE_NAMES(macAmrRateText, "Invalid",
                   {0, "AMR_475"}, {1, "AMR_515"}, {2, "AMR_590"}, {3, "AMR_670"}, {4, "AMR_740"},
                   {5, "AMR_795"}, {6, "AMR_1020"}, {7, "AMR_1220"}, {8, "WBAMR_660"},
                   {9, "WBAMR_885"}, {10, "WBAMR_1265"}, {11, "WBAMR_1425"}, {12, "WBAMR_1585"},
                   {13, "WBAMR_1825"}, {14, "WBAMR_1985"}, {15, "WBAMR_2305"}, {16, "WBAMR_2385"})

// WCDMA RRC, channel, layer-3 timer and RLC reports

MORVIK_VALUE_NAMES(rrcStateText, "Reserved",
                   {0, "Out of Zone"}, {1, "idle-pch"}, {2, "idle-fach"}, {3, "cell-dch"},
                   {4, "cell-fach"}, {5, "cell-pch"}, {6, "ura-pch"})

MORVIK_VALUE_NAMES(rrcChannelStateText, "Reserved",
                   {0, "OFF"}, {1, "ON"})

MORVIK_VALUE_NAMES(rrcSccpchStateText, "Reserved",
                   {0, "OFF"}, {1, "ON ( FACH-SCCPCH)"}, {2, "DRX ( PCH-SCCPCH)"})

MORVIK_VALUE_NAMES(wcdmaL3TimerText, "Reserved",
                   {1300, "Timer T300"}, {1302, "Timer T302"}, {1304, "Timer T304"},
                   {1305, "Timer T305"}, {1307, "Timer T307"}, {1308, "Timer T308"},
                   {1309, "Timer T309"}, {1312, "Timer T312"}, {1313, "Timer T313"},
                   {1314, "Timer T314"}, {1315, "Timer T315"}, {1316, "Timer T316"})

MORVIK_VALUE_NAMES(transmissionGapMeasurementPurposeText, "Reserved",
                   {0, "TDD measurement"}, {1, "FDD measurement"},
                   {2, "GSM carrier RSSI measurement"}, {3, "GSM initial BSIC identification"},
                   {4, "GSM BSIC re-confirmation"}, {5, "Multi-carrier measurement"})

MORVIK_VALUE_NAMES(gapStatusText, "Reserved",
                   {0, "Inactive"}, {1, "Active"})

MORVIK_VALUE_NAMES(wcdmaRlcModeText, "Reserved",
                   {0, "Acknowledged mode"}, {1, "Unacknowledged mode"}, {2, "Transparent mode"})

MORVIK_VALUE_NAMES(wcdmaRlcMessageModeText, nullptr,
                   {0, "Acknowledged mode"}, {1, "Unacknowledged mode"}, {2, "Transparent mode"})

// WCDMA measurement events

MORVIK_VALUE_NAMES(measurementTypeText, "Reserved",
                   {0, "WCDMA Intra Freq"}, {1, "WCDMA Inter Freq"}, {2, "WCDMA Inter RAT"},
                   {3, "WCDMA UE POS"}, {4, "WCDMA TVM"}, {5, "WCDMA Quality"},
                   {6, "WCDMA UE Internal"})

MORVIK_VALUE_NAMES(intraFreqMeasurementEventText, "Reserved",
                   {0, "Primary CPICH enters the Reporting Range"},
                   {1, "Primary CPICH leaves the Reporting Range"},
                   {2, "Non-active Primary CPICH becomes better than an active Primary CPICH"},
                   {3, "Change of best cell"},
                   {4, "Primary CPICH becomes better than an absolute threshold"},
                   {5, "Primary CPICH becomes worse than an absolute threshold"})

MORVIK_VALUE_NAMES(interFreqMeasurementEventText, "Reserved",
                   {0, "Change of best frequency"},
                   {1, "The estimated quality of the currently used frequency is below a certain threshold and the estimated quality of a non-used frequency is above a certain threshold"},
                   {2, "The estimated quality of a non-used frequency is above a certain threshold"},
                   {3, "The estimated quality of the currently used frequency is below a certain threshold"},
                   {4, "The estimated quality of a non-used frequency is below a certain threshold"},
                   {5, "The estimated quality of the currently used frequency is above a certain threshold"})

MORVIK_VALUE_NAMES(interRatMeasurementEventText, "Reserved",
                   {0, "Estimated quality of the currently used UTRAN frequency is below a certain threshold and the estimated quality of the other system is above a certain threshold."},
                   {1, "The estimated quality of other system is below a certain threshold"},
                   {2, "The estimated quality of other system is above a certain threshold"},
                   {3, "Change of best cell in other system"})

MORVIK_VALUE_NAMES(tvmMeasurementEventText, "Reserved",
                   {0, "Transport Channel Traffic Volume exceeds an absolute threshold"},
                   {1, "Transport Channel Traffic Volume becomes smaller than an absolute threshold"})

MORVIK_VALUE_NAMES(qualityMeasurementEventText, "Reserved",
                   {0, "A predefined number of bad CRCs is exceeded"})

MORVIK_VALUE_NAMES(ueInternalMeasurementEventText, "Reserved",
                   {0, "The UE Transmitted Power becomes larger than an absolute threshold"},
                   {1, "The UE Transmitted Power becomes less than an absolute threshold"},
                   {2, "The UE Transmitted Power reaches its minimum value"},
                   {3, "The UE Transmitted Power reaches its maximum value"},
                   {4, "The UE RSSI reaches the UEs dynamic receiver range"},
                   {5, "The UE Rx-Tx time difference for a RL included in the active set becomes larger than an absolute threshold"},
                   {6, "The UE Rx-Tx time difference for a RL included in the active set becomes less than an absolute threshold"})

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
