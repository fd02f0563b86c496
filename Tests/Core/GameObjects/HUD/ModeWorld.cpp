#include "Tests/Core/GameObjects/HUD/ModeWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace projecttest {

namespace {

void ModeAddSkipQuestion(FileBuilder& dialogs, const zk::HierarchyObjectPtr& scene) {
    dialogs.Add<zk::CQuestionSkipMinigameDialog>("SkipQuestion", scene);
}

void ModeAddSkipControls(FileBuilder& map, zk::CHUD& hud, const zk::HierarchyObjectPtr& at, const ModeLayout& layout) {
    auto parent = AddPlaced<zk::CWidget>(map, "SkipParent", at, {880, 20}, {120, 60});
    hud.m_MGSkipParent = parent;
    hud.m_MGSkipButton = AddPlaced<zk::CWidget>(map, "SkipButton", parent->GetObjectSelf(), {0, 0}, {120, 60});
    if (layout.disabledSkipButton)
        hud.m_MGDisabledSkipButton =
            AddPlaced<zk::CWidget>(map, "DisabledSkipButton", parent->GetObjectSelf(), {0, 0}, {120, 60});
    if (layout.progressAnimation) {
        auto bar = AddPlaced<zk::CPanel>(map, "ProgressBar", parent->GetObjectSelf(), {0, 50}, {0, 10});
        auto progress = map.Add<zk::CAnimationObject>("SkipProgress", at);
        progress->SetScenario(AddWidthRun(map, "SkipProgressRun", progress->GetObjectSelf(), *bar, 1.0f));
        hud.m_SkipProgressAnimation = progress;
    }
    if (layout.showSkipScenario) {
        auto slide = AddPlaced<zk::CPanel>(map, "SkipSlide", at, {0, 0}, {0, 0});
        hud.m_ShowSkipScenario = AddWidthRun(map, "ShowSkip", at, *slide, kModeShowSkipSeconds);
    }
    hud.m_RestoreSkipTime = layout.restoreSkipTime;
}

void ModeAddHelpAndButtons(FileBuilder& map, zk::CHUD& hud, const zk::HierarchyObjectPtr& at,
                           const ModeLayout& layout) {
    if (layout.helpLabel) {
        auto label = AddPlaced<zk::CLabel>(map, "HelpLabel", at, {200, 10}, {600, 40});
        label->SetFont("Help Font");
        hud.m_HelpLabel = label;
    }
    if (layout.helpScenario) {
        auto slide = AddPlaced<zk::CPanel>(map, "HelpSlide", at, {0, 0}, {0, 0});
        hud.m_ShowHelpScenario = AddWidthRun(map, "ShowHelp", at, *slide, kModeShowHelpSeconds);
    }
    hud.m_ShowHelpTime = layout.showHelpTime;
    if (layout.guidelinesButton)
        hud.m_MGGuidelinesButton = AddPlaced<zk::CWidget>(map, "GuidelinesButton", at, {880, 100}, {120, 60});
    if (layout.guidelinesSwitcher)
        hud.m_MGGuidelinesPopupSwitcher = map.Add<zk::CPopupSwitcher>("GuidelinesSwitcher", at);
    hud.m_MGSwitcherButton = AddPlaced<zk::CWidget>(map, "SwitcherButton", at, {880, 180}, {120, 60});
    if (layout.helpDialog) {
        auto dialog = map.Add<zk::CMGHelpDialog>("HelpDialog", at);
        auto label = map.Add<zk::CDynamicLabel>("HelpDialogLabel", dialog->GetObjectSelf());
        label->SetFont("Dialog Font");
        dialog->m_ContextDynamicLabel = label;
        hud.m_MGHelpDialog = dialog;
    }
}

void LayOutModeGame(MapGameLayout& files, const ModeLayout& layout) {
    files.content->m_StartupHierarchy = files.Location("Level1", "level1.morlmap");
    if (layout.skipQuestion) WriteMapGameDialogs(files.folder, &ModeAddSkipQuestion);
    FileBuilder map;
    auto scene = AddShownScene(map, "Level1Scene");
    AddInventoryBar(map, "Inventory", scene->GetObjectSelf());
    auto hintButton = AddPlaced<zk::CWidget>(map, "HintButton", scene->GetObjectSelf(), {20, 20}, {80, 80});
    if (layout.hintSystem) {
        auto hints = map.Add<zk::CHintSystem>("HintSystem", scene->GetObjectSelf());
        ZarnelTest::SetField(*hints, "Hint button", IdOf(*hintButton));
    }
    map.Add<CModeTestMinigame>("Puzzle", scene->GetObjectSelf());
    map.Add<CModeTestMinigame>("OtherPuzzle", scene->GetObjectSelf());
    if (layout.ihosInventories) {
        AddPlaced<zk::CIHOSInventory>(map, "ListA", scene->GetObjectSelf(), {112, 560}, {800, 100});
        AddPlaced<zk::CIHOSInventory>(map, "ListB", scene->GetObjectSelf(), {112, 450}, {800, 100});
    }
    auto hud = map.Add<zk::CHUD>("HUD", scene->GetObjectSelf());
    ModeAddSkipControls(map, *hud, hud->GetObjectSelf(), layout);
    ModeAddHelpAndButtons(map, *hud, hud->GetObjectSelf(), layout);
    map.Save(files.folder, "level1.morlmap");
}

}  // namespace

ModeGame::ModeGame(const ModeLayout& layout)
    : MapGame([layout](MapGameLayout& files) { LayOutModeGame(files, layout); }) {
    if (!project || !world.input) return;
    m_Source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(m_Source);
    entered = static_cast<bool>(Enter("Level1"));
}

ModeGame::~ModeGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHUD> ModeGame::Hud() const { return In<zk::CHUD>("HUD"); }

std::shared_ptr<CModeTestMinigame> ModeGame::Puzzle(const std::string& name) const {
    return In<CModeTestMinigame>(name);
}

std::shared_ptr<zk::CInventory> ModeGame::Bar() const { return In<zk::CInventory>("Inventory"); }

std::shared_ptr<zk::CWidget> ModeGame::Widget(const std::string& name) const { return In<zk::CWidget>(name); }

std::shared_ptr<zk::CScenario> ModeGame::Scenario(const std::string& name) const { return In<zk::CScenario>(name); }

std::shared_ptr<zk::CAnimationObject> ModeGame::Progress() const { return In<zk::CAnimationObject>("SkipProgress"); }

std::shared_ptr<zk::CLabel> ModeGame::HelpLabel() const { return In<zk::CLabel>("HelpLabel"); }

std::shared_ptr<zk::CQuestionSkipMinigameDialog> ModeGame::SkipQuestion() const {
    return FindAs<zk::CQuestionSkipMinigameDialog>(project->GetDialogHierarchy(0), "SkipQuestion");
}

std::shared_ptr<zk::CMGHelpDialog> ModeGame::HelpDialog() const { return In<zk::CMGHelpDialog>("HelpDialog"); }

std::shared_ptr<zk::CIHOSInventory> ModeGame::List(const std::string& name) const {
    return In<zk::CIHOSInventory>(name);
}

void ModeGame::ShowPuzzle(const std::string& name, float skipTime, float savedProgress) {
    std::shared_ptr<CModeTestMinigame> puzzle = Puzzle(name);
    ASSERT_TRUE(puzzle) << name;
    Hud()->SetActiveMinigame(skipTime, puzzle, savedProgress);
}

void ModeGame::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kModeFrame - 1e-6)), kModeFrame); }

void ModeGame::ClickOn(const std::shared_ptr<zk::CWidget>& widget) {
    ASSERT_TRUE(widget);
    const zk::vec2 at = widget->LocalToGlobal({widget->GetWidth() / 2, widget->GetHeight() / 2}, true);
    m_Source->cursor = at;
    Click(at);
}

}  // namespace projecttest
