// A subtree handed back and forth between two hierarchies while a loader
// thread keeps creating and destroying objects in the target: the id maps
// stay consistent (also run under ThreadSanitizer).

#include "Tests/Core/HierarchyAndObjects/ObjectOpsClasses.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace objops {
namespace {

TEST(ObjectMoveThreadTest, CrossHierarchyMovesAndLoaderCreationsDoNotRace) {
    auto map = MakeHierarchy("Map");
    auto hud = MakeHierarchy("Hud");
    HierarchyObjectPtr mapRoot = map->GetRoot();
    HierarchyObjectPtr hudRoot = hud->GetRoot();
    HierarchyObjectPtr shelf = hud->CreateObject("CEar", "Shelf", hudRoot);
    HierarchyObjectPtr box = map->CreateObject("CCrate", "Box", mapRoot);
    HierarchyObjectPtr lid = map->CreateObject("CCrate", "Lid", box);
    map->CreateObject("CCrate", "Hinge", lid);
    const size_t mapBase = map->GetObjectCount() - 3;
    const size_t hudBase = hud->GetObjectCount();

    std::atomic<bool> stop{false};
    std::atomic<int> created{0};
    std::thread loader([&] {
        while (!stop.load()) {
            HierarchyObjectPtr made = hud->CreateObject("CCrate", "Loaded", shelf);
            if (made) ++created;
            hud->DestroyObject(made);
        }
    });
    // The moves start once the loader is running, and go on until it has
    // made a fair number of objects alongside them (bounded, so a starved
    // loader cannot hang the test).
    while (created.load() == 0) std::this_thread::yield();
    constexpr int kRounds = 300;
    int rounds = 0;
    int moves = 0;
    for (; rounds < kRounds || (created.load() < 200 && rounds < 100 * kRounds); ++rounds) {
        moves += map->MoveObject(box, hudRoot, false) ? 1 : 0;
        moves += hud->MoveObject(box, mapRoot, false) ? 1 : 0;
    }
    stop = true;
    loader.join();

    EXPECT_EQ(moves, 2 * rounds);
    EXPECT_GT(created.load(), 0);
    EXPECT_EQ(map->GetObjectCount(), mapBase + 3);
    EXPECT_EQ(hud->GetObjectCount(), hudBase);
    EXPECT_EQ(map->FindObjectByPath("Map.Box.Lid.Hinge")->GetParent(), lid);
    EXPECT_EQ(shelf->GetChildCount(), 0u);
    map->Finalize();
    hud->Finalize();
}

}  // namespace
}  // namespace objops
