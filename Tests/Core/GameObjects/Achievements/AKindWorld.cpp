#include "Tests/Core/GameObjects/Achievements/AKindWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Game/AchievementsProject.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Minigames/KitBuilders.h"

#include <filesystem>

namespace akind {

namespace {

constexpr const char* kAchievementsFile = "achievements.morlmap";
constexpr const char* kPlayer = "Alice";
constexpr const char* kOtherPlayer = "Bob";

}  // namespace

mgkit::WorldOptions KindWorld::WithAchievements(mgkit::WorldOptions options, KindWorld* world) {
    options.layout = [world](projecttest::MapGameLayout& layout) {
        world->m_File.Save(layout.folder, kAchievementsFile);
        layout.file.Node<zk::CProject_Achievements>("Achievements", kAchievementsFile);
        world->DropWritten();
    };
    return options;
}

KindWorld::KindWorld(mgkit::WorldOptions options) : World(WithAchievements(std::move(options), this)) {
    m_Container = m_File.Add<zk::CAchievementContainer>(kContainerName)->GetObjectSelf();
}

KindWorld::~KindWorld() { RemoveState(); }

void KindWorld::DropWritten() {
    for (const zk::HierarchyObjectPtr& written : m_Dropped)
        if (zk::CHierarchyObject* object = zk::CHierarchyObject::From(written))
            if (zk::CHierarchy* map = object->GetHierarchyRaw()) map->DestroyObject(written);
    m_Dropped.clear();
}

std::string KindWorld::StateFile() const {
    return world.ProfilesFolder() + "/" + zk::CProject_Achievements::StateFileName(kPlayer);
}

void KindWorld::RemoveState() {
    std::error_code ignored;
    for (const char* name : {kPlayer, kOtherPlayer}) {
        const std::string file = world.ProfilesFolder() + "/" + zk::CProject_Achievements::StateFileName(name);
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(file + ".bak", ignored);
    }
}

::testing::AssertionResult KindWorld::StartGame(const std::string& location) {
    RemoveState();
    ::testing::AssertionResult started = Start(location);
    if (!started) return started;
    // The player's state is read on the first delivery.
    Frame();
    if (!Container()) return ::testing::AssertionFailure() << "no container registered with the project";
    return ::testing::AssertionSuccess();
}

void KindWorld::AddGames(int count) {
    for (int i = 1; i <= count; ++i) mgkit::AddTestMinigame(RoomScene(), "Game" + std::to_string(i), 2);
}

int32_t KindWorld::ContextDepth() const { return static_cast<int32_t>(Container()->GetContextStack().size()); }

std::shared_ptr<zk::CProject_Achievements> KindWorld::AchievementsNode() const {
    return project ? project->GetAchievements() : nullptr;
}

std::shared_ptr<zk::CHierarchy> KindWorld::StateHierarchy() const {
    std::shared_ptr<zk::CProject_Achievements> node = AchievementsNode();
    return node ? node->GetStateHierarchy() : nullptr;
}

std::shared_ptr<zk::CAchievementContainer> KindWorld::Container() const {
    std::shared_ptr<zk::CProject_Achievements> node = AchievementsNode();
    return node ? node->GetContainer() : nullptr;
}

void KindWorld::SendAll(const std::vector<SSent>& events) {
    for (const SSent& sent : events) {
        if (sent.attribute == 0)
            zk::CHierarchyObject::NotifyAchievementEvent(sent.sender, sent.event, sent.category, sent.object,
                                                         sent.time);
        else
            zk::CHierarchyObject::NotifyAchievementResult(sent.sender, sent.event, sent.attribute, sent.category,
                                                          sent.object, sent.time);
    }
    Frame();
}

void KindWorld::Send(const SSent& sent) { SendAll({sent}); }

void KindWorld::SaveAndReadStateBack() {
    std::shared_ptr<zk::IProfileManager> manager = zk::GetProfileManager();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->SaveProfiles());
    ASSERT_TRUE(std::filesystem::exists(StateFile()));
    projecttest::ActivateProfile(*manager, kOtherPlayer);
    Frame();
    projecttest::ActivateProfile(*manager, kPlayer);
    Frame();
}

std::vector<std::string> AchievementLines(const zk::TestSupport::LogCapture& log, const std::string& name) {
    std::vector<std::string> lines;
    const std::string prefix = name + ": ";
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.message.rfind(prefix, 0) == 0) lines.push_back(entry.message.substr(prefix.size()));
    return lines;
}

}  // namespace akind
