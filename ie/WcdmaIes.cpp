/*
 * Reads WCDMA cell measurement, pilot scan, RACH, transport channel, HS channel, throughput and
 * AMR elements from a bit record, and writes them as labelled text. The decode methods take fields
 * strictly in record order and keep raw values, so a changed width or skip shifts everything read
 * after it. The decodeText methods work from those stored values, walk the fields in the same
 * order with the same widths, and turn raw values into names or units only there. Lists go through
 * decodeRepeated, which empties the member first and stops on an error or at its capacity,
 * whatever count the record gives.
 */
#include "ie/WcdmaIes.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// ------------------------------------------- measured cells and frequencies

void IeFddMeasuredCell::decode(DecodeData& d) {
    txDiversityStatus = d.decodeUnsignedBits(2);
    cellSet = d.decodeUnsignedBits(2);
    // Skipped bits fill the first word: 2 + 2 + 3 + 9 = 16. Without the skip the scrambling code
    // would start three bits early.
    d.jumpBits(3);
    primaryScramblingCode = d.decodeUnsignedBits(9);
    ecNo.decode(d);
    rscp.decode(d);
    pathloss = d.decodeUnsignedBits(16);
}

int IeFddMeasuredCell::decodeText(DecodeTextData& t) const {
    showEnum(t, 2, "Open loop TX diversity status", txDiversityStatus, openLoopTxDiversityStatusText);
    showEnum(t, 2, "Cell set", cellSet, cellSetText);
    t.addUInt(9, primaryScramblingCode, "Primary scrambling code");
    showGroup(t, "Ec/No (dB)", ecNo);
    showGroup(t, "RSCP (dBm)", rscp);
    // The invalid mark is tested before scaling, as it would otherwise print as 256.00 dB. Other
    // values are in 1/256 dB, so 30720 shows as 120.00 dB.
    if (pathloss == 65535) return t.addText(16, "Pathloss", "Invalid");
    return showFormat(t, 16, "Pathloss", "%.2f dB", pathloss / 256.0);
}

void IeFddFrequencyMeasurement::decode(DecodeData& d) {
    uarfcn = d.decodeUnsignedBits(16);
    rssi.decode(d);
    // The skip and the 2-bit type share one octet, which puts the count in the next.
    d.jumpBits(6);
    frequencyType = d.decodeUnsignedBits(2);
    // A count above 32 is reported as a range fault but kept as read, so the loop below is still
    // asked for that many.
    cellCount = readChecked(d, 8, "Cell_count", 0, 32);
    decodeRepeated(d, cells, counted(cellCount));
}

int IeFddFrequencyMeasurement::decodeText(DecodeTextData& t) const {
    t.addUInt(16, uarfcn, "UARFCN");
    showGroup(t, "RSSI (dBm)", rssi);
    showEnum(t, 2, "Frequency type", frequencyType, frequencyTypeText);
    t.addUInt(8, cellCount, "Cell Count");
    // The array holds the cells actually decoded, which can be fewer than the count shown above it
    // when an error or the capacity ended the loop.
    return showArrayOfGroups(t, "Cell Data", "Cell", cells);
}

void IeScanPilotInfo::decode(DecodeData& d) {
    // The five fields take 64 bits and are kept and shown as plain unsigned numbers, with no range
    // check or scaling.
    plmnValidity = d.decodeUnsignedBits(8);
    plmnIdentity = d.decodeUnsignedBits(24);
    scramblingCode = d.decodeUnsignedBits(16);
    rscp = d.decodeUnsignedBits(8);
    ecNo = d.decodeUnsignedBits(8);
}

int IeScanPilotInfo::decodeText(DecodeTextData& t) const {
    t.addUInt(8, plmnValidity, "PlmnValidity");
    t.addUInt(24, plmnIdentity, "PlmnIdentity");
    t.addUInt(16, scramblingCode, "Scr");
    t.addUInt(8, rscp, "Rscp");
    return t.addUInt(8, ecNo, "Ecno");
}

void IeScanPilotList::decode(DecodeData& d) {
    arfcn.decode(d);
    numberOfPilots = d.decodeUnsignedBits(16);
    // The 16-bit count is not range checked. Storage is sized from the bits left as well as the
    // count, so 65535 in a short record does not reserve that many pilots.
    decodeRepeated(d, pilots, counted(numberOfPilots));
}

int IeScanPilotList::decodeText(DecodeTextData& t) const {
    showGroup(t, "ARFCN", arfcn);
    t.addUInt(16, numberOfPilots, "NumberOfPilots");
    return showArrayOfGroups(t, "ScanPilotInfo_ARRAY", "scanPilotInfo", pilots);
}

void IeWcdmaGsmCellMeasurement::decode(DecodeData& d) {
    d.jumpBits(2);
    bsicStatus = d.decodeUnsignedBits(1);
    gsmBand = d.decodeUnsignedBits(1);
    d.jumpBits(2);
    bcchArfcn = d.decodeUnsignedBits(10);
    // Signed, so the sign comes from the top of the 10 bits; with the 6 bits of bsic it fills the
    // second 16-bit word.
    rssi = d.decodeSignedBits(10);
    bsic = d.decodeUnsignedBits(6);
}

int IeWcdmaGsmCellMeasurement::decodeText(DecodeTextData& t) const {
    showEnum(t, 1, "BSIC status", bsicStatus, bsicStatusText);
    showEnum(t, 1, "GSM band", gsmBand, gsmBandIndicatorText);
    t.addUInt(10, bcchArfcn, "BCCH ARFCN");
    // 511 is the largest signed 10-bit value and would otherwise show as 127.75. Other values are
    // in quarters: -300 gives "(-300) -75.00".
    if (rssi == 511)
        showFormat(t, 10, "RSSI", "(%d) RSSI invalid", rssi);
    else
        showFormat(t, 10, "RSSI", "(%d) %.2f ", rssi, rssi / 4.0);
    return t.addUInt(6, bsic, "BSIC");
}

// ------------------------------------------ RACH, transport and HS channels

void IeRachStatus::decode(DecodeData& d, unsigned messageId) {
    // Cleared first, because an object decoded before with the longer layout would otherwise still
    // show its trailing fields.
    present.clear();
    rachStatus = d.decodeUnsignedBits(2);
    d.jumpBits(2);
    sfn = d.decodeUnsignedBits(12);
    rscp.decode(d);
    // The checked reads report a value outside the range but store it unchanged, so the text can
    // show numbers beyond these limits.
    openLoopPowerOffset = readSignedChecked(d, 16, "OpenLoopPowerOffset", -155, -30);
    preambleStepSize = readChecked(d, 8, "PreambleStepSize", 1, 8);
    messageOffset = readSignedChecked(d, 8, "MessageOffset", -5, 10);
    initialPower = readSignedChecked(d, 8, "InitialPower", -60, 33);
    preambleCount = readChecked(d, 8, "PreambleCount", 1, 64);
    controlPartWeight = readChecked(d, 8, "MessageControlPartWeight", 0, 15);
    dataPartWeight = readChecked(d, 8, "MessageDataPartWeight", 0, 15);
    // Other message ids end here. The two trailing members are left untouched and stay hidden,
    // since their flag is clear.
    if (messageId != kRachStatusV2Id) return;
    // Set before the two reads, so the trailing fields are shown even if one of them meets an
    // error.
    present.choose(kTrailing);
    messagePower = readSignedChecked(d, 8, "MessagePower", -60, 33);
    maxRetransmission = readChecked(d, 8, "MaxRetransmission", 1, 64);
}

int IeRachStatus::decodeText(DecodeTextData& t) const {
    showEnum(t, 2, "RACH status", rachStatus, rachStatusText);
    t.addUInt(12, sfn, "SFN");
    showGroup(t, "RSCP (dBm)", rscp);
    // The raw value is already in dB, so the same number stands in the brackets and in the text.
    showFormat(t, 16, "Open Loop Power Offset", "(%d) %d dB", openLoopPowerOffset, openLoopPowerOffset);
    showFormat(t, 8, "Preamble Step Size", "(%d) %d dB", static_cast<int>(preambleStepSize),
               static_cast<int>(preambleStepSize));
    showFormat(t, 8, "Message Offset", "(%d) %d dB", messageOffset, messageOffset);
    showFormat(t, 8, "Initial Power", "(%d) %d dBm", initialPower, initialPower);
    t.addUInt(8, preambleCount, "PreambleCount");
    t.addUInt(8, controlPartWeight, "MessageControlPartWeight");
    // Kept because this is the last call when the trailing fields are absent; otherwise the answer
    // of the last trailing field replaces it.
    int answer = t.addUInt(8, dataPartWeight, "MessageDataPartWeight");
    if (present.has(kTrailing)) {
        showFormat(t, 8, "Message Power", "(%d) %d dBm", messagePower, messagePower);
        answer = t.addUInt(8, maxRetransmission, "MaxRetransmission");
    }
    return answer;
}

void IeTrchBler::decode(DecodeData& d) {
    // The id is the low five bits of a 16-bit word, so the 11 bits above it are dropped.
    d.jumpBits(11);
    trchId = d.decodeUnsignedBits(5);
    filteredBler.decode(d);
}

int IeTrchBler::decodeText(DecodeTextData& t) const {
    t.addUInt(5, trchId, "TrCH ID");
    return showGroup(t, "Filtered BLER", filteredBler);
}

void IeTrchId::decode(DecodeData& d) {
    trchId = d.decodeUnsignedBits(16);
    // Nothing is stored from these bits, but they must be consumed so that the next read starts 32
    // bits after this element began.
    d.jumpBits(16);
}

int IeTrchId::decodeText(DecodeTextData& t) const { return t.addUInt(16, trchId, "TrCH ID"); }

void IeTrchTypeAndId::decode(DecodeData& d) {
    trchType = d.decodeUnsignedBits(16);
    trchId = d.decodeUnsignedBits(16);
}

int IeTrchTypeAndId::decodeText(DecodeTextData& t) const {
    showEnum(t, 16, "TrCH Type", trchType, trchTypeText);
    return t.addUInt(16, trchId, "TrCH ID");
}

void IeHsScchInfo::decode(DecodeData& d) {
    // With this skip and the one at the end the fields fill exactly 32 bits, the first 16 ending
    // with the modulation bit.
    d.jumpBits(4);
    index = d.decodeUnsignedBits(2);
    subFrameStatus = d.decodeUnsignedBits(2);
    codeGroupIndicator = d.decodeUnsignedBits(3);
    codeOffsetIndicator = d.decodeUnsignedBits(4);
    modulation = d.decodeUnsignedBits(1);
    tbSizeInfo = d.decodeUnsignedBits(6);
    harqProcess = d.decodeUnsignedBits(3);
    redundancyVersion = d.decodeUnsignedBits(3);
    newDataIndicator = d.decodeUnsignedBits(1);
    d.jumpBits(3);
}

int IeHsScchInfo::decodeText(DecodeTextData& t) const {
    t.addUInt(2, index, "HS SCCH index");
    showEnum(t, 2, "HS SCCH sub frame status", subFrameStatus, hsScchSubFrameStatusText);
    t.addUInt(3, codeGroupIndicator, "CodeGroupIndicator");
    t.addUInt(4, codeOffsetIndicator, "CodeOffsetIndicator");
    showEnum(t, 1, "HS DSCH modulation", modulation, hsDschModulationText);
    t.addUInt(6, tbSizeInfo, "TB size info");
    t.addUInt(3, harqProcess, "HARQ process");
    t.addUInt(3, redundancyVersion, "Redundancy version");
    return showEnum(t, 1, "New data indicator bits", newDataIndicator, newDataIndicatorText);
}

int IeHsDpcchAckStatus::decodeText(DecodeTextData& t) const {
    return showEnum(t, 3, "Status", status, hsDpcchAckStatusText);
}

int IeHsDpcchCqi::decodeText(DecodeTextData& t) const {
    // 31 shows as "(31) CQI not sent"; another value, such as 17, shows as the bare number.
    return showSpecial(t, 5, "CQI", cqi, 31, "(%d) CQI not sent", "%d");
}

void IeHsDpcchReport::decode(DecodeData& d) {
    // At the 3 bits a status and 5 bits a CQI account for in their texts, the skips complete three
    // 16-bit words: 1 + 15, 1 + 15 and 6 + 10. Statuses run from 5 down to 1, but the CQIs come as
    // 3, 2, 1 and then 5, 4.
    d.jumpBits(1);
    status5.decode(d);
    status4.decode(d);
    status3.decode(d);
    status2.decode(d);
    status1.decode(d);
    d.jumpBits(1);
    cqi3.decode(d);
    cqi2.decode(d);
    cqi1.decode(d);
    d.jumpBits(6);
    cqi5.decode(d);
    cqi4.decode(d);
}

int IeHsDpcchReport::decodeText(DecodeTextData& t) const {
    showGroup(t, "Status5", status5);
    showGroup(t, "Status4", status4);
    showGroup(t, "Status3", status3);
    showGroup(t, "Status2", status2);
    showGroup(t, "Status1", status1);
    // Follows the record order, not the numbering, so it must change together with decode.
    showGroup(t, "Cqi3", cqi3);
    showGroup(t, "Cqi2", cqi2);
    showGroup(t, "Cqi1", cqi1);
    showGroup(t, "Cqi5", cqi5);
    return showGroup(t, "Cqi4", cqi4);
}

// ------------------------------------------------ RLC throughput and AMR

void IeBearerThroughputInfo::decode(DecodeData& d) {
    radioBearerId = d.decodeUnsignedBits(8);
    direction = d.decodeUnsignedBits(8);
    throughput = d.decodeUnsignedBits(32);
}

int IeBearerThroughputInfo::decodeText(DecodeTextData& t) const {
    t.addUInt(8, radioBearerId, "Radio bearer ID");
    showEnum(t, 8, "Direction", direction, wcdmaRlcDirectionText);
    return t.addUInt(32, throughput, "RLC Throughput");
}

void IeBearerThroughputList::decode(DecodeData& d) {
    timestamp = d.decodeUnsignedBits(32);
    // The record carries no count, so reading goes on while a whole element of 8 + 8 + 32 = 48
    // bits is left. With 100 bits left, two are read and 4 bits remain. If the element's size
    // changes, this number must change too.
    decodeRepeated(d, bearers, untilEnd(48));
}

int IeBearerThroughputList::decodeText(DecodeTextData& t) const {
    t.addUInt(32, timestamp, "Timestamp");
    return showArrayOfGroups(t, "BearerThroughput_Array", "bearerThroughputInfo", bearers);
}

void IeAmrRateConfig::decode(DecodeData& d) {
    direction = d.decodeUnsignedBits(1);
    rateBitmask = d.decodeUnsignedBits(7);
}

int IeAmrRateConfig::decodeText(DecodeTextData& t) const {
    showEnum(t, 1, "Direction", direction, wcdmaAmrDirectionText);
    // The mask is shown as one number, not split into its bits.
    return t.addUInt(7, rateBitmask, "Configuration Rate Bitmask");
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
