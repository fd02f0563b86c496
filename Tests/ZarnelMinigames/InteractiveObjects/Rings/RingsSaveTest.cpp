// The rings through the real game save and load into fresh objects: the
// scramble is not made again, and the rings' rotations, the hint rotations
// and the randomisation timeout come back; the puzzle plays on. Also the
// load step that gives every ring a hint offset.

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace irtest {

namespace {

TEST(IrSave, MidPuzzleKeepsTheRotationsAndHintRotations) {
    IrWorld world({.rings = 3, .partners = "1;2;1", .seed = 5});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.DragArc(0, 0.2f, 1.1f);
    auto container = world.Container();
    const std::vector<float> rotations = world.Rotations();
    const std::vector<float> hints = container->m_HintRotation;
    const float timeout = container->m_RandomizationTimeout;

    auto loaded = world.kit.SaveAndReload(container);
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded.get(), container.get()) << "a fresh object";
    EXPECT_EQ(world.Rotations(), rotations) << "no second scramble";
    EXPECT_EQ(loaded->m_HintRotation, hints);
    EXPECT_FLOAT_EQ(loaded->m_RandomizationTimeout, timeout);
    ASSERT_EQ(loaded->GetRingRecords().size(), 3u);
    ASSERT_EQ(loaded->GetRingRecords()[0].partners.size(), 1u) << "the links are read again";

    // Still playable: the drag turns the ring and its partner.
    loaded->Activate();
    world.kit.Frame();
    ASSERT_TRUE(loaded->IsActive());
    world.DragArc(0, 0.0f, 0.5f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), rotations[0] + 0.5f, 2e-3f);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), rotations[1] + 0.5f, 2e-3f);
    EXPECT_NEAR(loaded->m_HintRotation[0], hints[0] - 0.5f, 2e-3f);
}

// Saved before the launch, the randomisation timeout comes back whole.
TEST(IrSave, BeforeTheLaunchKeepsTheRandomisationTimeout) {
    IrWorld world({.rings = 2, .seed = 9});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    ASSERT_FLOAT_EQ(container->m_RandomizationTimeout, 0.1f);
    const std::vector<float> rotations = world.Rotations();
    const std::vector<float> hints = container->m_HintRotation;
    auto loaded = world.kit.SaveAndReload(container);
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->m_RandomizationTimeout, 0.1f);
    EXPECT_EQ(loaded->m_HintRotation, hints);
    EXPECT_EQ(world.Rotations(), rotations);
}

struct IrOffsetsCase {
    const char* name;
    std::vector<std::string> offsets;
    std::vector<std::string> loaded;
    friend void PrintTo(const IrOffsetsCase& shown, std::ostream* out) { *out << shown.name; }
};

class IrLoadOffsets : public ::testing::TestWithParam<IrOffsetsCase> {};

TEST_P(IrLoadOffsets, OnePerRing) {
    const IrOffsetsCase& offsets = GetParam();
    IrWorld world({.rings = 3, .offsets = offsets.offsets});
    ASSERT_TRUE(world.Start());
    std::vector<std::string> loaded;
    for (const zk::vec2& offset : world.Container()->m_HintStartPointOffsets)
        loaded.push_back(std::to_string(static_cast<int>(offset.x)) + ":" + std::to_string(static_cast<int>(offset.y)));
    EXPECT_EQ(loaded, offsets.loaded);
}

INSTANTIATE_TEST_SUITE_P(
    IrOffsets, IrLoadOffsets,
    ::testing::Values(IrOffsetsCase{"NoneTakesTheSingleOffset", {}, {"0:50", "0:50", "0:50"}},
                      IrOffsetsCase{"FewerArePaddedWithTheLast", {"1:2", "5:6"}, {"1:2", "5:6", "5:6"}},
                      IrOffsetsCase{"MoreAreCut", {"1:1", "2:2", "3:3", "4:4"}, {"1:1", "2:2", "3:3"}},
                      IrOffsetsCase{"AsManyStay", {"7:8", "9:10", "11:12"}, {"7:8", "9:10", "11:12"}}),
    [](const ::testing::TestParamInfo<IrOffsetsCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace irtest
