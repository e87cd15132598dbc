// The plug-in through its real entry point: the export, registration, the
// catalogue and the decode path before any header or message is involved.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestKit.h"
#include "platform/l3/L3.h"

using namespace Morvik::Zibrel::Runtime;
using Morvik::Decoder::FrameWork::DecoderMap;
using Morvik::Decoder::Text::DecodeItem;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

// Keeps what collectStaticMessageInfos() hands over, so a test can look at it once the call has
// returned. Each hand-over replaces the one before, so a catalogue delivered in pieces would leave
// just the last piece here.
class Receiver : public Morvik::Decoder::Text::StaticMessageInfoReceiver {
public:
    std::vector<StaticMessageInfo> infos;
    bool setStaticMessageInfos(std::vector<StaticMessageInfo>& v) override {
        // Copied, because the list is the caller's and may not outlive the call.
        infos = v;
        return true;
    }
};

TEST(Entry, ExportStoresADecoderAndReturnsTrue) {
    // Starts non-null, so the null check below proves something only once the export has written
    // to the pointer, and the delete needs the real object it stores.
    Morvik::Decoder::FrameWork::Decoder* decoder = reinterpret_cast<Morvik::Decoder::FrameWork::Decoder*>(1);
    EXPECT_TRUE(MORVIK_Decoder(&decoder));
    ASSERT_NE(decoder, nullptr);
    // The caller owns the decoder it gets from the export.
    delete decoder;
}

TEST(Entry, RegistersTheFifteenRecordTypesInsertingOnly) {
    Plugin plugin;
    // A second plug-in gives a decoder with another address, which tells a kept entry from an
    // overwritten one.
    Plugin other;
    DecoderMap map;
    map[4086] = &other.decoder();  // already taken: keeps its entry
    plugin.decoder().registerRecordTypes(map);
    const int types[] = {4087, 4086, 4084, 4085, 4088, 4091, 4094, 8201, 8203, 8212, 8220, 8221, 8207, 4081, 4080};
    // 14 types are added to the one already there. As the loop finds each of the 15 listed types,
    // this size also rules out any type beyond them.
    EXPECT_EQ(map.size(), 15u);
    for (int type : types) {
        // Checked before map[type] is read, since operator[] would itself insert a missing type.
        ASSERT_EQ(map.count(type), 1u) << type;
        EXPECT_EQ(map[type], type == 4086 ? &other.decoder() : &plugin.decoder()) << type;
    }
}

TEST(Catalogue, AnswersOwnAndLayer3IdsBeforeRegistration) {
    Plugin plugin;
    StaticMessageInfo info = plugin.text().getStaticMessageInfoForLog(RecordBuilder().log(0, 0x959B));
    EXPECT_EQ(info.getName(), "WCDMA AMR Configuration V3");
    EXPECT_EQ(info.getCategory(), "Mode Reports");
    EXPECT_EQ(info.getSubcategory(), "Nokia");
    EXPECT_EQ(plugin.text().getStaticMessageInfoForLog(RecordBuilder().log(0, 0x0003)).getName(),
              "L3 WCDMA RRC Message");
    // An id in neither catalogue still gets an entry, one in category "Error" with no subcategory.
    StaticMessageInfo unknown = plugin.text().getStaticMessageInfoForLog(RecordBuilder().log(0, 0));
    EXPECT_EQ(unknown.getName(), "Unknown Message");
    EXPECT_EQ(unknown.getCategory(), "Error");
    EXPECT_FALSE(unknown.hasSubcategory());
}

// As the framework asks: the item's earlier entry is replaced whole.
TEST(Catalogue, DecodeItemPutsTheWholeEntryInTheItem) {
    Plugin plugin;
    ErrorInfo errors;
    const Log log = RecordBuilder().log(0, 0x959B);
    DecodeItem item(DecodeItem::Request::StaticInfo, log, errors);
    // Id, name and category all differ from the expected ones and no subcategory is given, so any
    // field left over from this entry would show.
    item.info = StaticMessageInfo(0x1234, "An earlier entry's name", "An earlier entry's category");
    EXPECT_TRUE(plugin.decoder().decodeItem(&item));
    EXPECT_TRUE(item.done);
    EXPECT_EQ(item.info.getId(), 0x959Bu);
    EXPECT_EQ(item.info.getName(), "WCDMA AMR Configuration V3");
    EXPECT_EQ(item.info.getCategory(), "Mode Reports");
    EXPECT_TRUE(item.info.hasSubcategory());
    EXPECT_EQ(item.info.getSubcategory(), "Nokia");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(Catalogue, CollectHandsOverEveryEntryOnceOwnFirst) {
    Plugin plugin;
    Receiver receiver;
    plugin.text().collectStaticMessageInfos(receiver);
    // Filled separately to give the expected tail, so the number of layer-3 entries is not fixed
    // here.
    StaticMessageInfoManager layer3;
    DllL3StaticMessageInfoInit(layer3);
    std::vector<StaticMessageInfo> l3;
    layer3.getVector(l3);
    // The plug-in's own entries take indexes 0 to 136 and layer 3 starts at 137. A wrong size ends
    // the test, as the indexing below would otherwise run past the end.
    ASSERT_EQ(receiver.infos.size(), 137u + l3.size());
    EXPECT_EQ(receiver.infos[0].getId(), 0u);
    EXPECT_EQ(receiver.infos[1].getName(), "WCDMA AMR Configuration V3");
    EXPECT_EQ(receiver.infos[136].getName(), "FTD FER/AMR Parameters");
    for (std::size_t i = 0; i < l3.size(); ++i) EXPECT_EQ(receiver.infos[137 + i].getId(), l3[i].getId());
}

TEST(DecodePath, UnknownHeaderKindReachesNoSinkAndNoLayer3) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    // The next test decodes this same id under kEmptyHeader, so the header kind alone is what
    // stops it here.
    Log log = RecordBuilder().u32(0).log(1, 0x0001);  // a layer-3 id, but no header
    EXPECT_FALSE(plugin.record(log, sink, errors));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(plugin.decode(log), "");
    EXPECT_EQ(plugin.additionalInfo(log, errors), "");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

}  // namespace

namespace {

TEST(DecodePath, KnownHeaderUnknownIdGetsOnePrepareThenTheLayer3Answer) {
    Plugin plugin;
    ErrorInfo errors;
    struct Case {
        // Serves as the expected return value and also as whether any sink call follows prepare().
        unsigned id;
        bool layer3Knows;
    };
    // Gaps inside and right after the id blocks, id 0, and a layer-3 id.
    for (Case c : {Case{0x9553, false}, Case{0x5F01, false}, Case{0x83FF, false}, Case{0x95A5, false},
                   Case{0x0000, false}, Case{0x0001, true}}) {
        // A new sink for each case keeps the prepare() count per record, while errors gathers over
        // all cases and is checked once at the end.
        RecordingSink sink;
        Log log = RecordBuilder().hex("0A 0B").log(kEmptyHeader, c.id);
        EXPECT_EQ(plugin.record(log, sink, errors), c.layer3Knows) << std::hex << c.id;
        ASSERT_FALSE(sink.calls.empty());
        EXPECT_EQ(sink.calls[0], "prepare()");
        EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "prepare()"), 1);
        // For an unknown id prepare() is the sole call; for 0x0001 layer 3 adds its own after it.
        EXPECT_EQ(sink.calls.size() > 1, c.layer3Knows);
    }
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(DecodePath, StringIsTheFormatterTextOnlyWhenDecoded) {
    Plugin plugin;
    EXPECT_EQ(plugin.decode(RecordBuilder().hex("0A").log(kEmptyHeader, 0x0001)),
              "L3 GSM RR Message\n  Layer 3 data (hex)\n    [0]: 0A\n");
    // An id nobody decodes gives an empty string, not a heading with nothing under it.
    EXPECT_EQ(plugin.decode(RecordBuilder().hex("0A").log(kEmptyHeader, 0x7777)), "");
}

TEST(AdditionalInfo, FallsBackToLayer3AndReportsAnEarlierError) {
    Plugin plugin;
    ErrorInfo clean;
    EXPECT_EQ(plugin.additionalInfo(RecordBuilder().hex("0A").log(kEmptyHeader, 0x0002), clean), "L3");
    EXPECT_EQ(plugin.additionalInfo(RecordBuilder().hex("0A").log(kEmptyHeader, 0x9500), clean), "");
    ErrorInfo failed;
    // The same record gave an empty string with a clean ErrorInfo, so the changed answer comes
    // from the error already held when the call is made.
    failed.addError("earlier");
    EXPECT_EQ(plugin.additionalInfo(RecordBuilder().hex("0A").log(kEmptyHeader, 0x9500), failed), "Error in Message");
}

TEST(Catalogue, NamesAndCategoriesAsListed) {
    Plugin plugin;
    struct Row {
        unsigned id;
        const char* name;
        const char* category;
        const char* subcategory;
    };
    const Row rows[] = {
        {0x959D, "Wcdma Rlc Srb Control Message", "Mode Reports", "Nokia"},
        {0x8306, "Serving+Neighbor Report", "Mode Reports", "Nokia"},
        {0x9568, "GPRS & EGPRS Data Counters", "Mode Reports", "Nokia"},
        {0x4200, "WCDMA RLC Message", "Layer 2 Messages", "WCDMA"},
        {0x4204, "WCDMA RLC Throughput", "Layer 2 Messages", "WCDMA"},
        {0x4202, "Nokia Hidden NAS Message", "Debug", "Nokia"},
        {0x83FE, "Unknown Nokia Trace Message", "Debug", "Nokia"},
        {0x83FB, "Corrupt DL Message", "Error", "Nokia"},
        {0x8343, "FTD FER/AMR Parameters", "Mode Reports", "Nokia"},
    };
    for (const Row& r : rows) {
        StaticMessageInfo info = plugin.text().getStaticMessageInfoForLog(RecordBuilder().log(0, r.id));
        EXPECT_EQ(info.getName(), r.name);
        EXPECT_EQ(info.getCategory(), r.category) << r.name;
        EXPECT_EQ(info.getSubcategory(), r.subcategory) << r.name;
        // Checked apart from the text, as an entry keeps whether it has a subcategory as a
        // separate answer; the one for an unknown id says no.
        EXPECT_TRUE(info.hasSubcategory()) << r.name;
    }
}

}  // namespace
