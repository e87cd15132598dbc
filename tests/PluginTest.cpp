// The plug-in through its real entry point: the export, registration, the
// catalogue and the decode path before any header or message is involved.
#include <gtest/gtest.h>

#include "TestKit.h"
#include "platform/L3.h"

using namespace Morvik::Zibrel::Runtime;
using Morvik::Decoder::FrameWork::DecoderMap;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;

namespace {

class Receiver : public Morvik::Decoder::Text::StaticMessageInfoReceiver {
public:
    std::vector<StaticMessageInfo> infos;
    bool setStaticMessageInfos(std::vector<StaticMessageInfo>& v) override {
        infos = v;
        return true;
    }
};

TEST(Entry, ExportStoresADecoderAndReturnsTrue) {
    Morvik::Decoder::FrameWork::Decoder* decoder = reinterpret_cast<Morvik::Decoder::FrameWork::Decoder*>(1);
    EXPECT_TRUE(MORVIK_Decoder(&decoder));
    ASSERT_NE(decoder, nullptr);
    delete decoder;
}

TEST(Entry, RegistersTheFifteenRecordTypesInsertingOnly) {
    Plugin plugin;
    Plugin other;
    DecoderMap map;
    map[4086] = &other.decoder();  // already taken: keeps its entry
    plugin.decoder().registerRecordTypes(map);
    const int types[] = {4087, 4086, 4084, 4085, 4088, 4091, 4094, 8201, 8203, 8212, 8220, 8221, 8207, 4081, 4080};
    EXPECT_EQ(map.size(), 15u);
    for (int type : types) {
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
    StaticMessageInfo unknown = plugin.text().getStaticMessageInfoForLog(RecordBuilder().log(0, 0));
    EXPECT_EQ(unknown.getName(), "Unknown Message");
    EXPECT_EQ(unknown.getCategory(), "Error");
    EXPECT_FALSE(unknown.hasSubcategory());
}

TEST(Catalogue, CollectHandsOverEveryEntryOnceOwnFirst) {
    Plugin plugin;
    Receiver receiver;
    plugin.text().collectStaticMessageInfos(receiver);
    StaticMessageInfoManager layer3;
    DllL3StaticMessageInfoInit(layer3);
    std::vector<StaticMessageInfo> l3;
    layer3.getVector(l3);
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
    Log log = RecordBuilder().u32(0).log(1, 0x0001);  // a layer-3 id, but no header
    EXPECT_FALSE(plugin.record(log, sink, errors));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(plugin.decode(log), "");
    EXPECT_EQ(plugin.additionalInfo(log, errors), "");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

}  // namespace
