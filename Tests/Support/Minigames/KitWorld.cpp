// The kit's world: its files, its start, its clock and its player.

#include "Tests/Support/Minigames/KitWorld.h"

#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/CheatMode.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>
#include <filesystem>

namespace mgkit {

namespace {

using projecttest::FileBuilder;

void AddSkipQuestion(FileBuilder& dialogs, const zk::HierarchyObjectPtr& scene) {
    dialogs.Add<zk::CQuestionSkipMinigameDialog>("SkipQuestion", scene);
}

// Every minigame written into the map gets "Dont touch HUD".
void KeepMinigamesOffTheHud(FileBuilder& map) {
    std::vector<zk::HierarchyObjectPtr> all;
    map.Get()->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (auto minigame = As<zk::CBaseMinigame>(object)) minigame->SetDontTouchHUD(true);
}

}  // namespace

World::World(const WorldOptions& options)
    : m_Options(options), m_Room(std::make_unique<FileBuilder>()), m_Hall(std::make_unique<FileBuilder>()) {
    Journal::Clear();
    m_RoomScene = projecttest::AddShownScene(*m_Room, "RoomScene")->GetObjectSelf();
    m_HallScene = projecttest::AddShownScene(*m_Hall, "HallScene")->GetObjectSelf();
}

World::~World() {
    m_Listeners.Drop();
    for (const std::shared_ptr<zk::CHierarchy>& hierarchy : m_Loaded)
        if (hierarchy->IsInitialized()) hierarchy->Finalize();
    m_Loaded.clear();
    Close();
    RemoveSaves();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
    zk::SetCheatsEnabled(false);
}

void World::RemoveSaves() {
    std::error_code ignored;
    for (const std::string& file : m_SaveFiles) std::filesystem::remove(file, ignored);
}

zk::HierarchyObjectPtr World::RoomScene() const { return m_RoomScene; }

zk::HierarchyObjectPtr World::HallScene() const { return m_HallScene; }

void World::WriteFiles(const std::string& location) {
    projecttest::MapGame::WriteFiles(world.Game(), [&](projecttest::MapGameLayout& layout) {
        // A 1024 x 768 screen: the scenes' coordinates are the screen's.
        ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
        auto room = layout.Location(kRoom, "room.morlmap");
        auto hall = layout.Location(kHall, "hall.morlmap");
        layout.content->m_StartupHierarchy = location == kHall ? hall : room;
        if (m_Options.skipDialog) projecttest::WriteMapGameDialogs(layout.folder, &AddSkipQuestion);
        if (m_Options.dontTouchHud) {
            KeepMinigamesOffTheHud(*m_Room);
            KeepMinigamesOffTheHud(*m_Hall);
        }
        m_Room->Save(layout.folder, "room.morlmap");
        m_Hall->Save(layout.folder, "hall.morlmap");
        if (m_Options.hud) {
            layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
            FileBuilder hudMap;
            WriteStandardHud(hudMap, m_Options.hudOptions);
            hudMap.Save(layout.folder, "hud.morlmap");
        }
        if (m_Options.layout) m_Options.layout(layout);
    });
}

::testing::AssertionResult World::Start(const std::string& location) {
    if (m_Started) return ::testing::AssertionFailure() << "the world has started already";
    WriteFiles(location);
    if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the files were not written";
    if (!Open() || !world.input) return ::testing::AssertionFailure() << "no project to play";
    m_Started = true;
    m_Source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768});
    world.input->SetLowLevelInputSource(m_Source);
    projecttest::MapGame::UseRealProfile();
    // The player's earlier games (the data home is the process's) are not
    // this world's: its game starts from the map files, and its own saves
    // go with it.
    for (bool backup : {false, true}) {
        const std::string name = project->GetSaveName("Content_SE", backup);
        if (!name.empty()) m_SaveFiles.push_back(world.ProfilesFolder() + "/" + name + ".mor");
    }
    RemoveSaves();
    ApplyPlayer();
    SeedRandom(m_Options.seed);
    project->LoadStartUpHierarchy();
    ::testing::AssertionResult entered = Enter(location);
    ApplyPlayer();
    return entered;
}

std::shared_ptr<zk::CHierarchy> World::Map(const std::string& location) const {
    std::shared_ptr<zk::CProject_Hierarchy> node = Node(location);
    return node ? project->GetHierarchyForNode(node.get()) : nullptr;
}

zk::HierarchyObjectPtr World::FindObject(const std::string& name, const std::string& location) const {
    return projecttest::FindNamed(Map(location), name);
}

zk::HierarchyObjectPtr World::FindLive(const std::string& path) const {
    for (const char* location : {kRoom, kHall})
        if (std::shared_ptr<zk::CHierarchy> map = Map(location))
            if (zk::HierarchyObjectPtr found = map->FindObjectByPath(path)) return found;
    if (std::shared_ptr<zk::CHUD> hud = Hud())
        if (zk::CHierarchy* map = hud->GetHierarchyRaw()) return map->FindObjectByPath(path);
    return nullptr;
}

std::shared_ptr<zk::CHUD> World::Hud() const { return zk::GetActiveHUD(); }

zk::HierarchyObjectPtr World::FindHudPart(const std::string& name) const {
    std::shared_ptr<zk::CHUD> hud = Hud();
    std::shared_ptr<zk::CHierarchy> map = hud && hud->GetHierarchyRaw() ? hud->GetHierarchyRaw()->GetSelf() : nullptr;
    return projecttest::FindNamed(map, name);
}

int World::HudMode() const {
    std::shared_ptr<zk::CHUD> hud = Hud();
    return hud ? hud->GetHUDMode() : -1;
}

std::shared_ptr<zk::CBaseMinigame> World::HudMinigame() const {
    std::shared_ptr<zk::CHUD> hud = Hud();
    return hud ? hud->GetActiveMinigame() : nullptr;
}

std::shared_ptr<zk::CWidget> World::SkipButton() const {
    std::shared_ptr<zk::CHUD> hud = Hud();
    return hud ? hud->GetSkipButton() : nullptr;
}

void World::KeepClockOnContent() {
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content) return;
    // The content's own clock reads the real ticks; the world's replaces it.
    content->SetInactive(true);
    content->SetPlayTime(static_cast<uint32_t>(std::llround(m_ClockMs)));
}

void World::Frame() {
    if (!project) return;
    m_ClockMs += static_cast<double>(m_Options.frameStep) * 1000.0;
    KeepClockOnContent();
    project->UpdateProject(m_Options.frameStep);
    project->RenderProject();
}

void World::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void World::Advance(float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / m_Options.frameStep - 1e-4f));
    Frames(frames);
}

bool World::RunUntil(const std::function<bool()>& done, float timeout) {
    const int frames = static_cast<int>(std::ceil(timeout / m_Options.frameStep));
    for (int i = 0; i <= frames; ++i) {
        if (done()) return true;
        if (i < frames) Frame();
    }
    return false;
}

bool World::SettleAnimations(zk::CBaseMinigame& minigame, float timeout) {
    return RunUntil([&] { return minigame.AreTimedTasksDone(); }, timeout);
}

bool World::SettleAnimations(zk::CBaseInteractiveObject& object, float timeout) {
    return RunUntil([&] { return object.AreTimedTasksDone(); }, timeout);
}

int32_t World::GameTime() const { return project ? project->GetGameTime() : 0; }

void World::SeedRandom(uint32_t seed) { zk::SRand(seed); }

std::shared_ptr<zk::IProfile> World::Profile() const { return zk::FindActiveProfile(); }

void World::ApplyPlayer() {
    SetDifficulty(m_Options.difficulty);
    SetLeftHanded(m_Options.leftHanded);
    SetCheats(m_Options.cheats);
}

void World::SetDifficulty(const SDifficulty& difficulty) {
    m_Options.difficulty = difficulty;
    std::shared_ptr<zk::IProfile> profile = Profile();
    if (!profile) return;
    zk::SDifficultyParameters& parameters = profile->GetDifficultyParameters();
    parameters.MGSkipTime = difficulty.skipRecharge;
    parameters.MGDifficulty = difficulty.minigameDifficulty;
    parameters.HintAndSkipEnabled = difficulty.hintAndSkip;
}

void World::SetCheats(bool enabled) {
    m_Options.cheats = enabled;
    zk::SetCheatsEnabled(enabled);
}

void World::SetLeftHanded(bool leftHanded) {
    m_Options.leftHanded = leftHanded;
    if (std::shared_ptr<zk::IProfile> profile = Profile()) profile->SetLeftHandedMode(leftHanded);
}

bool World::ListenTo(const std::shared_ptr<zk::CHierarchyObject>& object, const std::vector<std::string>& triggers) {
    return m_Listeners.Listen(object, triggers.empty() ? MinigameTriggers() : triggers);
}

}  // namespace mgkit
