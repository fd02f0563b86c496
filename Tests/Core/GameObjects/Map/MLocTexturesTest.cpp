// A map location's picture follows its flags; its first load in the game
// fills the empty state textures, remembers its scale and hides it, once:
// a saved map loaded again keeps what the game made of it. A location with
// no map above it still shows the texture of its flags.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <string>

namespace mloctest {
namespace {

using projecttest::LogCapture;
using zk::CGameMapLocation;

struct SMLocTextureRow {
    bool visited, reachable, locked;
    const char* texture;
};

// LocB's own state textures, with an available picture of its own so that
// it tells from the grey one.
TEST(MLocTextures, ThePictureFollowsTheFlags) {
    MLocWorld game;
    auto b = game.Location("LocB");
    ASSERT_TRUE(b);
    b->m_AvailableTexture = "b_Available.png";
    const SMLocTextureRow rows[] = {
        {false, false, false, "b_Grey.png"},  {false, true, false, "b_Available.png"},
        {false, false, true, "b_Locked.png"}, {false, true, true, "b_Locked.png"},
        {true, true, false, "b_Normal.png"},  {true, false, false, "b_Locked.png"},
        {true, true, true, "b_Locked.png"},   {true, false, true, "b_Locked.png"},
    };
    for (const SMLocTextureRow& row : rows) {
        SCOPED_TRACE(std::string("visited ") + (row.visited ? "1" : "0") + " reachable " + (row.reachable ? "1" : "0") +
                     " locked " + (row.locked ? "1" : "0"));
        for (bool revealed : {false, true}) {
            b->m_Visited = row.visited;
            b->m_Reachable = row.reachable;
            b->m_Locked = row.locked;
            b->m_Revealed = revealed;
            b->RefreshAppearance();
            EXPECT_EQ(b->GetTextureName(), row.texture);
            EXPECT_EQ(b->IsVisibleLocal(), revealed) << "shown exactly while revealed";
            EXPECT_EQ(b->IsBlocked(), row.visited && (row.locked || !row.reachable));
        }
    }
}

TEST(MLocTextures, AHiddenVisitedLocationShowsLockedUntilReachableAgain) {
    MLocWorld game;
    auto b = game.Location("LocB");
    ASSERT_TRUE(b);
    LogCapture log;
    b->MarkVisited();
    EXPECT_TRUE(b->m_Visited && b->m_Reachable && b->m_Revealed);
    EXPECT_EQ(b->GetTextureName(), "b_Normal.png");
    b->HideLocation();
    EXPECT_FALSE(b->m_Reachable);
    EXPECT_FALSE(b->m_Revealed);
    EXPECT_TRUE(b->m_Visited) << "hiding keeps the visit";
    EXPECT_FALSE(b->IsVisibleLocal());
    b->RevealLocation();
    EXPECT_TRUE(b->IsVisibleLocal());
    EXPECT_EQ(b->GetTextureName(), "b_Locked.png");
    b->m_Reachable = true;
    b->RefreshAppearance();
    EXPECT_EQ(b->GetTextureName(), "b_Normal.png");
    // The lines name the location's own hierarchy, "<unknown>" while its
    // root is not known (Gone's map is missing).
    auto gone = game.Location("LocGone");
    ASSERT_TRUE(gone);
    gone->RevealLocation();
    EXPECT_EQ(log.Messages('w'),
              (std::vector<std::string>{"Location b is now unreachable", "Location b is now reachable",
                                        "Location <unknown> is now reachable"}));
}

TEST(MLocTextures, TheFirstLoadFillsEmptyTexturesRemembersTheScaleAndHides) {
    MLocWorld game;
    auto a = game.Location("LocA");
    auto b = game.Location("LocB");
    auto c = game.Location("LocC");
    ASSERT_TRUE(a && b && c);
    for (const auto& location : {a, b, c}) {
        SCOPED_TRACE(location->GetName());
        EXPECT_FALSE(location->m_FirstLoad);
        EXPECT_FALSE(location->IsVisibleLocal()) << "a location starts hidden";
    }
    // Empty textures take the panel's picture, "Available Texture" the grey one.
    EXPECT_EQ(a->m_NormalTexture, "LocA.png");
    EXPECT_EQ(a->m_GreyTexture, "LocA.png");
    EXPECT_EQ(a->m_AvailableTexture, "LocA.png");
    EXPECT_EQ(a->m_LockedTexture, "LocA.png");
    EXPECT_EQ(a->m_OverTexture, "a_over.png") << "a texture of its own stays";
    EXPECT_EQ(b->m_AvailableTexture, "b_Grey.png") << "the defaulted grey is the location's own";
    EXPECT_EQ(b->m_NormalTexture, "b_Normal.png");
    EXPECT_EQ(b->GetTextureName(), "b_Grey.png") << "the texture of its flags at once";
    EXPECT_EQ(c->m_SavedScale.x, 2.0f);
    EXPECT_EQ(c->m_SavedScale.y, 2.0f);
    EXPECT_EQ(a->m_SavedScale.x, 1.0f);
}

TEST(MLocTextures, ASavedMapLoadedAgainKeepsItsFirstLoadResults) {
    MLocWorld game;
    auto c = game.Location("LocC");
    ASSERT_TRUE(c);
    // What the game did since: a texture cleared, the location shown and
    // rescaled, its state changed.
    c->m_AvailableTexture.clear();
    c->m_Visited = true;
    c->m_Revealed = true;
    c->SetVisible(true);
    c->SetScale({3.0f, 3.0f});
    std::shared_ptr<zk::CHierarchy> map = game.MapFile();
    ASSERT_TRUE(map);
    const std::string folder = game.world.Game();
    ASSERT_TRUE(map->Save("saved.morlmap", folder));

    std::shared_ptr<zk::CHierarchy> again = zk::CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(again->Load(folder + "/saved.morlmap", true));
    auto loaded = projecttest::FindAs<CGameMapLocation>(again, "LocC");
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded.get(), c.get());
    EXPECT_FALSE(loaded->m_FirstLoad);
    EXPECT_EQ(loaded->m_AvailableTexture, "") << "not filled again";
    EXPECT_TRUE(loaded->IsVisibleLocal()) << "not hidden again";
    EXPECT_EQ(loaded->m_SavedScale.x, 2.0f) << "the scale of the first load";
    EXPECT_TRUE(loaded->m_Visited);
    auto loose = projecttest::FindAs<CGameMapLocation>(again, "Loose");
    ASSERT_TRUE(loose);
    EXPECT_TRUE(loose->m_FirstLoad) << "no map: the defaults wait";
    again->Finalize();
}

TEST(MLocTextures, ALocationWithoutAMapStillFollowsItsFlags) {
    MLocWorld game;
    auto loose = game.OnMap<CGameMapLocation>("Loose");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->GetMap());
    EXPECT_TRUE(loose->m_FirstLoad) << "the first-load defaults need a map";
    EXPECT_TRUE(loose->IsVisibleLocal());
    EXPECT_EQ(loose->m_GreyTexture, "");
    for (const char* state : {"Normal", "Grey", "Available", "Locked"})
        ZarnelTest::SetField(*loose, std::string(state) + " Texture", std::string("loose_") + state + ".png");
    loose->m_Revealed = true;
    loose->m_Reachable = true;
    loose->RefreshAppearance();
    EXPECT_EQ(loose->GetTextureName(), "loose_Available.png");
    loose->MarkVisited();
    EXPECT_EQ(loose->GetTextureName(), "loose_Normal.png");
    loose->m_Locked = true;
    loose->RefreshAppearance();
    EXPECT_EQ(loose->GetTextureName(), "loose_Locked.png");
}

}  // namespace
}  // namespace mloctest
