// The hint system in the game flow, on real map files through the real
// project, with a real hint system loaded in the level's map: taps on its
// buttons are no taps on the scene; the fast-forward takes the steps a
// search finds (the seeded search for step-limited runs) and the steps a
// hint hook performs; a hint system that finds nothing makes the
// fast-forward wait; the HUD's fade of the hint button and the zoom
// switchers' question about a dragged item reach the hint system.

#include "Tests/Core/GameObjects/HintSystem/HookJournal.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// Answers each fast-forward search with the next scripted step before the
// hint system is asked; nothing once the script is done, so that the hint
// system answers then. It notes which search was asked.
class CHyScriptedSteps : public zk::CProjectParticipant {
public:
    CHyScriptedSteps() : zk::CProjectParticipant("HyScript", zk::ParticipantRank::AfterKeyCases + 100) {}
    bool FindFastForwardSteps(zk::CProject&, bool customSeed,
                              std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        searches.push_back(customSeed ? "seeded" : "plain");
        if (script.empty()) return false;
        actions.push_back(script.front());
        script.pop_front();
        return true;
    }
    std::deque<std::shared_ptr<zk::SHintData>> script;
    std::vector<std::string> searches;
};

// The script registered for the length of a test.
struct SHyScript {
    std::shared_ptr<CHyScriptedSteps> steps = std::make_shared<CHyScriptedSteps>();
    zk::CProjectParticipantRegistration registration{steps};
};

// Templates: the tap indicator; Taps: the tap settings; Level1: Level1Scene
// with Button (a widget), HintButton and InactiveButton (the hint system's
// buttons), Chest (a game object), Key and Hook (a hint hook), and the hint
// system Hints; HUD: the HUD.
void HyLayOutHints(MapGameLayout& layout) {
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
    auto hintButton = map.Add<zk::CWidget>("HintButton", scene);
    auto inactive = map.Add<zk::CWidget>("InactiveButton", scene);
    map.Add<zk::CGameObject>("Chest", scene);
    map.Add<zk::CGameObject>("Key", scene);
    map.Add<CHookJournal>("Hook", scene);
    auto hints = map.Add<zk::CHintSystem>("Hints", scene);
    ASSERT_TRUE(hintButton && inactive && hints);
    hints->m_HintButton = hintButton;
    hints->m_InactiveHintButton = inactive;
    map.Save(layout.folder, "level1.morlmap");
    FileBuilder hud;
    hud.Add<zk::CHUD>("HUD", hud.Add<zk::CNonWideScene2D>("HUDScene"));
    hud.Save(layout.folder, "hud.morlmap");
}

// Left clicks the object was given (an interaction without an item).
class HyClickEar {
public:
    explicit HyClickEar(const std::shared_ptr<zk::CGameObject>& object) {
        if (object) m_Log.Listen(object, {"OnMouseLeftClick"});
    }
    long Clicks() const { return static_cast<long>(m_Log.Heard().size()); }

private:
    TriggerLog m_Log;
};

size_t HyTapIndicators(const MapGame& game) {
    size_t count = 0;
    zk::CHierarchyObject* top = zk::CHierarchyObject::From(zk::CProject::FindTopScene(game.Current()));
    if (top)
        for (zk::CHierarchyObject* child : top->GetChildren())
            if (child->IsKindOf(zk::CTapIndicator::GetStaticTypeInfo().get())) ++count;
    return count;
}

TEST(HyParticipant, TapsOnTheHintButtonsAreNoTapsOnTheScene) {
    MapGame game(HyLayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hints = game.In<zk::CHintSystem>("Hints");
    ASSERT_TRUE(hints);
    ASSERT_EQ(zk::CHintSystem::GetInstance(), hints);
    auto button = game.In<zk::CWidget>("Button");
    ASSERT_TRUE(button);
    game.project->OnTap(nullptr, {5, 5});
    ASSERT_EQ(game.project->GetMissTapCount(), 1);
    const size_t indicators = HyTapIndicators(game);
    ASSERT_EQ(indicators, 1u) << "a miss shows where the player tapped";

    for (const char* name : {"HintButton", "InactiveButton"}) {
        SCOPED_TRACE(name);
        game.project->OnTap(game.In<zk::CWidget>(name), {5, 5});
        EXPECT_EQ(game.project->GetMissTapCount(), 1) << "the run of misses goes on";
        EXPECT_EQ(HyTapIndicators(game), indicators);
    }
    game.project->OnTap(button, {5, 5});
    EXPECT_EQ(game.project->GetMissTapCount(), 0) << "an ordinary button";
    EXPECT_EQ(HyTapIndicators(game), indicators + 1);
    hints->m_HintButton = zk::reference_ptr<zk::CWidget>();
    game.project->OnTap(nullptr, {5, 5});
    game.project->OnTap(game.In<zk::CWidget>("HintButton"), {5, 5});
    EXPECT_EQ(game.project->GetMissTapCount(), 0) << "no longer the hint button: an ordinary one";
}

std::shared_ptr<zk::SHintData> HyStep(int kind, const std::shared_ptr<zk::CHierarchyObject>& target,
                                      const std::shared_ptr<zk::CItem>& item,
                                      const std::shared_ptr<zk::CHintLogicObjectHook>& hook) {
    auto action = std::make_shared<zk::SHintData>(kind);
    action->target = target;
    action->item = item;
    action->hook = hook;
    return action;
}

TEST(HyParticipant, TheFastForwardRunsTheStepsOfTheHintHooks) {
    SHyScript script;
    MapGame game(HyLayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(zk::GetActiveHUD()) << "the HUD came with the game";
    auto chest = game.In<zk::CGameObject>("Chest");
    auto hook = game.In<CHookJournal>("Hook");
    ASSERT_TRUE(chest && hook);
    HyClickEar ear(chest);
    // An item-v2 step names its entry; an item step, its item.
    auto withEntry = HyStep(zk::SHintData::HookItemV2, chest, nullptr, hook);
    withEntry->itemV2 = game.In<zk::CGameObject>("Key");
    script.steps->script = {HyStep(zk::SHintData::HookItem, chest, nullptr, hook), withEntry,
                            HyStep(zk::SHintData::HookUse, chest, nullptr, hook),
                            HyStep(zk::SHintData::HookUse, chest, nullptr, nullptr)};
    LogCapture log;
    game.project->FastForward(nullptr, true);
    game.Frames(5);
    game.project->StopFastForward();
    EXPECT_EQ(hook->calls, (std::vector<std::string>{"on Chest", "with Key", "hint"}));
    EXPECT_EQ(ear.Clicks(), 0) << "hook steps go through the hook alone";
    EXPECT_EQ(script.steps->searches, std::vector<std::string>(5, "plain"));
    EXPECT_TRUE(log.Has('m', "Other:\t\t4"));
}

TEST(HyParticipant, AStepLimitedRunSearchesWithTheSeed) {
    SHyScript script;
    MapGame game(HyLayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    auto chest = game.In<zk::CGameObject>("Chest");
    ASSERT_TRUE(chest);
    HyClickEar ear(chest);
    script.steps->script = {HyStep(zk::SHintData::CollectObject, chest, nullptr, nullptr),
                            HyStep(zk::SHintData::CollectObject, chest, nullptr, nullptr)};
    game.project->StartStepLimitedFastForward(2);
    game.Frames(4);
    EXPECT_EQ(script.steps->searches, (std::vector<std::string>{"seeded", "seeded"}));
    EXPECT_EQ(ear.Clicks(), 2);
    EXPECT_FALSE(game.project->IsFastForwarding());
}

TEST(HyParticipant, AHintSystemThatFindsNothingGivesNoStep) {
    SHyScript script;
    MapGame game(HyLayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    HyClickEar ear(game.In<zk::CGameObject>("Chest"));
    LogCapture log;
    game.project->InvokeNextFastForwardStep();
    game.Frames(1);
    EXPECT_EQ(script.steps->searches, std::vector<std::string>{"plain"}) << "the script had nothing";
    EXPECT_EQ(log.Count("FastForward Rewind"), 1u) << "nor had the hint system";
    EXPECT_EQ(ear.Clicks(), 0);
    game.project->StopFastForward();
}

TEST(HyParticipant, TheHudsFadeAndTheZoomSwitchersQuestionReachTheHintSystem) {
    MapGame game(HyLayOutHints);
    ASSERT_TRUE(game.Enter("Level1"));
    auto button = game.In<zk::CWidget>("HintButton");
    ASSERT_TRUE(button);
    zk::CProjectParticipants::ForEach(
        [&](zk::CProjectParticipant& participant) { participant.FadeHintButton(*game.project, false); });
    EXPECT_TRUE(button->IsFading()) << "the hint button fades out";
    game.Frames(12);
    EXPECT_FALSE(button->IsFading()) << "within half a second";

    bool useful = true;
    const std::shared_ptr<zk::CItem> noItem;
    const std::shared_ptr<zk::CZoomContent> noZoom;
    EXPECT_TRUE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
        return participant.FindItemUseHint(*game.project, noItem, noZoom, useful);
    })) << "the hint system answers";
    EXPECT_FALSE(useful) << "nothing to use, nowhere to use it";
}

}  // namespace
}  // namespace projecttest
