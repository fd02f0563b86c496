// The background loader and saver: one job at a time on threads of its own,
// requests that block while a job runs, IsBusy and WaitForIdle, listeners.

#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/CoreTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using zk::CIOManager;

// Records what it hears; a finished job can be held back at a gate so that
// the test sees the manager while a job runs.
class RecordingListener : public zk::IIOManagerListener {
public:
    void OnLoadStarted(const std::shared_ptr<zk::IIOManager>&) override {
        std::lock_guard<std::mutex> lock(mutex);
        started.push_back(std::this_thread::get_id());
    }
    void OnLoadStartFailed(const std::shared_ptr<zk::IIOManager>&) override { ++startFailed; }
    void OnLoadFinished(const std::shared_ptr<zk::IIOManager>&, bool succeeded) override {
        if (holdFinish) gate.Wait();
        std::lock_guard<std::mutex> lock(mutex);
        finished.push_back({std::this_thread::get_id(), Clock::now(), succeeded});
    }

    struct Finish {
        std::thread::id thread;
        Clock::time_point at;
        bool succeeded;
    };
    std::mutex mutex;
    std::vector<std::thread::id> started;
    std::vector<Finish> finished;
    std::atomic<int> startFailed{0};
    std::atomic<bool> holdFinish{false};
    zk::Event gate;
    RecordingListener() { gate.Create(true, false); }
};

std::shared_ptr<zk::CHierarchy> NewHierarchy() { return zk::CMorl::Morl()->CreateHierarchy(false, false); }

struct IOManagerFixture : ::testing::Test {
    void SetUp() override {
        manager = CIOManager::GetInstance();
        listener = std::make_shared<RecordingListener>();
        manager->AddListener(listener);
    }
    void TearDown() override {
        listener->gate.Set();
        manager->WaitForIdle();
        manager->RemoveAllListeners();
    }
    std::shared_ptr<CIOManager> manager;
    std::shared_ptr<RecordingListener> listener;
};

// The paths of a hierarchy's objects below its root (whose name follows
// the hierarchy's file), sorted.
std::vector<std::string> Shape(zk::CHierarchy& hierarchy) {
    std::vector<zk::HierarchyObjectPtr> objects;
    hierarchy.GetAllObjects(objects);
    std::vector<std::string> names;
    for (const zk::HierarchyObjectPtr& object : objects) {
        const std::string path = object->GetPath();
        const size_t dot = path.find('.');
        names.push_back(dot == std::string::npos ? std::string("<root>") : path.substr(dot + 1));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<zk::CHierarchy> MakeRoomHierarchy() {
    auto hierarchy = NewHierarchy();
    zk::HierarchyObjectPtr room = hierarchy->CreateObject("CHierarchyObject", "Room", nullptr);
    hierarchy->CreateObject("CHierarchyObject", "Door", room);
    zk::HierarchyObjectPtr shelf = hierarchy->CreateObject("CHierarchyObject", "Shelf", room);
    hierarchy->CreateObject("CHierarchyObject", "Key", shelf);
    return hierarchy;
}

TEST_F(IOManagerFixture, HierarchiesLoadAndSaveRealFilesOnTheJobThreads) {
    ZarnelTest::TempFolder folder;
    auto original = MakeRoomHierarchy();
    const std::vector<std::string> shape = Shape(*original);
    ASSERT_EQ(shape.size(), 5u);
    const std::string mapPath = folder / "room.morlmap";
    ASSERT_TRUE(original->Save(mapPath, ""));

    // The map file, loaded on the loader thread.
    auto fromMap = NewHierarchy();
    ASSERT_TRUE(manager->Load(fromMap, mapPath, true));
    manager->WaitForIdle();
    ASSERT_EQ(listener->finished.size(), 1u);
    EXPECT_TRUE(listener->finished[0].succeeded);
    EXPECT_EQ(Shape(*fromMap), shape);

    // Saved on the saver thread into a real file, then loaded from that
    // file as a stream on the loader thread.
    const std::string twinPath = folder / "room.morlbin";
    {
        auto writer = zk::StreamWriter::CreateForFile(twinPath, zk::FileModeWrite, zk::FileLocationExecutable, 0);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(manager->Save(fromMap, writer));
        manager->WaitForIdle();
    }
    auto reader = zk::StreamReader::CreateForFile(twinPath, zk::FileModeRead, zk::FileLocationExecutable, 0);
    ASSERT_TRUE(reader);
    auto fromTwin = NewHierarchy();
    ASSERT_TRUE(manager->LoadFromStream(fromTwin, reader, true));
    manager->WaitForIdle();
    ASSERT_EQ(listener->finished.size(), 2u);
    EXPECT_TRUE(listener->finished[1].succeeded);
    EXPECT_EQ(Shape(*fromTwin), shape);

    // Under an object: the map's tree goes below the given parent.
    auto target = NewHierarchy();
    zk::HierarchyObjectPtr holder = target->CreateObject("CHierarchyObject", "Holder", nullptr);
    ASSERT_TRUE(manager->Load(target, mapPath, holder));
    manager->WaitForIdle();
    EXPECT_TRUE(listener->finished[2].succeeded);
    EXPECT_GT(Shape(*target).size(), 2u);
}

TEST_F(IOManagerFixture, AFailedLoadIsReportedToListenersAndLeavesTheManagerIdle) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "broken.morlmap";
    std::ofstream(path) << "<HIERARCHY><OBJECT CLASSNAME=";
    auto hierarchy = NewHierarchy();
    ASSERT_TRUE(manager->Load(hierarchy, path, true));
    manager->WaitForIdle();
    ASSERT_EQ(listener->finished.size(), 1u);
    EXPECT_FALSE(listener->finished[0].succeeded);
    EXPECT_FALSE(manager->IsBusy());
    std::vector<zk::HierarchyObjectPtr> objects;
    hierarchy->GetAllObjects(objects);
    EXPECT_TRUE(objects.empty());
}

TEST_F(IOManagerFixture, BackToBackRequestsRunOneAfterTheOther) {
    auto first = NewHierarchy();
    auto second = NewHierarchy();
    listener->holdFinish = true;
    ASSERT_TRUE(manager->LoadResources(first));

    // The second request blocks until the first job has ended; release the
    // first job from another thread a little later.
    Clock::time_point released;
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        released = Clock::now();
        listener->holdFinish = false;
        listener->gate.Set();
    });
    ASSERT_TRUE(manager->LoadResources(second));
    const Clock::time_point secondReturned = Clock::now();
    releaser.join();
    manager->WaitForIdle();

    ASSERT_EQ(listener->finished.size(), 2u);
    EXPECT_GE(secondReturned, listener->finished[0].at);
    EXPECT_GE(listener->finished[0].at, released);
    EXPECT_TRUE(first->AreResourcesLoaded());
    EXPECT_TRUE(second->AreResourcesLoaded());
    // Notifications: started on the requesting thread, finished on the
    // job's own threads.
    ASSERT_EQ(listener->started.size(), 2u);
    EXPECT_EQ(listener->started[0], std::this_thread::get_id());
    EXPECT_NE(listener->finished[0].thread, std::this_thread::get_id());
    EXPECT_NE(listener->finished[1].thread, std::this_thread::get_id());
}

TEST_F(IOManagerFixture, IsBusyWhileAJobRunsAndNotAfter) {
    EXPECT_FALSE(manager->IsBusy());
    auto hierarchy = NewHierarchy();
    listener->holdFinish = true;
    ASSERT_TRUE(manager->LoadResources(hierarchy));
    // Asking does not disturb the job.
    EXPECT_TRUE(manager->IsBusy());
    EXPECT_TRUE(manager->IsBusy());
    listener->gate.Set();
    manager->WaitForIdle();
    EXPECT_FALSE(manager->IsBusy());
    EXPECT_FALSE(manager->IsBusy());
    ASSERT_EQ(listener->finished.size(), 1u);
    EXPECT_TRUE(listener->finished[0].succeeded);

    // Idle again: the next request does not block.
    listener->holdFinish = false;
    auto next = NewHierarchy();
    ASSERT_TRUE(manager->LoadResources(next));
    manager->WaitForIdle();
    EXPECT_EQ(listener->finished.size(), 2u);
}

TEST_F(IOManagerFixture, RequestsWithoutHierarchyOrStreamAnswerFalseAndLeaveTheManagerIdle) {
    EXPECT_FALSE(manager->LoadResources(nullptr));
    EXPECT_FALSE(manager->Load(nullptr, "map.morlmap", true));
    EXPECT_FALSE(manager->LoadFromStream(nullptr, nullptr, false));
    EXPECT_FALSE(manager->Save(NewHierarchy(), nullptr));
    EXPECT_FALSE(manager->IsBusy());
    EXPECT_TRUE(listener->started.empty());
    EXPECT_TRUE(listener->finished.empty());
    EXPECT_EQ(listener->startFailed, 0);
}

TEST_F(IOManagerFixture, ListenersAreNotifiedOncePerEventAndCanBeRemoved) {
    manager->AddListener(listener);
    auto other = std::make_shared<RecordingListener>();
    manager->AddListener(other);
    auto first = NewHierarchy();
    auto second = NewHierarchy();
    ASSERT_TRUE(manager->LoadResources(first));
    manager->WaitForIdle();
    EXPECT_EQ(listener->started.size(), 1u);
    EXPECT_EQ(listener->finished.size(), 1u);
    EXPECT_EQ(other->finished.size(), 1u);

    manager->RemoveListener(listener);
    ASSERT_TRUE(manager->LoadResources(second));
    manager->WaitForIdle();
    EXPECT_EQ(listener->finished.size(), 1u);
    EXPECT_EQ(other->finished.size(), 2u);
}

TEST(IOManager, OneLivingInstanceWhileHeld) {
    std::shared_ptr<CIOManager> first = CIOManager::GetInstance();
    EXPECT_EQ(CIOManager::GetInstance(), first);
    std::weak_ptr<CIOManager> watch = first;
    first.reset();
    // The thread of an earlier job holds the manager until its last step,
    // just after it signalled idle.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!watch.expired() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(watch.expired());
    std::shared_ptr<CIOManager> second = CIOManager::GetInstance();
    EXPECT_TRUE(second);
    EXPECT_FALSE(second->IsBusy());
}

TEST(IOManager, ManyRequestersFromSeveralThreadsAreSerialised) {
    std::shared_ptr<CIOManager> manager = CIOManager::GetInstance();
    // Counts jobs that overlap: a finished notification runs inside the
    // job, so two at once would mean two jobs at once.
    struct OverlapListener : zk::IIOManagerListener {
        std::atomic<int> inside{0};
        std::atomic<int> maxInside{0};
        std::atomic<int> count{0};
        void OnLoadStarted(const std::shared_ptr<zk::IIOManager>&) override {}
        void OnLoadStartFailed(const std::shared_ptr<zk::IIOManager>&) override {}
        void OnLoadFinished(const std::shared_ptr<zk::IIOManager>&, bool) override {
            const int now = ++inside;
            int seen = maxInside.load();
            while (now > seen && !maxInside.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            --inside;
            ++count;
        }
    };
    auto overlap = std::make_shared<OverlapListener>();
    manager->AddListener(overlap);
    // The hierarchies are made up front and released on this thread at the
    // end: object destruction is not meant to run on several threads at once.
    std::vector<std::vector<std::shared_ptr<zk::CHierarchy>>> hierarchies(4);
    for (auto& list : hierarchies)
        for (int i = 0; i < 10; ++i) list.push_back(NewHierarchy());
    std::vector<std::thread> requesters;
    for (int t = 0; t < 4; ++t)
        requesters.emplace_back([&, t] {
            for (const std::shared_ptr<zk::CHierarchy>& hierarchy : hierarchies[t])
                EXPECT_TRUE(manager->LoadResources(hierarchy));
        });
    for (std::thread& requester : requesters) requester.join();
    manager->WaitForIdle();
    for (const auto& list : hierarchies)
        for (const std::shared_ptr<zk::CHierarchy>& hierarchy : list) EXPECT_TRUE(hierarchy->AreResourcesLoaded());
    manager->RemoveAllListeners();
    EXPECT_EQ(overlap->count, 40);
    EXPECT_EQ(overlap->maxInside, 1);
}

}  // namespace
