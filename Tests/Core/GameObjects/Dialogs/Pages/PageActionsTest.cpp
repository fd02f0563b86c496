// The page actions fired as the engine fires actions (a button's click
// events and FireAction), on a map written and read back: they find the
// container they name or the one they lie in, answer true whenever they
// found one and false without; and the declarations of the page classes as
// the registry holds them.

#include "Tests/Core/GameObjects/Dialogs/Pages/PageBook.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Dialogs/PageContainerAction.h"
#include "Core/Source/GameObjects/Dialogs/PageNumberLabel.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagestest {
namespace {

using ActionsHeard = std::vector<std::string>;

zk::CHierarchyObject* ChildNamed(zk::CHierarchyObject& parent, const std::string& name) {
    for (zk::CHierarchyObject* child : parent.GetChildren())
        if (child->GetName() == name) return child;
    return nullptr;
}

// In Page1 the button "Inner" with the actions of its "OnClick": next,
// previous and page 3 (in that order, fired one by one by the tests); in
// the scene "Outer" with the same kinds naming the book, and "Lost" with an
// empty reference outside any container.
SBookPlan BookWithActions() {
    SBookPlan plan;
    plan.extra = [](zk::CHierarchy& h, zk::CPageContainer& book, zk::CHierarchyObject& scene) {
        zk::CHierarchyObject* page1 = ChildNamed(book, "Page1");
        ASSERT_TRUE(page1);
        auto* inner = gamepadtest::AddAs<zk::CButton>(h, "CButton", "Inner", page1);
        auto* outer = gamepadtest::AddAs<zk::CButton>(h, "CButton", "Outer", &scene);
        auto* lost = gamepadtest::AddAs<zk::CButton>(h, "CButton", "Lost", &scene);
        ASSERT_TRUE(inner && outer && lost);
        for (auto* owner : {inner, outer, lost}) {
            const std::string tag = owner->GetName();
            for (const char* kind : {"CShowNextPageAction", "CShowPrevPageAction", "CShowPageAction"}) {
                auto* action =
                    gamepadtest::AddAs<zk::CPageContainerAction>(h, kind, std::string("OnClick_") + tag + kind, owner);
                ASSERT_TRUE(action) << kind;
                if (owner == outer) action->m_PageContainer = book.GetSelf();
                if (auto* show = dynamic_cast<zk::CShowPageAction*>(action)) show->m_PageNumber = 3;
            }
        }
    };
    return plan;
}

TEST(PageActions, FindTheirContainerAndAnswerWhetherTheyFoundOne) {
    PageBook book(BookWithActions());
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    const struct {
        const char* owner;
        const char* kind;
        int pageNumber;  // for the show-page action; 0 keeps the file's 3
        bool answer;
        uint32_t current;
    } rows[] = {
        {"Inner", "CShowNextPageAction", 0, true, 2}, {"Inner", "CShowPrevPageAction", 0, true, 1},
        {"Inner", "CShowPrevPageAction", 0, true, 1}, {"Outer", "CShowPageAction", 0, true, 3},
        {"Outer", "CShowNextPageAction", 0, true, 3}, {"Outer", "CShowPageAction", 0, true, 3},
        {"Inner", "CShowPageAction", 2, true, 2},     {"Lost", "CShowNextPageAction", 0, false, 2},
        {"Lost", "CShowPrevPageAction", 0, false, 2}, {"Lost", "CShowPageAction", 0, false, 2},
        {"Outer", "CShowPrevPageAction", 0, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.kind);
        const std::string name = std::string("OnClick_") + row.owner + row.kind;
        auto action = book.Scene().Find<zk::CPageContainerAction>(name);
        ASSERT_TRUE(action);
        if (row.pageNumber != 0) zk::rtti_pointer_cast<zk::CShowPageAction>(action)->m_PageNumber = row.pageNumber;
        const uint32_t before = book.book->GetCurrentPage();
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        EXPECT_EQ(action->FireAction(), row.answer);
        EXPECT_EQ(heard.Heard(), row.answer ? ActionsHeard{name + ".OnFired"} : ActionsHeard{});
        EXPECT_EQ(book.book->GetCurrentPage(), row.current);
        EXPECT_EQ(book.Fading().empty(), row.current == before) << "a page that stays fades nothing";
        book.Settle();
    }
    EXPECT_EQ(zk::rtti_pointer_cast<zk::CShowPageAction>(book.Scene().FindObject("OnClick_LostCShowPageAction"))
                  ->GetPageContainer(),
              nullptr);
}

TEST(PageActions, AButtonClickFiresItsPageActionsInOrder) {
    PageBook book(BookWithActions());
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    auto inner = book.Scene().Find<zk::CButton>("Inner");
    ASSERT_TRUE(inner);
    // Next (to 2), previous (to 1), then page 3 by number.
    EXPECT_TRUE(inner->FireActions("OnClick"));
    EXPECT_EQ(book.book->GetCurrentPage(), 3u);
    book.Settle();
    EXPECT_EQ(book.Shown(), (ActionsHeard{"Page3", "PrevButton", "PrevExtra"}));
}

TEST(PageActions, AShowPageNumberThatNamesNoPageIsRefusedByTheContainer) {
    PageBook book(BookWithActions());
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    auto show = book.Scene().Find<zk::CShowPageAction>("OnClick_OuterCShowPageAction");
    ASSERT_TRUE(show);
    for (const int page : {0, 4, -1, 2147483647}) {
        SCOPED_TRACE(page);
        show->m_PageNumber = page;
        zk::TestSupport::LogCapture log;
        EXPECT_TRUE(show->FireAction()) << "a container was found";
        EXPECT_EQ(log.Messages('w').size(), 1u);
        EXPECT_EQ(book.book->GetCurrentPage(), 1u);
        EXPECT_EQ(book.Fading(), ActionsHeard{});
    }
}

TEST(PageDeclarations, TheFiveClassesCarryTheirFieldsAndTheBaseActionIsAbstract) {
    actiontest::ExpectDeclaredFields({
        {"CPageContainer",
         {{"Has Common Page", 0, ""},
          {"Next Page Button", 0, ""},
          {"Prev Page Button", 0, ""},
          {"Additional Widgets.Next Page", 0, ""},
          {"Additional Widgets.Prev Page", 0, ""}}},
        {"CPage", {{"Events.OnShow", 128, ""}}},
        {"CPageNumberLabel",
         {{"Page Container", 0, ""},
          {"Display Page Count", 0,
           "If set to true, label will add page count to displayed information. \nFormat: PageNumber / PageCount"},
          {"Divider string", 0, "Custom divider string used when displaying PageCount.\n Default: ' / '  "}}},
        {"CPageContainerAction", {{"Page Container", 0, ""}}},
        {"CShowPageAction", {{"Page Numebr", 0, ""}}},
        {"CShowNextPageAction", {}},
        {"CShowPrevPageAction", {}},
    });
    const struct {
        const char* name;
        const char* trigger;
        const char* method;
    } reflected[] = {{"CPageContainer", "OnShowNewPage", "OnNewPage"},
                     {"CPage", nullptr, "OnShowPage"},
                     {"CPageNumberLabel", nullptr, "UpdatePageNumber"}};
    for (const auto& row : reflected) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        if (row.trigger) EXPECT_TRUE(type->FindTriggerDef(row.trigger));
        EXPECT_TRUE(type->FindFunction(row.method, nullptr));
    }
    EXPECT_TRUE(zk::CRTTISystem::FindType("CPageContainerAction", false)->HasClassFlags(zk::kClassAbstract));
    for (const char* name : {"CShowPageAction", "CShowNextPageAction", "CShowPrevPageAction", "CPageContainer", "CPage",
                             "CPageNumberLabel"})
        EXPECT_FALSE(zk::CRTTISystem::FindType(name, false)->HasClassFlags(zk::kClassAbstract)) << name;

    // Defaults of objects made by name.
    std::shared_ptr<zk::CHierarchy> h = zk::CMorl::Morl()->CreateHierarchy(false, false);
    auto* show = gamepadtest::AddAs<zk::CShowPageAction>(*h, "CShowPageAction", "Fresh");
    auto* label = gamepadtest::AddAs<zk::CPageNumberLabel>(*h, "CPageNumberLabel", "FreshLabel");
    auto* container = gamepadtest::AddAs<zk::CPageContainer>(*h, "CPageContainer", "FreshBook");
    ASSERT_TRUE(show && label && container);
    EXPECT_EQ(show->m_PageNumber, 1);
    EXPECT_TRUE(show->m_PageContainer.IsEmpty());
    EXPECT_FALSE(label->m_DisplayPageCount);
    EXPECT_EQ(label->m_DividerString, " / ");
    EXPECT_TRUE(label->m_PageContainer.IsEmpty());
    EXPECT_FALSE(container->m_HasCommonPage);
    for (const auto* field :
         {&container->m_NextPageButton, &container->m_PrevPageButton, &container->m_NextPage, &container->m_PrevPage})
        EXPECT_TRUE(field->IsEmpty());
    h->Finalize();
}

}  // namespace
}  // namespace pagestest
