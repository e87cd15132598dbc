// The message dispatch: every row reaches a class that writes its catalogue
// name, and the order in which a message writes title, header and body.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>

#include "TestKit.h"
#include "plugin/catalogue/Catalogue.h"
#include "messages/FieldsMessage.h"
#include "plugin/Dispatch.h"
#include "plugin/IdIndex.h"

using namespace Morvik::Zibrel::Runtime;
using Morvik::Decoder::Text::messageTitle;
using Morvik::Zibrel::GeneratedCode::allDispatchFamilies;
using Morvik::Zibrel::GeneratedCode::decodeNokiaMessageText;
using Morvik::Zibrel::GeneratedCode::DispatchRow;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

std::vector<DispatchRow> allRows() {
    std::vector<DispatchRow> rows;
    auto all = allDispatchFamilies();
    for (std::size_t f = 0; f < all.count; ++f)
        for (std::size_t i = 0; i < all.families[f].count; ++i) rows.push_back(all.families[f].rows[i]);
    return rows;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The titles are looked up when the message classes are compiled: the first
// and the last entry, and ids without one (in a gap, past a block, the largest)
// named as id 0.
constexpr bool titled(unsigned id, std::string_view title) { return messageTitle(id) == title; }
static_assert(titled(0x0000, "Unknown Message"));
static_assert(titled(0x959B, "WCDMA AMR Configuration V3"));
static_assert(titled(0x8343, "FTD FER/AMR Parameters"));
static_assert(titled(0x9553, "Unknown Message"));
static_assert(titled(0x95A5, "Unknown Message"));
static_assert(titled(0xFFFFFFFF, "Unknown Message"));

TEST(Dispatch, EveryRowWritesTheCatalogueNameOfItsIdAsTitle) {
    Plugin plugin;
    std::set<unsigned> seen;
    for (const DispatchRow& row : allRows()) {
        EXPECT_TRUE(seen.insert(row.id).second) << "two rows for " << std::hex << row.id;
        EXPECT_STRNE(messageTitle(row.id), "Unknown Message") << std::hex << row.id;
        ErrorInfo errors;
        std::string text = plugin.decode(RecordBuilder().hex("01 02").log(kEmptyHeader, row.id), errors);
        EXPECT_EQ(firstLine(text), messageTitle(row.id)) << std::hex << row.id;
    }
    // Every catalogue id but 0 has exactly one row, and no row lacks an entry.
    std::set<unsigned> catalogued;
    for (std::size_t i = 1; i < Morvik::Decoder::Text::catalogueSize(); ++i)
        catalogued.insert(Morvik::Decoder::Text::catalogueId(i));
    EXPECT_EQ(seen, catalogued);
    EXPECT_EQ(seen.size(), 136u);
}

// The index finds the first row added of an id. The ids it is made for give
// its pages (ids of more than 16 bits none); rows of an id without a page are
// left out, and ids without one find nothing.
TEST(IdIndex, FindsTheFirstRowOfAnIdInItsPages) {
    using Morvik::Decoder::Text::IdIndex;
    using Morvik::Decoder::Text::pageCount;
    struct Row {
        unsigned id;
        int tag;
    };
    static constexpr std::array<unsigned, 6> ids = {0x9540, 0x0000, 0xFFFF, 0x42F0, 0x10000, 0x95FF};
    static_assert(pageCount(ids) == 4);  // 0x95, 0x00, 0xFF, 0x42
    static const Row first[] = {{0x9540, 1}, {0x0000, 2}, {0xFFFF, 3}, {0x10000, 4}, {0x9540, 5}};
    static const Row second[] = {{0x42F0, 6}, {0x8300, 7}, {0x95A4, 8}, {0xFFFFFFFF, 9}};
    IdIndex<Row, pageCount(ids)> index(ids);
    const auto idOf = [](const Row& r) { return r.id; };
    EXPECT_EQ(index.add(first, 5, idOf), 1u);
    EXPECT_EQ(index.add(second, 4, idOf), 2u);
    const std::pair<unsigned, int> cases[] = {
        {0x9540, 1}, {0x0000, 2}, {0xFFFF, 3}, {0x42F0, 6}, {0x95A4, 8},  {0x10000, 0},     {0x8300, 0},
        {0x9541, 0}, {0x95FF, 0}, {0x42F1, 0}, {0x0001, 0}, {0xFF00, 0}, {0xFFFFFFFF, 0}, {0x7F40, 0}};
    for (const auto& [id, tag] : cases) {
        const Row* row = index.find(id);
        EXPECT_EQ(row ? row->tag : 0, tag) << std::hex << id;
    }
}

// Reads one octet and shows it, so its place in the text can be seen.
TestKit::TestHeader octetHeader() { return TestKit::TestHeader({}, 8, "Header octet"); }

std::vector<std::string> dispatch(const Log& log, MessageHeaderDecodeText* header, ErrorInfo& errors,
                                  bool* known = nullptr) {
    RecordingSink sink;
    DecodeTextData textData(&sink, &errors);
    LogDecoderState state;
    bool result = decodeNokiaMessageText(log, header, textData, state);
    if (known) *known = result;
    return sink.calls;
}

TEST(Dispatch, KnownIdWritesPrepareTitleHeaderBodyEndInOrder) {
    TestKit::TestHeader header = octetHeader();
    ErrorInfo errors;
    bool known = false;
    auto calls = dispatch(RecordBuilder().hex("AA 01 02").log(kEmptyHeader, 0x954A), &header, errors, &known);
    EXPECT_TRUE(known);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare()", "beginMessage(CN CSD Retransmit)",
                                               "addUInt(8,170,Header octet)", "addUInt(16,258,Frame number)",
                                               "endMessage()"}));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(Dispatch, WithoutHeaderTheBodyStartsAtBitZero) {
    ErrorInfo errors;
    auto calls = dispatch(RecordBuilder().hex("01 02").log(kEmptyHeader, 0x954A), nullptr, errors);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare()", "beginMessage(CN CSD Retransmit)",
                                               "addUInt(16,258,Frame number)", "endMessage()"}));
}

TEST(Dispatch, MessageThatRunsOutOfBitsStillCountsAsDecoded) {
    TestKit::TestHeader header = octetHeader();
    ErrorInfo errors;
    bool known = false;
    auto calls = dispatch(RecordBuilder().hex("AA 01").log(kEmptyHeader, 0x954A), &header, errors, &known);
    EXPECT_TRUE(known);
    EXPECT_EQ(calls.at(3), "addUInt(16,0,Frame number)");
    EXPECT_EQ(calls.back(), "endMessage()");
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

}  // namespace

namespace {

using Morvik::Zibrel::GeneratedCode::FieldRow;
using Morvik::Zibrel::GeneratedCode::FieldsMessage;
using Morvik::Zibrel::GeneratedCode::HeaderOnlyMessage;

constexpr FieldRow kTi{"TI", 16};
constexpr FieldRow kCcState{"CC State", 16, Morvik::Zibrel::GeneratedCode::ccStateText};

TEST(MessageShape, SameObjectDecodedTwiceWritesTheSameTextTwice) {
    TestKit::TestHeader header = octetHeader();
    ErrorInfo errors;
    FieldsMessage<0x955C, kTi, kCcState> message(&header);
    Log log = RecordBuilder().hex("AA 00 03 00 0A").log(kEmptyHeader, 0);
    const std::vector<std::string> once = {"beginMessage(CN CC State)", "addUInt(8,170,Header octet)",
                                           "addUInt(16,3,TI)", "addText(16,CC State,(10) Active (U10))",
                                           "endMessage()"};
    EXPECT_EQ(TestKit::callsInTurn(message, {log, log}, errors), (std::vector<std::vector<std::string>>{once, once}));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(MessageShape, HeaderOnlyMessageWritesTitleHeaderAndEndWhateverFollows) {
    TestKit::TestHeader header = octetHeader();
    ErrorInfo errors;
    HeaderOnlyMessage<0x9549> message(&header);
    Log log = RecordBuilder().hex("AA 01 02 03").log(kEmptyHeader, 0);
    const std::vector<std::string> once = {"beginMessage(CN CSD Sent Poll)", "addUInt(8,170,Header octet)",
                                           "endMessage()"};
    EXPECT_EQ(TestKit::callsInTurn(message, {log, log}, errors), (std::vector<std::vector<std::string>>{once, once}));
}

}  // namespace
