// Whether the container tracks achievements for the current game, and the
// stack of contexts it keeps: events delivered through the project's real
// queue in a played game, the container's answers read through a tap.

#include "Tests/Core/GameObjects/Achievements/AConWorld.h"

#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace acontest {
namespace {

namespace Event = zk::EAchievementEvent;
namespace Category = zk::EAchievementCategory;
using Names = std::vector<std::string>;
using projecttest::LogCapture;
using zk::CAchievementContainer;

// The groups of the context stack, bottom first: each group's records as
// "<category> <object>".
std::vector<Names> StackOf(const CAchievementContainer& container) {
    std::vector<Names> groups;
    for (const CAchievementContainer::ContextGroup& group : container.GetContextStack()) {
        groups.emplace_back();
        for (const CAchievementContainer::SContextRecord& record : group) {
            zk::CHierarchyObject* object = record.object ? zk::CHierarchyObject::From(record.object.get()) : nullptr;
            groups.back().push_back(std::to_string(record.category) + " " + (object ? object->GetName() : "-"));
        }
    }
    return groups;
}

TEST(AConTracking, EventsAreTrackedOnlyWhereTheGameAllowsAchievements) {
    const struct {
        const char* name;
        AConOptions options;
        std::function<void(AConGame&)> before;  // after the event is queued
        int answer;
    } rows[] = {
        {"standard content", {}, nullptr, CAchievementContainer::kHandled},
        {"\"Enabled\" cleared",
         {},
         [](AConGame& game) { game.Container()->m_Enabled = false; },
         CAchievementContainer::kHandledLater},
        {"extras content",
         [] {
             AConOptions o;
             o.contentKind = 2;
             return o;
         }(),
         nullptr, CAchievementContainer::kHandledLater},
        {"extras content with \"Enabled In Extras\"",
         [] {
             AConOptions o;
             o.contentKind = 2;
             return o;
         }(),
         [](AConGame& game) { game.Container()->m_EnabledInExtras = true; }, CAchievementContainer::kHandled},
        {"\"Allow Achievements\" cleared on the content",
         {},
         [](AConGame& game) { game.project->GetGameContent()->m_AllowAchievements = false; },
         CAchievementContainer::kHandledLater},
        {"no content (main menu)",
         [] {
             AConOptions o;
             o.enterRoom = false;
             return o;
         }(),
         nullptr, CAchievementContainer::kHandledLater},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AConGame game(row.options);
        ASSERT_TRUE(game.Ready());
        ASSERT_EQ(game.project->GetGameContent() != nullptr, row.options.enterRoom);
        game.Send(Event::Use, Category::Item, game.Container()->GetObjectSelf());
        if (row.before) row.before(game);
        game.Deliver();
        EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{row.answer}));
        const bool tracked = row.answer == CAchievementContainer::kHandled;
        EXPECT_EQ(AConGame::Asked(), (tracked ? Names{"A1", "A2"} : Names{})) << "who was asked";
        EXPECT_EQ(game.Achievements()->GetQueuedCount(), 0u) << "handled or ignored, the event is dropped";
    }
}

TEST(AConTracking, NothingIsRememberedOfIgnoredEvents) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    const std::vector<Names> before = StackOf(*game.Container());
    game.Container()->m_Enabled = false;
    game.Send(Event::Enter, Category::Minigame, game.Object("Puzzle"));
    game.Deliver();
    EXPECT_EQ(StackOf(*game.Container()), before) << "an ignored Enter opens nothing";
    game.Container()->m_Enabled = true;
    game.Send(Event::Leave, Category::Minigame, game.Object("Puzzle"));
    game.Deliver();
    EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{CAchievementContainer::kHandledLater, 0}))
        << "the Leave of a context entered while ignored waits";
    EXPECT_EQ(game.Achievements()->GetQueuedCount(), 1u);
}

TEST(AConTracking, ContextsOfOneCategoryShareAGroupAndAnotherCategoryOpensOne) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    const std::vector<Names> start = StackOf(*game.Container());
    ASSERT_EQ(start, (std::vector<Names>{{"4 -"}, {"8 Room"}})) << "the game and the level entered";
    // What the Leave's verdict sees: the record is still open while the
    // achievements judge it.
    size_t topDuringLeave = 0;
    CAConScriptedAchievement::scripts["A1"] = [&](const zk::SAchievementEventInfo& event) {
        if (event.event == Event::Leave) topDuringLeave = game.Container()->GetContextStack().back().size();
        return zk::EAchievementState::Pending;
    };
    const int handled = CAchievementContainer::kHandled;
    const int changed = CAchievementContainer::kHandled | CAchievementContainer::kChanged;
    const struct {
        int32_t event;
        int32_t category;
        const char* object;
        int answer;
        std::vector<Names> top;  // the groups above the start
        size_t seenByLeave;
    } steps[] = {
        {Event::Enter, Category::HiddenObject, "Shelf", changed, {{"5 Shelf"}}, 0},
        {Event::Enter, Category::HiddenObject, "Door", handled, {{"5 Shelf", "5 Door"}}, 0},
        {Event::Enter, Category::Minigame, "Puzzle", changed, {{"5 Shelf", "5 Door"}, {"9 Puzzle"}}, 0},
        {Event::Leave, Category::Minigame, "Puzzle", changed, {{"5 Shelf", "5 Door"}}, 1},
        {Event::Leave, Category::HiddenObject, "Shelf", handled, {{"5 Door"}}, 2},
        {Event::Leave, Category::HiddenObject, "Door", changed, {}, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.event == Event::Enter ? "Enter " : "Leave ") + step.object);
        CAConAnswerTap::answers.clear();
        topDuringLeave = 0;
        game.Send(step.event, step.category, game.Object(step.object));
        game.Deliver();
        EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{step.answer}));
        std::vector<Names> expected = start;
        expected.insert(expected.end(), step.top.begin(), step.top.end());
        EXPECT_EQ(StackOf(*game.Container()), expected);
        EXPECT_EQ(topDuringLeave, step.seenByLeave);
    }
}

TEST(AConTracking, ALeaveNeverEnteredWaitsForItsEnter) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    LogCapture log;
    game.Send(Event::Leave, Category::Minigame, game.Object("Puzzle"));
    game.Deliver();
    EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{0}));
    EXPECT_TRUE(CAConScriptedAchievement::heard.empty()) << "no achievement judges a Leave whose context is not open";
    EXPECT_EQ(game.Achievements()->GetQueuedCount(), 1u) << "kept in the delayed queue";
    // Offered again each delivery; announced once.
    game.Deliver();
    EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{0, 0}));
    size_t delaying = 0;
    for (const std::string& message : log.Messages('t')) delaying += message.rfind("Delaying ", 0) == 0;
    EXPECT_EQ(delaying, 1u);

    // Waiting events are offered first; the Enter then opens the minigame's
    // group, and the waiting Leave is offered again at once and closes it.
    CAConAnswerTap::answers.clear();
    game.Send(Event::Enter, Category::Minigame, game.Object("Puzzle"));
    game.Deliver();
    const int changed = CAchievementContainer::kHandled | CAchievementContainer::kChanged;
    EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{0, changed, changed}));
    ASSERT_EQ(CAConScriptedAchievement::heard.size(), 4u) << "A1 and A2 for the Enter, then for the Leave";
    EXPECT_EQ(CAConScriptedAchievement::heard[0].event, Event::Enter);
    EXPECT_EQ(CAConScriptedAchievement::heard[2].event, Event::Leave);
    EXPECT_TRUE(CAConScriptedAchievement::heard[2].delayed);
    EXPECT_EQ(game.Achievements()->GetQueuedCount(), 0u);
    EXPECT_EQ(StackOf(*game.Container()).size(), 2u) << "back to the game and the level";
    bool handledDelayed = false;
    for (const std::string& message : log.Messages('t'))
        handledDelayed |=
            message.rfind("Handling delayed Game event", 0) == 0 && message.find("Leave") != std::string::npos;
    EXPECT_TRUE(handledDelayed);
}

TEST(AConTracking, ALeaveMatchesTheObjectAndCategoryOfTheTopGroupOnly) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    game.Send(Event::Enter, Category::HiddenObject, game.Object("Shelf"));
    game.Deliver();
    CAConAnswerTap::answers.clear();
    // The level below the top group, another object, another category.
    game.Send(Event::Leave, Category::Level, game.Node("Room")->GetObjectSelf());
    game.Send(Event::Leave, Category::HiddenObject, game.Object("Door"));
    game.Send(Event::Leave, Category::Minigame, game.Object("Shelf"));
    game.Deliver();
    EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(game.Achievements()->GetQueuedCount(), 3u);
}

}  // namespace
}  // namespace acontest
