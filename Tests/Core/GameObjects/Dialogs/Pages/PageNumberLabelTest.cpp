// Page-number labels on a map written and read back: a label finds its
// container two levels up (inside a page inside it), shows the number alone
// or with the divider and the count, and follows every switch; a label
// whose reference names a container that is gone, or that stands outside
// any container, keeps its caption. One switch announces the new page twice,
// and a page's "OnShow" actions run after the announcement of its fade-in.

#include "Tests/Core/GameObjects/Dialogs/Pages/PageBook.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Dialogs/PageNumberLabel.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pagestest {
namespace {

using Heard = std::vector<std::string>;
using zk::CPageNumberLabel;

CPageNumberLabel* AddLabel(zk::CHierarchy& h, const std::string& name, zk::CHierarchyObject* parent) {
    return gamepadtest::AddAs<CPageNumberLabel>(h, "CPageNumberLabel", name, parent);
}

zk::CHierarchyObject* Child(zk::CHierarchyObject& parent, const std::string& name) {
    for (zk::CHierarchyObject* child : parent.GetChildren())
        if (child->GetName() == name) return child;
    return nullptr;
}

// Labels: "Plain" (number only) in Page1, "Counted" (with the count) and
// "Hyphen" (divider "-") in Page2, "Named" outside naming the book,
// "Dangling" in Page1 naming a container of a hierarchy that is gone,
// "Outside" outside with an empty reference.
SBookPlan LabelledBook() {
    SBookPlan plan;
    plan.extra = [](zk::CHierarchy& h, zk::CPageContainer& book, zk::CHierarchyObject& scene) {
        zk::CHierarchyObject* page1 = Child(book, "Page1");
        zk::CHierarchyObject* page2 = Child(book, "Page2");
        ASSERT_TRUE(page1 && page2);
        AddLabel(h, "Plain", page1);
        AddLabel(h, "Counted", page2)->m_DisplayPageCount = true;
        CPageNumberLabel* hyphen = AddLabel(h, "Hyphen", page2);
        hyphen->m_DisplayPageCount = true;
        hyphen->m_DividerString = "-";
        AddLabel(h, "Named", &scene)->m_PageContainer = book.GetSelf();
        AddLabel(h, "Outside", &scene);

        std::shared_ptr<zk::CHierarchy> elsewhere = zk::CMorl::Morl()->CreateHierarchy(false, false);
        auto* gone = gamepadtest::AddAs<zk::CPageContainer>(*elsewhere, "CPageContainer", "Gone");
        ASSERT_TRUE(gone);
        CPageNumberLabel* dangling = AddLabel(h, "Dangling", page1);
        dangling->m_PageContainer.SetGuid(*gone->GetGuid());
        elsewhere->Finalize();
    };
    return plan;
}

struct SCaptions {
    const char* plain;
    const char* counted;
    const char* hyphen;
    const char* named;
};

void ExpectCaptions(PageBook& book, const SCaptions& expected) {
    const std::pair<const char*, const char*> rows[] = {{"Plain", expected.plain},   {"Counted", expected.counted},
                                                        {"Hyphen", expected.hyphen}, {"Named", expected.named},
                                                        {"Dangling", "dangling"},    {"Outside", "outside"}};
    for (const auto& [name, caption] : rows) {
        auto label = book.Scene().Find<CPageNumberLabel>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->GetCaption(), caption) << name;
    }
}

TEST(PageNumberLabel, FindsItsContainerAndFollowsEverySwitch) {
    PageBook book(LabelledBook());
    ASSERT_TRUE(book.Loaded());
    auto dangling = book.Scene().Find<CPageNumberLabel>("Dangling");
    auto outside = book.Scene().Find<CPageNumberLabel>("Outside");
    auto plain = book.Scene().Find<CPageNumberLabel>("Plain");
    ASSERT_TRUE(dangling && outside && plain);
    // A run-time caption is not stored: the two that find no container get
    // theirs now and go through their load again.
    EXPECT_EQ(dangling->GetCaption(), "");
    EXPECT_EQ(outside->GetCaption(), "");
    dangling->SetCaption("dangling");
    outside->SetCaption("outside");
    dangling->OnLoad();
    outside->OnLoad();
    ExpectCaptions(book, {"1", "1 / 3", "1-3", "1"});
    EXPECT_FALSE(dangling->GetPageContainer()) << "a reference that names nothing never searches the parents";
    EXPECT_FALSE(outside->GetPageContainer());
    EXPECT_EQ(plain->GetPageContainer(), book.book) << "two levels up";

    ASSERT_TRUE(book.book->ShowNextPage());
    {
        SCOPED_TRACE("nothing changes until a fade ends");
        ExpectCaptions(book, {"1", "1 / 3", "1-3", "1"});
    }
    book.Settle();
    ExpectCaptions(book, {"2", "2 / 3", "2-3", "2"});
    book.book->ShowLastPage();
    book.Settle();
    ExpectCaptions(book, {"3", "3 / 3", "3-3", "3"});

    // Entering the location refreshes too (and leaves the others alone).
    book.Scene().scene->EnterLocation();
    ExpectCaptions(book, {"3", "3 / 3", "3-3", "3"});
    plain->SetCaption("stale");
    plain->EnterLocation();
    EXPECT_EQ(plain->GetCaption(), "3");
    outside->EnterLocation();
    dangling->EnterLocation();
    ExpectCaptions(book, {"3", "3 / 3", "3-3", "3"});
}

TEST(PageNumberLabel, ShowsZeroWhenTheContainerHasNoPage) {
    // The label is the container's common page, its only child.
    SBookPlan plan;
    plan.pages = 0;
    plan.extra = [](zk::CHierarchy& h, zk::CPageContainer& book, zk::CHierarchyObject&) {
        book.m_HasCommonPage = true;
        AddLabel(h, "Counted", &book)->m_DisplayPageCount = true;
    };
    PageBook book(plan);
    ASSERT_TRUE(book.Loaded());
    auto counted = book.Scene().Find<CPageNumberLabel>("Counted");
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->GetCaption(), "0 / 0");
    EXPECT_TRUE(counted->IsVisibleLocal()) << "the common page is shown";
    book.book->ShowFirstPage();
    book.Settle();
    EXPECT_EQ(counted->GetCaption(), "0 / 0");
}

TEST(PageNumberLabel, GathersTheDigitsAndItsDividerForItsFont) {
    PageBook book(LabelledBook());
    ASSERT_TRUE(book.Loaded());
    auto hyphen = book.Scene().Find<CPageNumberLabel>("Hyphen");
    ASSERT_TRUE(hyphen);
    hyphen->SetFont("PageFont");
    std::vector<std::pair<std::string, std::string>> texts;
    hyphen->GatherFontTexts(texts);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], (std::pair<std::string, std::string>{"PageFont", "0123456789 /"}));
    EXPECT_EQ(texts.back(), (std::pair<std::string, std::string>{"PageFont", "-"}));
}

TEST(PageAnnouncements, OneSwitchAnnouncesTwiceAndThePageActsAfterItsFadeInIsAnnounced) {
    PageBook book(LabelledBook());
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(book.book, {"OnShowNewPage"}));
    for (const char* page : {"Page1", "Page2"}) {
        auto probe = book.Scene().FindObject(std::string("OnShow_") + page);
        ASSERT_TRUE(probe);
        ASSERT_TRUE(heard.Listen(zk::rtti_pointer_cast<zk::CHierarchyObject>(probe), {"OnFired"}));
    }
    ASSERT_TRUE(book.book->ShowNextPage());
    book.Settle();
    // Both fades take the fade time from the same moment; the old page is
    // updated first.
    EXPECT_EQ(heard.Heard(), (Heard{"Book.OnShowNewPage", "Book.OnShowNewPage", "OnShow_Page2.OnFired"}));

    // Back to page 1: now page 1 fades in and is updated first, so its
    // announcement and actions come before page 2's fade-out is announced.
    heard.Clear();
    ASSERT_TRUE(book.book->ShowPrevPage());
    book.Settle();
    EXPECT_EQ(heard.Heard(), (Heard{"Book.OnShowNewPage", "OnShow_Page1.OnFired", "Book.OnShowNewPage"}));

    // The connections stay after they fired: any later completed fade of a
    // page once switched announces again.
    heard.Clear();
    book.Widget("Page2")->FadeIn(0.0f);
    book.Settle();
    EXPECT_EQ(heard.Heard(), (Heard{"Book.OnShowNewPage", "OnShow_Page2.OnFired"}));
    auto counted = book.Scene().Find<CPageNumberLabel>("Counted");
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->GetCaption(), "1 / 3") << "the last refresh shows the new number";
}

// Connections of an object's trigger, 0 when the trigger was never made.
uint32_t ConnectionCount(zk::CRttiClass& object, const char* trigger) {
    std::shared_ptr<zk::CTrigger> made = object.FindTrigger(trigger);
    return made ? made->GetConnectionCount() : 0u;
}

TEST(PageConnections, SwitchesAndLoadsConnectEachListenerOnce) {
    PageBook book(LabelledBook());
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    // "Plain", "Counted", "Hyphen" and "Named" listen; "Dangling" and
    // "Outside" found no container.
    EXPECT_EQ(ConnectionCount(*book.book, "OnShowNewPage"), 4u);
    for (const char* name : {"Plain", "Named", "Dangling", "Outside"}) book.Scene().Find<CPageNumberLabel>(name)->OnLoad();
    EXPECT_EQ(ConnectionCount(*book.book, "OnShowNewPage"), 4u) << "a second load adds no duplicate";

    // Back and forth twice: each page keeps one connection to the container
    // for its fade-out and two (container, then page) for its fade-in.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(book.book->ShowNextPage());
        book.Settle();
        ASSERT_TRUE(book.book->ShowPrevPage());
        book.Settle();
    }
    for (const char* name : {"Page1", "Page2"}) {
        SCOPED_TRACE(name);
        auto page = book.Widget(name);
        EXPECT_EQ(ConnectionCount(*page, "OnFadeOutFinished"), 1u);
        EXPECT_EQ(ConnectionCount(*page, "OnFadeInFinished"), 2u);
    }
    EXPECT_EQ(ConnectionCount(*book.Widget("Page3"), "OnFadeInFinished"), 0u) << "never switched to";

    // So one more switch still announces exactly twice and acts once.
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(book.book, {"OnShowNewPage"}));
    auto probe = book.Scene().FindObject("OnShow_Page2");
    ASSERT_TRUE(probe);
    ASSERT_TRUE(heard.Listen(zk::rtti_pointer_cast<zk::CHierarchyObject>(probe), {"OnFired"}));
    ASSERT_TRUE(book.book->ShowNextPage());
    book.Settle();
    EXPECT_EQ(heard.Heard(), (Heard{"Book.OnShowNewPage", "Book.OnShowNewPage", "OnShow_Page2.OnFired"}));
}

TEST(PageConnections, ALabelLoadedByAToolConnectsNothing) {
    PageBook book(LabelledBook());
    ASSERT_TRUE(book.Loaded());
    std::shared_ptr<zk::CHierarchy> tool = zk::CMorl::Instance()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool->IsToolHierarchy());
    ASSERT_TRUE(tool->Load(book.Scene().folder / "gamepad.morlmap", true));
    std::vector<std::shared_ptr<zk::CPageContainer>> containers;
    zk::CHierarchyObject::From(tool->GetRoot())->CollectDescendants(containers);
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_EQ(ConnectionCount(*containers[0], "OnShowNewPage"), 0u);
    // Loading them again by hand, as a tool may, connects nothing either.
    std::vector<std::shared_ptr<CPageNumberLabel>> labels;
    zk::CHierarchyObject::From(tool->GetRoot())->CollectDescendants(labels);
    ASSERT_EQ(labels.size(), 6u);
    for (const auto& label : labels) label->OnLoad();
    EXPECT_EQ(ConnectionCount(*containers[0], "OnShowNewPage"), 0u);
    tool->Finalize();
}

}  // namespace
}  // namespace pagestest
