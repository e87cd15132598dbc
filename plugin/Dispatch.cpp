#include "plugin/Dispatch.h"

#include "messages/Families.h"
#include "plugin/catalogue/IdIndex.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchFamilies allDispatchFamilies() {
#define MORVIK_FAMILY_ROWS(rows) rows(),
    static const DispatchRows families[] = {MORVIK_MESSAGE_FAMILIES(MORVIK_FAMILY_ROWS)};
#undef MORVIK_FAMILY_ROWS
    return {families, sizeof(families) / sizeof(families[0])};
}

namespace {

Decoder::Text::IdIndex<DispatchRow> indexOfAllRows() {
    Decoder::Text::IdIndex<DispatchRow> index;
    DispatchFamilies all = allDispatchFamilies();
    for (std::size_t f = 0; f < all.count; ++f)
        index.add(all.families[f].rows, all.families[f].count, [](const DispatchRow& row) { return row.id; });
    return index;
}

// Made when the library is loaded, before any record is decoded, so that a
// lookup does not first ask whether it is made yet. The families' rows it
// reads are constants, there from the start.
const Decoder::Text::IdIndex<DispatchRow> kAllRows = indexOfAllRows();

}  // namespace

const DispatchRow* findDispatchRow(unsigned id) { return kAllRows.find(id); }

bool decodeNokiaMessageText(const Runtime::Log& log, MessageHeaderDecodeText* header, DecodeTextData& textData,
                            const LogDecoderState& state) {
    DecodeData decodeData(log, *textData.getErrorInfo());
    textData.prepare();
    const DispatchRow* row = findDispatchRow(log.getMessageId());
    if (!row) return false;
    row->run(header, decodeData, textData, state);
    return true;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
