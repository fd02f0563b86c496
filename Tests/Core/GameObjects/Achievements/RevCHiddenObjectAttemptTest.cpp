// The finish achievement of hidden-object scenes across attempts: the
// mistake budget belongs to one attempt, so mistakes of an attempt that
// ended without a rejection do not count against the next one.

#include "Tests/Core/GameObjects/Achievements/AKindWorld.h"

#include "Core/Source/GameObjects/Achievements/FinishHiddenObjectAchievement.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitBuilders.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace akind {
namespace {

namespace Event = zk::EAchievementEvent;
namespace Category = zk::EAchievementCategory;
namespace Attribute = zk::EAchievementEventAttribute;
namespace State = zk::EAchievementState;
using zk::CFinishHiddenObjectAchievement;

TEST(RevCHiddenObjectAttempt, EachAttemptStartsWithAFreshMistakeBudget) {
    const struct {
        const char* name;
        int32_t ending;  // attribute of the Finish that ends the first attempt
        bool counted;    // the first attempt counted a repetition
    } rows[] = {
        {"cancelled", Attribute::Cancel, false},
        {"finished", Attribute::None, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        ASSERT_TRUE(mgkit::AddPanel(world.RoomScene(), "Shelf", {0, 0}, {10, 10}));
        auto careful = world.AddAchievement<CFinishHiddenObjectAchievement>("Careful");
        careful->m_Count = 2;
        careful->m_AllowedMistakes = 1;
        careful->m_Unique = false;
        ASSERT_TRUE(world.StartGame());
        const zk::HierarchyObjectPtr shelf = world.FindObject("Shelf");
        ASSERT_TRUE(shelf);
        auto live = world.Live<CFinishHiddenObjectAchievement>("Careful");
        const SSent start{shelf, Event::Start, Category::HiddenObject, shelf};
        const SSent mistake{shelf, Event::Move, Category::Action, shelf, Attribute::Wrong};

        world.Send(start);
        world.Send(mistake);
        ASSERT_EQ(live->GetLastState(), State::Possible);
        ASSERT_EQ(live->m_MistakeCount, 1);
        world.Send({shelf, Event::Finish, Category::HiddenObject, shelf, row.ending});
        EXPECT_EQ(live->GetLastState(), State::Pending);
        EXPECT_EQ(live->m_RepetitionCount, row.counted ? 1 : 0);

        world.Send(start);
        EXPECT_EQ(live->GetLastState(), State::Possible);
        EXPECT_EQ(live->m_MistakeCount, 0) << "the new attempt's own budget";
        world.Send(mistake);
        EXPECT_EQ(live->GetLastState(), State::Possible) << "one mistake is within the budget of one";
        EXPECT_EQ(live->m_MistakeCount, 1);
        world.Send({shelf, Event::Finish, Category::HiddenObject, shelf});
        EXPECT_EQ(live->m_RepetitionCount, row.counted ? 2 : 1);
        EXPECT_EQ(live->IsCompleted(), row.counted);
    }
}

}  // namespace
}  // namespace akind
