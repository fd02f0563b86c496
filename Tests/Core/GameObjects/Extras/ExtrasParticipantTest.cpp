// The extras screen in the game flow, on real map files through the real
// project: on an extras node Escape and the back key take the page
// container back one page, the root page falling back to the default page;
// an extras node without pages and a location with pages leave the keys to
// the later cases.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {
namespace {

// A scene holding the page container Pages (Root, Child, Grandchild;
// Grandchild active, Root the default).
void WritePagesMap(const std::string& folder, const std::string& file) {
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    auto pages = map.Add<zk::CExtrasPageContainer>("Pages", scene);
    auto root = map.Add<zk::CExtrasPage>("Root", pages);
    auto child = map.Add<zk::CExtrasPage>("Child", pages);
    auto grandchild = map.Add<zk::CExtrasPage>("Grandchild", pages);
    child->m_ParentPage = root;
    grandchild->m_ParentPage = child;
    pages->m_DefaultPage = root;
    pages->m_ActivePage = grandchild;
    map.Save(folder, file);
}

// Extras (with the pages), Bare (extras without pages, going back to the
// main menu on back) and the location Level1 (with the pages).
void LayOutExtras(MapGameLayout& layout) {
    layout.file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");
    layout.file.Node<zk::CProject_Extras>("Bare", "bare.morlmap")->m_BackSwitchToMainMenu = true;
    auto level1 = layout.file.Node<zk::CProject_Location>("Level1", "level1.morlmap", layout.content);
    layout.content->m_StartupHierarchy = level1;
    WritePagesMap(layout.folder, "extras.morlmap");
    WritePagesMap(layout.folder, "level1.morlmap");
    FileBuilder bare;
    bare.Add<zk::CNonWideScene2D>("Scene");
    bare.Save(layout.folder, "bare.morlmap");
}

TEST(ExtrasInTheGame, OnTheExtrasScreenTheKeysGoBackOnePage) {
    MapGame game(LayOutExtras);
    ASSERT_TRUE(game.project);
    game.Switch("Extras");
    ASSERT_EQ(game.CurrentNodeName(), "Extras");
    auto pages = game.In<zk::CExtrasPageContainer>("Pages");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->GetActivePage()->GetName(), "Grandchild");
    game.Key(kBackKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Child");
    game.Key(kEscapeKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Root");
    game.Key(kBackKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Root") << "the root page falls back to the default page";
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FALSE(game.project->IsMainMenuRequested()) << "the pages kept every key";
}

TEST(ExtrasInTheGame, WithoutPagesOrOutsideTheExtrasTheKeyGoesOn) {
    {
        MapGame game(LayOutExtras);
        ASSERT_TRUE(game.project);
        game.Switch("Bare");
        ASSERT_EQ(game.CurrentNodeName(), "Bare");
        game.Key(kBackKey);
        EXPECT_TRUE(game.project->IsMainMenuRequested()) << "no pages: the node's way back";
    }
    {
        MapGame game(LayOutExtras);
        ASSERT_TRUE(game.project);
        game.Switch("Level1");
        ASSERT_EQ(game.CurrentNodeName(), "Level1");
        auto pages = game.In<zk::CExtrasPageContainer>("Pages");
        ASSERT_TRUE(pages);
        game.Key(kBackKey);
        EXPECT_EQ(pages->GetActivePage()->GetName(), "Grandchild") << "pages outside the extras are not the key's";
        EXPECT_TRUE(game.project->IsInGameMenuDialogShown());
    }
}

}  // namespace
}  // namespace projecttest
