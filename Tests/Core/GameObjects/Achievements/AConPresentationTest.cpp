// Completed achievements presented in a played game: a copy of the template
// scenario plays under the target widget with the achievement's texts and
// icons, one after another as each copy ends; achievements that wait for
// the next entered location, a second target, a target on another map and
// a missing template.

#include "Tests/Core/GameObjects/Achievements/AConWorld.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace acontest {
namespace {

namespace Event = zk::EAchievementEvent;
namespace Category = zk::EAchievementCategory;
using Names = std::vector<std::string>;

// Frames enough for one copy to play out (a half-second run in 0.05 s
// frames ends in its eleventh).
constexpr int kOneRun = 12;

void Titles(AConGame& game) {
    const char* titles[][5] = {{"A1", "First", "First done", "first.png", "first_done.png"},
                               {"A2", "Second", "Second done", "second.png", "second_done.png"}};
    for (const auto& row : titles) {
        std::shared_ptr<CAConScriptedAchievement> achievement = game.Achievement(row[0]);
        ASSERT_TRUE(achievement) << row[0];
        achievement->m_Title = row[1];
        achievement->m_Description = std::string(row[1]) + " to do";
        achievement->m_CompletedDescription = row[2];
        achievement->m_IconName = row[3];
        achievement->m_CompletedIconName = row[4];
    }
}

void CompleteBothOnUse(AConGame& game) {
    for (const char* name : {"A1", "A2"})
        CAConScriptedAchievement::scripts[name] = CompletesOn(Event::Use, Category::Item);
    game.Send(Event::Use, Category::Item, game.Object("Chest"));
    game.Deliver();
}

template <class T>
std::shared_ptr<T> In(const zk::HierarchyObjectPtr& parent, const std::string& name) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(parent);
    return held ? projecttest::HeldAs<T>(held->FindChild(name)) : nullptr;
}

// A part of the room's template (not of a copy): below "Templates", or
// below its scenario "Popup".
template <class T>
std::shared_ptr<T> Template(AConGame& game, const std::string& name) {
    zk::HierarchyObjectPtr templates = game.Object("Templates");
    if (std::shared_ptr<T> outside = In<T>(templates, name)) return outside;
    std::shared_ptr<zk::CScenario> popup = In<zk::CScenario>(templates, "Popup");
    return popup ? In<T>(popup->GetObjectSelf(), name) : nullptr;
}

// The titles of the queued achievements, front first, and "-" after them:
// what the presentations show from now on.
Names QueuedTitles(AConGame& game) {
    Names titles;
    for (const auto& queued : game.Container()->GetPresentationQueue()) titles.push_back(queued->GetTitle());
    titles.push_back("-");
    return titles;
}

TEST(AConPresentation, TwoCompletionsAreShownOneAfterTheOther) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    Titles(game);
    CompleteBothOnUse(game);

    // The first copy: the templates inside the scenario went with it.
    std::vector<std::shared_ptr<zk::CScenario>> copies = game.Copies("Target");
    ASSERT_EQ(copies.size(), 1u);
    std::shared_ptr<zk::CScenario> first = copies.front();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->IsAutoDelete());
    EXPECT_FALSE(first->IsLooped());
    auto title = In<zk::CLabel>(first->GetObjectSelf(), "TitleText");
    auto icon = In<zk::CPanel>(first->GetObjectSelf(), "IconImage");
    ASSERT_TRUE(title && icon);
    EXPECT_EQ(title->GetCaption(), "First");
    EXPECT_EQ(icon->GetTextureName(), "first.png");
    EXPECT_FALSE(In<zk::CLabel>(first->GetObjectSelf(), "DescriptionText")) << "outside the scenario, not copied";

    // The templates are empty again, inside the scenario and outside it.
    for (const char* name : {"TitleText", "DescriptionText", "CompletedText"}) {
        ASSERT_TRUE(Template<zk::CLabel>(game, name)) << name;
        EXPECT_EQ(Template<zk::CLabel>(game, name)->GetCaption(), "") << name;
    }
    for (const char* name : {"IconImage", "CompletedImage"}) {
        ASSERT_TRUE(Template<zk::CPanel>(game, name)) << name;
        EXPECT_EQ(Template<zk::CPanel>(game, name)->GetTextureName(), "") << name;
    }

    // The second starts in the frame the first ends: no frame shows none
    // between them, none shows both.
    const Names timeline = game.Timeline("Target", 3 * kOneRun);
    EXPECT_EQ(AConGame::Turns(timeline), (Names{"First", "Second", "-"}));
    const auto shown = std::count(timeline.begin(), timeline.end(), "First");
    EXPECT_TRUE(shown >= 10 && shown <= 11) << shown << " frames: the first copy plays its half-second run out";
    EXPECT_TRUE(game.Container()->GetPresentationQueue().empty());
    EXPECT_FALSE(game.Container()->IsPresenting());
    EXPECT_TRUE(game.Copies("Target").empty()) << "each copy deletes itself at its end";
}

TEST(AConPresentation, AMissingLabelOrIconOnlySkipsThatPart) {
    AConGame game(
        AConOptions{.presentation = {{"Scenario Target", "Target"}, {"Scenario", "Popup"}, {"Icon", "IconImage"}}});
    ASSERT_TRUE(game.Ready());
    Titles(game);
    CAConScriptedAchievement::scripts["A1"] = CompletesOn(Event::Use, Category::Item);
    game.Send(Event::Use, Category::Item, game.Object("Chest"));
    game.Deliver();
    std::vector<std::shared_ptr<zk::CScenario>> copies = game.Copies("Target");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(In<zk::CPanel>(copies.front()->GetObjectSelf(), "IconImage")->GetTextureName(), "first.png");
    EXPECT_EQ(In<zk::CLabel>(copies.front()->GetObjectSelf(), "TitleText")->GetCaption(), "")
        << "no \"Title Label\": the title is not shown";
}

TEST(AConPresentation, ADeferredOneWaitsBehindAPlainOneUntilAnEnter) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    Titles(game);
    // The first completed waits for the next entered location.
    game.Achievement("A1")->m_PresentOnNextEnterEvent = true;
    CompleteBothOnUse(game);
    Names timeline = game.Timeline("Target", 3 * kOneRun);
    EXPECT_EQ(AConGame::Turns(timeline), (Names{"Second", "-"})) << "the plain one first";
    ASSERT_EQ(game.Container()->GetPresentationQueue().size(), 1u);
    EXPECT_EQ(game.Container()->GetPresentationQueue().front(), game.Achievement("A1"));

    // Other handled events try again and keep waiting.
    game.Send(Event::Use, Category::Item, game.Object("Door"));
    game.Deliver();
    EXPECT_TRUE(game.Copies("Target").empty());

    // An Enter event: the deferred one is shown.
    game.Send(Event::Enter, Category::HiddenObject, game.Object("Shelf"));
    game.Deliver();
    timeline = game.Timeline("Target", 2 * kOneRun);
    EXPECT_EQ(AConGame::Turns(timeline), (Names{"First", "-"}));
    EXPECT_TRUE(game.Container()->GetPresentationQueue().empty());
}

TEST(AConPresentation, OnlyDeferredOnesWaitForTheNextLocationAndComeInQueueOrder) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    Titles(game);
    for (const char* name : {"A1", "A2"}) game.Achievement(name)->m_PresentOnNextEnterEvent = true;
    CompleteBothOnUse(game);
    EXPECT_EQ(game.Timeline("Target", 2 * kOneRun), Names(2 * kOneRun + 1, "-")) << "no Enter: nothing shown";
    EXPECT_EQ(game.Container()->GetPresentationQueue().size(), 2u);

    // An Enter event in the room shows them, in queue order.
    const Names queued = QueuedTitles(game);
    game.Send(Event::Enter, Category::HiddenObject, game.Object("Shelf"));
    game.Deliver();
    EXPECT_EQ(AConGame::Turns(game.Timeline("Target", 3 * kOneRun)), queued);
    EXPECT_EQ(queued.size(), 3u);
}

TEST(AConPresentation, EnteringALocationShowsTheDeferredOnes) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    Titles(game);
    for (const char* name : {"A1", "A2"}) game.Achievement(name)->m_PresentOnNextEnterEvent = true;
    CompleteBothOnUse(game);
    // The player goes to the hall and back; the level's Enter shows them.
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_TRUE(game.Copies("Target").empty()) << "the target is not on the map the player is in";
    const Names queued = QueuedTitles(game);
    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_EQ(AConGame::Turns(game.Timeline("Target", 3 * kOneRun)), queued);
    EXPECT_EQ(queued.size(), 3u);
}

TEST(AConPresentation, TheSecondaryTargetServesWhenTheFirstDoesNotResolve) {
    AConGame game([] {
        AConOptions options;
        options.presentation = AConFullPresentation();
        options.presentation[0] = {"Scenario Target", "missing"};
        options.presentation.push_back({"Secondary Scenario Target", "Spare"});
        return options;
    }());
    ASSERT_TRUE(game.Ready());
    Titles(game);
    CompleteBothOnUse(game);
    EXPECT_TRUE(game.Copies("Target").empty());
    EXPECT_EQ(AConGame::Turns(game.Timeline("Spare", 3 * kOneRun)), (Names{"First", "Second", "-"}));
}

TEST(AConPresentation, ATargetOnAnotherMapWaitsUntilThePlayerIsThere) {
    AConGame game(AConOptions{
        .presentation = {{"Scenario Target", "HallTarget"}, {"Scenario", "HallPopup"}, {"Title Label", "HallTitle"}}});
    ASSERT_TRUE(game.Ready());
    Titles(game);
    CompleteBothOnUse(game);
    game.Frames(kOneRun);
    EXPECT_TRUE(game.Copies("HallTarget").empty());
    EXPECT_EQ(game.Container()->GetPresentationQueue().size(), 2u) << "kept, in order";
    EXPECT_FALSE(game.Container()->IsPresenting());

    // In the hall, the next handled event (the level's Enter) shows them.
    const Names queued = QueuedTitles(game);
    ASSERT_EQ(queued.size(), 3u);
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(AConGame::Turns(game.Timeline("HallTarget", 3 * kOneRun)), queued);
    EXPECT_EQ(projecttest::HeldAs<zk::CLabel>(game.Object("HallTitle"))->GetCaption(), "");
}

TEST(AConPresentation, WithoutATemplateOrTargetTheQueueIsDropped) {
    const struct {
        const char* name;
        AConReferences presentation;
    } rows[] = {
        {"no \"Scenario\"", {{"Scenario Target", "Target"}, {"Title Label", "TitleText"}}},
        {"no target resolves",
         {{"Scenario Target", "missing"}, {"Secondary Scenario Target", "missing"}, {"Scenario", "Popup"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AConGame game(AConOptions{.presentation = row.presentation});
        ASSERT_TRUE(game.Ready());
        Titles(game);
        CompleteBothOnUse(game);
        EXPECT_TRUE(game.Container()->GetPresentationQueue().empty());
        EXPECT_FALSE(game.Container()->IsPresenting());
        EXPECT_EQ(game.Timeline("Target", kOneRun), Names(kOneRun + 1, "-"));
        EXPECT_TRUE(game.Achievement("A1")->IsCompleted() && game.Achievement("A2")->IsCompleted())
            << "completed all the same";
        if (std::shared_ptr<zk::CLabel> title = Template<zk::CLabel>(game, "TitleText"))
            EXPECT_EQ(title->GetCaption(), "");
    }
}

TEST(AConPresentation, CompletionsDuringAPresentationJoinTheQueue) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    Titles(game);
    CAConScriptedAchievement::scripts["A1"] = CompletesOn(Event::Use, Category::Item);
    CAConScriptedAchievement::scripts["A2"] = CompletesOn(Event::Move, Category::Item);
    game.Send(Event::Use, Category::Item, game.Object("Chest"));
    game.Deliver();
    game.Frames(3);
    game.Send(Event::Move, Category::Item, game.Object("Chest"));
    game.Deliver();
    ASSERT_EQ(game.Copies("Target").size(), 1u);
    EXPECT_EQ(game.Container()->GetPresentationQueue().size(), 1u);
    EXPECT_EQ(AConGame::Turns(game.Timeline("Target", 3 * kOneRun)), (Names{"First", "Second", "-"}));
}

}  // namespace
}  // namespace acontest
