// WCDMA information elements: measured cells and frequencies, scanned pilots,
// the RACH status block, transport-channel and HS-channel reports, bearer
// throughputs, AMR rate entries and the 32-bit cell entries of the cell lists
// and measurement events.
#pragma once

#include <cstdint>

#include "ie/IeSupport.h"
#include "ie/IeScalar.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// ------------------------------------------- measured cells and frequencies

class IeFddMeasuredCell {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned txDiversityStatus = 0;
    unsigned cellSet = 0;
    unsigned primaryScramblingCode = 0;
    IeFixedS16Q8 ecNo;
    IeFixedS16Q8 rscp;
    unsigned pathloss = 0;
};

class IeFddFrequencyMeasurement {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned uarfcn = 0;
    IeFixedS16Q8 rssi;
    unsigned frequencyType = 0;
    unsigned cellCount = 0;
    Repeated<IeFddMeasuredCell, 32> cells;
};

class IeScanPilotInfo {
public:
    static constexpr unsigned kMinBits = 64;
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned plmnValidity = 0;
    unsigned plmnIdentity = 0;
    unsigned scramblingCode = 0;
    unsigned rscp = 0;
    unsigned ecNo = 0;
};

// The pilots of one scanned frequency, at most 65,536. Their storage is
// sized at the start for no more pilots than the count and the rest of the
// record allow, 64 bits each.
class IeScanPilotList {
public:
    static constexpr unsigned kMinBits = 32;  // the ARFCN and the count
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;
    std::size_t pilotCount() const { return pilots.size(); }

private:
    IeArfcnLe16 arfcn;
    unsigned numberOfPilots = 0;
    Repeated<IeScanPilotInfo, 65536> pilots;
};

class IeWcdmaGsmCellMeasurement {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned bsicStatus = 0;
    unsigned gsmBand = 0;
    unsigned bcchArfcn = 0;
    int rssi = 0;
    unsigned bsic = 0;
};

// ------------------------------------------ RACH, transport and HS channels

// The RACH status block; the message with id kRachStatusV2Id adds two
// trailing fields.
class IeRachStatus {
public:
    static constexpr unsigned kRachStatusV2Id = 0x95A2;
    void decode(DecodeData& d, unsigned messageId);
    int decodeText(DecodeTextData& t) const;

private:
    enum : unsigned { kTrailing };
    ChoiceFlags<1> present;
    unsigned rachStatus = 0;
    unsigned sfn = 0;
    IeFixedS16Q8 rscp;
    int openLoopPowerOffset = 0;
    unsigned preambleStepSize = 0;
    int messageOffset = 0;
    int initialPower = 0;
    unsigned preambleCount = 0;
    unsigned controlPartWeight = 0;
    unsigned dataPartWeight = 0;
    int messagePower = 0;
    unsigned maxRetransmission = 0;
};

class IeTrchBler {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned trchId = 0;
    IeFixedU16Q8 filteredBler;
};

class IeTrchId {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned trchId = 0;
};

class IeTrchTypeAndId {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned trchType = 0;
    unsigned trchId = 0;
};

class IeHsScchInfo {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned index = 0;
    unsigned subFrameStatus = 0;
    unsigned codeGroupIndicator = 0;
    unsigned codeOffsetIndicator = 0;
    unsigned modulation = 0;
    unsigned tbSizeInfo = 0;
    unsigned harqProcess = 0;
    unsigned redundancyVersion = 0;
    unsigned newDataIndicator = 0;
};

class IeHsDpcchAckStatus {
public:
    void decode(DecodeData& d) { status = d.decodeUnsignedBits(3); }
    int decodeText(DecodeTextData& t) const;

private:
    unsigned status = 0;
};

class IeHsDpcchCqi {
public:
    void decode(DecodeData& d) { cqi = d.decodeUnsignedBits(5); }
    int decodeText(DecodeTextData& t) const;

private:
    unsigned cqi = 0;
};

// Five subframes: statuses 5 down to 1, then CQIs 3, 2, 1 and, after the
// reserved bits, 5 and 4 (wire order, which is also the text order).
class IeHsDpcchReport {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    IeHsDpcchAckStatus status5, status4, status3, status2, status1;
    IeHsDpcchCqi cqi3, cqi2, cqi1, cqi5, cqi4;
};

// ------------------------------------------------ RLC throughput and AMR

class IeBearerThroughputInfo {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned radioBearerId = 0;
    unsigned direction = 0;
    unsigned throughput = 0;
};

// A time stamp and as many whole 48-bit bearer entries as the owner's data
// holds, at most 32.
class IeBearerThroughputList {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;
    std::size_t bearerCount() const { return bearers.size(); }

private:
    unsigned timestamp = 0;
    Repeated<IeBearerThroughputInfo, 32> bearers;
};

class IeAmrRateConfig {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

private:
    unsigned direction = 0;
    unsigned rateBitmask = 0;
};

// ------------------------------------------------------------ cell entries

// The 32-bit entries of two 16-bit unsigned fields.
inline constexpr FieldRow kBsic16{"BSIC", 16};
inline constexpr FieldRow kGsmArfcn16{"GSM ARFCN", 16};
inline constexpr FieldRow kArfcn16{"ARFCN", 16};
inline constexpr FieldRow kDlUarfcn16{"DL UARFCN", 16};
inline constexpr FieldRow kScramblingCode16{"Scrambling code", 16};
inline constexpr FieldRow kPrimaryScramblingCode16{"Primary Scrambling Code", 16};
inline constexpr FieldRow kRxTxTimeDifference16{"Rx-Tx Time Difference", 16};

using IeGsmCellBsicArfcn = FieldRows<kBsic16, kGsmArfcn16>;
using IeInterRatGsmCell = FieldRows<kBsic16, kArfcn16>;
using IeWcdmaCellScramblingCode = FieldRows<kDlUarfcn16, kScramblingCode16>;
using IeWcdmaCellPsc = FieldRows<kDlUarfcn16, kPrimaryScramblingCode16>;
using IeWcdmaCellRxTxTimeDifference = FieldRows<kRxTxTimeDifference16, kScramblingCode16>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
