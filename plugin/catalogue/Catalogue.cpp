// The plug-in's static message catalogue: its entries in the manager, with
// their categories.
#include "plugin/catalogue/Catalogue.h"

namespace Morvik {
namespace Decoder {
namespace Text {

namespace {

// An id without a case falls under "Mode Reports", so a new row of kCatalogue lands there unless
// it gets a case here: 0x4201 does, while 0x4200 and 0x4202 beside it have their own.
const char* categoryOf(unsigned id) {
    switch (id) {
    case 0x0000:
    case 0x83FB:
        return "Error";
    case 0x4200:
    case 0x4204:
        return "Layer 2 Messages";
    case 0x4202:
    case 0x83FC:
    case 0x83FD:
    case 0x83FE:
        return "Debug";
    default:
        return "Mode Reports";
    }
}

const char* subcategoryOf(unsigned id) {
    switch (id) {
    case 0x4200:
    case 0x4204:
        return "WCDMA";
    default:
        return "Nokia";
    }
}

}  // namespace

void initStaticMessageInfos(Zibrel::Runtime::StaticMessageInfoManager& manager) {
    using Zibrel::Runtime::StaticMessageInfo;
    for (const CatalogueRow& row : kCatalogue) {
        // Id 0 is entered without a subcategory; passing it through the other branch would file it
        // under "Nokia".
        if (row.id == 0) {
            manager.addStaticMessageInfo(StaticMessageInfo(row.id, row.name, categoryOf(row.id)));
        } else {
            manager.addStaticMessageInfo(
                StaticMessageInfo(row.id, row.name, categoryOf(row.id), subcategoryOf(row.id)));
        }
    }
}

std::size_t catalogueSize() { return catalogueEntries; }

// The index is not checked and must be below catalogueSize().
unsigned catalogueId(std::size_t index) { return kCatalogue[index].id; }

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
