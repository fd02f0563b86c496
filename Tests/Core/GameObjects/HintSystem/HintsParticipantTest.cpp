// The hint system in the game flow, on real map files through the real
// project: taps on its buttons are no taps on the scene; the fast-forward
// takes the steps its search finds (the seeded search for step-limited
// runs) and the steps a hint hook performs; a game without hint logic finds
// nothing.

#include "Tests/Core/GameObjects/HintSystem/HookJournal.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// Answers each search with the next scripted step; nothing once the script
// is done. It notes which search was asked.
class ScriptedSearch : public zk::CHintSystem {
public:
    bool SearchHintForFastForward(std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        searches.push_back("plain");
        return Next(actions);
    }
    bool SearchHintWithCustomSeed(std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        searches.push_back("seeded");
        return Next(actions);
    }
    bool Next(std::vector<std::shared_ptr<zk::SHintData>>& actions) {
        if (script.empty()) return false;
        actions.push_back(script.front());
        script.pop_front();
        return true;
    }
    std::deque<std::shared_ptr<zk::SHintData>> script;
    std::vector<std::string> searches;
};

// Installs a hint system for the length of a test.
struct HintsInstalled {
    explicit HintsInstalled(std::shared_ptr<zk::CHintSystem> hints) { zk::CHintSystem::SetInstance(std::move(hints)); }
    ~HintsInstalled() {
        zk::CHintSystem::GetInstance()->SetHintButtons(nullptr, nullptr);
        zk::CHintSystem::SetInstance(nullptr);
    }
};

// Templates: the tap indicator; Taps: the tap settings; Level1: Level1Scene
// with Button (a widget), Chest (a game object), Key and Hook (a hint hook);
// HUD: the HUD.
void LayOutHints(MapGameLayout& layout) {
    layout.file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
    layout.file.Add<zk::CProject_TapSettings>("Taps");
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);

    FileBuilder templates;
    templates.Add<zk::CTapIndicator>("TapIndicator");
    templates.Save(layout.folder, "templates.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    map.Add<zk::CWidget>("Button", scene);
    map.Add<zk::CGameObject>("Chest", scene);
    map.Add<zk::CGameObject>("Key", scene);
    map.Add<CHookJournal>("Hook", scene);
    map.Save(layout.folder, "level1.morlmap");
    FileBuilder hud;
    hud.Add<zk::CHUD>("HUD", hud.Add<zk::CNonWideScene2D>("HUDScene"));
    hud.Save(layout.folder, "hud.morlmap");
}

// Left clicks the object was given (an interaction without an item).
class ClickEar {
public:
    explicit ClickEar(const std::shared_ptr<zk::CGameObject>& object) {
        if (object) m_Log.Listen(object, {"OnMouseLeftClick"});
    }
    long Clicks() const { return static_cast<long>(m_Log.Heard().size()); }

private:
    TriggerLog m_Log;
};

size_t TapIndicators(const MapGame& game) {
    size_t count = 0;
    zk::CHierarchyObject* top = zk::CHierarchyObject::From(zk::CProject::FindTopScene(game.Current()));
    if (top)
        for (zk::CHierarchyObject* child : top->GetChildren())
            if (child->IsKindOf(zk::CTapIndicator::GetStaticTypeInfo().get())) ++count;
    return count;
}

TEST(HintsInTheGame, TapsOnTheHintButtonsAreNoTapsOnTheScene) {
    HintsInstalled installed(std::make_shared<zk::CHintSystem>());
    MapGame game(LayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    auto button = game.In<zk::CWidget>("Button");
    ASSERT_TRUE(button);
    game.project->OnTap(nullptr, {5, 5});
    ASSERT_EQ(game.project->GetMissTapCount(), 1);
    const size_t indicators = TapIndicators(game);
    ASSERT_EQ(indicators, 1u) << "a miss shows where the player tapped";

    auto second = std::make_shared<zk::CWidget>();
    zk::CHintSystem::GetInstance()->SetHintButtons(button, second);
    for (const auto& tapped : {button, second}) {
        game.project->OnTap(tapped, {5, 5});
        EXPECT_EQ(game.project->GetMissTapCount(), 1) << "the run of misses goes on";
        EXPECT_EQ(TapIndicators(game), indicators);
    }
    zk::CHintSystem::GetInstance()->SetHintButtons(nullptr, nullptr);
    game.project->OnTap(button, {5, 5});
    EXPECT_EQ(game.project->GetMissTapCount(), 0) << "an ordinary button again";
    EXPECT_EQ(TapIndicators(game), indicators + 1);
}

std::shared_ptr<zk::SHintData> Step(int kind, const std::shared_ptr<zk::CHierarchyObject>& target,
                                      const std::shared_ptr<zk::CHierarchyObject>& item,
                                      const std::shared_ptr<zk::CHintLogicObjectHook>& hook) {
    auto action = std::make_shared<zk::SHintData>();
    action->kind = kind;
    action->target = target;
    action->item = item;
    action->hintHook = hook;
    return action;
}

TEST(HintsInTheGame, TheFastForwardRunsTheStepsOfTheHintHooks) {
    auto search = std::make_shared<ScriptedSearch>();
    HintsInstalled installed(search);
    MapGame game(LayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(zk::GetActiveHUD()) << "the HUD came with the game";
    auto chest = game.In<zk::CGameObject>("Chest");
    auto key = game.In<zk::CGameObject>("Key");
    auto hook = game.In<CHookJournal>("Hook");
    ASSERT_TRUE(chest && key && hook);
    ClickEar ear(chest);
    search->script = {Step(zk::SHintData::HookItem, chest, key, hook),
                      Step(zk::SHintData::HookItemV2, chest, key, hook),
                      Step(zk::SHintData::HookUse, chest, key, hook),
                      Step(zk::SHintData::HookUse, chest, key, nullptr)};
    LogCapture log;
    game.project->FastForward(nullptr, true);
    game.Frames(5);
    game.project->StopFastForward();
    EXPECT_EQ(hook->calls, (std::vector<std::string>{"on Chest", "with Key", "hint"}));
    EXPECT_EQ(ear.Clicks(), 0) << "hook steps go through the hook alone";
    EXPECT_EQ(search->searches, std::vector<std::string>(5, "plain"));
    EXPECT_TRUE(log.Has('m', "Other:\t\t4"));
}

TEST(HintsInTheGame, AStepLimitedRunSearchesWithTheSeed) {
    auto search = std::make_shared<ScriptedSearch>();
    HintsInstalled installed(search);
    MapGame game(LayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    auto chest = game.In<zk::CGameObject>("Chest");
    ASSERT_TRUE(chest);
    ClickEar ear(chest);
    search->script = {Step(zk::SHintData::CollectObject, chest, nullptr, nullptr),
                      Step(zk::SHintData::CollectObject, chest, nullptr, nullptr)};
    game.project->StartStepLimitedFastForward(2);
    game.Frames(4);
    EXPECT_EQ(search->searches, (std::vector<std::string>{"seeded", "seeded"}));
    EXPECT_EQ(ear.Clicks(), 2);
    EXPECT_FALSE(game.project->IsFastForwarding());
}

TEST(HintsInTheGame, AGameWithoutHintLogicFindsNoStep) {
    HintsInstalled installed(std::make_shared<zk::CHintSystem>());
    MapGame game(LayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    ClickEar ear(game.In<zk::CGameObject>("Chest"));
    LogCapture log;
    game.project->InvokeNextFastForwardStep();
    game.Frames(1);
    EXPECT_EQ(log.Count("FastForward Rewind"), 1u);
    EXPECT_EQ(ear.Clicks(), 0);
    game.project->StopFastForward();
}

}  // namespace
}  // namespace projecttest
