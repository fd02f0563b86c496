// The show-page action and the page-visible condition in real action
// chains of the played map: a note guarded by the condition logs only
// while its page is on the spread, the action turns two leaves ahead in
// one frame, and a page of another book turns nothing.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/IsBookPageVisibleCondition.h"
#include "Core/Source/GameObjects/Book/ShowBookPageAction.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace booktest {
namespace {

// Under "Logic", a widget of the scene: the event "Check" logs
// "<page> visible" for each page guarded by the condition on it, the event
// "Show<page>" turns the book to the page. "Other" is a second book with
// the one page "OtherPage".
void LayOutChains(BookMap& map) {
    auto logic = map.file.Add<zk::CWidget>("Logic", map.scene);
    auto other = map.file.Add<zk::CBook>("Other", map.scene);
    ASSERT_TRUE(logic && other);
    auto otherPage = map.file.Add<zk::CBookPage>("OtherPage", other->GetObjectSelf());
    ASSERT_TRUE(otherPage);
    other->m_Pages.emplace_back(otherPage->GetSelf());
    const auto page = [&](const std::string& name) {
        return name == "OtherPage" ? otherPage : projecttest::FindAs<zk::CBookPage>(map.file.Get(), name);
    };
    for (const std::string name : {"Page1", "Page5", "OtherPage"}) {
        projecttest::AddLogNote(map.file, "Check_" + name, logic->GetObjectSelf(), name + " visible");
        auto guarded = projecttest::FindNamed(map.file.Get(), "Check_" + name);
        auto condition = map.file.Add<zk::CIsBookPageVisibleCondition>("Conditions_Visible", guarded);
        ASSERT_TRUE(condition);
        condition->m_Book = map.book->GetSelf();
        condition->m_BookPage = page(name)->GetSelf();
        auto action = map.file.Add<zk::CShowBookPageAction>("Show" + name + "_action", logic->GetObjectSelf());
        ASSERT_TRUE(action);
        action->m_Book = map.book->GetSelf();
        action->m_BookPage = page(name)->GetSelf();
    }
}

// The guarded notes that logged, in order.
std::vector<std::string> Visible(BookGame& game) {
    std::vector<std::string> visible;
    for (const std::string& note : game.Notes())
        if (note.find(" visible") != std::string::npos) visible.push_back(note);
    return visible;
}

using Notes = std::vector<std::string>;

TEST(BookActions, TheConditionHoldsWhileItsPageIsOnTheSpreadAndTheActionTurnsThere) {
    BookGame game({}, LayOutChains);
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CBook> book = game.Book();
    auto logic = game.In<zk::CWidget>("Logic");
    ASSERT_TRUE(book && logic);

    logic->FireActionsByName("Check");
    EXPECT_EQ(Visible(game), Notes{"Page1 visible"});

    EXPECT_TRUE(logic->FireActionsByName("ShowPage5")) << "the action fired";
    EXPECT_EQ(book->GetCurrentPageNumber(), 5) << "two leaves turned in the same frame";
    EXPECT_FALSE(book->IsAnyPageFlippingLeft());
    logic->FireActionsByName("Check");
    EXPECT_EQ(Visible(game), Notes{"Page5 visible"});

    game.Frames(2);
    EXPECT_TRUE(logic->FireActionsByName("ShowPage1"));
    EXPECT_TRUE(book->AreOnSameSpread(book->GetCurrentPageNumber(), 1));
    logic->FireActionsByName("Check");
    EXPECT_EQ(Visible(game), Notes{"Page1 visible"});
}

TEST(BookActions, APageOfAnotherBookIsNeverVisibleAndTurnsNothing) {
    BookGame game({}, LayOutChains);
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CBook> book = game.Book();
    auto logic = game.In<zk::CWidget>("Logic");
    ASSERT_TRUE(book && logic);
    game.Notes();
    EXPECT_FALSE(logic->FireActionsByName("ShowOtherPage"));
    EXPECT_EQ(book->GetCurrentPageNumber(), 1);
    EXPECT_FALSE(book->IsAnyPageFlippingLeft() || book->IsAnyPageFlippingRight());
    EXPECT_EQ(game.Notes(), Notes{}) << "no page came or went";
    logic->FireActionsByName("Check");
    EXPECT_EQ(Visible(game), Notes{"Page1 visible"}) << "the other book's page never is";
}

}  // namespace
}  // namespace booktest
