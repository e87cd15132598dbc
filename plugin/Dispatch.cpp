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

const DispatchRow* findDispatchRow(unsigned id) {
    static const Decoder::Text::IdIndex<DispatchRow> index = [] {
        Decoder::Text::IdIndex<DispatchRow> rows;
        DispatchFamilies all = allDispatchFamilies();
        for (std::size_t f = 0; f < all.count; ++f)
            rows.add(all.families[f].rows, all.families[f].count, [](const DispatchRow& row) { return row.id; });
        return rows;
    }();
    return index.find(id);
}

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
