// The switchers' cursors: the close-up cursor the hidden-object and
// minigame switchers fix when created and when loaded without
// "FixedSwitcher" (written by the engine's writer and read back), and the
// "Nav Back" cursor a back switcher shows on the switchers' cursor layer
// while the pointer is over it.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <string>

namespace navtest {
namespace {

struct NavFixCase {
    const char* className;
    const char* createdCursor;  // made anew in a hierarchy
    bool savedFixed;            // "FixedSwitcher" as the file holds it
    const char* loadedCursor;   // the file held "Hand"
};

std::shared_ptr<zk::CHierarchySwitcher> FixSwitcherOf(const std::shared_ptr<zk::CHierarchy>& hierarchy) {
    return projecttest::FindAs<zk::CHierarchySwitcher>(hierarchy, "Switcher");
}

// Loads the file into a new hierarchy.
std::shared_ptr<zk::CHierarchy> LoadFix(const std::string& path) {
    std::shared_ptr<zk::CHierarchy> loaded = ZarnelTest::MakeHierarchy("Fix");
    EXPECT_TRUE(loaded->Load(path, true)) << path;
    return loaded;
}

TEST(NavCursor, CloseUpSwitchersFixTheirCursorWhenMadeAndWhenLoadedWithoutTheFlag) {
    NavGame game;  // the engine and the game folder
    const NavFixCase cases[] = {
        {"CHOSwitcher", "Close Up", false, "Close Up"},
        {"CHOSwitcher", "Close Up", true, "Hand"},
        {"CMinigameSwitcher", "Close Up", false, "Close Up"},
        {"CMinigameSwitcher", "Close Up", true, "Hand"},
        // The plain switcher fixes nothing.
        {"CHierarchySwitcher", "Default", false, "Hand"},
    };
    const std::string first = game.world.Game() + "/fix.morlmap";
    const std::string second = game.world.Game() + "/fix2.morlmap";
    for (const NavFixCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + (c.savedFixed ? " saved fixed" : " saved unfixed"));
        std::shared_ptr<zk::CHierarchy> made = ZarnelTest::MakeHierarchy("Fix");
        zk::HierarchyObjectPtr scene =
            made->CreateObject(zk::CNonWideScene2D::GetStaticTypeInfo(), "Scene", made->GetRoot());
        made->CreateObject(zk::CRTTISystem::FindType(c.className, false), "Switcher", scene);
        std::shared_ptr<zk::CHierarchySwitcher> created = FixSwitcherOf(made);
        ASSERT_TRUE(created);
        EXPECT_EQ(created->GetCursorName(), c.createdCursor);
        EXPECT_TRUE(created->IsFixedSwitcher());
        created->FindProperty("Cursor", "")->SetString("Hand");
        created->FindProperty("FixedSwitcher", "")->SetBool(c.savedFixed);
        ASSERT_TRUE(made->Save(first, ""));
        made->Finalize();

        std::shared_ptr<zk::CHierarchy> loaded = LoadFix(first);
        std::shared_ptr<zk::CHierarchySwitcher> switcher = FixSwitcherOf(loaded);
        ASSERT_TRUE(switcher);
        EXPECT_EQ(switcher->GetCursorName(), c.loadedCursor);
        const bool fixes = std::string(c.createdCursor) == "Close Up";
        EXPECT_EQ(switcher->IsFixedSwitcher(), fixes || c.savedFixed);
        // Saved again with the flag, the designer's cursor stays.
        switcher->FindProperty("Cursor", "")->SetString("Hand");
        ASSERT_TRUE(loaded->Save(second, ""));
        loaded->Finalize();
        std::shared_ptr<zk::CHierarchy> again = LoadFix(second);
        ASSERT_TRUE(FixSwitcherOf(again));
        EXPECT_EQ(FixSwitcherOf(again)->GetCursorName(), "Hand");
        again->Finalize();
    }
}

std::string SwitcherLayer() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetCursor(zk::CHierarchySwitcher::kCursorLayer).Name : std::string("(no cursor)");
}

TEST(NavCursor, ABackSwitcherShowsNavBackWhileActiveEvenWithoutATarget) {
    NavGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto back = game.Switcher("LoneBack");
    auto plain = game.Switcher("ToLevel2");
    ASSERT_TRUE(back && plain);
    ASSERT_FALSE(back->GetTarget());
    const zk::vec2 away{1000, 740};

    game.Low().MouseMove(NavGame::Middle(*plain), 0);
    game.Frames(1);
    EXPECT_EQ(SwitcherLayer(), "Default") << "a location switcher shows its \"Cursor\"";
    game.Low().MouseMove(NavGame::Middle(*back), 0);
    game.Frames(1);
    EXPECT_EQ(SwitcherLayer(), "Nav Back");
    game.Low().MouseMove(away, 0);
    game.Frames(1);
    EXPECT_EQ(SwitcherLayer(), "") << "the layer is cleared on leaving";

    // Inactive, it shows only what the hierarchy switcher shows.
    back->Deactivate();
    back->MouseEnter(nullptr, NavGame::Middle(*back));
    EXPECT_EQ(SwitcherLayer(), "Default");
    back->MouseLeave(nullptr, away);
    EXPECT_EQ(SwitcherLayer(), "");
}

}  // namespace
}  // namespace navtest
