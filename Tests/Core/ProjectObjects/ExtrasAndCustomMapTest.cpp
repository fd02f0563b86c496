// The nodes with behaviour of their own: the extras and strategy guide
// building their screens from zooms once, the extras' back key, the
// dashboard's callback, and the custom map loading into a target object on
// the background loader's thread.

#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Tests/Core/ProjectObjects/AroundTestClasses.h"
#include "Tests/Support/Core/QuietFeaturePack.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace projecttest {
namespace {

using namespace zk;

std::vector<std::string> GroupNames(const std::shared_ptr<CHierarchy>& hierarchy) {
    std::vector<std::string> names;
    std::vector<HierarchyObjectPtr> all;
    if (hierarchy) hierarchy->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object))
            if (held->IsKindOf(CZoomGroup::GetStaticTypeInfo().get())) names.push_back(held->GetName());
    return names;
}

void WriteZoomMaps(ProjectWorld& world) {
    {
        // The pop-up is the third object down the first-child chain.
        FileBuilder map;
        auto frame = map.Add<CGroup>("Frame");
        auto inner = map.Add<CGroup>("Inner", frame->GetObjectSelf());
        map.Add<CPopUpContent>("Popup", inner->GetObjectSelf());
        map.Save(world.Game(), "zoom1.morlmap");
    }
    {
        // Here it is only a second child: not found.
        FileBuilder map;
        map.Add<CGroup>("First");
        map.Add<CPopUpContent>("Popup2");
        map.Save(world.Game(), "zoom2.morlmap");
    }
    world.WriteMap("zoom3.morlmap", {"Three"});
    world.WriteMap("screen.morlmap", {});
    world.WriteMap("place.morlmap", {});
}

template <class Node>
std::shared_ptr<Node> AddScreenNode(ProjectBuilder& file, const std::string& name) {
    auto node = file.Node<Node>(name, "screen.morlmap");
    file.Node<CProject_Zoom>("Z1", "zoom1.morlmap", node->GetObjectSelf());
    file.Node<CProject_Zoom>("NoFile", "", node->GetObjectSelf());
    file.Node<CProject_Zoom>("Z2", "zoom2.morlmap", node->GetObjectSelf());
    file.Node<CProject_Location>("Place", "place.morlmap", node->GetObjectSelf());
    file.Node<CProject_Zoom>("Z3", "zoom3.morlmap", node->GetObjectSelf());
    return node;
}

TEST(Extras, ZoomsBecomeZoomGroupsOnceAndTheBackKeyUsesTheRightSwitcher) {
    ProjectWorld world;
    WriteZoomMaps(world);
    {
        ProjectBuilder file;
        auto extras = AddScreenNode<CProject_Extras>(file, "Extras");
        AddScreenNode<CProject_StrategyGuide>(file, "Guide");
        auto menuSwitcher = file.Add<CCallCounter>("MenuSwitcher");
        ASSERT_TRUE(extras->FindProperty("Back: Main Menu Switcher", "")->SetGuid(*menuSwitcher->GetGuid()));
        file.SaveProject(world.Game());
    }
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    project->LoadProject();
    project->FinishContentLoading(true);
    std::shared_ptr<CHierarchy> own = project->GetOwnerHierarchy();
    auto extras = FindAs<CProject_Extras>(own, "Extras");
    auto guide = FindAs<CProject_StrategyGuide>(own, "Guide");
    ASSERT_TRUE(extras && guide);
    EXPECT_FALSE(extras->IsInGameMenuEnabled());
    EXPECT_FALSE(extras->CanEnterFromGame());
    EXPECT_TRUE(guide->CanEnterFromGame());
    EXPECT_EQ(GetSceneKindOfNode(guide.get()), EProjectSceneKind::Cutscene);

    for (const auto& node :
         {std::static_pointer_cast<CProject_Hierarchy>(extras), std::static_pointer_cast<CProject_Hierarchy>(guide)}) {
        std::shared_ptr<CHierarchy> screen = project->GetHierarchyForNode(node.get());
        ASSERT_TRUE(screen) << node->GetName();
        node->OnEnter(nullptr);
        node->OnEnter(nullptr);
        // The zoom with no file is passed over; the location ends the walk.
        EXPECT_EQ(GroupNames(screen), (std::vector<std::string>{"zoom1.morlmap", "zoom2.morlmap"})) << node->GetName();
        auto group = FindAs<CZoomGroup>(screen, "zoom1.morlmap");
        ASSERT_TRUE(group);
        EXPECT_EQ(group->GetFileName(), "zoom1.morlmap");
        auto popUp = FindAs<CPopUpContent>(screen, "Popup");
        ASSERT_TRUE(popUp);
        EXPECT_FALSE(popUp->IsVisibleLocal());
        auto second = FindAs<CPopUpContent>(screen, "Popup2");
        ASSERT_TRUE(second);
        EXPECT_TRUE(second->IsVisibleLocal());
    }
    EXPECT_TRUE(extras->IsLoaded());

    auto switcher = FindAs<CCallCounter>(own, "MenuSwitcher");
    ASSERT_TRUE(switcher);
    EXPECT_TRUE(extras->HandleBackButton(true));
    EXPECT_EQ(switcher->switched, 0) << "asking only does not switch";
    EXPECT_TRUE(extras->HandleBackButton(false));
    EXPECT_EQ(switcher->switched, 1);
    // During a game the in-game switcher is asked for: there is none.
    auto content = std::make_shared<CProject_GameContent>("Main");
    project->SetGameContent(content);
    EXPECT_FALSE(extras->HandleBackButton(false));
    EXPECT_EQ(switcher->switched, 1);
    project->SetGameContent(nullptr);
    project->Close(true);
}

class RecordingDashboard : public IDashboardService {
public:
    void SetCallback(std::function<void()> callback) override {
        ++calls;
        held = std::move(callback);
    }
    std::function<void()> held;
    int calls = 0;
};

class DashboardPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<IDashboardService> GetDashboardService() override { return dashboard; }
    std::shared_ptr<RecordingDashboard> dashboard = std::make_shared<RecordingDashboard>();
};

TEST(Dashboard, TheNodeHandsTheServiceACallbackWhileItIsLoaded) {
    auto pack = std::make_shared<DashboardPack>();
    std::shared_ptr<IFeaturePack> previous = CMorl::Morl()->GetFeaturePack();
    CMorl::Morl()->SetFeaturePack(pack);
    ProjectWorld world;
    world.WriteMap("dash.morlmap", {});
    {
        ProjectBuilder file;
        file.Node<CProject_Dashboard>("Dashboard", "dash.morlmap");
        file.SaveProject(world.Game());
    }
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_GE(pack->dashboard->calls, 1);
    ASSERT_TRUE(pack->dashboard->held);
    // No game in progress: nothing changes.
    pack->dashboard->held();
    EXPECT_FALSE(project->GetGameContent());
    // During a game the callback closes what is open and does not crash
    // without a current map.
    project->SetGameContent(std::make_shared<CProject_GameContent>("Main"));
    pack->dashboard->held();
    project->SetGameContent(nullptr);
    project->Close(true);
    EXPECT_FALSE(pack->dashboard->held) << "an unloaded node clears the service's callback";
    CMorl::Morl()->SetFeaturePack(previous);
}

// Notes the thread every load runs on; can hold a finished load at a gate.
class LoaderWatch : public IIOManagerListener {
public:
    LoaderWatch() { gate.Create(true, true); }
    void OnLoadStarted(const std::shared_ptr<IIOManager>&) override {}
    void OnLoadStartFailed(const std::shared_ptr<IIOManager>&) override {}
    void OnLoadFinished(const std::shared_ptr<IIOManager>&, bool succeeded) override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            threads.push_back(std::this_thread::get_id());
            results.push_back(succeeded);
        }
        gate.Wait();
    }
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    std::vector<bool> results;
    Event gate;
};

class CustomMap : public ::testing::Test {
protected:
    void SetUp() override {
        io = CIOManager::GetInstance();
        previous = GetIOManager();
        SetIOManager(io);
        io->AddListener(watch);
        world.WriteMap("content.morlmap", {"A", "B", "C"});
        world.WriteMap("other.morlmap", {"X"});
        {
            ProjectBuilder file;
            file.Node<CProject_CustomMap>("Custom", "content.morlmap");
            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        ASSERT_TRUE(project);
        custom = FindAs<CProject_CustomMap>(project->GetOwnerHierarchy(), "Custom");
        ASSERT_TRUE(custom);
        side = CMorl::Morl()->CreateHierarchy(false, false);
        counter = rtti_pointer_cast<CCallCounter>(
            CHierarchyObject::From(side->CreateObject(CCallCounter::GetStaticTypeInfo(), "Counter", nullptr))
                ->GetSelf());
        ASSERT_TRUE(counter);
        ASSERT_TRUE(custom->ConnectTriggerTo("OnLoad", counter, "Count"));
        scene = CMorl::Morl()->CreateHierarchy(false, false);
        CHierarchyObject* made =
            CHierarchyObject::From(scene->CreateObject(CGroup::GetStaticTypeInfo(), "Target", nullptr));
        target = made->GetObjectSelf();
    }
    void TearDown() override {
        watch->gate.Set();
        io->WaitForIdle();
        io->RemoveAllListeners();
        SetIOManager(previous);
        if (scene) scene->Finalize();
        if (side) side->Finalize();
        if (project) project->Close(true);
    }
    // Frames until the node is idle again (bounded).
    void RunUntilIdle() {
        for (int frame = 0; frame < 100 && custom->GetLoadState() != CProject_CustomMap::kIdle; ++frame) {
            io->WaitForIdle();
            custom->Update(0.016f);
        }
    }
    std::vector<std::string> TargetChildren() {
        std::vector<std::string> names;
        for (CHierarchyObject* child : CHierarchyObject::From(target)->GetChildren()) names.push_back(child->GetName());
        return names;
    }

    ProjectWorld world;
    std::shared_ptr<CIOManager> io;
    std::shared_ptr<IIOManager> previous;
    std::shared_ptr<LoaderWatch> watch = std::make_shared<LoaderWatch>();
    std::shared_ptr<CProject> project;
    std::shared_ptr<CProject_CustomMap> custom;
    std::shared_ptr<CHierarchy> side;
    std::shared_ptr<CCallCounter> counter;
    std::shared_ptr<CHierarchy> scene;
    HierarchyObjectPtr target;
};

TEST_F(CustomMap, TheFileLoadsOnTheLoaderThreadAndMovesUnderTheTargetInOrder) {
    EXPECT_FALSE(custom->LoadInto(nullptr, nullptr));
    EXPECT_EQ(custom->GetLoadState(), CProject_CustomMap::kIdle);
    ASSERT_TRUE(custom->LoadInto(target, nullptr));
    EXPECT_EQ(custom->GetLoadState(), CProject_CustomMap::kRequested);
    custom->Update(0.016f);
    EXPECT_EQ(custom->GetLoadState(), CProject_CustomMap::kLoading);
    RunUntilIdle();
    EXPECT_EQ(TargetChildren(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(counter->counted, 1);
    ASSERT_EQ(watch->threads.size(), 1u);
    EXPECT_TRUE(watch->results[0]);
    EXPECT_NE(watch->threads[0], std::this_thread::get_id());
    // The moved objects belong to the target's hierarchy now.
    ASSERT_FALSE(CHierarchyObject::From(target)->GetChildren().empty());
    EXPECT_EQ(CHierarchyObject::From(target)->GetChildren()[0]->GetHierarchyRaw(), scene.get());
}

TEST_F(CustomMap, ATargetRemovedDuringTheLoadEndsWithAWarningAndNoEvent) {
    watch->gate.Reset();
    ASSERT_TRUE(custom->LoadInto(target, nullptr));
    custom->Update(0.016f);
    ASSERT_EQ(custom->GetLoadState(), CProject_CustomMap::kLoading);
    custom->Update(0.016f);
    EXPECT_EQ(custom->GetLoadState(), CProject_CustomMap::kLoading) << "the loader is still busy";
    scene->Finalize();
    scene.reset();
    target.reset();
    watch->gate.Set();
    LogCapture log;
    RunUntilIdle();
    EXPECT_TRUE(log.Has('w', "Terget object was removed, map won't be loaded"));
    EXPECT_EQ(counter->counted, 0);
}

TEST_F(CustomMap, OnlyATargetHierarchyCannotTakeTheContentButTheEventFires) {
    ASSERT_TRUE(custom->LoadInto(nullptr, scene));
    LogCapture log;
    RunUntilIdle();
    EXPECT_TRUE(log.Has('e', "Failed to move hierarchy content."));
    EXPECT_EQ(counter->counted, 1);
    EXPECT_TRUE(TargetChildren().empty());
}

TEST_F(CustomMap, ARequestWaitsWhileTheLoaderIsBusy) {
    // An unrelated load held at the gate keeps the loader busy.
    watch->gate.Reset();
    std::shared_ptr<CHierarchy> other = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(io->Load(other, "other.morlmap", true));
    ASSERT_TRUE(custom->LoadInto(target, nullptr));
    for (int frame = 0; frame < 3; ++frame) custom->Update(0.016f);
    EXPECT_EQ(custom->GetLoadState(), CProject_CustomMap::kRequested);
    watch->gate.Set();
    RunUntilIdle();
    EXPECT_EQ(TargetChildren(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(counter->counted, 1);
    other->Finalize();
}

}  // namespace
}  // namespace projecttest
