// The achievements node of a real project: events from many threads, the
// per-frame delivery with delayed events first, the per-profile state files
// with their backup, and the profile monitor's forwarding; and the node in
// the game flow: game events queue up, frames and the project deliver them,
// and saving the game writes a state that is still to be written.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace projecttest {

// A container whose answers the test scripts; it records what it was offered.
class CScriptedContainer : public zk::CAchievementContainer {
    ZK_RTTI_CLASS(CScriptedContainer)
public:
    CScriptedContainer() = default;
    int NotifyAchievements(const zk::SAchievementEventInfo& event) override {
        offered.push_back(event);
        return script ? script(*this, event) : kHandled;
    }
    void ResetUncompleted() override { ++resets; }
    static inline std::function<int(CScriptedContainer&, const zk::SAchievementEventInfo&)> script;
    static inline std::vector<zk::SAchievementEventInfo> offered;
    static inline int resets = 0;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CScriptedContainer, zk::CAchievementContainer, 0)

namespace {

using zk::CAchievementContainer;
namespace Event = zk::EAchievementEvent;

zk::SAchievementEventInfo MakeEvent(int32_t event, float time = -1.0f) {
    zk::SAchievementEventInfo info(nullptr, zk::EAchievementCategory::Item, nullptr, event);
    if (time >= 0.0f) {
        info.time = time;
        info.hasTime = true;
    }
    return info;
}

class AchievementsWorld {
public:
    explicit AchievementsWorld(const std::string& json = "{}") : world({}, json) {
        CScriptedContainer::script = nullptr;
        CScriptedContainer::offered.clear();
        CScriptedContainer::resets = 0;
        {
            FileBuilder state;
            state.Add<CScriptedContainer>("Container");
            state.Add<CFrameProbe>("Progress");
            state.Save(world.Game(), "achievements.morlmap");
        }
        {
            ProjectBuilder file;
            file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
            auto game = file.Add<zk::CProject_GameContent>("Hidden Garden");
            game->m_GameContentMigrated = true;
            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        project->LoadProject();
        project->FinishContentLoading(true);
        achievements = project->GetAchievements();
        manager = zk::CProfileManager::GetInstance();
    }
    ~AchievementsWorld() {
        CScriptedContainer::script = nullptr;
        if (project) project->Close(true);
    }
    std::shared_ptr<zk::IProfile> Profile(const std::string& name) {
        std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
        if (!profile) profile = manager->CreateNewProfile(name, false);
        return profile;
    }
    void Activate(const std::string& name) { manager->SetActiveProfile(Profile(name)); }
    std::shared_ptr<CFrameProbe> Progress() {
        return FindAs<CFrameProbe>(achievements->GetStateHierarchy(), "Progress");
    }
    std::string StateFile(const std::string& id) {
        return world.ProfilesFolder() + "/" + zk::CProject_Achievements::StateFileName(id);
    }

    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CProject_Achievements> achievements;
    std::shared_ptr<zk::CProfileManager> manager;
};

TEST(Achievements, TheNodeLoadsWithTheProjectAndItsContainerRegisters) {
    AchievementsWorld game;
    ASSERT_TRUE(game.achievements);
    ASSERT_TRUE(game.achievements->GetContainer());
    EXPECT_TRUE(game.achievements->GetContainer()->IsRegistered());
    EXPECT_TRUE(game.Progress());
    EXPECT_EQ(zk::CProject_Achievements::StateFileName("ab"), "6162.ach");
}

TEST(Achievements, EventsKeepTheirTimeOrGetTheGameTime) {
    AchievementsWorld game;
    game.achievements->Notify(MakeEvent(Event::Collect, 12.5f));
    game.achievements->Notify(MakeEvent(Event::Use));  // no content yet: time 0
    auto content = game.project->FindGameContentByName("Hidden Garden");
    content->SetPlayTime(4000);
    game.project->SetGameContent(content);
    game.achievements->ProcessQueue();  // publishes the game time
    game.achievements->Notify(MakeEvent(Event::Move));
    game.achievements->ProcessQueue();
    ASSERT_EQ(CScriptedContainer::offered.size(), 3u);
    EXPECT_FLOAT_EQ(CScriptedContainer::offered[0].time, 12.5f);
    EXPECT_FLOAT_EQ(CScriptedContainer::offered[1].time, 0.0f);
    EXPECT_FLOAT_EQ(CScriptedContainer::offered[2].time, 4.0f);
    EXPECT_TRUE(CScriptedContainer::offered[2].hasTime);
    // A content without achievements drops its events.
    content->m_AllowAchievements = false;
    game.achievements->ProcessQueue();
    game.achievements->Notify(MakeEvent(Event::Move));
    EXPECT_EQ(game.achievements->GetQueuedCount(), 0u);
}

TEST(Achievements, RefusedEventsAreOfferedAgainFirstAfterAChange) {
    AchievementsWorld game;
    // A is refused, B is handled and changes an achievement, C is handled.
    CScriptedContainer::script = [](CScriptedContainer&, const zk::SAchievementEventInfo& event) {
        if (event.event == Event::Collect) return 0;
        if (event.event == Event::Use) return CAchievementContainer::kHandled | CAchievementContainer::kChanged;
        return CAchievementContainer::kHandled;
    };
    LogCapture log;
    game.achievements->Notify(MakeEvent(Event::Collect, 1.0f));
    game.achievements->Notify(MakeEvent(Event::Use, 2.0f));
    game.achievements->Notify(MakeEvent(Event::Move, 3.0f));
    game.achievements->ProcessQueue();
    std::vector<int> order;
    for (const auto& event : CScriptedContainer::offered) order.push_back(event.event);
    EXPECT_EQ(order, (std::vector<int>{Event::Collect, Event::Use, Event::Collect, Event::Move}));
    EXPECT_TRUE(CScriptedContainer::offered[2].delayed);
    EXPECT_EQ(game.achievements->GetQueuedCount(), 1u) << "A waits, delayed, for a later frame";
    size_t delaying = 0;
    for (const auto& entry : log.Entries()) delaying += entry.message.rfind("Delaying ", 0) == 0;
    EXPECT_EQ(delaying, 1u) << "a refused event is announced once";
}

TEST(Achievements, AnEventWaitingDelayedIsOfferedBeforeTheNextFramesNewOnes) {
    AchievementsWorld game;
    // A is always refused; every other event is handled without a change.
    CScriptedContainer::script = [](CScriptedContainer&, const zk::SAchievementEventInfo& event) {
        return event.event == Event::Collect ? 0 : CAchievementContainer::kHandled;
    };
    LogCapture log;
    game.achievements->Notify(MakeEvent(Event::Collect, 1.0f));
    game.achievements->ProcessQueue();
    ASSERT_EQ(game.achievements->GetQueuedCount(), 1u);
    CScriptedContainer::offered.clear();
    game.achievements->Notify(MakeEvent(Event::Use, 2.0f));
    game.achievements->Notify(MakeEvent(Event::Move, 3.0f));
    game.achievements->ProcessQueue();
    std::vector<std::pair<int, bool>> order;
    for (const auto& event : CScriptedContainer::offered) order.emplace_back(event.event, event.delayed);
    EXPECT_EQ(order,
              (std::vector<std::pair<int, bool>>{{Event::Collect, true}, {Event::Use, false}, {Event::Move, false}}));
    EXPECT_EQ(game.achievements->GetQueuedCount(), 1u) << "A still waits";
    size_t delaying = 0;
    for (const auto& entry : log.Entries()) delaying += entry.message.rfind("Delaying ", 0) == 0;
    EXPECT_EQ(delaying, 1u) << "announced at its first refusal only";
}

TEST(Achievements, AContainerThatChangesWithoutHandlingDoesNotHangTheFrame) {
    AchievementsWorld game;
    CScriptedContainer::script = [](CScriptedContainer&, const zk::SAchievementEventInfo&) {
        return CAchievementContainer::kChanged;
    };
    for (int i = 0; i < 5; ++i) game.achievements->Notify(MakeEvent(Event::Collect, 1.0f));
    game.achievements->ProcessQueue();
    EXPECT_LE(CScriptedContainer::offered.size(), 10u);
    EXPECT_EQ(game.achievements->GetQueuedCount(), 5u) << "kept, delayed, for the next frame";
}

TEST(Achievements, FourThreadsNotifyWhileTheFramesDeliver) {
    AchievementsWorld game;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25000;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                zk::SAchievementEventInfo event = MakeEvent(Event::Collect, static_cast<float>(i));
                event.reserved = t;
                game.achievements->Notify(event);
            }
            --running;
        });
    int frames = 0;
    while (running.load() > 0) {
        game.achievements->ProcessQueue();
        ++frames;
    }
    for (std::thread& thread : threads) thread.join();
    game.achievements->ProcessQueue();
    ASSERT_EQ(CScriptedContainer::offered.size(), static_cast<size_t>(kThreads * kPerThread));
    std::vector<float> last(kThreads, -1.0f);
    for (const auto& event : CScriptedContainer::offered) {
        ASSERT_GT(event.time, last[event.reserved]) << "each thread's events in their order";
        last[event.reserved] = event.time;
    }
    EXPECT_GT(frames, 0);
}

TEST(Achievements, StateIsKeptPerProfileWithItsBackup) {
    AchievementsWorld game;
    // The container records progress and asks for a save.
    CScriptedContainer::script = [&game](CScriptedContainer&, const zk::SAchievementEventInfo&) {
        game.Progress()->m_Value += 1;
        return CAchievementContainer::kHandled | CAchievementContainer::kSaveNeeded;
    };
    // Without a profile of the player's the default context is never written.
    game.achievements->Notify(MakeEvent(Event::Collect, 1.0f));
    game.achievements->ProcessQueue();
    EXPECT_EQ(game.achievements->GetLoadedContextId(), "__default");
    EXPECT_FALSE(std::filesystem::exists(game.StateFile("__default")));

    game.Activate("Alice");
    game.achievements->Notify(MakeEvent(Event::Collect, 2.0f));
    game.achievements->ProcessQueue();
    EXPECT_EQ(game.achievements->GetLoadedContextId(), "Alice");
    EXPECT_EQ(game.Progress()->m_Value, 1) << "Alice starts from the defaults";
    ASSERT_TRUE(std::filesystem::exists(game.StateFile("Alice")));
    ASSERT_TRUE(std::filesystem::exists(game.StateFile("Alice") + ".bak"));

    game.Activate("Bob");
    game.achievements->ProcessQueue();
    EXPECT_EQ(game.Progress()->m_Value, 0) << "Bob has his own state";
    game.Activate("Alice");
    game.achievements->ProcessQueue();
    EXPECT_EQ(game.Progress()->m_Value, 1) << "Alice's state read back";

    // A damaged file: the backup; foreign classes: refused, the backup.
    const std::string alice = game.StateFile("Alice");
    const int slowLoadsBefore = CSlowLoad::loads.load();
    for (const std::string& bad : {std::string("<not xml"), std::string("just text"),
                                   ZarnelTest::ReadFileBytes(alice).replace(
                                       ZarnelTest::ReadFileBytes(alice).find("CFrameProbe"), 11, "CSlowLoad")}) {
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(alice, bad));
        game.Activate("Bob");
        game.achievements->ProcessQueue();
        LogCapture log;
        game.Activate("Alice");
        game.achievements->ProcessQueue();
        EXPECT_EQ(game.Progress()->m_Value, 1) << bad.substr(0, 20);
        EXPECT_FALSE(FindNamed(game.achievements->GetStateHierarchy(), "Progress") == nullptr);
    }
    EXPECT_EQ(CSlowLoad::loads.load(), slowLoadsBefore) << "the foreign class is never made";
}

TEST(Achievements, BackupsDisabledLeaveNoBackup) {
    AchievementsWorld game(R"({"disable_profile_backups": true})");
    CScriptedContainer::script = [](CScriptedContainer&, const zk::SAchievementEventInfo&) {
        return CAchievementContainer::kHandled | CAchievementContainer::kSaveNeeded;
    };
    game.Activate("Alice");
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game.StateFile("Alice") + ".bak", "old"));
    game.achievements->Notify(MakeEvent(Event::Collect, 2.0f));
    game.achievements->ProcessQueue();
    EXPECT_TRUE(std::filesystem::exists(game.StateFile("Alice")));
    EXPECT_FALSE(std::filesystem::exists(game.StateFile("Alice") + ".bak"));
}

TEST(ProfileMonitor, ForwardsProfileChangesToTheAchievements) {
    AchievementsWorld game;
    CScriptedContainer::script = [&game](CScriptedContainer&, const zk::SAchievementEventInfo&) {
        game.Progress()->m_Value += 1;
        return CAchievementContainer::kHandled | CAchievementContainer::kSaveNeeded;
    };
    for (const char* name : {"Bob", "Alice"}) {
        game.Activate(name);
        game.achievements->Notify(MakeEvent(Event::Collect, 1.0f));
        game.achievements->ProcessQueue();
        ASSERT_TRUE(std::filesystem::exists(game.StateFile(name)));
    }
    // Deleting an inactive profile removes its files, the loaded state stays.
    EXPECT_TRUE(game.manager->DeleteProfile(game.Profile("Bob")));
    EXPECT_FALSE(std::filesystem::exists(game.StateFile("Bob")));
    EXPECT_FALSE(std::filesystem::exists(game.StateFile("Bob") + ".bak"));
    EXPECT_EQ(game.achievements->GetLoadedContextId(), "Alice");

    // A started game resets unfinished achievements only for the active profile.
    game.Profile("Carol")->StartGameContent("Hidden Garden");
    EXPECT_EQ(CScriptedContainer::resets, 0);
    game.Profile("Alice")->StartGameContent("Hidden Garden");
    EXPECT_EQ(CScriptedContainer::resets, 1);

    // A difficulty change is an event stamped with time 0 without a content.
    CScriptedContainer::offered.clear();
    LogCapture log;
    game.Profile("Alice")->SetDifficulty(2);
    EXPECT_FALSE(log.Contains("Failed to get game content"));
    game.achievements->ProcessQueue();
    ASSERT_EQ(CScriptedContainer::offered.size(), 1u);
    EXPECT_EQ(CScriptedContainer::offered[0].category, zk::EAchievementCategory::Difficulty);
    EXPECT_EQ(CScriptedContainer::offered[0].event, Event::Change);
    EXPECT_FLOAT_EQ(CScriptedContainer::offered[0].time, 0.0f);

    // Saving the profiles writes the achievements; deleting the loaded
    // profile drops its state without writing it.
    game.Progress()->m_Value = 50;
    game.manager->SaveProfiles();
    EXPECT_NE(ZarnelTest::ReadFileBytes(game.StateFile("Alice")).find("50"), std::string::npos);
    game.Progress()->m_Value = 60;
    EXPECT_TRUE(game.manager->DeleteProfile(game.Profile("Alice")));
    EXPECT_FALSE(std::filesystem::exists(game.StateFile("Alice")));
    EXPECT_EQ(game.achievements->GetLoadedContextId(), "");
}

// --- The achievements in the game flow -------------------------------------

TEST(AchievementsInTheGame, GameEventsQueueUntilAFrameOrTheProjectDeliversThem) {
    const struct {
        const char* name;
        std::function<void(zk::CProject&)> deliver;
    } rows[] = {
        {"a frame", [](zk::CProject& project) { project.UpdateProject(0.05); }},
        {"the project's own call (before a save, when a content unloads)",
         [](zk::CProject& project) { project.ProcessGameEvents(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AchievementsWorld game;
        game.project->ReportAchievementEvent(MakeEvent(Event::Collect, 1.0f));
        game.project->SendGameEvent(MakeEvent(Event::Use, 2.0f));
        EXPECT_EQ(game.achievements->GetQueuedCount(), 2u);
        EXPECT_TRUE(CScriptedContainer::offered.empty()) << "nothing is offered before the delivery";
        row.deliver(*game.project);
        std::vector<int> order;
        for (const auto& event : CScriptedContainer::offered) order.push_back(event.event);
        EXPECT_EQ(order, (std::vector<int>{Event::Collect, Event::Use}));
        EXPECT_EQ(game.achievements->GetQueuedCount(), 0u);
    }
}

TEST(AchievementsInTheGame, SavingTheGameWritesAStateThatCouldNotBeWrittenBefore) {
    AchievementsWorld game;
    CScriptedContainer::script = [](CScriptedContainer&, const zk::SAchievementEventInfo&) {
        return CAchievementContainer::kHandled | CAchievementContainer::kSaveNeeded;
    };
    game.Activate("Alice");
    game.achievements->ProcessQueue();
    ASSERT_EQ(game.achievements->GetLoadedContextId(), "Alice");
    const std::string state = game.StateFile("Alice");

    // A folder where the state file belongs: the delivery cannot write it.
    ASSERT_TRUE(std::filesystem::create_directories(state));
    game.achievements->Notify(MakeEvent(Event::Collect, 1.0f));
    {
        LogCapture log;
        game.achievements->ProcessQueue();
        EXPECT_TRUE(log.Contains("Can't write achievements file"));
    }
    ASSERT_TRUE(game.achievements->IsSaveNeeded());

    std::filesystem::remove(state);
    game.project->SaveCurrentGame(false);
    EXPECT_TRUE(std::filesystem::is_regular_file(state));
    EXPECT_FALSE(game.achievements->IsSaveNeeded());
}

}  // namespace
}  // namespace projecttest
