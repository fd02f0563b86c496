// The extras pages' chain on pages written by the engine's writer and
// loaded back: a page's path from its root page, whether the active page
// has a parent to go back to, and the hierarchy's container the back key
// may take back one page (only the first container counts).

#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/GameObjects/ExtrasPageContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using actiontest::ActionWorld;

std::string PathOf(const std::shared_ptr<zk::CExtrasPage>& page) {
    std::vector<std::shared_ptr<zk::CExtrasPage>> path{page};  // emptied first
    page->GetPathFromRoot(path);
    std::string text;
    for (const auto& entry : path) text += (text.empty() ? "" : " > ") + entry->GetName();
    return text;
}

// First (Top, Middle below Top, Bottom below Middle; active Bottom), Second
// (Lonely, active, no parent), and the pair Ping and Pong naming each other.
std::shared_ptr<zk::CHierarchy> WritePages(ActionWorld& world, const std::string& firstActive) {
    zk::HierarchyObjectPtr first = world.Add("CExtrasPageContainer", "First");
    zk::HierarchyObjectPtr top = world.Add("CExtrasPage", "Top", first);
    zk::HierarchyObjectPtr middle = world.Add("CExtrasPage", "Middle", first);
    zk::HierarchyObjectPtr bottom = world.Add("CExtrasPage", "Bottom", middle);
    zk::HierarchyObjectPtr second = world.Add("CExtrasPageContainer", "Second");
    zk::HierarchyObjectPtr lonely = world.Add("CExtrasPage", "Lonely", second);
    zk::HierarchyObjectPtr ping = world.Add("CExtrasPage", "Ping", second);
    zk::HierarchyObjectPtr pong = world.Add("CExtrasPage", "Pong", second);
    EXPECT_TRUE(world.Link(middle, "Parent Page", top));
    EXPECT_TRUE(world.Link(bottom, "Parent Page", middle));
    EXPECT_TRUE(world.Link(ping, "Parent Page", pong));
    EXPECT_TRUE(world.Link(pong, "Parent Page", ping));
    const std::map<std::string, zk::HierarchyObjectPtr> pages{{"Top", top}, {"Middle", middle}, {"Bottom", bottom}};
    if (!firstActive.empty()) EXPECT_TRUE(world.Link(first, "Active Page", pages.at(firstActive)));
    EXPECT_TRUE(world.Link(second, "Active Page", ping));
    return world.SaveAndLoad();
}

TEST(ExtrasPages, APagesPathRunsFromItsRootPageDownToIt) {
    ActionWorld world;
    ASSERT_TRUE(WritePages(world, "Bottom"));
    EXPECT_EQ(PathOf(world.FindAs<zk::CExtrasPage>("Top")), "Top");
    EXPECT_EQ(PathOf(world.FindAs<zk::CExtrasPage>("Bottom")), "Top > Middle > Bottom");
    EXPECT_EQ(PathOf(world.FindAs<zk::CExtrasPage>("Ping")), "Pong > Ping") << "a cycle ends before the repeat";
    world.Loaded()->DestroyObject(world.Find("Top"));
    EXPECT_EQ(PathOf(world.FindAs<zk::CExtrasPage>("Bottom")), "Middle > Bottom") << "a deleted parent ends it";
}

TEST(ExtrasPages, OnlyTheFirstContainerIsAskedWhetherItCanGoBack) {
    const struct {
        const char* name;
        const char* firstActive;  // "" none
        bool deleteTop;
        bool firstHasParent;
        const char* found;  // "(none)": empty
    } rows[] = {
        {"the first's active page has a parent", "Bottom", false, true, "First"},
        {"the first's active page is a root page", "Top", false, false, "(none)"},
        {"no active page", "", false, false, "(none)"},
        {"the parent was deleted", "Middle", true, false, "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        std::shared_ptr<zk::CHierarchy> map = WritePages(world, row.firstActive);
        ASSERT_TRUE(map);
        if (row.deleteTop) map->DestroyObject(world.Find("Top"));
        auto first = world.FindAs<zk::CExtrasPageContainer>("First");
        auto second = world.FindAs<zk::CExtrasPageContainer>("Second");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->ActivePageHasParent(), row.firstHasParent);
        EXPECT_TRUE(second->ActivePageHasParent()) << "Ping's parent is Pong";
        std::shared_ptr<zk::CExtrasPageContainer> found = zk::FindExtrasContainerWithParentPage(map);
        EXPECT_EQ(found ? found->GetName() : std::string("(none)"), row.found);
    }
    EXPECT_FALSE(zk::FindExtrasContainerWithParentPage(nullptr));
}

}  // namespace
}  // namespace projecttest
