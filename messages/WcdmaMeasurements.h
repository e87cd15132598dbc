// WCDMA measurement, cell-list and scan traces.
#pragma once

#include "ie/WcdmaIes.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Count and timestamp share one 16-bit word, 4 bits and then 12. A 4-bit count is at most 15, so
// it fits the 16 slots without a range check.
struct FddMeasurementsBody {
    unsigned frequencyCount = 0, timestamp = 0;
    Repeated<IeFddFrequencyMeasurement, 16> frequencies;
    void decode(DecodeData& d) {
        frequencyCount = d.decodeUnsignedBits(4);
        timestamp = d.decodeUnsignedBits(12);
        decodeRepeated(d, frequencies, counted(frequencyCount));
    }
    // Shows the fields in the order decode reads them and repeats their widths, so a changed width
    // has to be changed in both methods.
    void decodeText(DecodeTextData& t) const {
        t.addUInt(4, frequencyCount, "Frequency count");
        t.addUInt(12, timestamp, "CFN/SFN Timestamp");
        showArrayOfGroups(t, "Frequency Data", "Frequency", frequencies);
    }
};

struct WcdmaGsmMeasurementsBody {
    unsigned timestamp = 0, cellCount = 0;
    Repeated<IeWcdmaGsmCellMeasurement, 64> cells;
    void decode(DecodeData& d) {
        timestamp = d.decodeUnsignedBits(16);
        // The count takes 16 bits but at most 64 cells are accepted. The bound equals the capacity
        // of cells, and the two must change together.
        cellCount = readChecked(d, 16, "Cell_count", 0, 64);
        decodeRepeated(d, cells, counted(cellCount));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, timestamp, "SFN/CFN time stamp");
        t.addUInt(16, cellCount, "Cell count");
        showArrayOfGroups(t, "GSM Measurement Data", "GSM Measurement", cells);
    }
};

struct IntraFreqCellListBody {
    unsigned cellInfoSize = 0, uarfcnDl = 0, cellCount = 0;
    // One slot more than the largest 16-bit count, 65535, so no count read below can exceed the
    // capacity.
    Repeated<std::uint16_t, 65536> scramblingCodes;
    void decode(DecodeData& d) {
        // The size is kept for the text only; the number of codes to read comes from cellCount.
        cellInfoSize = d.decodeUnsignedBits(16);
        uarfcnDl = d.decodeUnsignedBits(16);
        cellCount = d.decodeUnsignedBits(16);
        // The elements are plain integers without a decode of their own, so their width of 16 bits
        // is passed here.
        decodeValues(d, scramblingCodes, counted(cellCount), 16);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, cellInfoSize, "Cell info size");
        t.addUInt(16, uarfcnDl, "DL UARFCN");
        t.addUInt(16, cellCount, "Cell count");
        showArray(t, "Intra Cell Info", scramblingCodes,
                  [&t](std::uint16_t code, int) { t.addUInt(16, code, "Primary Scrambling Code"); });
    }
};

// The inter-frequency and inter-RAT lists: size, count and the cells.
template <class Cell, const char* ArrayLabel>
struct CellListBody {
    // Both lists share this layout and differ only in the cell type, which decodes and shows
    // itself, and in the label above the array.
    unsigned cellInfoSize = 0, cellCount = 0;
    Repeated<Cell, 65536> cells;
    void decode(DecodeData& d) {
        cellInfoSize = d.decodeUnsignedBits(16);
        cellCount = d.decodeUnsignedBits(16);
        decodeRepeated(d, cells, counted(cellCount));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, cellInfoSize, "Cell info size");
        t.addUInt(16, cellCount, "Cell count");
        showArrayOfGroups(t, ArrayLabel, "cellInfo", cells);
    }
};

// A string literal cannot be a template argument, so each label is a named array. Being inline, it
// is one object in the whole program, and CellListBody with it is the same type wherever the
// header is included.
inline constexpr char kInterFreqCells[] = "Inter Cell Info";
inline constexpr char kInterRatCells[] = "Inter RAT Cell Info";

// Storage for the frequencies (and their pilots) grows with what the record
// holds.
struct ScanResultsBody {
    unsigned numberOfFrequencies = 0;
    // The capacity is again above the largest 16-bit count, so numberOfFrequencies needs no range
    // check.
    Repeated<IeScanPilotList, 65536> frequencies;
    void decode(DecodeData& d) {
        numberOfFrequencies = d.decodeUnsignedBits(16);
        decodeRepeated(d, frequencies, counted(numberOfFrequencies));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, numberOfFrequencies, "NumberOfFrequencies");
        showArrayOfGroups(t, "Frequency_ARRAY", "SubFrame", frequencies);
    }
};

using MsgNokiaWcdmaFddMeasurements = BodyMessage<0x9582, FddMeasurementsBody>;
using MsgNokiaWcdmaGsmMeasurements = BodyMessage<0x9583, WcdmaGsmMeasurementsBody>;
using MsgNokiaWcdmaIntraFreqCellList = BodyMessage<0x9597, IntraFreqCellListBody>;
using MsgNokiaWcdmaInterFreqCellList = BodyMessage<0x9598, CellListBody<IeWcdmaCellPsc, kInterFreqCells>>;
using MsgNokiaWcdmaInterRatCellList = BodyMessage<0x9599, CellListBody<IeInterRatGsmCell, kInterRatCells>>;
using MsgNokiaWcdmaScanResults = BodyMessage<0x959F, ScanResultsBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
