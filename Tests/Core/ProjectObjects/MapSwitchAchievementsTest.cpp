// Map switches report entering and leaving levels and chapters to the
// project's achievements, which deliver them to the container the next
// frame; the extras' sounds are set aside when the game comes back; the
// last dialog gone gives the game back its input, cursor and sounds; the
// feature pack hears of contents opened and closed, and its services learn
// where to show their achievement notifications.

#include "Tests/Core/ProjectObjects/ProjectWorld.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

// Writes every event it is offered as "<event> <category> <object>".
class CSwitchEventRecorder : public zk::CAchievementContainer {
    ZK_RTTI_CLASS(CSwitchEventRecorder)
public:
    CSwitchEventRecorder() = default;
    int NotifyAchievements(const zk::SAchievementEventInfo& event) override {
        if (event.category == zk::EAchievementCategory::Level || event.category == zk::EAchievementCategory::Chapter) {
            const char* what = event.event == zk::EAchievementEvent::Enter   ? "enter"
                               : event.event == zk::EAchievementEvent::Leave ? "leave"
                                                                             : "other";
            const char* category = event.category == zk::EAchievementCategory::Level ? "level" : "chapter";
            lines.push_back(std::string(what) + " " + category + " " + (event.object ? event.object->GetName() : "-"));
            senders.push_back(event.sender ? event.sender->GetName() : "");
            timed.push_back(event.hasTime);
        }
        return kHandled;
    }
    static inline std::vector<std::string> lines;
    static inline std::vector<std::string> senders;
    static inline std::vector<bool> timed;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSwitchEventRecorder, zk::CAchievementContainer, 0)

// Counts the calls of its reflected "Heard", which triggers are connected to.
class CHideDialogListener : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CHideDialogListener)
public:
    CHideDialogListener() = default;
    void Heard() { ++heard; }
    int heard = 0;
};

ZK_RTTI_IMPLEMENT(CHideDialogListener, zk::CHierarchyObject, 0)

bool CHideDialogListener::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Heard", &CHideDialogListener::Heard);
    return true;
}

namespace {

using Lines = std::vector<std::string>;

// menu -> Level1 (chapter 1) -> Level2 (chapter 1) -> Level3 (chapter 2)
// -> menu; Level1 opens the extras (enterable from the game), whose "Back"
// returns to it; Level2 holds a dialog.
struct ChapterGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;

    explicit ChapterGame(int notificationPosition = -1) {
        CSwitchEventRecorder::lines.clear();
        CSwitchEventRecorder::senders.clear();
        CSwitchEventRecorder::timed.clear();
        {
            FileBuilder state;
            state.Add<CSwitchEventRecorder>("Container");
            state.Save(world.Game(), "achievements.morlmap");
        }
        {
            ProjectBuilder file;
            auto achievements = file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
            if (notificationPosition >= 0) {
                auto list = file.Add<zk::CHierarchyObject>("Notification Positions", achievements);
                auto pair = file.Add<zk::CServiceNotificationPositionPair>("Store", list);
                pair->m_ServiceName = "store";
                pair->m_Position = notificationPosition;
                auto other = file.Add<zk::CServiceNotificationPositionPair>("Notification Positions_2", achievements);
                other->m_ServiceName = "absent";
                other->m_Position = 9;
            }
            auto menu = file.Node<zk::CProject_Hierarchy>("MainMenu", "menu.morlmap");
            menu->m_IsMainMenu = true;
            file.project->m_StartUpHierarchy = menu;
            auto extras = file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");
            extras->m_CanEnterFromGame = true;
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto chapter1 = file.Add<zk::CProject_Chapter>("Chapter1", content);
            auto chapter2 = file.Add<zk::CProject_Chapter>("Chapter2", content);
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", chapter1);
            auto level2 = file.Node<zk::CProject_Location>("Level2", "level2.morlmap", chapter1);
            auto level3 = file.Node<zk::CProject_Location>("Level3", "level3.morlmap", chapter2);
            content->m_StartupHierarchy = level1;

            Map("menu.morlmap", {{"Play", level1}});
            Map("level1.morlmap", {{"Next", level2}, {"ToExtras", extras}});
            Map("level2.morlmap", {{"Next", level3}}, "Dialog");
            Map("extras.morlmap", {{"Back", level1}});
            Map("level3.morlmap", {{"ToMenu", menu}});
            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        project->LoadStartUpHierarchy();
    }
    ~ChapterGame() {
        if (project) project->Close(true);
    }
    void Map(const std::string& fileName,
             const std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Hierarchy>>>& switchers,
             const std::string& dialog = "") {
        FileBuilder map;
        auto scene = map.Add<zk::CNonWideScene2D>("Scene");
        if (!dialog.empty()) map.Add<zk::CDialog>(dialog, scene);
        for (const auto& [name, target] : switchers) map.Add<zk::CLocationSwitcher>(name, scene)->m_Target = target;
        map.Save(world.Game(), fileName);
    }
    // Clicks the switcher, lets the frame switch, and one more frame deliver.
    void Take(const std::string& name) {
        auto current = std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
        auto switcher = FindAs<zk::CHierarchySwitcher>(current, name);
        ASSERT_TRUE(switcher) << name;
        switcher->MouseClick(0, zk::vec2{});
        project->UpdateProject(0.05);
        project->UpdateProject(0.05);
    }
    std::string NodeName() const { return project->GetCurrentNode() ? project->GetCurrentNode()->GetName() : ""; }
};

TEST(MapSwitchAchievements, LevelsAndChaptersAreEnteredAndLeftInTheSwitchesOrder) {
    ChapterGame game;
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.project->GetAchievements());
    ASSERT_TRUE(game.project->GetAchievements()->GetContainer());

    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"enter chapter Chapter1", "enter level Level1"}));

    CSwitchEventRecorder::lines.clear();
    game.Take("Next");
    ASSERT_EQ(game.NodeName(), "Level2");
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"leave level Level1", "enter level Level2"}))
        << "the chapter goes on: it is neither left nor entered again";

    CSwitchEventRecorder::lines.clear();
    game.Take("Next");
    ASSERT_EQ(game.NodeName(), "Level3");
    EXPECT_EQ(CSwitchEventRecorder::lines,
              (Lines{"leave level Level2", "leave chapter Chapter1", "enter chapter Chapter2", "enter level Level3"}));

    CSwitchEventRecorder::lines.clear();
    game.Take("ToMenu");
    ASSERT_EQ(game.NodeName(), "MainMenu");
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"leave level Level3", "leave chapter Chapter2"}));

    // The project sends them; the achievements stamped each with the game time.
    ASSERT_FALSE(CSwitchEventRecorder::senders.empty());
    for (const std::string& sender : CSwitchEventRecorder::senders) EXPECT_EQ(sender, game.project->GetName());
    for (bool timed : CSwitchEventRecorder::timed) EXPECT_TRUE(timed);
}

TEST(MapSwitchAchievements, ObjectsReportThroughTheirProjectAndASaveDeliversTheQueueFirst) {
    ChapterGame game;
    ASSERT_TRUE(game.project);
    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    CSwitchEventRecorder::lines.clear();
    CSwitchEventRecorder::senders.clear();
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(game.project->GetCurrentHierarchy());
    zk::HierarchyObjectPtr switcher = FindNamed(map, "Next");
    ASSERT_TRUE(switcher);
    // An object of the map reports with a time of its own; the achievements
    // of its project queue it.
    zk::HierarchyObjectPtr level = game.project->GetCurrentNode()->GetObjectSelf();
    zk::CHierarchyObject::NotifyAchievementEvent(switcher, zk::EAchievementEvent::Enter,
                                                 zk::EAchievementCategory::Level, level, 2.5f);
    EXPECT_EQ(game.project->GetAchievements()->GetQueuedCount(), 1u);
    // An object outside any project reports to nobody.
    std::shared_ptr<zk::CHierarchy> side = zk::CMorl::Morl()->CreateHierarchy(false, false);
    zk::HierarchyObjectPtr stray = side->CreateObject(zk::CHierarchyObject::GetStaticTypeInfo(), "Stray", nullptr);
    zk::CHierarchyObject::NotifyAchievementEvent(stray, zk::EAchievementEvent::Leave, zk::EAchievementCategory::Level,
                                                 stray, -1.0f);
    EXPECT_EQ(game.project->GetAchievements()->GetQueuedCount(), 1u);
    side->Finalize();

    // The run before a save delivers what is queued, without a frame.
    game.project->FastForwardBeforeSaveGame(0);
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"enter level Level1"}));
    EXPECT_EQ(CSwitchEventRecorder::senders, (std::vector<std::string>{"Next"}));
    EXPECT_EQ(game.project->GetAchievements()->GetQueuedCount(), 0u);
}

// A sound that plays without a device: a sound tree with no samples.
zk::SoundInstancePtr PlaySilentSound(zk::CSoundManager& sounds) {
    auto sound = std::make_shared<zk::CSoundInstance>();
    sound->SetName("silence");
    return sounds.PlayInstance(sound);
}

TEST(MapSwitchSounds, ReturningFromTheExtrasSetsTheirSoundsAside) {
    ChapterGame game;
    ASSERT_TRUE(game.project);
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    zk::SoundInstancePtr sound = PlaySilentSound(*sounds);
    ASSERT_TRUE(sound);
    // Paused, the manager's frame update leaves its lists alone, so the
    // silent sound stays in the playing list until something stops it.
    sounds->SetActive(false);
    ASSERT_EQ(sounds->GetPlayingCount(), 1u);
    game.Take("ToExtras");
    ASSERT_EQ(game.NodeName(), "Extras");
    EXPECT_EQ(sounds->GetPlayingCount(), 1u) << "entering the extras keeps the game's sounds";
    const size_t stopped = sounds->GetStoppedCount();
    game.Take("Back");
    ASSERT_EQ(game.NodeName(), "Level1");
    EXPECT_EQ(sounds->GetPlayingCount(), 0u);
    EXPECT_EQ(sounds->GetStoppedCount(), stopped + 1) << "the stopped sound is kept in the second list";
    sounds->SetActive(true);
}

TEST(DialogHidden, TheLastDialogGoneGivesTheGameBackItsInputCursorAndSounds) {
    ChapterGame game;
    ASSERT_TRUE(game.project);
    game.Take("Play");
    game.Take("Next");
    ASSERT_EQ(game.NodeName(), "Level2");
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(game.project->GetCurrentHierarchy());
    auto dialog = FindAs<zk::CDialog>(map, "Dialog");
    ASSERT_TRUE(dialog);
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    zk::SoundInstancePtr sound = PlaySilentSound(*sounds);
    ASSERT_TRUE(sound);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    zk::IActiveWidgetsFilter* filter = zk::GetInput()->GetWidgetsInputManager()->GetActiveWidgetsFilter();
    std::shared_ptr<zk::CHierarchy> side = zk::CMorl::Morl()->CreateHierarchy(false, false);
    auto listener = zk::rtti_pointer_cast<CHideDialogListener>(
        zk::CHierarchyObject::From(side->CreateObject(CHideDialogListener::GetStaticTypeInfo(), "Listener", nullptr))
            ->GetSelf());
    ASSERT_TRUE(listener);
    ASSERT_TRUE(game.project->ConnectTriggerTo("OnHideDialog", listener, "Heard"));

    // What a dialog over the game holds while it is shown.
    map->ShowDialog(dialog, 0.0f);
    cursor->SetLayerCursor(17, "Default");
    sounds->PauseAll(true);
    filter->AddActiveWidget(dialog, zk::FilterDialog);
    ASSERT_EQ(filter->GetActiveFilterName(), "DIALOG");
    ASSERT_TRUE(sound->IsPausedByOwner());

    map->RemoveDialog(dialog);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(cursor->GetLayerCursor(17), "") << "the dialog's cursor request is withdrawn";
    EXPECT_FALSE(sound->IsPausedByOwner()) << "the game's sounds go on";
    EXPECT_NE(filter->GetActiveFilterName(), "DIALOG") << "the dialog no longer holds the input";
    game.project->DisconnectTrigger("OnHideDialog", listener, "Heard");
    side->Finalize();
}

// Notes the reports and positions the game hands the feature pack.
class ReportingService : public zk::IFeaturePackService {
public:
    void SetNotificationPosition(int position) override { positions.push_back(position); }
    std::vector<int> positions;
};

class ContentReporter : public zk::IFeaturePackEventReporter {
public:
    void ReportGameContentOpened(int kind, const std::string& name) override { Note("opened", kind, name); }
    void StopTimedPlayReport(int, const std::string&) override {}
    void StartTimedPlayReport(int, const std::string&) override {}
    void ReportGameContentClosed(int kind, const std::string& name) override { Note("closed", kind, name); }
    void ReportGameContentCompleted(int kind, const std::string& name) override { Note("completed", kind, name); }
    void OnEnterBackground() override {}
    void OnEnterForeground() override {}
    void CommitEventTracking() override {}
    bool IsOverlayShown() override { return false; }
    void HideOverlay() override {}
    void Note(const char* what, int kind, const std::string& name) {
        lines.push_back(std::string(what) + " " + std::to_string(kind) + " " + name);
    }
    std::vector<std::string> lines;
};

class ReportingPack : public zk::IFeaturePack {
public:
    void OnApplicationActivated() override {}
    void OnApplicationDeactivated() override {}
    void Update() override {}
    std::shared_ptr<zk::IFeaturePackService> GetService(int, int) override { return nullptr; }
    std::shared_ptr<zk::IGameEventReporter> GetGameEventReporter() override { return nullptr; }
    std::shared_ptr<zk::IFeaturePackEventReporter> GetEventReporter() override { return reporter; }
    std::shared_ptr<zk::IFeaturePackService> FindService(const std::string& name) override {
        return name == "store" ? store : nullptr;
    }
    std::shared_ptr<ContentReporter> reporter = std::make_shared<ContentReporter>();
    std::shared_ptr<ReportingService> store = std::make_shared<ReportingService>();
};

// Installs the pack for the length of a test.
struct PackInstalled {
    explicit PackInstalled(std::shared_ptr<ReportingPack> pack) : previous(zk::CMorl::Morl()->GetFeaturePack()) {
        zk::CMorl::Morl()->SetFeaturePack(std::move(pack));
    }
    ~PackInstalled() { zk::CMorl::Morl()->SetFeaturePack(previous); }
    std::shared_ptr<zk::IFeaturePack> previous;
};

TEST(FeaturePackReports, ContentsOpenedCompletedAndClosedReachTheReporter) {
    auto pack = std::make_shared<ReportingPack>();
    PackInstalled installed(pack);
    ChapterGame game;
    ASSERT_TRUE(game.project);
    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    const int kind = game.project->GetGameContent()->GetKind();
    EXPECT_EQ(pack->reporter->lines, (Lines{"opened " + std::to_string(kind) + " Content_SE"}));
    game.Take("Next");
    game.Take("Next");
    game.project->GetGameContent()->GameFinished();
    game.Take("ToMenu");
    ASSERT_EQ(game.NodeName(), "MainMenu");
    const std::string tail = " " + std::to_string(kind) + " Content_SE";
    EXPECT_EQ(pack->reporter->lines, (Lines{"opened" + tail, "completed" + tail, "closed" + tail}));
}

TEST(FeaturePackReports, TheAchievementsGiveEachListedServiceItsNotificationPosition) {
    auto pack = std::make_shared<ReportingPack>();
    PackInstalled installed(pack);
    ChapterGame game(3);
    ASSERT_TRUE(game.project);
    auto achievements = game.project->GetAchievements();
    ASSERT_TRUE(achievements);
    ASSERT_FALSE(pack->store->positions.empty()) << "the node applied the positions when it loaded";
    EXPECT_EQ(pack->store->positions.back(), 3);
    const size_t before = pack->store->positions.size();
    achievements->ApplyNotificationPositions();
    EXPECT_EQ(pack->store->positions.size(), before + 1) << "one listed pair names a service the pack has";

    // Without a pack nothing is applied and nothing fails.
    zk::CMorl::Morl()->SetFeaturePack(nullptr);
    achievements->ApplyNotificationPositions();
    EXPECT_EQ(pack->store->positions.size(), before + 1);
}

}  // namespace
}  // namespace projecttest
