// The HUD in the played locations: its location events, the back switcher
// it finds at each entry and offers to the gamepad, the gamepad inputs it
// drives, the gamepad's minigame help, activation with the extra widgets,
// the fast-forward of its transitions and the help label laid out between
// its snap objects (once per window change).

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/HUD/HudWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hudtest {
namespace {

using Actions = std::vector<int32_t>;
using Heard = std::vector<std::string>;

constexpr int32_t kShowHelp = 33;
constexpr int32_t kHideHelp = 34;
constexpr int32_t kSwitchBack = 9;
const char* const kNoBackSwitcher = "Can't find backswitcher on current location.";

template <class T>
std::shared_ptr<T> AddSwitcher(HudMap& map, const std::string& name, int targetLevel) {
    auto switcher = map.Add<T>(name);
    if (switcher && targetLevel > 0) switcher->m_Target = map.levels[static_cast<size_t>(targetLevel - 1)];
    return switcher;
}

Actions ActionsOf(zk::CHUD& hud) {
    Actions actions;
    hud.GetSupportedGamepadActions(actions);
    return actions;
}

// Level 1 holds back switchers that do not count and, after a forward
// switcher, the first that does: one using the back cursor. Level 2 has
// only a forward switcher, level 3 a plain back switcher to level 1.
HudLayout BackSwitcherLayout() {
    HudLayout layout;
    layout.level1 = [](HudMap& map) {
        AddSwitcher<zk::CBackSwitcher>(map, "HiddenBack", 2)->Hide();
        AddSwitcher<zk::CBackSwitcher>(map, "BlockedBack", 2)->SetNoInput(true);
        AddSwitcher<zk::CLocationSwitcher>(map, "Forward", 2);
        auto navBack = AddSwitcher<zk::CHierarchySwitcher>(map, "NavBack", 3);
        ZarnelTest::SetField(*navBack, "Cursor", "Nav Back");
        AddSwitcher<zk::CBackSwitcher>(map, "LaterBack", 2);
    };
    layout.level2 = [](HudMap& map) { AddSwitcher<zk::CLocationSwitcher>(map, "Onward", 3); };
    layout.level3 = [](HudMap& map) { AddSwitcher<zk::CBackSwitcher>(map, "Back", 1); };
    return layout;
}

TEST(HudBackSwitcher, TheFirstVisibleInputTakingBackSwitcherOrBackCursorCounts) {
    HudGame game(BackSwitcherLayout());
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->GetBackSwitcher(), game.In<zk::CHierarchySwitcher>("NavBack"));
    EXPECT_EQ(ActionsOf(*hud), (Actions{kShowHelp, kHideHelp, kSwitchBack}));

    ASSERT_TRUE(game.Enter("Level3"));
    ASSERT_EQ(game.Hud(), hud);
    EXPECT_EQ(hud->GetBackSwitcher(), game.In<zk::CHierarchySwitcher>("Back"));
}

TEST(HudBackSwitcher, ALocationWithoutOneSaysSoAndOffersNoSwitchBack) {
    HudGame game(BackSwitcherLayout());
    ASSERT_TRUE(game.Enter("Level1"));
    projecttest::LogCapture log;
    ASSERT_TRUE(game.Enter("Level2"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->GetBackSwitcher());
    EXPECT_TRUE(log.Has('m', kNoBackSwitcher));
    EXPECT_EQ(ActionsOf(*hud), (Actions{kShowHelp, kHideHelp}));
    // Still handled: there is nothing to switch to.
    EXPECT_TRUE(hud->OnGamepadAction(kSwitchBack));
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
}

TEST(HudBackSwitcher, SwitchBackSwitchesThroughTheBackSwitcher) {
    HudGame game(BackSwitcherLayout());
    ASSERT_TRUE(game.Enter("Level3"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud && hud->GetBackSwitcher());
    EXPECT_TRUE(hud->OnGamepadAction(kSwitchBack));
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

TEST(HudLocationEvents, LeavingAndEnteringALocationFireTheHudsTriggers) {
    HudGame game(HudLayout{});
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(hud, {"OnEnterLocation", "OnLeaveLocation"}));
    ASSERT_TRUE(game.Enter("Level2"));
    EXPECT_EQ(heard.Heard(), (Heard{"HUD.OnLeaveLocation", "HUD.OnEnterLocation"}));
}

// --- Gamepad inputs and actions ---

TEST(HudGamepad, TheInputKindsDeclareTheirTriggers) {
    std::shared_ptr<zk::CRttiClass> made;
    zk::CHUD::GetStaticTypeInfo()->CreateInstance(made, zk::NewGuid(), "Declaring");
    auto hud = zk::rtti_pointer_cast<zk::CHUD>(made);
    ASSERT_TRUE(hud);
    using Pairs = std::vector<std::pair<int32_t, std::string>>;
    const Pairs location = {{0, "OnEnterLocation"}, {1, "OnLeaveLocation"}};
    const Pairs minigame = {{0, "OnMinigameShow"}, {1, "OnMinigameHide"}};
    const std::vector<std::pair<int32_t, Pairs>> cases = {
        {11, location}, {12, location}, {14, location}, {15, location}, {17, minigame},
        {0, {}},        {9, {}},        {13, {}},       {16, {}},
    };
    for (const auto& [kind, expected] : cases) {
        Pairs declared;
        EXPECT_EQ(hud->GetGamepadInputTriggers(declared, kind), kind);
        EXPECT_EQ(declared, expected) << kind;
    }
}

TEST(HudGamepad, ItsGamepadInputsConnectToItsEvents) {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        for (const auto& [name, kind] :
             {std::pair<const char*, const char*>{"LocationPad", "11"}, {"MinigamePad", "17"}, {"TutorialPad", "13"}}) {
            auto pad = map.Add<zk::CGamepadInput>(name);
            ZarnelTest::SetField(*pad, "Gamepad Input Type", kind);
            ZarnelTest::SetField(*pad, "Activation Object", IdOf(*map.hud));
        }
    };
    HudGame game(layout);
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    auto location = game.In<zk::CGamepadInput>("LocationPad");
    auto minigame = game.In<zk::CGamepadInput>("MinigamePad");
    auto tutorial = game.In<zk::CGamepadInput>("TutorialPad");
    ASSERT_TRUE(hud && location && minigame && tutorial);
    EXPECT_TRUE(Connects(*hud, "OnEnterLocation", location, "ActivateGamepadInput"));
    EXPECT_TRUE(Connects(*hud, "OnLeaveLocation", location, "DeactivateGamepadInput"));
    EXPECT_TRUE(Connects(*hud, "OnMinigameShow", minigame, "ActivateGamepadInput"));
    EXPECT_TRUE(Connects(*hud, "OnMinigameHide", minigame, "DeactivateGamepadInput"));
    for (const char* trigger : {"OnEnterLocation", "OnLeaveLocation", "OnMinigameShow", "OnMinigameHide"}) {
        EXPECT_FALSE(Connects(*hud, trigger, tutorial, "ActivateGamepadInput")) << trigger;
        EXPECT_FALSE(Connects(*hud, trigger, tutorial, "DeactivateGamepadInput")) << trigger;
    }
}

HudLayout HelpLayout(bool withScenario, float showHelpTime) {
    HudLayout layout;
    layout.hud = [withScenario, showHelpTime](HudMap& map) {
        auto label = map.Add<zk::CLabel>("HelpLabel");
        map.hud->m_HelpLabel = label;
        map.hud->m_ShowHelpTime = showHelpTime;
        if (withScenario) map.hud->m_ShowHelpScenario = map.AddTimeline("HelpScenario", nullptr, label, 0.5f);
        projecttest::AddLogNote(map.file, "OnGamepadMinigameHelpShow_Note", map.hud->GetObjectSelf(), "help shown");
        projecttest::AddLogNote(map.file, "OnGamepadMinigameHelpHide_Note", map.hud->GetObjectSelf(), "help hidden");
    };
    return layout;
}

TEST(HudGamepad, HelpShowsForwardOnceAtItsEndAndHidesBackward) {
    HudGame game(HelpLayout(true, 0.0f));
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    auto help = game.In<zk::CScenario>("HelpScenario");
    ASSERT_TRUE(hud && help);
    projecttest::LogCapture log;

    EXPECT_TRUE(hud->OnGamepadAction(kShowHelp));
    EXPECT_TRUE(help->IsPlaying());
    EXPECT_TRUE(help->IsForward());
    EXPECT_EQ(projecttest::LogNotes(log), (Heard{"help shown"}));
    game.Frames(15);
    ASSERT_FALSE(help->IsPlaying());
    ASSERT_GE(help->GetCurrentTime(), help->GetDuration());

    // At its end the help is shown already: handled, nothing plays or fires.
    EXPECT_TRUE(hud->OnGamepadAction(kShowHelp));
    EXPECT_FALSE(help->IsPlaying());
    EXPECT_EQ(projecttest::LogNotes(log), (Heard{"help shown"}));

    EXPECT_TRUE(hud->OnGamepadAction(kHideHelp));
    EXPECT_TRUE(help->IsPlaying());
    EXPECT_FALSE(help->IsForward());
    EXPECT_EQ(projecttest::LogNotes(log), (Heard{"help shown", "help hidden"}));
}

TEST(HudGamepad, WithoutAHelpScenarioTheHelpActionsAreNotHandled) {
    HudGame game(HelpLayout(false, 0.0f));
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    projecttest::LogCapture log;
    EXPECT_FALSE(hud->OnGamepadAction(kShowHelp));
    EXPECT_FALSE(hud->OnGamepadAction(kHideHelp));
    EXPECT_FALSE(hud->OnGamepadAction(7));
    EXPECT_TRUE(projecttest::LogNotes(log).empty());
}

TEST(HudGamepad, TheHelpActionsEndTheDelayedHideOnlyWithAShowHelpTime) {
    const std::string timer = std::string("Timers_") + zk::CHUD::kHideHelpTimer;
    for (const float showHelpTime : {0.0f, 4.0f}) {
        for (int32_t action : {kShowHelp, kHideHelp}) {
            SCOPED_TRACE(std::to_string(showHelpTime) + " " + std::to_string(action));
            HudGame game(HelpLayout(true, showHelpTime));
            ASSERT_TRUE(game.Enter("Level1"));
            auto hud = game.Hud();
            ASSERT_TRUE(hud);
            ASSERT_TRUE(hud->SetTimer(zk::CHUD::kHideHelpTimer, "HideHelpInMinigame", 10.0f, false, false, false));
            ASSERT_TRUE(hud->FindChild(timer));
            EXPECT_TRUE(hud->OnGamepadAction(action));
            // A killed timer goes at the end of the frame.
            game.Frames(1);
            EXPECT_EQ(hud->FindChild(timer) != nullptr, showHelpTime <= 0.0f);
        }
    }
}

// --- Activation ---

HudLayout ExtraWidgetsLayout() {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        for (const char* name : {"ExtraA", "ExtraB"})
            map.hud->m_AdditionalWidgetsToBlock.emplace_back(map.Add<zk::CWidget>(name));
        // A widget that is gone is passed over.
        zk::reference_ptr<zk::CWidget> gone;
        gone.SetGuid(zk::NewGuid());
        map.hud->m_AdditionalWidgetsToBlock.push_back(gone);
    };
    return layout;
}

TEST(HudActivation, DeactivateAndActivateSwitchTheHudAndItsExtraWidgets) {
    HudGame game(ExtraWidgetsLayout());
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    auto a = game.In<zk::CWidget>("ExtraA");
    auto b = game.In<zk::CWidget>("ExtraB");
    ASSERT_TRUE(hud && a && b);
    ASSERT_EQ(hud->m_AdditionalWidgetsToBlock.size(), 3u);
    EXPECT_TRUE(hud->IsActive());
    hud->Hide();
    projecttest::LogCapture log;

    hud->SetActive(false);
    EXPECT_EQ(log.Messages('m'), (Heard{"Hud is NOT active."}));
    EXPECT_FALSE(hud->IsActive());
    for (const auto& widget : {std::shared_ptr<zk::CWidget>(hud), a, b}) {
        EXPECT_TRUE(widget->IsNoInput()) << widget->GetName();
        EXPECT_FALSE(widget->IsEnabled()) << widget->GetName();
    }

    hud->SetActive(true);
    EXPECT_EQ(log.Messages('m'), (Heard{"Hud is NOT active.", "Hud is active."}));
    EXPECT_TRUE(hud->IsActive());
    for (const auto& widget : {std::shared_ptr<zk::CWidget>(hud), a, b}) {
        EXPECT_FALSE(widget->IsNoInput()) << widget->GetName();
        EXPECT_TRUE(widget->IsEnabled()) << widget->GetName();
    }
    // Activation is input and enabling only: a hidden HUD stays hidden.
    EXPECT_FALSE(hud->IsVisible());
}

TEST(HudActivation, ActiveMeansTakingInputAndEnabled) {
    HudGame game(HudLayout{});
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    for (const auto& [noInput, enabled] : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
        hud->SetNoInput(noInput);
        hud->SetEnabled(enabled);
        EXPECT_EQ(hud->IsActive(), !noInput && enabled) << noInput << enabled;
    }
}

// --- Fast-forward ---

TEST(HudFastForward, TheSkipControlsAndTheInventoryBarsEffectEnd) {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        auto skip = map.Add<zk::CWidget>("Skip");
        map.hud->m_ShowSkipScenario = map.AddTimeline("SkipScenario", nullptr, skip, 1.0f);
        auto inventory = map.file.Add<zk::CInventory>("Inventory", zk::CHierarchyObject::From(map.scene)->GetParent());
        ASSERT_TRUE(inventory);
        map.file.Add<zk::CInventorySlot>("InventorySlot", inventory->GetObjectSelf());
        auto hideEffect = map.AddTimeline("FullHide", inventory->GetObjectSelf(), inventory->GetObjectSelf(), 1.0f);
        ZarnelTest::SetField(*inventory, "Full Hide effect scenario", IdOf(*hideEffect));
    };
    HudGame game(layout);
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    auto skip = game.In<zk::CScenario>("SkipScenario");
    auto hideEffect = game.In<zk::CScenario>("FullHide");
    std::shared_ptr<zk::CInventory> inventory = zk::CInventory::GetInstance();
    ASSERT_TRUE(hud && skip && hideEffect && inventory);
    skip->Play();
    inventory->HideInventory();
    ASSERT_TRUE(skip->IsPlaying());
    ASSERT_TRUE(hideEffect->IsPlaying());

    hud->FastForwardTransitions();
    EXPECT_FALSE(skip->IsPlaying());
    EXPECT_FLOAT_EQ(skip->GetCurrentTime(), skip->GetDuration());
    EXPECT_FALSE(hideEffect->IsPlaying());
    // Nothing plays: nothing changes.
    hud->FastForwardTransitions();
    EXPECT_FALSE(skip->IsPlaying());
}

// --- The help label between its snap objects ---

// The help label (80 wide, pivot (10, 0)) lies under a panel at (100, 50);
// the snap objects stand at x 250.75 and 600.5 of the HUD, which sits at
// the scene's origin.
HudLayout SnapLayout() {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        auto parent = map.Add<zk::CPanel>("HelpParent");
        parent->SetPosition({100.0f, 50.0f});
        auto label = map.Add<zk::CLabel>("HelpLabel", parent->GetObjectSelf());
        label->SetPivot({10.0f, 0.0f});
        label->SetPosition({5.0f, 30.0f});
        label->SetWidth(80.0f);
        auto left = map.Add<zk::CWidget>("SnapLeft");
        left->SetPosition({250.75f, 10.0f});
        auto right = map.Add<zk::CWidget>("SnapRight");
        right->SetPosition({600.5f, 400.0f});
        map.hud->m_HelpLabel = label;
        map.hud->m_HelpSnapLeft = left;
        map.hud->m_HelpSnapRight = right;
    };
    return layout;
}

// The snap layout's game in its level, with its HUD and help label.
class HudHelpResizing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Enter("Level1"));
        hud = game.Hud();
        label = game.In<zk::CLabel>("HelpLabel");
        ASSERT_TRUE(hud && label);
    }

    HudGame game{SnapLayout()};
    std::shared_ptr<zk::CHUD> hud;
    std::shared_ptr<zk::CLabel> label;
};

TEST_F(HudHelpResizing, TheLabelSpansItsSnapObjectsInWholeUnits) {
    hud->RefreshResizing();
    EXPECT_FLOAT_EQ(label->GetWidth(), 349.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().x, 150.75f + 10.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().y, 30.0f);

    // A width that already fits leaves the label where it is.
    label->SetPosition({0.0f, 12.0f});
    hud->RefreshResizing();
    EXPECT_FLOAT_EQ(label->GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().y, 12.0f);

    // The snap objects the other way round give the same width.
    game.In<zk::CWidget>("SnapRight")->SetPosition({100.25f, 0.0f});
    hud->RefreshResizing();
    EXPECT_FLOAT_EQ(label->GetWidth(), 150.0f);
}

TEST_F(HudHelpResizing, AWindowChangeLaysTheLabelOutOnceAtTheProjectsNextChange) {
    hud->OnWindowChanged({800, 600});
    EXPECT_TRUE(Connects(*game.project, "OnWindowChanged", hud, "RefreshResizing"));
    EXPECT_FLOAT_EQ(label->GetWidth(), 80.0f);

    game.project->NotifyWindowChanged({800, 600});
    EXPECT_FLOAT_EQ(label->GetWidth(), 349.0f);
    EXPECT_FALSE(Connects(*game.project, "OnWindowChanged", hud, "RefreshResizing"));
    // Moved meanwhile, the label is not laid out again until the next change.
    game.In<zk::CWidget>("SnapRight")->SetPosition({700.5f, 0.0f});
    game.Frames(2);
    EXPECT_FLOAT_EQ(label->GetWidth(), 349.0f);
    game.project->NotifyWindowChanged({1024, 768});
    EXPECT_FLOAT_EQ(label->GetWidth(), 449.0f);
}

TEST_F(HudHelpResizing, WithoutASnapObjectTheLabelStaysButTheOneShotEnds) {
    hud->m_HelpSnapRight.reset();
    hud->OnWindowChanged({800, 600});
    ASSERT_TRUE(Connects(*game.project, "OnWindowChanged", hud, "RefreshResizing"));
    hud->RefreshResizing();
    EXPECT_FLOAT_EQ(label->GetWidth(), 80.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().x, 5.0f);
    EXPECT_FALSE(Connects(*game.project, "OnWindowChanged", hud, "RefreshResizing"));
}

}  // namespace
}  // namespace hudtest
