// The extras pages in the game flow, on real map files through the real
// project: entering the extras screen opens the saved page's chain, the
// back key closes one page at a time, and the validation of a container
// names the container that lies on another node than the extras.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace xtrtest {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;
using States = std::vector<int>;

// The page container Pages with Root (the default), Child and Grandchild
// (active), each page transparent.
void WritePages(const std::string& folder, const std::string& file) {
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    auto pages = map.Add<zk::CExtrasPageContainer>("Pages", scene);
    auto root = map.Add<zk::CExtrasPage>("Root", pages);
    auto child = map.Add<zk::CExtrasPage>("Child", pages);
    auto grandchild = map.Add<zk::CExtrasPage>("Grandchild", pages);
    for (const auto& page : {root, child, grandchild}) page->SetColor(zk::color{1.0f, 1.0f, 1.0f, 0.0f});
    child->m_ParentPage = root;
    grandchild->m_ParentPage = child;
    pages->m_DefaultPage = root;
    pages->m_ActivePage = grandchild;
    map.Save(folder, file);
}

// The extras node Extras and the location Level1, each with the pages.
void LayOut(MapGameLayout& layout) {
    layout.file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    WritePages(layout.folder, "extras.morlmap");
    WritePages(layout.folder, "level1.morlmap");
}

States StatesOf(const MapGame& game) {
    States states;
    for (const char* name : {"Root", "Child", "Grandchild"}) {
        auto page = game.In<zk::CExtrasPage>(name);
        states.push_back(page ? page->GetPageState() : -1);
    }
    return states;
}

TEST(XtrExtrasScreen, TheBackKeyClosesOnePageAtATime) {
    MapGame game(LayOut);
    ASSERT_TRUE(game.Enter("Extras"));
    auto pages = game.In<zk::CExtrasPageContainer>("Pages");
    ASSERT_TRUE(pages);
    EXPECT_EQ(StatesOf(game), (States{2, 2, 1})) << "the saved page's chain opened on entering";
    game.Key(projecttest::kBackKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Child");
    EXPECT_EQ(StatesOf(game), (States{2, 1, 0}));
    game.Frames(10);
    auto child = game.In<zk::CExtrasPage>("Child");
    auto grandchild = game.In<zk::CExtrasPage>("Grandchild");
    EXPECT_FLOAT_EQ(child->GetColor().a, 1.0f) << "faded in by the frames";
    EXPECT_FALSE(grandchild->IsVisibleLocal()) << "faded out and hidden";
    game.Key(projecttest::kBackKey);
    game.Key(projecttest::kBackKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Root");
    EXPECT_EQ(StatesOf(game), (States{1, 0, 0}));
    EXPECT_FALSE(game.project->IsMainMenuRequested()) << "the pages kept every key";
}

TEST(XtrExtrasScreen, AContainerOutsideTheExtrasIsReported) {
    MapGame game(LayOut);
    ASSERT_TRUE(game.Enter("Level1"));
    auto level = game.In<zk::CExtrasPageContainer>("Pages");
    ASSERT_TRUE(level);
    {
        actiontest::LogLines log;
        EXPECT_FALSE(level->Validate(level->GetObjectSelf()));
        const std::string line = "ExtrasPageContainer is not on Project_Extras hierarchy!: " + level->GetPath() + " (" +
                                 zk::MORL_GUID::ToString(*level->GetGuid()) + ")";
        EXPECT_EQ(log.Errors(), std::vector<std::string>{line});
    }
    ASSERT_TRUE(game.Enter("Extras"));
    auto extras = game.In<zk::CExtrasPageContainer>("Pages");
    ASSERT_TRUE(extras);
    actiontest::LogLines log;
    EXPECT_TRUE(extras->Validate(extras->GetObjectSelf()));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace xtrtest
