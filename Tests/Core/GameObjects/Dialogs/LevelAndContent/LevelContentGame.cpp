#include "Tests/Core/GameObjects/Dialogs/LevelAndContent/LevelContentGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Dialogs/BonusChapterUnlockedDialog.h"
#include "Core/Source/GameObjects/Dialogs/CollectibleDialog.h"
#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"
#include "Core/Source/GameObjects/Dialogs/ExtrasUnlockedDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayingModeDialog.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace levelcontenttest {

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

template <class T>
std::shared_ptr<T> Place(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent, float x,
                         float y, float width = 100.0f, float height = 40.0f) {
    std::shared_ptr<T> widget = map.Add<T>(name, parent);
    if (!widget) return widget;
    widget->SetPosition(zk::vec2{x, y});
    widget->SetWidth(width);
    widget->SetHeight(height);
    return widget;
}

void Note(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    auto note = map.Add<zk::CLogDebugInfoAction>(name, parent);
    ASSERT_TRUE(note);
    std::shared_ptr<zk::IProperty> text = note->FindProperty("Log text", "");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->SetFromText("note " + name));
}

template <class Selection>
void AddLevelWidgets(FileBuilder& map, zk::CDifficultyLevelDialog& level, const SLevelContentSetup& setup) {
    const zk::HierarchyObjectPtr box = level.GetObjectSelf();
    level.m_CasualCheckbox = Place<Selection>(map, "CasualBox", box, 20, 20);
    level.m_AdvancedCheckbox = Place<Selection>(map, "AdvancedBox", box, 20, 80);
    level.m_ExpertCheckbox = Place<Selection>(map, "ExpertBox", box, 20, 140);
    if (setup.expertCustom) level.m_ExpertCustomWidget = Place<zk::CButton>(map, "ExpertCustom", box, 140, 140);
    if (setup.levelDescriptions) {
        level.m_CasualDescription = Place<zk::CLabel>(map, "CasualText", box, 300, 20);
        level.m_AdvancedDescription = Place<zk::CLabel>(map, "AdvancedText", box, 300, 80);
        level.m_ExpertDescription = Place<zk::CLabel>(map, "ExpertText", box, 300, 140);
    }
}

void AddDialogs(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SLevelContentSetup& setup,
                const zk::MORL_GUID& bonusScreen) {
    auto level = Place<zk::CDifficultyLevelDialog>(map, "Level", scene, 200, 100, 600, 400);
    ASSERT_TRUE(level);
    const zk::HierarchyObjectPtr levelBox = level->GetObjectSelf();
    level->m_OKWidget = Place<zk::CButton>(map, "LevelOK", levelBox, 20, 320);
    level->m_CancelWidget = Place<zk::CButton>(map, "LevelCancel", levelBox, 200, 320);
    level->m_WidgetClickSound = kLevelClickSound;
    if (setup.toggleButtons)
        AddLevelWidgets<zk::CToggleButton>(map, *level, setup);
    else
        AddLevelWidgets<zk::CCheckbox>(map, *level, setup);
    Note(map, "OnAcceptBeforeGameStart_Note", levelBox);
    Note(map, "OnAcceptInGame_Note", levelBox);
    ASSERT_TRUE(Place<zk::CDifficultyLevelDialog>(map, "BareLevel", scene, 200, 100, 600, 400));

    auto content = Place<zk::CPlayGameContentDialog>(map, "Content", scene, 200, 100, 600, 400);
    content->m_SEWidget = Place<zk::CButton>(map, "SEButton", content->GetObjectSelf(), 20, 20);
    content->m_CEWidget = Place<zk::CButton>(map, "CEButton", content->GetObjectSelf(), 200, 20);
    Place<zk::CPlayGameDifficultyDialog>(map, "Difficulty", scene, 200, 100, 600, 400);

    auto mode = Place<zk::CPlayingModeDialog>(map, "Mode", scene, 200, 100, 600, 400);
    mode->m_OKWidget = Place<zk::CButton>(map, "ModeOK", mode->GetObjectSelf(), 20, 320);
    mode->m_CancelWidget = Place<zk::CButton>(map, "ModeCancel", mode->GetObjectSelf(), 200, 320);

    for (const char* name : {"Bonus", "Extras"}) {
        const std::string prefix = name;
        std::shared_ptr<zk::CUnlockNoticeDialog> notice;
        if (prefix == "Bonus")
            notice = Place<zk::CBonusChapterUnlockedDialog>(map, prefix, scene, 200, 100, 600, 400);
        else
            notice = Place<zk::CExtrasUnlockedDialog>(map, prefix, scene, 200, 100, 600, 400);
        ASSERT_TRUE(notice);
        notice->m_OKWidget = Place<zk::CButton>(map, prefix + "OK", notice->GetObjectSelf(), 20, 320);
        notice->m_CancelWidget = Place<zk::CButton>(map, prefix + "Cancel", notice->GetObjectSelf(), 200, 320);
        if (setup.bonusScreenNamed) notice->m_BonusChapterLoadingScreen.SetGuid(bonusScreen);
    }

    auto collectible = Place<zk::CCollectibleDialog>(map, "Collectible", scene, 200, 100, 600, 400);
    collectible->m_PausingGame = setup.collectiblePauses;
    // Saved hidden, as the editor leaves dialogs: showing one makes it visible.
    for (const char* name : {"Level", "BareLevel", "Content", "Difficulty", "Mode", "Bonus", "Extras", "Collectible"})
        projecttest::FindAs<zk::CDialog>(map.Get(), name)->SetVisible(false);
}

void WriteLevel(const std::string& folder, const std::string& file) {
    FileBuilder level;
    level.Add<zk::CNonWideScene2D>("LevelScene");
    level.Save(folder, file);
}

projecttest::MapGame::Layout LayOut(const SLevelContentSetup& setup) {
    return [setup](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        auto ce = layout.file.Add<zk::CProject_GameContent>("Content_CE");
        ASSERT_TRUE(ce);
        ce->m_GameContentMigrated = true;
        ce->m_MainContent = false;
        ce->m_StartupHierarchy = layout.file.Node<zk::CProject_Location>("LevelCE", "level_ce.morlmap", ce);
        auto bonus = layout.file.Node<zk::CProject_CutSceneWorkingThread>("BonusLoading", "loading.morlmap");
        bonus->m_Content = ce;
        auto newSE = layout.file.Node<zk::CProject_CutSceneWorkingThread>("NewGameSE", "loading.morlmap");
        auto newCE = layout.file.Node<zk::CProject_CutSceneWorkingThread>("NewGameCE", "loading.morlmap");

        FileBuilder menu;
        auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
        auto button = Place<zk::CButton>(menu, "PlayButton", scene, 20, 20);
        auto play = menu.Add<zk::CPlayGameAction>("OnClick_Play", button->GetObjectSelf());
        play->m_NewGameSE.SetGuid(*newSE->GetGuid());
        play->m_NewGameCE.SetGuid(*newCE->GetGuid());
        menu.Save(layout.folder, "menu.morlmap");

        projecttest::WriteMapGameDialogs(layout.folder, [&](FileBuilder& map, const zk::HierarchyObjectPtr& dialogs) {
            AddDialogs(map, dialogs, setup, *bonus->GetGuid());
        });
        for (const char* file : {"level1.morlmap", "level_ce.morlmap", "loading.morlmap"})
            WriteLevel(layout.folder, file);
        ZarnelTest::WriteFileBytes(layout.folder + "/click.wav", audiotest::SquareWave(0.1f, 40, 9000));
        ZarnelTest::WriteFileBytes(layout.folder + "/" + kLevelClickSound,
                                   "<Sound><CSample><CSampleFile FileName=\"click.wav\"/></CSample></Sound>");
    };
}

zk::vec2 CentreOf(const std::shared_ptr<zk::CWidget>& widget) {
    zk::vec2 corners[4];
    widget->GetGlobalBounds(corners);
    zk::vec2 sum{};
    for (const zk::vec2& corner : corners) sum = zk::vec2{sum.x + corner.x, sum.y + corner.y};
    return zk::vec2{sum.x * 0.25f, sum.y * 0.25f};
}

}  // namespace

LevelContentGame::LevelContentGame(const SLevelContentSetup& setup) : MapGame(LayOut(setup)) {
    if (!project) return;
    audio = device.Open(world.fileSystem);
    Frames(1);
    ready = FindDialogs();
}

bool LevelContentGame::FindDialogs() const {
    return Get<zk::CDifficultyLevelDialog>("Level") && Get<zk::CPlayGameContentDialog>("Content") &&
           Get<zk::CBonusChapterUnlockedDialog>("Bonus") && Profile();
}

bool LevelContentGame::Reopen() {
    ready = ReopenProject() && FindDialogs();
    return ready;
}

LevelContentGame::~LevelContentGame() = default;

std::shared_ptr<zk::IProfile> LevelContentGame::Profile() const { return zk::FindActiveProfile(); }

std::shared_ptr<zk::CProfile> LevelContentGame::SavedProfile() const {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    if (!manager || !manager->SaveProfiles()) return nullptr;
    auto loaded = std::make_shared<zk::CProfile>();
    const std::string folder = manager->GetProfilesFolder();
    if (!loaded->LoadProfile(folder + "Profile_01.prf", folder + "Profile_01_bak.prf")) return nullptr;
    return loaded;
}

void LevelContentGame::ShowIn(const std::string& name) {
    std::shared_ptr<zk::CDialog> dialog = Get<zk::CDialog>(name);
    ASSERT_TRUE(dialog) << name;
    dialog->ShowDialog(Current(), zk::CDialog::kTransitionTime);
    for (int i = 0; i < 10 && dialog->IsAnimating(); ++i) Frames(1);
}

std::string LevelContentGame::ScheduledSwitch() const {
    std::shared_ptr<zk::CProject_Hierarchy> node = project->GetScheduledSwitch();
    return node ? node->GetName() : std::string("(none)");
}

SdlLevelGame::SdlLevelGame(const SLevelContentSetup& setup) {
    if (!host.Created()) return;
    game = std::make_unique<LevelContentGame>(setup);
    if (game->ready) game->world.input->SetLowLevelInputSource(host.App().GetInputSource());
}

SdlLevelGame::~SdlLevelGame() {
    if (game && game->world.input) game->world.input->SetLowLevelInputSource(nullptr);
    game.reset();
}

void SdlLevelGame::Step(double step) {
    host.Pump();
    game->Frames(1, step);
}

void SdlLevelGame::Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void SdlLevelGame::Click(const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = game->Get<zk::CWidget>(name);
    ASSERT_TRUE(widget) << name;
    const zk::vec2 at = CentreOf(widget);
    host.Click(static_cast<int>(at.x), static_cast<int>(at.y), [this] { Step(); });
}

void SdlLevelGame::Key(int32_t sdlKey) { host.TapKey(sdlKey, SDL_GetScancodeFromKey(sdlKey), [this] { Step(); }); }

}  // namespace levelcontenttest
