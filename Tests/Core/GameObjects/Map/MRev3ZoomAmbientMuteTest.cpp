// A zoom ambient sound that its own zoom mutes stops through the sound
// manager: the manager stops counting it as playing at once, before any
// frame, and another play of the same sound goes on.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Map/ZoomAmbientSound.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>

namespace maudtest {
namespace {

TEST(MRev3ZoomAmbientMute, ItsOwnZoomMutingItStopsItThroughTheSoundManagerAtOnce) {
    MAudGame game([](MAudPlace& room) {
        auto hum = room.AddAmbient<zk::CZoomAmbientSound>(
            "Hum", {{"Sound", kMAudHum}, {"Volume", "0.2"}, {"Zoom volume", "0"}, {"Compatibility", "0"}});
        ASSERT_TRUE(hum);
        hum->m_ZoomContent = projecttest::FindAs<zk::CZoomContent>(room.map.Get(), "Drawer");
        // A plain ambient of the same sound, which no zoom mutes.
        ASSERT_TRUE(room.AddAmbient("Drone", {{"Sound", kMAudHum}, {"Volume", "0.5"}, {"Compatibility", "0"}}));
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<zk::CSoundInstance> hum = game.Instance("Hum");
    std::shared_ptr<zk::CSoundInstance> drone = game.Instance("Drone");
    ASSERT_TRUE(hum);
    ASSERT_TRUE(drone);
    ASSERT_NE(hum, drone);
    const size_t playingBefore = game.Sounds().GetPlayingCount();

    zktest::OpenZoomAtOnce(game.Zooms(), game.Content("Drawer")->GetObjectSelf());
    ASSERT_EQ(game.Place()->GetOpenedZoomContent(), game.Content("Drawer"));
    EXPECT_FALSE(game.Instance("Hum"));
    EXPECT_FALSE(hum->IsActive());
    // Read straight from the manager, with no frame in between.
    EXPECT_EQ(game.Sounds().GetPlayingCount(), playingBefore - 1);
    EXPECT_TRUE(drone->IsActive());
    EXPECT_EQ(game.Instance("Drone"), drone);
}

}  // namespace
}  // namespace maudtest
