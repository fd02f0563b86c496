#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"
#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"
#include "Core/Source/GameObjects/Dialogs/NamedDialogs.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

namespace optionstest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;

void SetOptionsText(const std::shared_ptr<zk::CRttiClass>& object, const char* group, const char* name,
                    const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object->FindProperty(name, group);
    ASSERT_TRUE(property) << group << "." << name;
    EXPECT_TRUE(property->SetFromText(text)) << name;
}

void AddOptionsLevel(projecttest::ProjectBuilder& file, const zk::HierarchyObjectPtr& levels, const char* name,
                     const char* levelName, const char* hintTime) {
    auto level = file.Add<zk::CPredefinedGameDifficulty>(name, levels);
    SetOptionsText(level, "", "Difficulty Level name", levelName);
    SetOptionsText(level, "DifficultySettings", "Hint Recharge Time", hintTime);
}

void AddOptionsCatalogue(projecttest::ProjectBuilder& file) {
    auto settings = file.Add<zk::CProject_DifficultySettings>("Difficulty");
    SetOptionsText(settings, "", "Custom difficulty level name", kCustomName);
    auto levels = file.Add<zk::CGroup>("Predefined Difficulty Settings", settings->GetObjectSelf());
    AddOptionsLevel(file, levels->GetObjectSelf(), "Easy", kEasyName, "30");
    AddOptionsLevel(file, levels->GetObjectSelf(), "Hard", kHardName, "90");
}

template <class T>
std::shared_ptr<T> AddOptionsWidget(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                    float x, float y, float width = 120.0f, float height = 30.0f) {
    return AddPlaced<T>(map, name, parent, {x, y}, {width, height});
}

std::shared_ptr<zk::CScrollBar> AddOptionsBar(FileBuilder& map, const std::string& name,
                                              const zk::HierarchyObjectPtr& parent, float y) {
    auto bar = AddOptionsWidget<zk::CScrollBar>(map, name, parent, 20.0f, y, 300.0f, 20.0f);
    if (bar) SetOptionsText(bar, "", "Horizontal Scrollbar", "1");
    return bar;
}

void AddOptionsDialogs(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SOptionsSetup& setup) {
    auto options = AddPlaced<zk::COptionsDialog>(map, "Options", scene, {0.0f, 0.0f}, {1024.0f, 768.0f});
    ASSERT_TRUE(options);
    // Saved hidden, as a designer leaves a dialog until it is shown.
    options->SetVisible(false);
    const zk::HierarchyObjectPtr box = options->GetObjectSelf();
    options->m_WidgetClickSound = kClickSound;
    options->m_MusicVolumeScrollbar = AddOptionsBar(map, "MusicBar", box, 20.0f);
    options->m_SoundVolumeScrollbar = AddOptionsBar(map, "SoundBar", box, 60.0f);
    if (setup.voiceBar) options->m_VoiceoversVolumeScrollbar = AddOptionsBar(map, "VoiceBar", box, 100.0f);
    options->m_VoiceOver = kVoiceSample;
    options->m_FullscreenCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "FullscreenBox", box, 400.0f, 20.0f);
    auto aspectParent = AddOptionsWidget<zk::CWidget>(map, "AspectParent", box, 400.0f, 60.0f);
    options->m_AspectCorrectionParent = aspectParent;
    options->m_AspectCorrectionCheckbox =
        AddOptionsWidget<zk::CCheckbox>(map, "AspectBox", aspectParent->GetObjectSelf(), 0.0f, 0.0f);
    options->m_CursorCheckbox = AddOptionsWidget<zk::CToggleButton>(map, "CursorToggle", box, 400.0f, 100.0f);
    options->m_VoiceoversCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "VoiceoversBox", box, 400.0f, 140.0f);
    options->m_VibrationsCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "VibrationsBox", box, 400.0f, 180.0f);
    options->m_TutorialEnabledCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "TutorialBox", box, 400.0f, 220.0f);
    options->m_LeftHandedModeCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "LeftHandedBox", box, 400.0f, 260.0f);
    options->m_HDCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "HDBox", box, 400.0f, 300.0f);
    options->m_NeedRestartInfo = AddOptionsWidget<zk::CWidget>(map, "RestartInfo", box, 400.0f, 340.0f);
    if (setup.expertBox)
        options->m_ExpertModeCheckbox = AddOptionsWidget<zk::CCheckbox>(map, "ExpertBox", box, 600.0f, 20.0f);
    if (setup.changeDifficulty)
        options->m_ChangeDifficultyButton = AddOptionsWidget<zk::CButton>(map, "ChangeDifficulty", box, 600.0f, 60.0f);
    options->m_CurrentDifficultyLabel = AddOptionsWidget<zk::CLabel>(map, "DifficultyLabel", box, 600.0f, 100.0f);
    options->m_CasualText = setup.levelTexts[0];
    options->m_AdvancedText = setup.levelTexts[1];
    options->m_ExpertText = setup.levelTexts[2];
    options->m_OKWidget = AddOptionsWidget<zk::CButton>(map, "OKButton", box, 300.0f, 600.0f);
    options->m_CancelWidget = AddOptionsWidget<zk::CButton>(map, "CancelButton", box, 600.0f, 600.0f);

    auto gamma = AddPlaced<zk::CDialog>(map, "GammaDialog", scene, {200.0f, 200.0f}, {400.0f, 200.0f});
    options->m_GammaDialog = gamma;
    auto gammaBar = AddOptionsBar(map, "GammaBar", gamma->GetObjectSelf(), 20.0f);
    // The designer's own range: gamma itself, not 0..1.
    gammaBar->SetRange(0.5f, 2.0f);
    gammaBar->SetStep(0.1f);
    options->m_GammaScrollbar = gammaBar;
    options->m_GammaResetButton =
        AddOptionsWidget<zk::CButton>(map, "GammaReset", gamma->GetObjectSelf(), 20.0f, 80.0f);
    options->m_ResetSettingsDialog =
        AddPlaced<zk::CDialog>(map, "ResetQuestion", scene, {200.0f, 200.0f}, {400.0f, 200.0f});
    options->m_CantEnableHDDialog = AddPlaced<zk::CInfoDialog>(map, "NoHD", scene, {200.0f, 200.0f}, {400.0f, 200.0f});
    AddPlaced<zk::CInfoBadScreenSizeDialog>(map, "BadScreen", scene, {200.0f, 200.0f}, {400.0f, 200.0f});
    if (setup.levelDialog) {
        auto level =
            AddPlaced<zk::CDifficultyLevelDialog>(map, "LevelDialog", scene, {200.0f, 200.0f}, {400.0f, 300.0f});
        level->m_OKWidget = AddOptionsWidget<zk::CButton>(map, "LevelOK", level->GetObjectSelf(), 20.0f, 200.0f);
        level->m_CancelWidget =
            AddOptionsWidget<zk::CButton>(map, "LevelCancel", level->GetObjectSelf(), 200.0f, 200.0f);
    }
    if (setup.playGameDialog)
        AddPlaced<zk::CPlayGameDifficultyDialog>(map, "DifficultyDialog", scene, {200.0f, 200.0f}, {400.0f, 300.0f});
}

}  // namespace

void LayOutOptions(projecttest::MapGameLayout& layout, const SOptionsSetup& setup) {
    layout.file.project->m_DefaultSoundVolume = kDefaultSoundVolume;
    SetOptionsText(layout.file.project, "", "Native Resolution", std::to_string(setup.nativeResolution));
    if (setup.difficultySettings) AddOptionsCatalogue(layout.file);
    projecttest::WriteMapGameDialogs(layout.folder, [&](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        AddOptionsDialogs(map, scene, setup);
    });
    const std::string tone = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(2.0f, 40, 9000));
    ZarnelTest::WriteFileBytes(layout.folder + "/" + kClickSound, tone);
    ZarnelTest::WriteFileBytes(layout.folder + "/" + std::string(kVoiceSample) + ".snd", tone);
}

OptionsGame::OptionsGame(const SOptionsSetup& setup)
    : projecttest::MapGame([&](projecttest::MapGameLayout& layout) { LayOutOptions(layout, setup); }) {
    audio = device.Open(world.fileSystem);
    if (project) project->defaultGamma = kDefaultGamma;
    if (host.Created() && world.input) world.input->SetLowLevelInputSource(host.App().GetInputSource());
    zk::CComment::SetVoiceoversEnabled(true);
    if (std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance()) manager->SaveProfiles();
    Frames(1);
}

OptionsGame::~OptionsGame() {
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
    Close();
    zk::DispatchPendingEvents();
}

std::shared_ptr<zk::COptionsDialog> OptionsGame::Options() const { return Get<zk::COptionsDialog>("Options"); }

bool OptionsGame::ShowOptions() {
    std::shared_ptr<zk::COptionsDialog> options = Options();
    if (!options || !project) return false;
    options->ShowDialog(Current(), zk::CDialog::kTransitionTime);
    HostFrames(6);
    return options->IsVisible() && !options->IsAnimating();
}

void OptionsGame::HostFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frames(1);
        zk::DispatchPendingEvents();
    }
}

void OptionsGame::SdlFrame() {
    host.Pump();
    HostFrames(1);
}

void OptionsGame::SdlClick(const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = Get<zk::CWidget>(name);
    if (!widget) {
        ADD_FAILURE() << "no widget " << name;
        return;
    }
    const zk::vec2 at = widget->LocalToGlobal({widget->GetWidth() * 0.5f, widget->GetHeight() * 0.5f}, true);
    host.Click(static_cast<int>(at.x), static_cast<int>(at.y), [this] { SdlFrame(); });
}

void OptionsGame::SdlKey(SDL_Keycode key, SDL_Scancode scancode) {
    host.TapKey(key, scancode, [this] { SdlFrame(); });
}

std::shared_ptr<zk::IProfile> OptionsGame::Profile() { return zk::FindActiveProfile(); }

std::string OptionsGame::ProfileFile() const { return world.ProfilesFolder() + "/Profile_01.prf"; }

std::shared_ptr<zk::CPredefinedGameDifficulty> OptionsGame::Level(const std::string& name) const {
    return projecttest::FindAs<zk::CPredefinedGameDifficulty>(
        std::dynamic_pointer_cast<zk::CHierarchy>(project->GetHierarchy()), name);
}

}  // namespace optionstest
