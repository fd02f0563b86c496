// The kit world's drivers: locations, launches, activations and input
// through the low-level queue.

#include "Tests/Support/Minigames/KitWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/Minigames/StartMGAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Tests/Support/Game/PointerPaths.h"

namespace mgkit {

::testing::AssertionResult World::Enter(const std::string& location) {
    if (!project) return ::testing::AssertionFailure() << "no project";
    std::shared_ptr<zk::CProject_Hierarchy> node = Node(location);
    if (!node) return ::testing::AssertionFailure() << "no location " << location;
    project->RequestSwitchTo(node, false);
    for (int i = 0; i < 30 && (CurrentNodeName() != location || i < 2); ++i) Frame();
    if (CurrentNodeName() != location)
        return ::testing::AssertionFailure() << "the player is in " << CurrentNodeName() << ", not " << location;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult World::Leave() { return Enter(CurrentNodeName() == kRoom ? kHall : kRoom); }

void World::Launch(zk::CBaseMinigame& minigame) {
    zk::CHierarchy* map = minigame.GetHierarchyRaw();
    ASSERT_TRUE(map && map->GetRoot()) << minigame.GetName() << " lies in no map";
    const std::string name = "KitLaunch" + std::to_string(++m_Launches);
    auto action = MakeAs<zk::CStartMGAction>(map->GetRoot(), "CStartMGAction", name);
    ASSERT_TRUE(action);
    SetReference(*action, "Minigame", minigame);
    EXPECT_TRUE(action->FireAction()) << "the start action did not fire for " << minigame.GetName();
    map->DestroyObject(action->GetObjectSelf());
}

namespace {

// Fires a real action of the class whose "Target" is the object, made for
// the call under the root of the object's map and removed after.
void FireTargetAction(const std::string& className, const std::string& name, zk::CHierarchyObject& object) {
    zk::CHierarchy* map = object.GetHierarchyRaw();
    ASSERT_TRUE(map && map->GetRoot()) << object.GetName() << " lies in no map";
    auto action = MakeAs<zk::CActionLogic>(map->GetRoot(), className, name);
    ASSERT_TRUE(action);
    AddReference(*action, "Target", object);
    EXPECT_TRUE(action->FireAction()) << className << " did not fire for " << object.GetName();
    map->DestroyObject(action->GetObjectSelf());
}

}  // namespace

void World::Activate(zk::CHierarchyObject& object) {
    FireTargetAction("CActivateAction", "KitActivate" + std::to_string(++m_Launches), object);
}

void World::Deactivate(zk::CHierarchyObject& object) {
    FireTargetAction("CDeactivateAction", "KitDeactivate" + std::to_string(++m_Launches), object);
}

zk::vec2 World::CenterOf(zk::CHierarchyObject2D& widget) {
    return widget.LocalToGlobal({widget.GetWidth() * 0.5f, widget.GetHeight() * 0.5f}, true);
}

void World::ClickAt(const zk::vec2& point, int button) {
    if (!world.input) return;
    zk::CLowLevelInput& low = *world.input->GetLowLevelInput();
    m_Pointer = point;
    low.MouseMove(point, 0);
    Frame();
    low.MouseDown(point, button, 0);
    low.MouseUp(point, button, 0);
    Frame();
}

void World::Click(zk::CHierarchyObject2D& widget) { ClickAt(CenterOf(widget)); }

void World::RightClick() { ClickAt(m_Pointer, kRightButton); }

void World::Drag(const zk::vec2& from, const zk::vec2& to, int steps, float duration) {
    if (!world.input) return;
    zk::CLowLevelInput& low = *world.input->GetLowLevelInput();
    low.MouseMove(from, 0);
    Frame();
    low.MouseDown(from, kLeftButton, 0);
    Frame();
    // A first small move that stays over the pressed object, then the
    // even steps past the drag threshold.
    std::vector<zk::vec2> path = {zk::vec2{from.x + 4.0f, from.y - 4.0f}};
    for (const zk::vec2& point : projecttest::EvenSteps(from, to, steps < 1 ? 1 : steps)) path.push_back(point);
    const float each = duration / static_cast<float>(path.size());
    for (const zk::vec2& point : path) {
        low.MouseMove(point, 0);
        Advance(each);
    }
    m_Pointer = to;
    low.MouseUp(to, kLeftButton, 0);
    Frame();
}

void World::Drag(zk::CHierarchyObject2D& widget, const zk::vec2& to, int steps, float duration) {
    Drag(CenterOf(widget), to, steps, duration);
}

void World::Key(int code) {
    if (!world.input) return;
    zk::CLowLevelInput& low = *world.input->GetLowLevelInput();
    low.KeyDown(code, 0);
    Frame();
    low.KeyUp(code, 0);
    Frame();
}

void World::GamepadButton(int button) {
    if (!world.input) return;
    zk::CLowLevelInput& low = *world.input->GetLowLevelInput();
    low.GamepadButtonDown(0, button);
    Frame();
    low.GamepadButtonUp(0, button);
    Frame();
}

}  // namespace mgkit
