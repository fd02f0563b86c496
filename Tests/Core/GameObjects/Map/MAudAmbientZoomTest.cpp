// A location's plain ambient sounds while zooms open and close over it: the
// instances fade to their zoom volume and pan over half a second and back,
// a zoom volume of 0 keeps the sound running silent, and an old file
// without zoom values plays the same in and out of zooms.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace maudtest {
namespace {

using zk::CSoundInstance;

constexpr float kMAudNear = 1e-3f;

// "Birds" goes quieter and to the right in zooms, "Wind" falls silent there,
// and "Old" comes from a file written before zoom values existed (its zoom
// values are left over, "Compatibility" is on).
void MAudBirdsWindAndOld(MAudPlace& room) {
    room.AddAmbient("Birds", {{"Sound", kMAudHum},
                              {"Volume", "0.6"},
                              {"Pan", "-0.5"},
                              {"Zoom volume", "0.2"},
                              {"Zoom pan", "0.5"},
                              {"Pitch", "1.25"},
                              {"Compatibility", "0"}});
    room.AddAmbient("Wind", {{"Sound", kMAudWind}, {"Volume", "0.8"}, {"Zoom volume", "0"}, {"Compatibility", "0"}});
    room.AddAmbient(
        "Old", {{"Sound", kMAudDrip}, {"Volume", "0.3"}, {"Pan", "0.7"}, {"Zoom volume", "0.9"}, {"Zoom pan", "-0.9"}});
}

void MAudExpectSound(const std::shared_ptr<CSoundInstance>& instance, float volume, float pan, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(instance);
    EXPECT_TRUE(instance->IsActive());
    EXPECT_NEAR(instance->GetVolume(), volume, kMAudNear);
    EXPECT_NEAR(instance->GetPan(), pan, kMAudNear);
}

TEST(MAudAmbientZoom, TheAmbientsFadeToTheirZoomValuesWhileAZoomIsOpenAndBack) {
    MAudGame game(MAudBirdsWindAndOld);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    std::shared_ptr<CSoundInstance> wind = game.Instance("Wind");
    std::shared_ptr<CSoundInstance> old = game.Instance("Old");
    MAudExpectSound(birds, 0.6f, -0.5f, "entered");
    MAudExpectSound(wind, 0.8f, 0.0f, "entered");
    MAudExpectSound(old, 0.3f, 0.7f, "entered");
    EXPECT_NEAR(birds->GetPitch(), 1.25f, kMAudNear);
    // The old file's zoom values were replaced by the plain ones when it
    // loaded.
    EXPECT_FLOAT_EQ(game.Ambient("Old")->m_ZoomVolume, 0.3f);
    EXPECT_FLOAT_EQ(game.Ambient("Old")->m_ZoomPan, 0.7f);

    zktest::OpenZoomAtOnce(game.Zooms(), game.Content("Closeup")->GetObjectSelf());
    ASSERT_EQ(game.Place()->GetOpenedZoomContent(), game.Content("Closeup"));
    // Nothing has moved before a frame; half way after a quarter second.
    MAudExpectSound(birds, 0.6f, -0.5f, "zoom opened");
    game.Advance(0.25);
    MAudExpectSound(birds, 0.4f, 0.0f, "a quarter second into the zoom");
    MAudExpectSound(wind, 0.4f, 0.0f, "a quarter second into the zoom");
    game.Advance(0.3);
    MAudExpectSound(birds, 0.2f, 0.5f, "in the zoom");
    MAudExpectSound(wind, 0.0f, 0.0f, "in the zoom: silent but running");
    MAudExpectSound(old, 0.3f, 0.7f, "in the zoom");
    EXPECT_EQ(game.Instance("Birds"), birds);
    EXPECT_EQ(game.Instance("Wind"), wind);

    ASSERT_TRUE(zktest::CloseZoomAtOnce(game.Zooms()));
    EXPECT_FALSE(game.Place()->GetOpenedZoomContent());
    game.Advance(0.25);
    MAudExpectSound(birds, 0.4f, 0.0f, "a quarter second after the close");
    MAudExpectSound(wind, 0.4f, 0.0f, "a quarter second after the close");
    game.Advance(0.3);
    MAudExpectSound(birds, 0.6f, -0.5f, "closed");
    MAudExpectSound(wind, 0.8f, 0.0f, "closed");
    MAudExpectSound(old, 0.3f, 0.7f, "closed");
    EXPECT_EQ(game.PlayingCount(), 3u);
}

TEST(MAudAmbientZoom, AZoomOpenedByAClickOnItsSwitcherReachesTheAmbients) {
    MAudGame game(MAudBirdsWindAndOld);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    ASSERT_TRUE(birds);

    game.Click(game.At("ToDrawer"));
    ASSERT_TRUE(game.Content("Drawer")->IsVisible());
    EXPECT_EQ(game.Place()->GetOpenedZoomContent(), game.Content("Drawer"));
    // On its way down from 0.6, within the half second.
    EXPECT_LT(birds->GetVolume(), 0.6f);
    EXPECT_GT(birds->GetVolume(), 0.2f);
    game.Advance(0.55);
    MAudExpectSound(birds, 0.2f, 0.5f, "in the drawer");
    MAudExpectSound(game.Instance("Wind"), 0.0f, 0.0f, "in the drawer");
}

TEST(MAudAmbientZoom, EnteringWhileAZoomIsRememberedStartsWithTheZoomValues) {
    MAudGame game(MAudBirdsWindAndOld);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    zktest::OpenZoomAtOnce(game.Zooms(), game.Content("Closeup")->GetObjectSelf());
    ASSERT_EQ(game.Place()->GetOpenedZoomContent(), game.Content("Closeup"));
    // The location stops its ambients, and starts them again with the zoom
    // it remembers.
    game.Place()->StopAmbientSounds(false);
    EXPECT_FALSE(game.Instance("Birds"));
    game.Place()->StartAmbientSounds();
    MAudExpectSound(game.Instance("Birds"), 0.2f, 0.5f, "started in the zoom");
    EXPECT_FALSE(game.Instance("Wind")) << "a zoom volume of 0 does not start";
    MAudExpectSound(game.Instance("Old"), 0.3f, 0.7f, "started in the zoom");
}

}  // namespace
}  // namespace maudtest
