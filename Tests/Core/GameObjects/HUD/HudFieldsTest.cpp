// The HUD's declaration read back from the live registry (fields with their
// groups, editor categories, descriptions and state flag; methods, action
// entries and triggers in order), its defaults, the minigame fields of an
// older file stored without their category, and the old skip progress
// scenario turned into an animation object at load.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HudModeManager.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Core/GameObjects/HUD/HudWorld.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hudtest {
namespace {

constexpr const char* kMg = "Minigames configuration";

struct SHudFieldRow {
    const char* name;
    const char* group;  // the stored group, which is also the editor category
    const char* description;
    bool state;  // registered with the state-field flag
};

const SHudFieldRow kHudFieldRows[] = {
    {"Blackbars widget", "", "", false},
    {"Blackbar labels", "",
     "List of labels which should be automatically cleared when blackbars are hidden. Note: For compatbility reasons "
     "all labels placed under blackbars will be cleared when this field is empty.",
     false},
    {"Cursor context label", "", "Select a Label object to display the cursor context text.", false},
    {"Cursor context label move margin", "",
     "Maximal movement distance (in x axis) which will not cause recalculation of label orientation (left/right)",
     false},
    {"Highlight parent", "", "Select a Highlight parent, to which the Highlight objects will be moved during display.",
     false},
    {"Bad Use Item Action", "", "", false},
    {"Menu button", "", "", false},
    {"Cutscene Skip button", "", "", false},
    {"Note write scenario", "", "", false},
    {"Cutscene parent", "",
     "Select a Cutscene parent, to which the CutsceneInvoker objects will be moved during cutscene playback.", false},
    {"Touch Device switcher scenario", "", "", false},
    {"Cutscene Button Ref", "", "", false},
    {"Additional Widgets To Block On Deactivate", "", "", false},
    {"Help Label", kMg, "Label used to display minigame description/help", false},
    {"Show Help Scenario", kMg, "Scenario Used to show/hide MG Help Label.", false},
    {"MG Help Snap To Object Left", kMg, "", false},
    {"MG Help Snap To Object Right", kMg, "", false},
    {"Show Help Time", kMg, "After this time Show Help scenario will be play backward.", false},
    {"MGHelpDialog Ref", kMg, "Additional dialog for displaying MG help text", false},
    {"MG guidelines button", kMg, "Button used for showing MG Guidelines zoom", false},
    {"MG guidelines popup switcher", kMg, "Switcher used for calculating MG Guidelines zoom position", false},
    {"MG Skip button", kMg, "", false},
    {"MG Disabled Skip button", kMg,
     "This will be displayed if player chooses to disable Hint and Skip in custom difficulty settings. This is "
     "OPTIONAL, but keep in mind that if you don't set this, then original skip button will just be hidden and nothing "
     "will be in it's place.",
     false},
    {"MG Skip parent", kMg, "", false},
    {"Skip Progress Animation", kMg, "Animation showing progress of Skip 'loading' process.", false},
    {"Show Skip Scenario", kMg, "Scenario showing/hiding MG Skip button", false},
    {"Restore Skip Time", kMg,
     "If set to true 'Progress bar'/ 'Skip Time' scenario will remember played time even if player leave location "
     "during minigame.",
     false},
    {"MG Switcher button", kMg, "", false},
    {"MG Progress Bar Scenario", kMg, "", true},
    {"Tutorial skipped", "", "", true},
    {"Blackbars are hidden", "", "", true},
    {"Hide Blackbars EnterLocation", "", "", true},
    {"Inventory Enabled", "", "", true},
    {"OnGamepadMinigameHelpShow", "Events", "", false},
    {"OnGamepadMinigameHelpHide", "Events", "", false},
};

std::string FullName(const SHudFieldRow& row) {
    return row.group[0] ? std::string(row.group) + "." + row.name : std::string(row.name);
}

TEST(HudDeclaration, FieldsInOrderWithGroupsDescriptionsAndTheStateFlag) {
    zk::ClassTypeInfoPtr type = zk::CHUD::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    std::vector<std::string> own;
    for (const zk::FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetFullName());
    std::vector<std::string> expected;
    for (const SHudFieldRow& row : kHudFieldRows) expected.push_back(FullName(row));
    EXPECT_EQ(own, expected);
    for (const SHudFieldRow& row : kHudFieldRows) {
        SCOPED_TRACE(FullName(row));
        zk::FieldPtr field = type->FindField(FullName(row));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetGroup(), row.group);
        EXPECT_EQ(field->GetCategory(), row.group);
        EXPECT_EQ(field->GetDescription(), row.description);
        EXPECT_EQ(field->HasFlags(zk::kFieldFlag1), row.state);
    }
    // The two action lists are editor choices of the action classes.
    for (const char* event : {"Events.OnGamepadMinigameHelpShow", "Events.OnGamepadMinigameHelpHide"})
        EXPECT_TRUE(type->FindField(event)->HasFlags(zk::kFieldDropDown)) << event;
}

TEST(HudDeclaration, MethodsAndTriggersInOrder) {
    zk::ClassTypeInfoPtr type = zk::CHUD::GetStaticTypeInfo();
    std::vector<std::pair<std::string, uint32_t>> methods;
    for (const auto& function : type->GetOwnFunctions())
        methods.emplace_back(function->GetName(), function->GetArgumentCount());
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"SetActive", 1},
        {"Activate", 0},
        {"Deactivate", 0},
        {"ShowBlackbars", 0},
        {"HideBlackbars", 0},
        {"HideMgButtons", 0},
        {"EnableSkipMinigameButton", 0},
        {"OnBlackbarsShown", 0},
        {"OnBlackbarsHidden", 0},
        {"PlayerPushedSkipButton", 0},
        {"PlayerPushedMgGuidelines", 0},
        {"OnDifficultySettingsUpdate", 0},
        {"HideHelpInMinigame", 0},
        {"PlayerPushedSwitcherButton", 0},
        {"RefreshResizing", 0},
        {"OnWindowChanged", 1},
    };
    EXPECT_EQ(methods, expected);

    const auto& triggers = type->GetTriggers();
    const size_t inherited = zk::CPanel::GetStaticTypeInfo()->GetTriggers().size();
    ASSERT_EQ(triggers.size(), inherited + 4);
    std::vector<std::string> own;
    for (size_t i = inherited; i < triggers.size(); ++i) own.push_back(triggers[i]->GetName());
    EXPECT_EQ(own,
              (std::vector<std::string>{"OnMinigameShow", "OnMinigameHide", "OnEnterLocation", "OnLeaveLocation"}));
}

TEST(HudDeclaration, ANewHudStartsAtItsDefaultsInTheInventoryMode) {
    std::shared_ptr<zk::CRttiClass> made;
    zk::CHUD::GetStaticTypeInfo()->CreateInstance(made, zk::MORL_GUID{}, "Fresh");
    auto hud = zk::rtti_pointer_cast<zk::CHUD>(made);
    ASSERT_TRUE(hud);
    EXPECT_FLOAT_EQ(hud->m_CursorContextMoveMargin, 20.0f);
    EXPECT_FLOAT_EQ(hud->m_ShowHelpTime, 0.0f);
    EXPECT_FALSE(hud->m_RestoreSkipTime);
    EXPECT_FALSE(hud->m_TutorialSkipped);
    EXPECT_TRUE(hud->AreBlackbarsHidden());
    EXPECT_FALSE(hud->m_HideBlackbarsOnEnterLocation);
    EXPECT_TRUE(hud->IsInventoryEnabled());
    EXPECT_TRUE(hud->m_BlackbarLabels.empty());
    EXPECT_TRUE(hud->m_AdditionalWidgetsToBlock.empty());
    EXPECT_FALSE(hud->GetSkipButton());
    EXPECT_FALSE(hud->GetMenuButton());
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
    // Every mode of the game has its manager from the start.
    for (int mode : {0, 1, 2, 3}) {
        zk::cHudModeManager* manager = hud->GetModeManager(mode);
        ASSERT_TRUE(manager) << mode;
        EXPECT_EQ(manager->GetMode(), mode);
    }
}

// --- Fields stored before the minigame category ---

// Rewrites the HUD's file as an older editor wrote it: the minigame fields
// under their bare names.
void AgeHudFile(const std::string& folder) {
    const std::string path = folder + "/hud.morlmap";
    std::string text = ZarnelTest::ReadFileBytes(path);
    const std::string categorised = std::string("NAME=\"") + kMg + ".";
    size_t found = 0;
    int replaced = 0;
    while ((found = text.find(categorised, found)) != std::string::npos) {
        text.replace(found, categorised.size(), "NAME=\"");
        ++replaced;
    }
    // The thirteen older names and two the category added later.
    ASSERT_EQ(replaced, 15);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));
}

TEST(HudLegacyFields, UncategorisedMinigameFieldsOfAnOldFileLoadIntoTheirFields) {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        auto& hud = *map.hud;
        hud.m_HelpLabel = map.Add<zk::CLabel>("HelpLabel");
        hud.m_ShowHelpScenario = map.Add<zk::CScenario>("HelpScenario");
        hud.m_HelpSnapLeft = map.Add<zk::CWidget>("SnapLeft");
        hud.m_HelpSnapRight = map.Add<zk::CWidget>("SnapRight");
        hud.m_MGHelpDialog = map.Add<zk::CMGHelpDialog>("HelpDialog");
        hud.m_MGGuidelinesButton = map.Add<zk::CWidget>("Guidelines");
        hud.m_MGGuidelinesPopupSwitcher = map.Add<zk::CPopupSwitcher>("GuidelinesPopup");
        hud.m_MGSkipButton = map.Add<zk::CWidget>("Skip");
        hud.m_MGDisabledSkipButton = map.Add<zk::CWidget>("SkipDisabled");
        auto parent = map.Add<zk::CWidget>("SkipParent");
        hud.m_MGSkipParent = parent;
        hud.m_ShowSkipScenario = map.Add<zk::CScenario>("SkipScenario");
        hud.m_RestoreSkipTime = true;
        hud.m_MGProgressBarScenario = map.Add<zk::CScenario>("Bar", parent->GetObjectSelf());
        // Fields of the category that older files never stored bare.
        hud.m_ShowHelpTime = 2.5f;
        hud.m_MGSwitcherButton = map.Add<zk::CWidget>("Switcher");
    };
    layout.written = AgeHudFile;
    HudGame game(layout);
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->m_HelpLabel.lock(), game.In<zk::CLabel>("HelpLabel"));
    EXPECT_EQ(hud->m_ShowHelpScenario.lock(), game.In<zk::CScenario>("HelpScenario"));
    EXPECT_EQ(hud->m_HelpSnapLeft.lock(), game.In<zk::CWidget>("SnapLeft"));
    EXPECT_EQ(hud->m_HelpSnapRight.lock(), game.In<zk::CWidget>("SnapRight"));
    EXPECT_EQ(hud->m_MGHelpDialog.lock(), game.In<zk::CMGHelpDialog>("HelpDialog"));
    EXPECT_EQ(hud->m_MGGuidelinesButton.lock(), game.In<zk::CWidget>("Guidelines"));
    EXPECT_EQ(hud->m_MGGuidelinesPopupSwitcher.lock(), game.In<zk::CPopupSwitcher>("GuidelinesPopup"));
    EXPECT_EQ(hud->GetSkipButton(), game.In<zk::CWidget>("Skip"));
    EXPECT_EQ(hud->GetDisabledSkipButton(), game.In<zk::CWidget>("SkipDisabled"));
    EXPECT_EQ(hud->GetSkipParent(), game.In<zk::CWidget>("SkipParent"));
    EXPECT_EQ(hud->m_ShowSkipScenario.lock(), game.In<zk::CScenario>("SkipScenario"));
    EXPECT_TRUE(hud->m_RestoreSkipTime);
    // The old progress scenario loaded and was turned into the animation.
    auto animation = game.In<zk::CAnimationObject>("Bar_Animation");
    ASSERT_TRUE(animation);
    EXPECT_EQ(hud->GetSkipProgressAnimation(), animation);
    // Bare names the category never had stay unread.
    EXPECT_FLOAT_EQ(hud->m_ShowHelpTime, 0.0f);
    EXPECT_FALSE(hud->GetSwitcherButton());
}

// --- The old skip progress scenario ---

TEST(HudProgressScenario, BecomesTheSkipProgressAnimationOnceAtLoad) {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        auto parent = map.Add<zk::CWidget>("SkipParent");
        auto bar = map.Add<zk::CScenario>("Bar", parent->GetObjectSelf());
        map.hud->m_MGProgressBarScenario = bar;
    };
    HudGame game(layout);
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    auto parent = game.In<zk::CWidget>("SkipParent");
    auto bar = game.In<zk::CScenario>("Bar");
    ASSERT_TRUE(hud && parent && bar);
    std::shared_ptr<zk::CAnimationObject> animation = hud->GetSkipProgressAnimation();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->GetName(), "Bar_Animation");
    EXPECT_EQ(zk::CHierarchyObject::From(animation->GetParent()), parent.get());
    EXPECT_EQ(zk::CHierarchyObject::From(bar->GetParent()), animation.get());
    EXPECT_EQ(animation->GetScenario(), bar);
    EXPECT_TRUE(hud->m_MGProgressBarScenario.IsEmpty());
    ASSERT_EQ(parent->GetChildCount(), 1u);

    // Nothing is left to convert.
    hud->ConvertScenariosToAnimations();
    EXPECT_EQ(parent->GetChildCount(), 1u);
    EXPECT_EQ(hud->GetSkipProgressAnimation(), animation);
    EXPECT_EQ(animation->GetChildCount(), 1u);
}

TEST(HudProgressScenario, WithAnAnimationAlreadyBothStayAsTheyAre) {
    HudLayout layout;
    layout.hud = [](HudMap& map) {
        auto parent = map.Add<zk::CWidget>("SkipParent");
        map.hud->m_MGProgressBarScenario = map.Add<zk::CScenario>("Bar", parent->GetObjectSelf());
        map.hud->m_SkipProgressAnimation = map.Add<zk::CAnimationObject>("Progress");
    };
    projecttest::LogCapture log;
    HudGame game(layout);
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(log.Has('e',
                        "HUD: Cannot convert ProgressBar scenario to animation. Skip Progress animation already "
                        "exists."));
    EXPECT_EQ(hud->m_MGProgressBarScenario.lock(), game.In<zk::CScenario>("Bar"));
    EXPECT_EQ(hud->GetSkipProgressAnimation(), game.In<zk::CAnimationObject>("Progress"));
    EXPECT_FALSE(game.In<zk::CAnimationObject>("Bar_Animation"));
    EXPECT_EQ(game.In<zk::CWidget>("SkipParent")->GetChildCount(), 1u);
}

TEST(HudProgressScenario, AScenarioOutsideTheTreeGetsNoAnimation) {
    HudGame game(HudLayout{});
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    // A scenario linked to the HUD's hierarchy but placed nowhere in its
    // tree: there is no parent to make the animation under.
    std::shared_ptr<zk::CRttiClass> made;
    zk::CScenario::GetStaticTypeInfo()->CreateInstance(made, zk::NewGuid(), "Loose");
    auto loose = zk::rtti_pointer_cast<zk::CScenario>(made);
    ASSERT_TRUE(loose);
    loose->Initialize(hud->GetHierarchyRaw());
    ASSERT_FALSE(loose->GetParent());
    hud->m_MGProgressBarScenario = loose;
    projecttest::LogCapture log;
    hud->ConvertScenariosToAnimations();
    EXPECT_EQ(log.Count("HUD: Cannot create Skip Progress animation."), 1u);
    EXPECT_FALSE(hud->GetSkipProgressAnimation());
    EXPECT_EQ(hud->m_MGProgressBarScenario.lock(), loose);
    hud->m_MGProgressBarScenario.reset();
    loose->Uninitialize();
}

}  // namespace
}  // namespace hudtest
