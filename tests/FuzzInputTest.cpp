// The fuzz target's reading of its input, and every kind and id it can make
// decoded through the plug-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestKit.h"
#include "fuzz/FuzzInput.h"

using namespace Morvik::Zibrel::Runtime;

namespace {

TEST(FuzzInput, SeedsReadBackAsTheirRecords) {
    struct Case {
        unsigned kind;
        unsigned id;
        Direction direction;
    };
    // Known kind and catalogue id, raw kind, raw id, short input.
    const Case cases[] = {{4156, 0x9540, Direction::Uplink},
                          {4484, 0x959B, Direction::Downlink},
                          {1, 0x9540, Direction::Unknown},
                          {4282, 0x0003, Direction::Uplink}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> input = FuzzInput::encode(c.kind, c.id, c.direction, {0xAB, 0xCD});
        Log log = FuzzInput::record(input.data(), input.size());
        EXPECT_EQ(log.getHeaderKind(), c.kind);
        EXPECT_EQ(log.getMessageId(), c.id);
        EXPECT_EQ(log.getDirection(), c.direction);
        EXPECT_EQ(log.payload(), (std::vector<std::uint8_t>{0xAB, 0xCD}));
    }
    Log empty = FuzzInput::record(nullptr, 0);
    EXPECT_EQ(empty.getHeaderKind(), 4155u);
    EXPECT_EQ(empty.getMessageId(), 0u);
    EXPECT_TRUE(empty.payload().empty());
}

// Every header kind with every catalogue id, read from fuzz inputs whose
// payload is missing, one octet, or longer than any message: the three calls
// of the fuzz target run without fault, and a decoded text opens with the
// message's catalogue name whatever the payload.
TEST(FuzzInput, EveryKindAndIdDecodesWhateverThePayload) {
    const std::vector<std::uint8_t> payloads[] = {{}, {0xFF}, std::vector<std::uint8_t>(300, 0xFF),
                                                  std::vector<std::uint8_t>(300, 0x00)};
    TestKit::Plugin plugin;
    for (unsigned kind : FuzzInput::kHeaderKinds)
        for (std::size_t i = 0; i < Morvik::Decoder::Text::catalogueSize(); ++i)
            for (const std::vector<std::uint8_t>& payload : payloads) {
                unsigned id = Morvik::Decoder::Text::catalogueId(i);
                std::vector<std::uint8_t> input = FuzzInput::encode(kind, id, Direction::Downlink, payload);
                Log log = FuzzInput::record(input.data(), input.size());
                ErrorInfo errors;
                std::string text = plugin.decode(log, errors);
                plugin.additionalInfo(log, errors);
                EXPECT_EQ(plugin.text().getStaticMessageInfoForLog(log).getId(), id);
                if (!text.empty()) {
                    EXPECT_EQ(text.substr(0, text.find('\n')), Morvik::Decoder::Text::messageTitle(id))
                        << kind << " " << std::hex << id << " " << payload.size();
                }
            }
}

}  // namespace
