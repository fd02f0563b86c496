// The extras-page action on pages written by the engine's writer and loaded
// back: before the container entered its location the page has no container
// and the action answers false; afterwards the page becomes the container's
// active page and "OnFired" follows.

#include "Core/Source/GameObjects/Actions/Extras/ShowExtrasPageAction.h"
#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mapextrastest {
namespace {

using actiontest::ActionWorld;
using Heard = std::vector<std::string>;

TEST(ShowExtrasPageAction, ShowsItsPageOnceTheContainerHoldsIt) {
    ActionWorld world;
    zk::HierarchyObjectPtr pages = world.Add("CExtrasPageContainer", "Pages");
    zk::HierarchyObjectPtr root = world.Add("CExtrasPage", "Root", pages);
    zk::HierarchyObjectPtr child = world.Add("CExtrasPage", "Child", pages);
    zk::HierarchyObjectPtr stray = world.Add("CExtrasPage", "Stray");
    ASSERT_TRUE(pages && root && child && stray);
    ASSERT_TRUE(world.Link(child, "Parent Page", root));
    ASSERT_TRUE(world.Link(pages, "Default Page", root));
    zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
    zk::HierarchyObjectPtr show = world.Add("CShowExtrasPageAction", "OnClick_show", clicker);
    zk::HierarchyObjectPtr none = world.Add("CShowExtrasPageAction", "OnTap_none", clicker);
    zk::HierarchyObjectPtr outside = world.Add("CShowExtrasPageAction", "OnHover_stray", clicker);
    ASSERT_TRUE(show && none && outside);
    ASSERT_TRUE(world.Link(show, "Target ExtrasPage", child));
    ASSERT_TRUE(world.Link(outside, "Target ExtrasPage", stray));
    ASSERT_TRUE(world.SaveAndLoad());

    auto container = world.FindAs<zk::CExtrasPageContainer>("Pages");
    zk::CHierarchyObject* loadedClicker = zk::CHierarchyObject::From(world.Find("Clicker"));
    ASSERT_TRUE(container && loadedClicker);
    projecttest::TriggerLog heard;
    for (const char* name : {"OnClick_show", "OnTap_none", "OnHover_stray"})
        ASSERT_TRUE(heard.Listen(world.FindAs<zk::CShowExtrasPageAction>(name), {"OnFired"}));

    EXPECT_FALSE(loadedClicker->FireActions("OnClick")) << "the container has not entered its location";
    EXPECT_FALSE(container->GetActivePage());

    container->EnterLocation();
    ASSERT_TRUE(container->GetActivePage());
    EXPECT_EQ(container->GetActivePage()->GetName(), "Root") << "entering shows the default page";
    EXPECT_TRUE(loadedClicker->FireActions("OnClick"));
    EXPECT_EQ(container->GetActivePage()->GetName(), "Child");
    EXPECT_TRUE(loadedClicker->FireActions("OnClick")) << "the page already shown answers true again";
    EXPECT_FALSE(loadedClicker->FireActions("OnTap")) << "no page named";
    EXPECT_FALSE(loadedClicker->FireActions("OnHover")) << "a page outside every container";
    EXPECT_EQ(container->GetActivePage()->GetName(), "Child");
    EXPECT_EQ(heard.Heard(), (Heard{"OnClick_show.OnFired", "OnClick_show.OnFired"}));
}

}  // namespace
}  // namespace mapextrastest
