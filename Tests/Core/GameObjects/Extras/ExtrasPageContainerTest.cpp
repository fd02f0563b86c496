// The extras pages on their own, in a map being written: the container
// shows the page asked for or its default page, and going back one page
// follows the active page's parent, falling back to the default page.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace projecttest {
namespace {

// Pages holding Home (the default), Gallery (parent Home) and Picture
// (parent Gallery); no page is active.
struct PagesScene {
    FileBuilder map;
    std::shared_ptr<zk::CExtrasPageContainer> pages;
    std::shared_ptr<zk::CExtrasPage> home, gallery, picture;

    PagesScene() {
        pages = map.Add<zk::CExtrasPageContainer>("Pages", map.Add<zk::CNonWideScene2D>("Scene"));
        home = map.Add<zk::CExtrasPage>("Home", pages);
        gallery = map.Add<zk::CExtrasPage>("Gallery", pages);
        picture = map.Add<zk::CExtrasPage>("Picture", pages);
        gallery->m_ParentPage = home;
        picture->m_ParentPage = gallery;
        pages->m_DefaultPage = home;
    }
    std::string Active() const {
        std::shared_ptr<zk::CExtrasPage> active = pages->GetActivePage();
        return active ? active->GetName() : std::string("(none)");
    }
};

TEST(ExtrasPageContainer, ShowsThePageAskedForOrItsDefault) {
    const struct {
        const char* name;
        std::function<bool(PagesScene&)> show;
        bool shown;
        const char* active;
    } rows[] = {
        {"a page", [](PagesScene& s) { return s.pages->ShowPage(s.picture, false); }, true, "Picture"},
        {"no page", [](PagesScene& s) { return s.pages->ShowPage(nullptr, true); }, true, "Home"},
        {"no page and no default",
         [](PagesScene& s) {
             s.pages->ShowPage(s.picture, false);
             s.pages->m_DefaultPage.reset();
             return s.pages->ShowPage(nullptr, false);
         },
         false, "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PagesScene scene;
        EXPECT_EQ(row.show(scene), row.shown);
        EXPECT_EQ(scene.Active(), row.active);
    }
}

TEST(ExtrasPageContainer, GoingBackFollowsTheParentsToTheDefaultPage) {
    PagesScene scene;
    EXPECT_FALSE(scene.pages->ShowParentPage()) << "no active page";
    EXPECT_EQ(scene.Active(), "(none)");
    scene.pages->ShowPage(scene.picture, false);
    for (const char* expected : {"Gallery", "Home", "Home"}) {
        EXPECT_TRUE(scene.pages->ShowParentPage());
        EXPECT_EQ(scene.Active(), expected);
    }
}

}  // namespace
}  // namespace projecttest
