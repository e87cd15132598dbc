// The fuzz target's reading of its input, and the kept crash inputs decoded
// through the plug-in (each once fixed at its cause).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

TEST(FuzzInput, KeptCrashInputsDecode) {
    std::filesystem::path dir = MORVIK_FUZZ_REGRESSIONS;
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no kept inputs";
    TestKit::Plugin plugin;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Log log = FuzzInput::record(input.data(), input.size());
        ErrorInfo errors;
        plugin.decode(log, errors);
        plugin.additionalInfo(log, errors);
        plugin.text().getStaticMessageInfoForLog(log);
    }
}

}  // namespace
