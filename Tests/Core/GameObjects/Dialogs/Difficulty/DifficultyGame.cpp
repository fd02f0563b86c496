#include "Tests/Core/GameObjects/Dialogs/Difficulty/DifficultyGame.h"

#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/GameObjects/Dialogs/PredefinedDifficultyButton.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Support/Game/MapParts.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace difficultytest {

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr float kBarLength = 200.0f;
constexpr float kBarPart = 17.0f;

struct SPresetValues {
    const char* name;
    float glimmer, skip, hoHint, hint, severity, minigame, ho, comments;
    bool hintAndSkip;
};

// Hard lies outside the dialog's ranges on every clamped member.
const SPresetValues kPresets[] = {
    {"Easy", 8.0f, 30.0f, 10.0f, 15.0f, 0.0f, 0.0f, 0.0f, 0.0f, true},
    {"Normal", 13.0f, 60.0f, 20.0f, 40.0f, 1.0f, 0.5f, 0.5f, 0.5f, true},
    {"Hard", 50.0f, 200.0f, 1.0f, 95.0f, 1.5f, -0.5f, 2.0f, 1.25f, false},
};

struct SDefinitionValues {
    const char* name;
    uint32_t clicks;
    float clickTime, punishmentTime;
};

const SDefinitionValues kDefinitions[] = {
    {"PUNISH_MILD", 10, 4.0f, 3.5f},
    {"PUNISH_FAIR", 8, 3.0f, 2.0f},
    {"PUNISH_HARSH", 6, 2.0f, 0.0f},
    {"PUNISH_SEVERE", 4, 1.0f, 5.0f},
};

void WriteDifficultySettings(projecttest::ProjectBuilder& file, const SDifficultySetup& setup) {
    auto settings = file.Add<zk::CProject_DifficultySettings>("Difficulty");
    ASSERT_TRUE(settings);
    auto levels = file.Add<zk::CGroup>("Predefined Difficulty Settings", settings->GetObjectSelf());
    for (const SPresetValues& values : kPresets) {
        auto preset = file.Add<zk::CPredefinedGameDifficulty>(values.name, levels->GetObjectSelf());
        ASSERT_TRUE(preset);
        zk::SDifficultyParameters& p = preset->GetParameters();
        p.GlimmerInterval = values.glimmer;
        p.MGSkipTime = values.skip;
        p.HOHintTime = values.hoHint;
        p.HintTime = values.hint;
        p.HOPunishSeverity = values.severity;
        p.MGDifficulty = values.minigame;
        p.HODifficulty = values.ho;
        p.AdditionalComments = values.comments;
        p.HintAndSkipEnabled = values.hintAndSkip;
    }
    if (setup.punishmentDefinitions == 0) return;
    auto definitions = file.Add<zk::CGroup>("Punishment Definitions", settings->GetObjectSelf());
    for (size_t i = 0; i < setup.punishmentDefinitions && i < std::size(kDefinitions); ++i) {
        const SDefinitionValues& values = kDefinitions[i];
        auto definition = file.Add<zk::CHOPunishmentDefinition>(values.name, definitions->GetObjectSelf());
        ASSERT_TRUE(definition);
        definition->m_DefinitionName = values.name;
        definition->m_ClickCount = values.clicks;
        definition->m_ClickTime = values.clickTime;
        definition->m_PunishmentTime = values.punishmentTime;
    }
}

struct SBarLayout {
    const char* bar;
    const char* label;
};

void AddDialog(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SDifficultySetup& setup) {
    using D = zk::CPlayGameDifficultyDialog;
    auto dialog = AddPlaced<D>(map, "Difficulty", scene, {0, 0}, {1024, 768});
    ASSERT_TRUE(dialog);
    const zk::HierarchyObjectPtr box = dialog->GetObjectSelf();
    dialog->m_TimeSuffix = kTimeSuffix;
    dialog->m_MinGlimmerTime = setup.minGlimmer;
    dialog->m_MaxGlimmerTime = setup.maxGlimmer;
    dialog->m_MinigameDifficultyLevels = setup.minigameLevels;
    dialog->m_HODifficultyLevels = setup.hoLevels;
    dialog->m_CommentsQualityLevels = setup.commentLevels;
    struct SWiredBar {
        const char* bar;
        const char* label;
        zk::reference_ptr<zk::CScrollBar>& barField;
        zk::reference_ptr<zk::CLabel>& labelField;
        bool fraction;
    } bars[] = {
        {"GlimmerBar", "GlimmerLabel", dialog->m_GlimmeringScrollBar, dialog->m_GlimmeringLabel, false},
        {"SkipBar", "SkipLabel", dialog->m_MinigameSkipScrollBar, dialog->m_MinigameSkipLabel, false},
        {"HOHintBar", "HOHintLabel", dialog->m_HOHintTimeScrollBar, dialog->m_HOHintTimeLabel, false},
        {"HintBar", "HintLabel", dialog->m_HintTimeScrollBar, dialog->m_HintTimeLabel, false},
        {"PunishBar", "PunishLabel", dialog->m_HOPunishmentScrollBar, dialog->m_HOPunishmentLabel, true},
        {"MGLevelBar", "MGLevelLabel", dialog->m_MinigameDifficultyScrollBar, dialog->m_MGDifficultyLabel, true},
        {"HOLevelBar", "HOLevelLabel", dialog->m_HODifficultyScrollBar, dialog->m_HODifficultyLabel, true},
        {"CommentsBar", "CommentsLabel", dialog->m_CommentsQualityScrollBar, dialog->m_CommentsQualityLabel, true},
    };
    float x = 40.0f;
    for (SWiredBar& wired : bars) {
        auto bar = AddPlaced<zk::CScrollBar>(map, wired.bar, box, {x, 100.0f}, {20.0f, kBarLength});
        ASSERT_TRUE(bar);
        if (wired.fraction) bar->SetRange(0.0f, setup.levelBarMax);
        wired.barField = bar;
        wired.labelField = AddPlaced<zk::CLabel>(map, wired.label, box, {x, 320.0f}, {100.0f, 20.0f});
        x += 110.0f;
    }
    struct SWiredBox {
        const char* name;
        zk::reference_ptr<zk::CCheckbox>& field;
    } boxes[] = {{"GlimmerBox", dialog->m_GlimmeringEnabled},
                 {"SparklesBox", dialog->m_HOSparklesCheckbox},
                 {"TutorialBox", dialog->m_TutorialCheckbox},
                 {"ActionsBox", dialog->m_ShowActionsCheckbox},
                 {"HintSkipBox", dialog->m_HintAndSkipCheckbox}};
    x = 40.0f;
    for (SWiredBox& wired : boxes) {
        zk::HierarchyObjectPtr parent = box;
        if (setup.glimmerBoxInRadioGroup && &wired == &boxes[0]) {
            auto group = AddPlaced<zk::CRadioGroup>(map, "GlimmerGroup", box, {0.0f, 0.0f}, {1024.0f, 768.0f});
            ASSERT_TRUE(group);
            parent = group->GetObjectSelf();
        }
        wired.field = AddPlaced<zk::CCheckbox>(map, wired.name, parent, {x, 380.0f}, {30.0f, 30.0f});
        x += 60.0f;
    }
    dialog->m_OKWidget = AddPlaced<zk::CButton>(map, "OK", box, {700, 700}, {100, 40});
    dialog->m_CancelWidget = AddPlaced<zk::CButton>(map, "Cancel", box, {850, 700}, {100, 40});
    auto choices = map.Add<zk::CGroup>("Predefined Difficulty Buttons", box);
    ASSERT_TRUE(choices);
    float y = 450.0f;
    for (const char* name : {"Easy", "Normal", "Hard"}) {
        const std::string prefix(name);
        std::shared_ptr<zk::CWidget> activate;
        if (prefix == "Hard")
            activate = AddPlaced<zk::CButton>(map, prefix + "Button", box, {40, y}, {100, 40});
        else
            activate = AddPlaced<zk::CCheckbox>(map, prefix + "Box", box, {40, y}, {40, 40});
        auto shown = AddPlaced<zk::CPanel>(map, prefix + "Shown", box, {200, y}, {40, 40});
        auto choice = map.Add<zk::CPredefinedDifficultyButton>(prefix + "Choice", choices->GetObjectSelf());
        ASSERT_TRUE(activate && shown && choice);
        choice->m_ActivateButton = activate;
        choice->m_RepresentationWidget = shown;
        y += 60.0f;
    }
    // A choice that names no preset: pressing it changes nothing.
    auto empty = map.Add<zk::CPredefinedDifficultyButton>("EmptyChoice", choices->GetObjectSelf());
    ASSERT_TRUE(empty);
    empty->m_ActivateButton = AddPlaced<zk::CButton>(map, "EmptyButton", box, {400, 450}, {100, 40});
    // Found by its name: a second choice of Easy with no widget to press.
    auto extra = map.Add<zk::CPredefinedDifficultyButton>("Predefined Difficulty Buttons_Extra", box);
    ASSERT_TRUE(extra);
    extra->m_RepresentationWidget = AddPlaced<zk::CPanel>(map, "ExtraShown", box, {300, 450}, {40, 40});
    // Neither is a choice: another class in the list, a button of another name.
    map.Add<zk::CPanel>("Stray", choices->GetObjectSelf());
    map.Add<zk::CPredefinedDifficultyButton>("NotAChoice", box);
    dialog->m_CustomDifficultyButton = AddPlaced<zk::CButton>(map, "Custom", box, {40, 650}, {100, 40});
    dialog->m_CustomSelectionRepresentation = AddPlaced<zk::CPanel>(map, "CustomShown", box, {200, 650}, {40, 40});
}

// The predefined difficulties live in the project file: the choices name
// them once the project file is written, by their identities.
void LinkChoices(const std::string& folder, projecttest::ProjectBuilder& file, const SDifficultySetup& setup) {
    projecttest::WriteMapGameDialogs(folder, [&](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        AddDialog(map, scene, setup);
        const std::pair<const char*, const char*> links[] = {{"EasyChoice", "Easy"},
                                                             {"NormalChoice", "Normal"},
                                                             {"HardChoice", "Hard"},
                                                             {"Predefined Difficulty Buttons_Extra", "Easy"},
                                                             {"NotAChoice", "Hard"}};
        for (const auto& [button, name] : links) {
            auto choice = projecttest::FindAs<zk::CPredefinedDifficultyButton>(map.Get(), button);
            auto preset = projecttest::FindAs<zk::CPredefinedGameDifficulty>(file.Get(), name);
            ASSERT_TRUE(choice && preset) << name;
            choice->m_PredefinedDifficulty = preset;
        }
    });
}

void WriteHud(const std::string& folder) {
    FileBuilder hud;
    auto scene = projecttest::AddShownScene(hud, "HUDScene");
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr in = scene->GetObjectSelf();
    ASSERT_TRUE(hud.Add<zk::CHUD>("Hud", in));
    ASSERT_TRUE(hud.Add<zk::CHOInventory>("HOInventory", in));
    auto hints = hud.Add<zk::CHintSystem>("HintSystem", in);
    ASSERT_TRUE(hints);
    hints->m_HintButton = AddPlaced<zk::CButton>(hud, "HintButton", in, {900, 600}, {80, 80});
    hints->m_InactiveHintButton = AddPlaced<zk::CButton>(hud, "HintOff", in, {900, 600}, {80, 80});
    hud.Save(folder, "hud.morlmap");
}

void WriteLevel(const std::string& folder) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Level1Scene");
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr in = scene->GetObjectSelf();
    auto bar = map.Add<zk::CInventory>("Inventory", in);
    ASSERT_TRUE(bar);
    bar->m_ActiveIndicatorTexture = kActiveIndicator;
    bar->m_InactiveIndicatorTexture = kInactiveIndicator;
    auto gear = map.Add<zk::CItem>("Gear", in);
    gear->m_Type = static_cast<int32_t>(zk::EItemType::Composite);
    // A composite item without states is made an ordinary one as it loads.
    for (const char* stage : {"Loose gear", "Oiled gear"})
        map.Add<zk::CCompositeItemState>(std::string("Composite Item States_") + stage, gear)->m_StateName = stage;
    auto slot = map.Add<zk::CInventorySlot>("SlotC", bar);
    slot->SetWidth(64.0f);
    slot->SetHeight(64.0f);
    slot->m_Item = gear;
    gear->SetOwnerSlot(slot);
    map.Save(folder, "level1.morlmap");
}

void LayOut(MapGameLayout& layout, const SDifficultySetup& setup) {
    WriteDifficultySettings(layout.file, setup);
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    LinkChoices(layout.folder, layout.file, setup);
    WriteHud(layout.folder);
    WriteLevel(layout.folder);
}

}  // namespace

DifficultyGame::DifficultyGame(const SDifficultySetup& setup)
    : MapGame([setup](MapGameLayout& layout) { LayOut(layout, setup); }) {
    m_DataFolder = world.Root().substr(world.Root().rfind('/') + 1);
    m_Entered = static_cast<bool>(Enter("Level1"));
}

DifficultyGame::~DifficultyGame() { zk::DispatchPendingEvents(); }

zk::HierarchyObjectPtr DifficultyGame::FindByName(const std::string& name) const {
    if (!project) return nullptr;
    for (const std::shared_ptr<zk::CHierarchy>& hierarchy : {project->GetDialogHierarchy(0), Current()})
        if (hierarchy)
            if (zk::HierarchyObjectPtr found = projecttest::FindNamed(hierarchy, name)) return found;
    return nullptr;
}

std::shared_ptr<zk::CPlayGameDifficultyDialog> DifficultyGame::Dialog() const {
    return Named<zk::CPlayGameDifficultyDialog>("Difficulty");
}

std::shared_ptr<zk::CScrollBar> DifficultyGame::Bar(const std::string& name) const {
    return Named<zk::CScrollBar>(name);
}

std::string DifficultyGame::Caption(const std::string& label) const {
    std::shared_ptr<zk::CLabel> found = Named<zk::CLabel>(label);
    return found ? found->GetCaption() : std::string("(no label)");
}

std::shared_ptr<zk::CPredefinedGameDifficulty> DifficultyGame::Preset(const std::string& name) const {
    std::shared_ptr<zk::CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return nullptr;
    for (const auto& preset : settings->GetPredefinedDifficulties())
        if (preset->GetName() == name) return preset;
    return nullptr;
}

std::shared_ptr<zk::IProfile> DifficultyGame::Profile() { return zk::FindActiveProfile(); }

std::shared_ptr<zk::IProfile> DifficultyGame::NewPlayerProfile() {
    std::shared_ptr<zk::IProfile> profile = Profile();
    if (profile) profile->GetDifficultyParameters() = zk::SDifficultyParameters();
    return profile;
}

void DifficultyGame::Show() {
    if (std::shared_ptr<zk::CPlayGameDifficultyDialog> dialog = Dialog()) dialog->ShowDialog(Current(), 0.0f);
    Frames(1);
}

void DifficultyGame::Move(const std::string& name, float value) {
    if (std::shared_ptr<zk::CScrollBar> bar = Bar(name)) bar->SetValue(value);
}

void DifficultyGame::Accept() {
    if (std::shared_ptr<zk::CWidget> ok = Named<zk::CWidget>("OK")) ok->MouseClick(0, ok->GetPositionAbsolute());
    Frames(6);
}

void DifficultyGame::Cancel() {
    if (std::shared_ptr<zk::CWidget> cancel = Named<zk::CWidget>("Cancel"))
        cancel->MouseClick(0, cancel->GetPositionAbsolute());
    Frames(6);
}

bool DifficultyGame::SaveAndReload() {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    if (!manager || !manager->SaveProfiles()) return false;
    Close();
    zk::DispatchPendingEvents();
    zk::CProfileManager::DestroyInstance();
    manager = zk::CProfileManager::CreateInstance();
    manager->SetDataFolderName(m_DataFolder);
    project = world.LoadProject();
    if (!project) return false;
    project->LoadProject();
    project->FinishContentLoading(true);
    std::shared_ptr<zk::IProfile> alice = manager->FindProfile("Alice");
    if (!alice) return false;
    manager->SetActiveProfile(alice);
    project->LoadStartUpHierarchy();
    Frames(1);
    m_Entered = static_cast<bool>(Enter("Level1"));
    return m_Entered;
}

// --- The window ---

DifficultyWindow::DifficultyWindow(DifficultyGame& game) : m_Game(game) {
    if (!m_Host.Created() || !game.world.input) return;
    game.world.input->SetLowLevelInputSource(m_Host.App().GetInputSource());
    m_A = PointerAt(100, 100);
    m_B = PointerAt(500, 400);
    m_Calibrated = m_A.x != m_B.x && m_A.y != m_B.y;
}

DifficultyWindow::~DifficultyWindow() {
    if (m_Game.world.input) m_Game.world.input->SetLowLevelInputSource(nullptr);
}

void DifficultyWindow::Step() {
    m_Host.Pump();
    m_Game.Frames(1);
}

zk::vec2 DifficultyWindow::PointerAt(int x, int y, uint32_t held) {
    m_Host.PushMouseMove(x, y, held);
    Step();
    return m_Game.world.input->GetPointerPosition();
}

SDL_Point DifficultyWindow::WindowFor(const zk::vec2& game) const {
    const float sx = (m_B.x - m_A.x) / 400.0f;
    const float sy = (m_B.y - m_A.y) / 300.0f;
    return SDL_Point{static_cast<int>(std::lround(100 + (game.x - m_A.x) / sx)),
                     static_cast<int>(std::lround(100 + (game.y - m_A.y) / sy))};
}

void DifficultyWindow::DragBar(const std::string& name, float toFraction) {
    std::shared_ptr<zk::CScrollBar> bar = m_Game.Bar(name);
    if (!bar) return;
    const zk::vec2 corner = bar->GetPositionAbsolute();
    const float range = bar->GetMaxValue() - bar->GetMinValue();
    const float fraction = range != 0.0f ? (bar->GetValue() - bar->GetMinValue()) / range : 0.0f;
    // The bar's default arrows and slider are 17 long: the slider's middle
    // travels from 17 + 8.5 over the length less three of them.
    const float travel = kBarLength - 3.0f * kBarPart;
    const zk::vec2 from{corner.x + 10.0f, corner.y + kBarPart * 1.5f + fraction * travel};
    const zk::vec2 to{corner.x + 10.0f, corner.y + kBarPart * 1.5f + toFraction * travel};
    const SDL_Point start = WindowFor(from);
    const SDL_Point end = WindowFor(to);
    PointerAt(start.x, start.y);
    m_Host.PushMouseButton(true, start.x, start.y);
    Step();
    for (int i = 1; i <= 6; ++i)
        PointerAt(start.x + (end.x - start.x) * i / 6, start.y + (end.y - start.y) * i / 6, SDL_BUTTON_LMASK);
    m_Host.PushMouseButton(false, end.x, end.y);
    Step();
}

void DifficultyWindow::ClickWidget(const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = m_Game.Named<zk::CWidget>(name);
    if (!widget) return;
    const zk::vec2 corner = widget->GetPositionAbsolute();
    const SDL_Point at = WindowFor({corner.x + widget->GetWidth() * 0.5f, corner.y + widget->GetHeight() * 0.5f});
    PointerAt(at.x, at.y);
    for (const bool down : {true, false}) {
        m_Host.PushMouseButton(down, at.x, at.y);
        Step();
    }
}

}  // namespace difficultytest
