// The hierarchy switcher in a played project read from files: its
// registration, the kinds' answers, the use through the real input stack
// (pointer, touch taps and hard presses) up to the project's switch and
// "AfterEnterTarget", the switch scenario holding input on the map-switch
// layer, the switch sound, hover, gamepad actions, the touch hint built from
// the HUD's template, and what a switcher does without the parts it needs.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExitGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExtrasSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ForceNewGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Core/Objects/Switcher/SwitcherGame.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace switchertest {
namespace {

using namespace zk;
using projecttest::TriggerLog;
using zk::TestSupport::LogCapture;

constexpr int kLeftButton = 0;  // the low-level input numbers the left button 0

std::shared_ptr<CHierarchySwitcher> Fresh(const char* className) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    std::shared_ptr<CRttiClass> made;
    if (type) type->CreateInstance(made, MORL_GUID(), className);
    return rtti_pointer_cast<CHierarchySwitcher>(made);
}

IActiveWidgetsFilter* InputFilter() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

TEST(SwitcherRegistration, FieldsFlagsMethodsAndEventsInTheirOrder) {
    SwitcherGame game;  // the classes are registered by the engine
    ClassTypeInfoPtr type = CRTTISystem::FindType("CHierarchySwitcher", true);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CGameObject");
    struct Expected {
        const char* fullName;
        uint32_t mask;  // 0 for fields that are no bit
    };
    const std::vector<Expected> expected = {
        {"Cursor", 0},
        {"Custom Cursor", 0},
        {"Target", 0},
        {"Active", 0x2000},
        {"NoFade", 0x4000000},
        {"One Tap Switch", 0x2000000},
        {"OnHighlightScenario", 0},
        {"On Switch Target Scenario", 0},
        {"Hint Image", 0},
        {"Cursor Context Text", 0},
        {"Switch sound", 0},
        {"Zooming On Switch.Enable", 0},
        {"Zooming On Switch.Target Scale", 0},
        {"Zooming On Switch.Custom Offset Enable", 0},
        {"Zooming On Switch.Custom Offset", 0},
        {"FixedSwitcher", 0x20000000},
        {"Conditions", 0},
        {"Events.OnMove", 0},
    };
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), expected.size());
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->GetFullName(), expected[i].fullName) << i;
        EXPECT_EQ(own[i]->GetCategory(), "Logic") << expected[i].fullName;
        if (expected[i].mask != 0) EXPECT_EQ(own[i]->GetMask(), expected[i].mask) << expected[i].fullName;
    }
    EXPECT_EQ(type->FindField("Target")->GetDescription(), "Select the target Project_Hierarchy object to switch to.");
    const std::string filter =
        "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
        "*.jpeg *.png)";
    EXPECT_EQ(type->FindField("Custom Cursor")->GetFileFilter(), filter);
    EXPECT_EQ(type->FindField("Hint Image")->GetFileFilter(), filter);
    EXPECT_FLOAT_EQ(type->FindField("Zooming On Switch.Custom Offset")->GetStep(), 0.5f);
    for (const char* function : {"SwitchToTarget", "SetSwitchOnSaveFlag", "DoSwitchTarget"})
        EXPECT_TRUE(type->GetFunctionMap().count(function)) << function;
    std::vector<std::string> triggers;
    for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers, (std::vector<std::string>{"AfterEnterTarget", "OnMove"}));
    // "Has Been Used" is the game object's bit.
    EXPECT_EQ(type->FindField("Has Been Used")->GetMask(), 0x800u);
}

TEST(SwitcherRegistration, TheKindsAnswerWhatTheProjectAsks) {
    SwitcherGame game;
    struct Case {
        const char* className;
        bool exitGame, forceNewGame, back;
        int32_t twoTap;
        bool contextText;
        bool menuOnBack;
    };
    for (const Case& c : {Case{"CHierarchySwitcher", false, false, false, 0, false, true},
                          Case{"CLocationSwitcher", false, false, false, 1, true, true},
                          Case{"CBackSwitcher", false, false, true, 1, true, true},
                          Case{"CExitGameSwitcher", true, false, false, 0, false, true},
                          Case{"CForceNewGameSwitcher", false, true, false, 0, false, true},
                          // Its "Show InGameMenu On Back" is off until the designer sets it.
                          Case{"CExtrasSwitcher", false, false, false, 0, false, false}}) {
        std::shared_ptr<CHierarchySwitcher> switcher = Fresh(c.className);
        ASSERT_TRUE(switcher) << c.className;
        EXPECT_EQ(switcher->IsExitGame(), c.exitGame) << c.className;
        EXPECT_EQ(switcher->IsForceNewGame(), c.forceNewGame) << c.className;
        EXPECT_EQ(switcher->IsBackSwitcher(), c.back) << c.className;
        EXPECT_EQ(switcher->GetTwoTapOnTouch(), c.twoTap) << c.className;
        EXPECT_EQ(switcher->GetShowInGameMenuOnBack(), c.menuOnBack) << c.className;
        EXPECT_FALSE(switcher->HasBackCursor());
        EXPECT_TRUE(switcher->IsOnDiaryMap());
        EXPECT_EQ(switcher->ShowsCursorContextText(), c.contextText) << c.className;
        EXPECT_EQ(switcher->GetCursorName(), "Default");
        EXPECT_FLOAT_EQ(switcher->GetTargetScale(), 170.0f);
        EXPECT_FALSE(switcher->IsNoFade());
        EXPECT_FALSE(switcher->IsFixedSwitcher()) << "made by the factory, not created in a hierarchy";
    }
    auto extras = rtti_pointer_cast<CExtrasSwitcher>(Fresh("CExtrasSwitcher"));
    extras->m_ShowInGameMenuOnBack = true;
    EXPECT_TRUE(extras->GetShowInGameMenuOnBack());
    // Created in a hierarchy (as the editor creates them), switchers are fixed.
    ASSERT_TRUE(game.InLevel1());
    EXPECT_TRUE(game.Switcher("ToLevel2")->IsFixedSwitcher());
    // The close-up test: the cursor type name and no context text.
    auto closeUp = Fresh("CHierarchySwitcher");
    closeUp->FindProperty("Cursor", "")->SetString(GetCursorTypeName(7));
    EXPECT_TRUE(closeUp->IsCloseUpSwitcher());
    closeUp->FindProperty("Cursor Context Text", "")->SetString("A door");
    EXPECT_FALSE(closeUp->IsCloseUpSwitcher());
}

TEST(SwitcherUse, ALeftClickThroughTheInputRaisesActiveAndTheProjectSwitches) {
    LogCapture log;
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1()) << game.CurrentNodeName();
    auto switcher = game.Switcher("ToLevel2");
    ASSERT_TRUE(switcher);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnMove", "AfterEnterTarget"}));
    EXPECT_FALSE(switcher->HasBeenUsed());

    // Over the switcher (at 100, 100, 100 x 80), down and up.
    game.Low().MouseMove({150, 140}, 0);
    game.Frames(1);
    game.Low().MouseDown({150, 140}, kLeftButton, 0);
    game.Low().MouseUp({150, 140}, kLeftButton, 0);
    game.Frames(1);
    EXPECT_TRUE(switcher->HasBeenUsed());
    EXPECT_TRUE(log.Has('m', "ToLevel2 moves")) << "the \"OnMove\" action ran";
    ASSERT_FALSE(heard.Heard().empty());
    EXPECT_EQ(heard.Heard().front(), "ToLevel2.OnMove");
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
    EXPECT_FALSE(switcher->GetActiveFlag()) << "the project took the request";
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"ToLevel2.OnMove", "ToLevel2.AfterEnterTarget"}));
}

TEST(SwitcherUse, ActiveIsRaisedBeforeTheProjectTakesItAndTheSaveMarkFollowsIt) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("ToLevel2");
    EXPECT_FALSE(switcher->SetSwitchOnSaveFlag()) << "no pending switch: nothing to mark";
    EXPECT_FALSE(switcher->GetSwitchOnSave());
    switcher->MouseClick(0, vec2{150, 140});
    EXPECT_TRUE(switcher->GetActiveFlag());
    EXPECT_TRUE(switcher->FindProperty("Active", "")->GetBool()) << "the project reads it through reflection";
    EXPECT_TRUE(switcher->SetSwitchOnSaveFlag());
    EXPECT_TRUE(switcher->GetSwitchOnSave());
    EXPECT_EQ(switcher->GetBoolFields() & CHierarchySwitcher::kSwitchOnSaveBit, CHierarchySwitcher::kSwitchOnSaveBit);
    // Changing "Active" as a field drops the mark.
    std::shared_ptr<IProperty> active = switcher->FindProperty("Active", "");
    active->SetBool(false);
    switcher->OnPropertyChange(CHierarchySwitcher::GetActiveField());
    EXPECT_FALSE(switcher->GetSwitchOnSave());
    EXPECT_FALSE(switcher->GetActiveFlag());
}

struct InertCase {
    const char* name;
    bool raisesActive;
    const char* why;
};

TEST(SwitcherUse, SwitchersThatCannotSwitchAreOnlyMarkedUsed) {
    const InertCase cases[] = {
        {"Self", false, "its target is its own map"},
        {"Blocked", false, "its condition fails"},
        {"NoTarget", true, "raised, but the project takes only exit-game switchers without target"},
    };
    for (const InertCase& c : cases) {
        SwitcherGame game;
        ASSERT_TRUE(game.InLevel1());
        auto switcher = game.Switcher(c.name);
        ASSERT_TRUE(switcher) << c.name;
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(switcher, {"OnMove"}));
        switcher->MouseClick(0, vec2{});
        EXPECT_TRUE(switcher->HasBeenUsed()) << c.name;
        EXPECT_EQ(switcher->GetActiveFlag(), c.raisesActive) << c.name << ": " << c.why;
        EXPECT_EQ(heard.Heard().empty(), !c.raisesActive) << c.name;
        game.Frames(3);
        EXPECT_EQ(game.CurrentNodeName(), "Level1") << c.name << ": " << c.why;
        EXPECT_FALSE(switcher->GetActiveFlag()) << c.name;
    }
}

TEST(SwitcherUse, AFailingConditionShowsNoCursorOnHover) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    std::shared_ptr<ICursor> cursor = GetCursor();
    ASSERT_TRUE(cursor);
    game.Switcher("Blocked")->MouseEnter(nullptr, vec2{});
    EXPECT_EQ(cursor->GetLayerCursor(CHierarchySwitcher::kCursorLayer), "");
    game.Switcher("ToLevel2")->MouseEnter(nullptr, vec2{});
    EXPECT_EQ(cursor->GetLayerCursor(CHierarchySwitcher::kCursorLayer), "Default");
    game.Switcher("ToLevel2")->MouseLeave(nullptr, vec2{});
    EXPECT_EQ(cursor->GetLayerCursor(CHierarchySwitcher::kCursorLayer), "");
}

TEST(SwitcherUse, TheSwitchScenarioHoldsInputOnLayerNineUntilItsEndRaisesActive) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("Scripted");
    auto scenario = game.Find<CScenario>("SwitchScenario");
    ASSERT_TRUE(switcher && scenario);
    IActiveWidgetsFilter* filter = InputFilter();
    ASSERT_TRUE(filter);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnMove", "AfterEnterTarget"}));

    switcher->MouseClick(0, vec2{});
    EXPECT_TRUE(scenario->IsPlaying());
    EXPECT_FALSE(switcher->GetActiveFlag()) << "the scenario's end raises it";
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Scripted.OnMove"}) << "\"OnMove\" does not wait";
    EXPECT_EQ(filter->GetActiveFilterName(),
              CActiveWidgetsFilter::GetFilterName(CHierarchySwitcher::kSwitchInputFilterLayer));
    EXPECT_FALSE(filter->IsWidgetActive(game.Switcher("ToLevel2"))) << "every widget is held";

    // 0.2 s of scenario: the end raises "Active" and frees the input; the
    // project then switches.
    for (int i = 0; i < 30 && game.CurrentNodeName() == "Level1"; ++i) game.Frames(1);
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
    EXPECT_EQ(filter->GetActiveFilterName(), "NO FILTER");
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Scripted.OnMove", "Scripted.AfterEnterTarget"}));
    // The connection went with the switch: a replay raises nothing.
    EXPECT_FALSE(switcher->GetActiveFlag());
    scenario->Play();
    for (int i = 0; i < 20; ++i) scenario->Update(1.0f / 60.0f);
    EXPECT_FALSE(switcher->GetActiveFlag());
}

TEST(SwitcherUse, TheSwitchSoundPlaysThroughTheSoundManager) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    ASSERT_TRUE(game.IsAudioOpen());
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    EXPECT_FALSE(sounds->FindSound("switch.snd"));
    game.Switcher("ToLevel2")->SwitchToTarget();
    EXPECT_FALSE(sounds->FindSound("switch.snd")) << "a switcher without a sound plays none";
    game.Switcher("Sounding")->SwitchToTarget();
    std::shared_ptr<CSoundInstance> played = sounds->FindSound("switch.snd");
    ASSERT_TRUE(played) << "loaded by name and played";
    EXPECT_GE(played->GetInstanceCount(), 1);
}

TEST(SwitcherUse, SetTargetWritesTheNodeAndTheTargetHierarchyIsTheNodes) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    auto self = game.Switcher("Self");
    EXPECT_EQ(self->GetTargetHierarchy(), game.Current()) << "Level1's hierarchy is its own";
    EXPECT_FALSE(game.Switcher("NoTarget")->GetTargetHierarchy());
    auto level2 = projecttest::FindAs<CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Level2");
    ASSERT_TRUE(level2);
    self->SetTarget(level2);
    EXPECT_EQ(self->GetTarget(), level2);
    self->SetTarget(nullptr);
    EXPECT_EQ(self->GetTarget(), level2) << "an empty node changes nothing";
    self->MouseClick(0, vec2{});
    EXPECT_TRUE(self->GetActiveFlag()) << "no longer its own map";
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
}

TEST(SwitcherUse, AnInactiveSwitcherDoesNotGlimmer) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("ToLevel2");
    EXPECT_TRUE(switcher->CanGlimmer());
    switcher->SetGlimmeringEnabled(false);
    EXPECT_FALSE(switcher->CanGlimmer());
    switcher->SetGlimmeringEnabled(true);
    switcher->Deactivate();
    EXPECT_FALSE(switcher->IsActive());
    EXPECT_FALSE(switcher->CanGlimmer());
}

}  // namespace
}  // namespace switchertest
