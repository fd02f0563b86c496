// The hint system is busy while its effects hold delayed plays, and a
// fast-forward starts every waiting play at once.

#include "Tests/Core/GameObjects/HintSystem/HintEffectsWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Objects/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rybusy {
namespace {

using hetest::HeWorld;

TEST(RyHintSystemBusy, DelayedHopsKeepItBusyUntilAFastForwardPlaysThemAll) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    float remaining = 0.0f;
    EXPECT_FALSE(world.hints->IsBusy(remaining)) << "nothing waits yet";
    world.hints->FastForward();
    EXPECT_TRUE(world.ClonesOf("AEScenario").empty()) << "a fast-forward with nothing waiting plays nothing";

    world.hints->PlayHintEffect({world.Object("Coin"), world.Object("LampObject"), world.Object("Door")}, false);
    ASSERT_TRUE(world.Effects().HasDelayedPlays());
    const std::vector<std::shared_ptr<zk::CScenario>> hops = world.ClonesOf("AEScenario");
    ASSERT_EQ(hops.size(), 3u);
    ASSERT_FALSE(hops[2]->IsPlaying()) << "the last hop waits for its delay";
    EXPECT_TRUE(world.hints->IsBusy(remaining));

    world.hints->FastForward();
    EXPECT_FALSE(world.Effects().HasDelayedPlays());
    for (const std::shared_ptr<zk::CScenario>& hop : hops) EXPECT_TRUE(hop->IsPlaying());
    EXPECT_FALSE(world.hints->IsBusy(remaining)) << "then the inherited answer";
}

}  // namespace
}  // namespace rybusy
