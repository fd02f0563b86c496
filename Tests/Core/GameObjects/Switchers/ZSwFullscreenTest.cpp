// The full-screen zoom switcher in a played room: a location switcher that
// opens even with an item in hand, counts as a close-up whatever its cursor
// and text, is never on the diary map (though it keeps the location's mark)
// and answers the back cursor and context text as a location switcher does;
// made anew it takes the close-up cursor; it glimmers while active and not
// barred; its switch raises "Active" for the project, which takes the
// player to its target, and with "Turn off glimmering after visit" it stops
// glimmering for good.

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zswtest_fullscreen {
namespace {

using namespace zswtest;

// "Fullscreen" (at (100, 100)) and the plain location switcher "Door" (at
// (500, 100)) both lead to the location "Closeup" (closeup.morlmap).
ZSwLayout RoomWithFullscreen(bool turnOffGlimmering) {
    return [turnOffGlimmering](ZSwRoom& room) {
        auto closeup = room.layout.Location("Closeup", "closeup.morlmap");
        projecttest::FileBuilder map;
        projecttest::AddShownScene(map, "CloseupScene");
        map.Save(room.layout.folder, "closeup.morlmap");
        auto fullscreen = projecttest::AddPlaced<zk::CFullscreenZoomSwitcher>(
            room.map, "Fullscreen", room.scene->GetObjectSelf(), {100.0f, 100.0f}, {100.0f, 100.0f});
        fullscreen->m_Target = closeup;
        if (turnOffGlimmering)
            fullscreen->SetBoolFields(fullscreen->GetBoolFields() |
                                      zk::CFullscreenZoomSwitcher::kTurnOffGlimmeringAfterVisitBit);
        auto door = projecttest::AddPlaced<zk::CLocationSwitcher>(room.map, "Door", room.scene->GetObjectSelf(),
                                                                  {500.0f, 100.0f}, {100.0f, 100.0f});
        door->m_Target = closeup;
    };
}

void SetText(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, std::string());
    ASSERT_TRUE(property) << field;
    ASSERT_TRUE(property->SetString(text)) << field;
}

TEST(ZSwFullscreen, ItAnswersAsAFullScreenCloseUp) {
    ZSwGame game(RoomWithFullscreen(false), ZSwSettings{.inventory = true});
    ASSERT_TRUE(game.Ready());
    auto fullscreen = game.Get<zk::CFullscreenZoomSwitcher>("Fullscreen");
    auto door = game.Get<zk::CLocationSwitcher>("Door");
    auto key = game.Get<zk::CItem>("Key");
    ASSERT_TRUE(fullscreen && door && key);
    // The key in hand: the location switcher waits, the full-screen one not.
    game.TouchDrag(game.At("SlotA"), zk::vec2{900.0f, 400.0f}, false);
    ASSERT_EQ(game.Bar()->GetItemInHand(), key);
    EXPECT_TRUE(fullscreen->CanBeUsed());
    EXPECT_FALSE(door->CanBeUsed());
    game.TouchEnd(zk::vec2{900.0f, 400.0f});

    SetText(*fullscreen, "Cursor", "Default");
    SetText(*fullscreen, "Cursor Context Text", "To the close-up");
    EXPECT_TRUE(fullscreen->IsCloseUpSwitcher());
    EXPECT_FALSE(door->IsCloseUpSwitcher());
    EXPECT_NE(fullscreen->GetBoolFields() & zk::CLocationSwitcher::kIsOnDiaryMapBit, 0u);
    EXPECT_FALSE(fullscreen->IsOnDiaryMap());
    EXPECT_TRUE(door->IsOnDiaryMap());
    EXPECT_TRUE(fullscreen->ShowsCursorContextText());
    EXPECT_FALSE(fullscreen->HasBackCursor());
    SetText(*fullscreen, "Cursor", zk::GetCursorTypeName(11));
    EXPECT_TRUE(fullscreen->HasBackCursor());
}

TEST(ZSwFullscreen, MadeAnewItTakesTheCloseUpCursorAndLoadedItKeepsItsOwn) {
    ZSwGame game([](ZSwRoom& room) {
        RoomWithFullscreen(false)(room);
        auto fullscreen = projecttest::FindAs<zk::CFullscreenZoomSwitcher>(room.map.Get(), "Fullscreen");
        ASSERT_TRUE(fullscreen);
        EXPECT_EQ(fullscreen->GetCursorName(), "Close Up") << "made anew by the file's writer";
        SetText(*fullscreen, "Cursor", "Nav Back");
    });
    ASSERT_TRUE(game.Ready());
    auto loaded = game.Get<zk::CFullscreenZoomSwitcher>("Fullscreen");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetCursorName(), "Nav Back");
    auto made = projecttest::HeldAs<zk::CFullscreenZoomSwitcher>(
        game.Current()->CreateObject(zk::CFullscreenZoomSwitcher::GetStaticTypeInfo(), "Made", loaded->GetParent()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetCursorName(), "Close Up");
    EXPECT_TRUE(made->IsFixedSwitcher()) << "the hierarchy switcher's creation first";
    EXPECT_FALSE(made->IsTurnOffGlimmeringAfterVisit());
}

TEST(ZSwFullscreen, ItGlimmersWhileActiveAndNotBarred) {
    ZSwGame game(RoomWithFullscreen(false));
    ASSERT_TRUE(game.Ready());
    auto fullscreen = game.Get<zk::CFullscreenZoomSwitcher>("Fullscreen");
    ASSERT_TRUE(fullscreen);
    EXPECT_TRUE(fullscreen->CanGlimmer());
    fullscreen->SetGlimmeringEnabled(false);
    EXPECT_FALSE(fullscreen->CanGlimmer());
    fullscreen->SetGlimmeringEnabled(true);
    fullscreen->Deactivate();
    EXPECT_FALSE(fullscreen->CanGlimmer());
    fullscreen->Activate();
    EXPECT_TRUE(fullscreen->CanGlimmer());
}

TEST(ZSwFullscreen, ItsSwitchTakesThePlayerToItsTargetAndMayEndItsGlimmering) {
    for (const bool turnOff : {true, false}) {
        SCOPED_TRACE(turnOff ? "turns off" : "keeps");
        ZSwGame game(RoomWithFullscreen(turnOff));
        ASSERT_TRUE(game.Ready());
        auto fullscreen = game.Get<zk::CFullscreenZoomSwitcher>("Fullscreen");
        ASSERT_TRUE(fullscreen);
        fullscreen->DoSwitchTarget();
        EXPECT_TRUE(fullscreen->GetActiveFlag());
        EXPECT_EQ(fullscreen->IsGlimmeringEnabled(), !turnOff);
        game.Frames(3, kZSwFrame);
        EXPECT_EQ(game.CurrentNodeName(), "Closeup");
    }
}

TEST(ZSwFullscreen, AClickTakesThePlayerThereAndEndsTheGlimmeringAfterTheVisit) {
    ZSwGame game(RoomWithFullscreen(true));
    ASSERT_TRUE(game.Ready());
    auto fullscreen = game.Get<zk::CFullscreenZoomSwitcher>("Fullscreen");
    ASSERT_TRUE(fullscreen);
    game.Click(game.At("Fullscreen"));
    EXPECT_TRUE(fullscreen->HasBeenUsed());
    EXPECT_FALSE(fullscreen->IsGlimmeringEnabled());
    game.Frames(3, kZSwFrame);
    EXPECT_EQ(game.CurrentNodeName(), "Closeup");
}

}  // namespace
}  // namespace zswtest_fullscreen
