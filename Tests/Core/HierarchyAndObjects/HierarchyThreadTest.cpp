// Two threads create and destroy objects in two hierarchies while the main
// thread walks and updates a third: creation and destruction are serialised
// by the structure lock, child lists by the child-list lock, and the walk of
// the third tree never sees the others' changes.

#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace scenetest {
namespace {

constexpr int kObjectsPerThread = 10000;

struct WorkerResult {
    int created = 0;
    int destroyed = 0;
    bool namesUnique = true;
    std::vector<MORL_GUID> destroyedIds;
};

// Builds groups of siblings with clashing names, destroys some at once by
// identity, some during the update (deferred) and the rest with their parent.
void Churn(const std::shared_ptr<CHierarchy>& hierarchy, WorkerResult& result) {
    int made = 0;
    while (made < kObjectsPerThread) {
        const MORL_GUID groupId = *hierarchy->CreateObject("CTestLamp", "Group", nullptr)->GetGuid();
        ++made;
        HierarchyObjectPtr group = hierarchy->FindObjectByGuid(groupId);
        As<CTestLamp>(group)->journalUpdates = false;  // the journal is not shared between threads
        std::vector<MORL_GUID> children;
        for (int i = 0; i < 24 && made < kObjectsPerThread; ++i, ++made)
            children.push_back(*hierarchy->CreateObject("CTestListener", "Item", group)->GetGuid());
        std::set<std::string> names;
        for (uint32_t i = 0; i < group->GetChildCount(); ++i) names.insert(group->GetChild(i)->GetName());
        if (names.size() != group->GetChildCount()) result.namesUnique = false;
        for (size_t i = 0; i < children.size(); i += 3) {
            hierarchy->DestroyObject(children[i]);
            result.destroyedIds.push_back(children[i]);
        }
        if (children.size() > 1) {
            const MORL_GUID deferred = children[1];
            auto lamp = As<CTestLamp>(group);
            lamp->onUpdate = [hierarchy, deferred] { hierarchy->DestroyObject(deferred); };
            lamp.reset();
            hierarchy->Update(0.01f);
            result.destroyedIds.push_back(deferred);
        }
        group.reset();
        hierarchy->DestroyObject(groupId);
        result.destroyedIds.push_back(groupId);
        result.created = made;
    }
    result.destroyed = static_cast<int>(result.destroyedIds.size());
}

TEST(HierarchyThreads, TwoWritersAndAWalker) {
    Journal().clear();
    std::shared_ptr<CHierarchy> first = MakeHierarchy("First");
    std::shared_ptr<CHierarchy> second = MakeHierarchy("Second");
    std::shared_ptr<CHierarchy> walked = MakeHierarchy("Walked");
    HierarchyObjectPtr parent = walked->GetRoot();
    for (int i = 0; i < 200; ++i) {
        HierarchyObjectPtr made = walked->CreateObject("CTestListener", "Node", parent);
        if (i % 10 == 9) parent = made;
    }
    const size_t walkedCount = walked->GetObjectCount();

    std::atomic<int> running{2};
    WorkerResult firstResult;
    WorkerResult secondResult;
    std::thread a([&] {
        Churn(first, firstResult);
        --running;
    });
    std::thread b([&] {
        Churn(second, secondResult);
        --running;
    });
    int walks = 0;
    bool walkComplete = true;
    while (running.load() > 0 || walks == 0) {
        size_t seen = 0;
        for (CHierarchyObjectIterator it(walked->GetRoot()); it.GetCurrent(); it.Next()) ++seen;
        walkComplete &= seen == walkedCount;
        walked->Update(0.016f);
        ++walks;
    }
    a.join();
    b.join();

    EXPECT_TRUE(walkComplete);
    for (const WorkerResult* result : {&firstResult, &secondResult}) {
        EXPECT_EQ(result->created, kObjectsPerThread);
        EXPECT_TRUE(result->namesUnique);
        for (const MORL_GUID& id : result->destroyedIds) ASSERT_FALSE(zk::FindObjectByGuid(id));
    }
    // Only the roots are left.
    EXPECT_EQ(first->GetObjectCount(), 1u);
    EXPECT_EQ(second->GetObjectCount(), 1u);
    EXPECT_EQ(walked->GetObjectCount(), walkedCount);
    first->Finalize();
    second->Finalize();
    walked->Finalize();
}

}  // namespace
}  // namespace scenetest
