// The zoom ambient sound: tied to one zoom content, it takes its zoom volume
// and pan only while that zoom is open. Silent outside, it starts from
// nothing and fades in when its zoom opens and stops when it closes; a
// sound that plays outside fades to its zoom values, or stops when its zoom
// volume is 0.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/GameObjects/Map/ZoomAmbientSound.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace maudtest {
namespace {

using zk::CSoundInstance;

constexpr float kMAudZNear = 1e-3f;
constexpr float kMAudNone = -1.0f;  // no instance plays

struct MAudZoomAmbientCase {
    const char* name;
    const char* volume;
    const char* zoomVolume;
    const char* zoom;  // the content opened: "Drawer" is the sound's own
    float entered;     // the volume after entering (kMAudNone: nothing plays)
    float opened;      // right after the zoom opened
    float inZoom;      // half a second later
    float closed;      // right after the zoom closed
    float after;       // half a second later
    float inZoomPan;
};

// The instance's volume, or kMAudNone when the sound has none playing.
float MAudVolumeOf(const MAudGame& game) {
    std::shared_ptr<CSoundInstance> instance = game.Instance("Hum");
    return instance && instance->IsActive() ? instance->GetVolume() : kMAudNone;
}

// The zoom ambient sound "Hum" on hum.snd, tied to the drawer, zoom pan
// 0.3, not in compatibility mode, with the other fields given.
void MAudAddDrawerHum(MAudPlace& room, MAudFields fields) {
    fields.emplace("Sound", kMAudHum);
    fields.emplace("Zoom pan", "0.3");
    fields.emplace("Compatibility", "0");
    auto hum = room.AddAmbient<zk::CZoomAmbientSound>("Hum", fields);
    ASSERT_TRUE(hum);
    hum->m_ZoomContent = projecttest::FindAs<zk::CZoomContent>(room.map.Get(), "Drawer");
}

TEST(MAudZoomAmbient, ItsVolumeFollowsItsOwnZoomAlone) {
    const MAudZoomAmbientCase cases[] = {
        {"silent outside, its own zoom", "0", "0.8", "Drawer", kMAudNone, 0.0f, 0.8f, kMAudNone, kMAudNone, 0.3f},
        {"silent outside, another zoom", "0", "0.8", "Closeup", kMAudNone, kMAudNone, kMAudNone, kMAudNone, kMAudNone,
         0.0f},
        {"heard outside, its own zoom", "0.2", "0.8", "Drawer", 0.2f, 0.2f, 0.8f, 0.8f, 0.2f, 0.3f},
        {"heard outside, another zoom", "0.2", "0.8", "Closeup", 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, -0.2f},
        {"muted in its own zoom", "0.2", "0", "Drawer", 0.2f, kMAudNone, kMAudNone, 0.0f, 0.2f, 0.0f},
    };
    for (const MAudZoomAmbientCase& c : cases) {
        SCOPED_TRACE(c.name);
        MAudGame game([&](MAudPlace& room) {
            MAudAddDrawerHum(room, {{"Volume", c.volume}, {"Zoom volume", c.zoomVolume}, {"Pan", "-0.2"}});
        });
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.EnterRoom());
        EXPECT_NEAR(MAudVolumeOf(game), c.entered, kMAudZNear) << "entered";

        zktest::OpenZoomAtOnce(game.Zooms(), game.Content(c.zoom)->GetObjectSelf());
        ASSERT_EQ(game.Place()->GetOpenedZoomContent(), game.Content(c.zoom));
        EXPECT_NEAR(MAudVolumeOf(game), c.opened, kMAudZNear) << "opened";
        game.Advance(0.25);
        if (c.opened != kMAudNone && c.inZoom != kMAudNone)
            EXPECT_NEAR(MAudVolumeOf(game), (c.opened + c.inZoom) / 2.0f, kMAudZNear) << "half way";
        game.Advance(0.3);
        EXPECT_NEAR(MAudVolumeOf(game), c.inZoom, kMAudZNear) << "in the zoom";
        if (std::shared_ptr<CSoundInstance> instance = game.Instance("Hum"))
            EXPECT_NEAR(instance->GetPan(), c.inZoomPan, kMAudZNear) << "in the zoom";

        ASSERT_TRUE(zktest::CloseZoomAtOnce(game.Zooms()));
        EXPECT_NEAR(MAudVolumeOf(game), c.closed, kMAudZNear) << "closed";
        game.Advance(0.55);
        EXPECT_NEAR(MAudVolumeOf(game), c.after, kMAudZNear) << "after the close";
        EXPECT_EQ(game.PlayingCount(), c.after == kMAudNone ? 0u : 1u);
    }
}

TEST(MAudZoomAmbient, AStartInItsZoomSetsTheZoomPanAndAStopEndsTheInstance) {
    MAudGame game([](MAudPlace& room) { MAudAddDrawerHum(room, {{"Volume", "0"}, {"Zoom volume", "0.8"}}); });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    zktest::OpenZoomAtOnce(game.Zooms(), game.Content("Drawer")->GetObjectSelf());
    std::shared_ptr<CSoundInstance> started = game.Instance("Hum");
    ASSERT_TRUE(started);
    EXPECT_NEAR(started->GetPan(), 0.3f, kMAudZNear);
    EXPECT_NEAR(started->GetVolume(), 0.0f, kMAudZNear);
    ASSERT_TRUE(zktest::CloseZoomAtOnce(game.Zooms()));
    EXPECT_FALSE(game.Instance("Hum"));
    EXPECT_FALSE(started->IsActive());
    // The sound object itself stays.
    EXPECT_TRUE(game.Ambient("Hum"));
}

TEST(MAudZoomAmbient, ItsZoomContentFieldIsDeclaredWithItsDescription) {
    zk::ClassTypeInfoPtr type = zk::CZoomAmbientSound::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    zk::FieldPtr field = type->FindField("Zoom content");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetDescription(), "First level zoom content in which this sound will use 'Zoom volume'");
    // The ambient sound's fields come first, in their order.
    EXPECT_TRUE(type->FindField("Zoom volume"));
    EXPECT_TRUE(type->FindField("Compatibility"));
}

}  // namespace
}  // namespace maudtest
