#include "plugin/Dispatch.h"

#include <array>
#include <cstddef>

#include "messages/Families.h"
#include "plugin/IdIndex.h"
#include "plugin/catalogue/Catalogue.h"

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

// The ids of the catalogue, which are those of the rows.
constexpr std::array<unsigned, Decoder::Text::catalogueEntries> catalogueIds() {
    std::array<unsigned, Decoder::Text::catalogueEntries> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = Decoder::Text::kCatalogue[i].id;
    return ids;
}
constexpr std::array<unsigned, Decoder::Text::catalogueEntries> kCatalogueIds = catalogueIds();

// The index of every family's rows. Its pages are laid out when the library
// is compiled; the rows, constants there from the start, are added when it is
// loaded, before any record is decoded, so that a lookup does not first ask
// whether they are.
Decoder::Text::IdIndex<DispatchRow, Decoder::Text::pageCount(kCatalogueIds)> allRows(kCatalogueIds);

// True: every row's id is one of the catalogue's, so none is left out
// (tests/DispatchTest.cpp decodes every row). The families are asked
// directly, not through allDispatchFamilies, whose list is made on its first
// call.
bool addAllRows() noexcept {
    std::size_t leftOut = 0;
    const auto add = [&leftOut](DispatchRows family) {
        leftOut += allRows.add(family.rows, family.count, [](const DispatchRow& row) { return row.id; });
    };
#define MORVIK_ADD_FAMILY(rows) add(rows());
    MORVIK_MESSAGE_FAMILIES(MORVIK_ADD_FAMILY)
#undef MORVIK_ADD_FAMILY
    return leftOut == 0;
}
[[maybe_unused]] const bool kAllRowsAdded = addAllRows();

}  // namespace

const DispatchRow* findDispatchRow(unsigned id) { return allRows.find(id); }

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
