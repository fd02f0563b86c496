// Loading the hint system from real map files: in a game it connects its
// buttons, its recharge's end and the project's difficulty settings, and
// takes hint-limit mode from a counter button; in a hierarchy the tools
// opened it only declares its mechanics sound. The old recharge scenario of
// an older project becomes a recharge animation (and the two refusals);
// validation names each effect scenario that is no ScenarioEx.

#include "Tests/Core/GameObjects/HintSystem/HyWorld.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hysystem {
namespace {

using projecttest::FileBuilder;

bool HyIsConnected(zk::CRttiClass& source, const std::string& trigger, const std::shared_ptr<zk::CRttiClass>& target,
                   const std::string& function) {
    std::shared_ptr<zk::CTrigger> held = source.FindTrigger(trigger);
    return held && held->IsConnected(target, function);
}

TEST(HyLoad, InAGameItConnectsItsButtonsItsRechargeAndTheDifficultySettings) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    ASSERT_TRUE(hints);
    EXPECT_TRUE(HyIsConnected(*game.Button(), "OnClick", hints, "ShowHint"));
    EXPECT_TRUE(HyIsConnected(*game.Hud<zk::CWidget>("NavigateButton"), "OnClick", hints, "OnNavButtonClicked"));
    EXPECT_TRUE(HyIsConnected(*game.Recharge(), "OnEnd", hints, "LoadHintAnimationFinished"));
    std::shared_ptr<zk::CProject_DifficultySettings> settings = game.project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(HyIsConnected(*settings, "OnDifficultySettingsChanged", hints, "OnDifficultySettingsUpdate"));
    EXPECT_FALSE(hints->IsHintLimitMode()) << "a plain button";
}

TEST(HyLoad, ACounterButtonPutsTheHintSystemInHintLimitMode) {
    HyOptions counter;
    counter.counterButton = true;
    HyGame limited(counter);
    ASSERT_TRUE(limited.Enter("Level1"));
    EXPECT_TRUE(limited.Hints()->IsHintLimitMode());
}

// The tools' view of a project: "MainMenu" holds MenuScene with the hint
// button HintButton and the hint system Hints; the project's mechanics
// sounds list no sound yet.
class HyToolGame : public projecttest::ProjectGame {
public:
    explicit HyToolGame(bool toolHierarchy) {
        WriteFiles();
        world.Start();
        EnterStartUp(toolHierarchy);
    }
    ~HyToolGame() { Close(); }
    // Written before the start: the builders' objects are gone by then.
    void WriteFiles() {
        projecttest::ProjectBuilder file;
        file.MainMenu();
        EXPECT_TRUE(file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds"));
        FileBuilder menu;
        auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
        auto button = menu.Add<zk::CWidget>("HintButton", scene);
        auto hints = menu.Add<zk::CHintSystem>("Hints", scene);
        EXPECT_TRUE(button && hints);
        if (hints) hints->m_HintButton = button;
        menu.Save(world.Game(), "menu.morlmap");
        file.SaveProject(world.Game());
    }
    std::shared_ptr<zk::CHierarchy> Menu() const { return Current(); }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        zk::CHierarchyObject* list =
            project ? zk::CHierarchyObject::From(project->FindChild("MechanicsSounds")) : nullptr;
        zk::CHierarchyObject* group =
            list ? zk::CHierarchyObject::From(list->FindChild(zk::CProject_MechanicsSounds::kListName)) : nullptr;
        if (group)
            for (zk::CHierarchyObject* entry : group->GetChildren()) names.push_back(entry->GetName());
        return names;
    }
};

TEST(HyLoad, InAToolHierarchyItDeclaresItsSoundAndConnectsNoButton) {
    for (bool tools : {true, false}) {
        SCOPED_TRACE(tools ? "tools" : "game");
        HyToolGame game(tools);
        ASSERT_TRUE(game.Menu());
        ASSERT_EQ(game.Menu()->IsToolHierarchy(), tools);
        auto hints = projecttest::FindAs<zk::CHintSystem>(game.Menu(), "Hints");
        auto button = projecttest::FindAs<zk::CWidget>(game.Menu(), "HintButton");
        ASSERT_TRUE(hints && button);
        EXPECT_EQ(game.Sounds(), tools ? std::vector<std::string>{"Hint_Invoking"} : std::vector<std::string>{});
        EXPECT_EQ(HyIsConnected(*button, "OnClick", hints, "ShowHint"), !tools);
    }
}

TEST(HyLoad, AnOldRechargeScenarioBecomesTheRechargeAnimation) {
    HyOptions options;
    options.hud = [](FileBuilder& map, zk::CHintSystem& hints) {
        auto holder = map.Add<zk::CHierarchyObject2D>("Holder", hints.GetParent());
        auto old = map.Add<zk::CScenario>("OldLoad", holder->GetObjectSelf());
        ASSERT_TRUE(holder && old);
        hints.m_RechargeHintAnimation = zk::reference_ptr<zk::CAnimationObject>();
        hints.m_RechargeHintScenario = old;
    };
    projecttest::LogCapture log;
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    std::shared_ptr<zk::CScenario> old = game.Hud<zk::CScenario>("OldLoad");
    std::shared_ptr<zk::CAnimationObject> made = game.Hud<zk::CAnimationObject>("OldLoad_Animation");
    ASSERT_TRUE(hints && old && made);
    EXPECT_EQ(hints->m_RechargeHintAnimation.lock(), made);
    EXPECT_FALSE(hints->m_RechargeHintScenario.lock()) << "cleared";
    EXPECT_EQ(made->GetScenario(), old);
    EXPECT_EQ(zk::CHierarchyObject::From(old->GetParent()), made.get()) << "the scenario moved into its animation";
    EXPECT_EQ(zk::CHierarchyObject::From(made->GetParent())->GetName(), "Holder") << "made beside the scenario";
    EXPECT_EQ(hints->GetCurrentRechargeAnimation(), made);
    EXPECT_TRUE(HyIsConnected(*made, "OnEnd", hints, "LoadHintAnimationFinished"));
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        EXPECT_FALSE(entry.kind == 'e' && entry.function.find("CHintSystem") != std::string::npos) << entry.message;
}

TEST(HyLoad, TheOldScenarioIsKeptWhenAnAnimationIsSetAlready) {
    HyOptions options;
    options.hud = [](FileBuilder& map, zk::CHintSystem& hints) {
        auto old = map.Add<zk::CScenario>("OldLoad", hints.GetParent());
        ASSERT_TRUE(old);
        hints.m_RechargeHintScenario = old;
    };
    projecttest::LogCapture log;
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(
        log.Has('e', "HUD: Cannot convert Hint Load Scenario to animation. Skip Hint Load animation already exists."));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    EXPECT_EQ(hints->m_RechargeHintScenario.lock(), game.Hud<zk::CScenario>("OldLoad")) << "the reference stays";
    EXPECT_EQ(hints->m_RechargeHintAnimation.lock(), game.Recharge());
    EXPECT_FALSE(game.FindInHud("OldLoad_Animation"));
}

TEST(HyLoad, ValidationNamesEachEffectScenarioThatIsNoScenarioEx) {
    HyOptions options;
    options.hud = [](FileBuilder& map, zk::CHintSystem& hints) {
        const zk::HierarchyObjectPtr parent = hints.GetParent();
        auto plain = map.Add<zk::CScenario>("PlainRun", parent);
        auto extended = map.Add<zk::CScenarioEx>("GoodRun", parent);
        auto widget = map.Add<zk::CWidget>("NoRun", parent);
        ASSERT_TRUE(plain && extended && widget);
        zk::CHintEffects& effects = hints.GetHintEffects();
        effects.m_HOHintScenario = widget;
        effects.m_AEHintScenario = plain;
        effects.m_GlimmeringScenario = extended;
        effects.m_ZoomSwitcherHintScenario = plain;
    };
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    projecttest::LogCapture log;
    EXPECT_TRUE(game.Hints()->Validate(nullptr)) << "the reports leave the answer alone";
    std::vector<std::string> reports;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e' && entry.function == "zk::CHintSystem::Validate") reports.push_back(entry.message);
    const std::string message = "HintSystem - Scenario used should be of type ScenarioEx: ";
    auto path = [&](const char* name) { return game.Hud<zk::CHierarchyObject>(name)->GetPath(); };
    ASSERT_EQ(reports.size(), 3u) << "AE, HO and zoom switcher, in that order";
    EXPECT_EQ(reports[0].rfind(message + path("PlainRun") + " (", 0), 0u) << reports[0];
    EXPECT_EQ(reports[1].rfind(message + path("NoRun") + " (", 0), 0u) << reports[1];
    EXPECT_EQ(reports[2].rfind(message + path("PlainRun") + " (", 0), 0u) << reports[2];
}

}  // namespace
}  // namespace hysystem
