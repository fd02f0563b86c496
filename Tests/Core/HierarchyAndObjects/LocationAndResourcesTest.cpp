// Entering and leaving the location, fast-forward, resources and the key
// dispatch over whole trees.

#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace servicetest {
namespace {

using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        hierarchy = MakeHierarchy("Map");
        root = hierarchy->GetRoot();
    }
    void TearDown() override {
        if (hierarchy->IsInitialized()) hierarchy->Finalize();
    }
    std::shared_ptr<CServiceLamp> Lamp(const std::string& name, const HierarchyObjectPtr& parent = nullptr) {
        return Make<CServiceLamp>(hierarchy, name, parent ? parent : root);
    }

    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr root;
};

TEST_F(ServicesTest, EnterLocationWalksTheTreeOnceAndWarnsOnASecondCall) {
    auto a = Lamp("A");
    Lamp("A1", a);
    Lamp("B");
    LogCapture log;
    hierarchy->EnterLocation();
    EXPECT_TRUE(hierarchy->IsInLocation());
    EXPECT_EQ(Journal(), (Lines{"enter A", "enter A1", "enter B"}));

    hierarchy->EnterLocation();
    EXPECT_EQ(Journal().size(), 3u) << "no object is entered twice";
    EXPECT_EQ(log.Messages('w'), (Lines{"EnterLocation, second call without LeaveLocation"}));

    hierarchy->LeaveLocation();
    hierarchy->LeaveLocation();
    EXPECT_FALSE(hierarchy->IsInLocation());
    EXPECT_EQ(Journal(), (Lines{"enter A", "enter A1", "enter B", "leave A", "leave A1", "leave B"}));
}

TEST_F(ServicesTest, FastForwardFinishesTheLeastRemainingTimeFirstWithAnUpdateBetween) {
    auto slow = Lamp("Slow");
    auto quick1 = Lamp("Quick1");
    auto quick2 = Lamp("Quick2");
    auto clock = Lamp("Clock");
    slow->busyFor = 2.0f;
    quick1->busyFor = 1.0f;
    quick2->busyFor = 1.0f;
    clock->journalUpdates = true;
    hierarchy->FastForward(3);
    EXPECT_EQ(Journal(), (Lines{"ff Quick1", "ff Quick2", "update 0.000000", "ff Slow", "update 0.000000"}));
    EXPECT_FALSE(hierarchy->IsFastForwarding());
    EXPECT_EQ(hierarchy->GetFastForwardMode(), 0);
}

TEST_F(ServicesTest, FastForwardReachesObjectsCreatedDuringTheLoop) {
    auto spawner = Lamp("Spawner");
    spawner->busyFor = 1.0f;
    std::shared_ptr<CServiceLamp> spawned;
    spawner->onFastForward = [&] {
        spawned = Lamp("Spawned");
        spawned->busyFor = 5.0f;
    };
    hierarchy->FastForward(1);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->fastForwards, 1);
    EXPECT_EQ(Journal(), (Lines{"ff Spawner", "ff Spawned"}));
}

TEST_F(ServicesTest, AnObjectBusyForEverStopsFastForwardWithAnErrorNamingIt) {
    auto stuck = Lamp("Stuck", Lamp("Shelf"));
    stuck->busyForever = true;
    LogCapture log;
    hierarchy->FastForward(1);
    EXPECT_GT(stuck->fastForwards, 1);
    EXPECT_FALSE(hierarchy->IsFastForwarding());
    const Lines errors = log.Messages('e');
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(stuck->GetPath()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Stuck"), std::string::npos);
}

TEST_F(ServicesTest, ResourcesSkipTheDescendantsOfADelayedObject) {
    auto delayed = Lamp("Delayed");
    delayed->delayed = true;
    Lamp("Inner", delayed);
    Lamp("Plain");
    hierarchy->LoadResources();
    EXPECT_EQ(Journal(), (Lines{"load Delayed", "load Plain", "onload Delayed", "onload Plain"}));

    Journal().clear();
    LogCapture log;
    hierarchy->LoadResources();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Messages('w'), (Lines{"Repeated try to load resources"}));

    hierarchy->UnloadResources();
    EXPECT_EQ(Journal(), (Lines{"unload Delayed", "unload Inner", "unload Plain"}));
    EXPECT_EQ(log.Messages('m'), (Lines{"Resources unloaded"}));
    EXPECT_FALSE(hierarchy->AreResourcesLoaded());
    Journal().clear();
    hierarchy->UnloadResources();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ServicesTest, KeyDispatchAsksEveryObjectAndAnswersWhetherAnyUsedIt) {
    auto first = Lamp("First");
    Lamp("Second");
    first->handledKey = 13;
    EXPECT_TRUE(hierarchy->DispatchKey(13, true));
    EXPECT_EQ(Journal(), (Lines{"key First", "key Second"}));
    Journal().clear();
    EXPECT_FALSE(hierarchy->DispatchKey(27, true));
    EXPECT_EQ(Journal().size(), 2u);

    // Characters go to widgets only.
    auto button = MakeButton(hierarchy, "Field", root, 0, 0, 10, 10);
    button->handledChar = 'x';
    Journal().clear();
    EXPECT_TRUE(hierarchy->DispatchChar(SKeyboardChar{'x'}));
    EXPECT_FALSE(hierarchy->DispatchChar(SKeyboardChar{'y'}));
    EXPECT_EQ(Journal(), (Lines{"char Field", "char Field"}));
}

}  // namespace
}  // namespace servicetest
