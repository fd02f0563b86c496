// The object queue across a real map switch through the real project: an
// entry asked for while the map switches waits ("Retry Perform"); without
// "Retry Operation" the update performs it once the switch is over, with
// it the entry waits for the next enter of its location.

#include "Tests/Core/GameObjects/Counters/QueueTestClasses.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Calls = std::vector<std::string>;
using queuetest::Journal;

// Level1: an empty scene. Level2: the queue, its target, the data and the
// adder that queues the entry when Level2 is first entered.
MapGame::Layout QueueLevels(bool retryOperation) {
    return [retryOperation](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        layout.Location("Level2", "level2.morlmap");
        FileBuilder level1;
        level1.Add<zk::CNonWideScene2D>("Scene1");
        level1.Save(layout.folder, "level1.morlmap");
        FileBuilder level2;
        auto scene = level2.Add<zk::CNonWideScene2D>("Scene2");
        auto queue = level2.Add<zk::CHierarchyObjectQueue>("Queue", scene);
        queue->m_RetryOperation = retryOperation;
        auto target = level2.Add<queuetest::CCqQueueTarget>("Target", scene);
        auto page = level2.Add<zk::CHierarchyObject>("Page", scene);
        auto adder = level2.Add<queuetest::CCqQueueAdder>("Adder", scene);
        adder->m_Queue = queue;
        adder->m_Target = target;
        adder->m_Data = page;
        level2.Save(layout.folder, "level2.morlmap");
    };
}

// Switches to the node frame by frame; false when it does not get there.
bool SwitchFrameByFrame(MapGame& game, const std::string& node) {
    game.project->RequestSwitchTo(game.Node(node), false);
    for (int i = 0; i < 10 && game.CurrentNodeName() != node; ++i) game.Frames(1);
    return game.CurrentNodeName() == node;
}

TEST(QueueMapSwitch, AnEntryAskedForDuringTheSwitchWaitsItOut) {
    for (bool retryOperation : {false, true}) {
        SCOPED_TRACE(retryOperation ? "retry operation" : "no retry operation");
        Journal().clear();
        MapGame game(QueueLevels(retryOperation));
        ASSERT_TRUE(game.Enter("Level1"));
        LogCapture log;
        ASSERT_TRUE(SwitchFrameByFrame(game, "Level2"));
        EXPECT_TRUE(log.Has('m', "Isinmapswitching = 1")) << "the queue is entered during the switch";
        auto queue = game.In<zk::CHierarchyObjectQueue>("Queue");
        ASSERT_TRUE(queue);
        EXPECT_TRUE(queue->IsRetryPending()) << "the entry came while the map switched";
        EXPECT_EQ(queue->GetEntryCount(), 1u);
        EXPECT_TRUE(Journal().empty());
        EXPECT_FALSE(game.project->IsSwitchingMap());

        game.Frames(10);
        if (!retryOperation) {
            EXPECT_EQ(Journal(), (Calls{"Target:Page"})) << "the update performs it after the switch";
            continue;
        }
        EXPECT_TRUE(Journal().empty()) << "kept for the next enter";
        EXPECT_EQ(queue->GetEntryCount(), 1u);
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_TRUE(game.Enter("Level2"));
        ASSERT_EQ(game.In<zk::CHierarchyObjectQueue>("Queue"), queue) << "the level stays loaded";
        EXPECT_FALSE(queue->IsRetryPending());
        game.Frames(10);
        EXPECT_EQ(Journal(), (Calls{"Target:Page"})) << "performed once, after the enter";
    }
}

}  // namespace
}  // namespace projecttest
