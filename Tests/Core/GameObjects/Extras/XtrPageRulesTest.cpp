// The extras pages' rules around switching, on pages written by the
// engine's writer and loaded back: their declarations, a page that may not
// be its own parent, the show-page action before and after the container
// entered, a cycle of parent links, a missing default page, a hierarchy made
// for the tools, and the active page kept in the file.

#include "Core/Source/GameObjects/Actions/Extras/ShowExtrasPageAction.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Core/GameObjects/Extras/XtrPagesWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xtrtest {
namespace {

using actiontest::LogLines;

TEST(XtrPageRules, FieldsEventsAndTriggersAsDeclared) {
    actiontest::ExpectDeclaredFields({
        {"CExtrasPage",
         {{"Parent Page", 0, ""},
          {"Fade In On Show", 0, ""},
          {"Fade Out On Hide", 0, ""},
          {"Fade Out On Child Show", 0, ""},
          {"Default Fade Time", 0, ""},
          {"Events.OnShowPage", zk::kFieldDropDown, ""},
          {"Events.OnShowChildPage", zk::kFieldDropDown, ""},
          {"Events.OnHidePage", zk::kFieldDropDown, ""}}},
        {"CExtrasPageContainer", {{"Default Page", 0, ""}, {"Active Page", zk::kFieldFlag1, ""}}},
    });
    zk::ClassTypeInfoPtr page = zk::CRTTISystem::FindType("CExtrasPage", false);
    ASSERT_TRUE(page);
    std::vector<std::string> triggers;
    for (const auto& trigger : page->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers, (std::vector<std::string>{"OnShowPage", "OnShowChildPage", "OnHidePage"}));
    zk::ClassTypeInfoPtr container = zk::CRTTISystem::FindType("CExtrasPageContainer", false);
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->GetOwnTriggers().empty());

    zk::CExtrasPage fresh;
    EXPECT_TRUE(fresh.m_FadeInOnShow && fresh.m_FadeOutOnHide && fresh.m_FadeOutOnChildShow);
    EXPECT_FLOAT_EQ(fresh.m_DefaultFadeTime, 0.2f);
    EXPECT_EQ(fresh.GetPageState(), zk::CExtrasPage::kPageHidden);
    EXPECT_FALSE(fresh.GetContainer());
    for (const char* name : {"CExtrasPage", "CExtrasPageContainer"}) actiontest::ExpectClassRoundTrip(name);
}

TEST(XtrPageRules, APageNamedAsItsOwnParentIsCleared) {
    PagesWorld world(FivePages());
    ASSERT_TRUE(world.Ready());
    std::shared_ptr<zk::CExtrasPage> b = world.Page("B");
    ZarnelTest::EditField(*b, "Parent Page", zk::MORL_GUID::ToString(*b->GetGuid()));
    EXPECT_TRUE(b->m_ParentPage.IsEmpty());
    EXPECT_EQ(b->m_ParentPage.GetGuid().tag, 0u);
    EXPECT_FALSE(b->m_ParentPage.HasCachedObject());
    EXPECT_FALSE(b->GetParentPage());
    ZarnelTest::EditField(*b, "Parent Page", zk::MORL_GUID::ToString(*world.Page("C")->GetGuid()));
    EXPECT_EQ(b->GetParentPage(), world.Page("C")) << "another page stays";
}

TEST(XtrPageRules, TheShowPageActionWaitsForTheContainerToEnter) {
    SXtrPagesLayout layout = FivePages();
    layout.more = [](actiontest::ActionWorld& world, const std::map<std::string, zk::HierarchyObjectPtr>& pages) {
        zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
        zk::HierarchyObjectPtr show = world.Add("CShowExtrasPageAction", "OnClick_show", clicker);
        ASSERT_TRUE(show);
        ASSERT_TRUE(world.Link(show, "Target ExtrasPage", pages.at("B")));
    };
    PagesWorld world(layout);
    ASSERT_TRUE(world.Ready());
    zk::CHierarchyObject* clicker = zk::CHierarchyObject::From(projecttest::FindNamed(world.hierarchy, "Clicker"));
    ASSERT_TRUE(clicker);
    EXPECT_FALSE(clicker->FireActions("OnClick")) << "no page has a container yet";
    EXPECT_FALSE(world.Page("B")->ShowPage());
    EXPECT_EQ(world.Take(), Journal{});
    EXPECT_FALSE(world.container->GetActivePage());

    world.Enter();
    world.Take();
    EXPECT_TRUE(clicker->FireActions("OnClick"));
    EXPECT_EQ(world.Take(), RaisedAll({{"A", "OnShowChildPage", "in 0.0"}, {"B", "OnShowPage", "-"}}));
    EXPECT_EQ(world.container->GetActivePage(), world.Page("B"));
}

TEST(XtrPageRules, ACycleOfParentLinksIsCutAndLoggedOnce) {
    // P1's parent is P3, P3's is P2, P2's is P1.
    LogLines log;
    PagesWorld world(SXtrPagesLayout{{{"P1", "P3"}, {"P2", "P1"}, {"P3", "P2"}}, "P1", "", {}});
    ASSERT_TRUE(world.Ready());
    std::vector<std::shared_ptr<zk::CExtrasPage>> path;
    EXPECT_TRUE(world.Page("P1")->GetPathFromRoot(path));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path.front(), world.Page("P2"));
    EXPECT_EQ(path.back(), world.Page("P1"));

    world.Enter();
    EXPECT_EQ(world.container->GetActivePage(), world.Page("P1"));
    EXPECT_EQ(world.Page("P1")->GetPageState(), zk::CExtrasPage::kPageShown);
    EXPECT_TRUE(world.Page("P2")->ShowPage());
    EXPECT_TRUE(world.Page("P3")->ShowPage());
    EXPECT_TRUE(world.container->ShowParentPage());
    EXPECT_EQ(world.container->GetActivePage(), world.Page("P2")) << "P3's parent";
    const std::string expected = "\"Parent Page\" links of " + world.Page("P1")->GetPath() + " come back to " +
                                 world.Page("P1")->GetPath() + "; the chain of pages is cut there";
    EXPECT_EQ(log.Count('e', expected), 1u);
    EXPECT_EQ(log.Errors().size(), 1u) << "the same cycle met from every page of it";
}

TEST(XtrPageRules, WithoutADefaultPageNothingIsShownUntilAPageAsks) {
    SXtrPagesLayout layout = FivePages();
    layout.defaultPage.clear();
    LogLines log;
    PagesWorld world(layout);
    ASSERT_TRUE(world.Ready());
    world.Enter();
    EXPECT_EQ(log.Count('e', "Default Page not set in ExtrasPageContainer! " + world.container->GetPath()), 1u);
    EXPECT_EQ(world.Take(), Journal{});
    EXPECT_FALSE(world.container->GetActivePage());
    EXPECT_FALSE(world.container->ShowPage(nullptr, false));
    EXPECT_FALSE(world.container->ShowParentPage());
    EXPECT_EQ(world.Take(), Journal{});
    EXPECT_TRUE(world.Page("B")->ShowPage());
    EXPECT_EQ(world.Take(),
              RaisedAll({{"A", "OnShowPage", "-"}, {"A", "OnShowChildPage", "in 0.2"}, {"B", "OnShowPage", "-"}}))
        << "no old page: the whole chain opens";
}

TEST(XtrPageRules, AHierarchyMadeForTheToolsTouchesNoPage) {
    SXtrPagesLayout layout = FivePages();
    layout.activePage = "D";
    PagesWorld world(layout, true);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.hierarchy->IsToolHierarchy());
    const std::vector<std::string> before = world.Pages();
    world.Enter();
    EXPECT_TRUE(world.container->IsInitialised());
    EXPECT_EQ(world.Take(), Journal{});
    EXPECT_EQ(world.Pages(), before);
    EXPECT_EQ(world.container->GetActivePage(), world.Page("D")) << "as written";
    EXPECT_FALSE(world.Page("B")->GetContainer());
    EXPECT_FALSE(world.Page("B")->ShowPage()) << "pages never get a container there";
}

TEST(XtrPageRules, TheActivePageIsWrittenWithTheContainer) {
    PagesWorld world(FivePages());
    ASSERT_TRUE(world.Ready());
    world.Enter();
    ASSERT_TRUE(world.Page("D")->ShowPage());
    const std::string file = world.world.Game() + "/saved.morlmap";
    ASSERT_TRUE(world.hierarchy->Save("saved.morlmap", world.world.Game()));
    std::shared_ptr<zk::CHierarchy> again = zk::CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(again->Load(file, true));
    auto reloaded = projecttest::FindAs<zk::CExtrasPageContainer>(again, "Pages");
    ASSERT_TRUE(reloaded);
    std::shared_ptr<zk::CExtrasPage> active = reloaded->GetActivePage();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetName(), "D");
    EXPECT_EQ(active->GetPageState(), zk::CExtrasPage::kPageHidden) << "page states are not written";
    again->Finalize();
}

}  // namespace
}  // namespace xtrtest
