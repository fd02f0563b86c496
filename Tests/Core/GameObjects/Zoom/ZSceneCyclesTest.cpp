// Many zooms opened and closed in a row leave nothing behind: the list of
// zoom scenes, the map's object count and the trigger connections of the
// scene, the templates (and their scenarios) and the contents stay as they
// were after the first round, and no frame instance or background remains.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zoomtest {
namespace {

using zk::CZoomScene;

uint32_t ZSceneConnectionsOf(const std::shared_ptr<zk::CRttiClass>& object) {
    uint32_t count = 0;
    if (!object) return count;
    for (uint32_t i = 0; i < object->GetTriggerCount(); ++i)
        if (std::shared_ptr<zk::CTrigger> trigger = object->GetTrigger(i)) count += trigger->GetConnectionCount();
    return count;
}

struct SZSceneCycleState {
    size_t scenes = 0;
    size_t objects = 0;
    std::vector<uint32_t> connections;
    friend bool operator==(const SZSceneCycleState&, const SZSceneCycleState&) = default;
};

SZSceneCycleState ZSceneStateOf(ZoomWorld& game) {
    SZSceneCycleState state;
    state.scenes = CZoomScene::GetZoomScenes().size();
    state.objects = game.Current()->GetObjectCount();
    std::vector<std::shared_ptr<zk::CRttiClass>> watched = {game.Zooms(), game.Content("Desk"), game.Content("Letter")};
    for (const char* name : {"Zoom_Template", "Popup_Template"}) {
        std::shared_ptr<zk::CZoomFrame> frame = game.Frame(name);
        EXPECT_TRUE(frame) << name;
        if (!frame) continue;
        watched.push_back(frame);
        watched.push_back(frame->GetShowScenario());
        watched.push_back(frame->GetHideScenario());
    }
    for (const auto& object : watched) state.connections.push_back(ZSceneConnectionsOf(object));
    return state;
}

// One open and close, the scenarios run to their ends at once.
void ZSceneCycle(ZoomWorld& game, const char* content, const char* source) {
    auto zooms = game.Zooms();
    game.Open(content, source);
    zooms->FinishTransition();
    game.Content(content)->Hide();
    zooms->FinishTransition();
}

TEST(ZSceneCycles, TenThousandOpenAndCloseCyclesLeaveNothingBehind) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    // The first round makes the connections that stay (a template used
    // directly keeps its show scenario's end connected).
    ZSceneCycle(game, "Desk", "DeskSpot");
    ZSceneCycle(game, "Letter", "LetterSpot");
    const SZSceneCycleState before = ZSceneStateOf(game);
    for (int i = 0; i < 5000; ++i) {
        ZSceneCycle(game, "Desk", "DeskSpot");
        ZSceneCycle(game, "Letter", "LetterSpot");
        if (zooms->GetCurrentContent() || zooms->IsBusyShowing()) {
            ADD_FAILURE() << "cycle " << i << " left a zoom open";
            break;
        }
    }
    game.Frames(2);
    EXPECT_TRUE(before == ZSceneStateOf(game));
    EXPECT_EQ(ZSceneStateOf(game).objects, before.objects);
    EXPECT_EQ(ZSceneStateOf(game).connections, before.connections);
    EXPECT_EQ(zooms->GetFrameCounter(), 0);
    EXPECT_TRUE(zooms->GetZoomBackgrounds().empty());
    EXPECT_EQ(game.Widget("ZoomAnimGroup")->GetChildCount(), 0u);
    EXPECT_EQ(game.Widget("ZoomCacheRoot")->GetChildCount(), 2u) << "Desk and Letter";
}

}  // namespace
}  // namespace zoomtest
