// Pop-up switchers in a played room: a click flies the pop-up in with the
// switcher's flight parameters (hide target, start size when "Use Custom
// Size", start rotation unless 0, always animated, marked as a pop-up, the
// source left shown); no item opens it; "Fade On Pick" fades the switcher
// out at the first opening and it stays faded; a switch without target
// still marks it used and fades it; a second switch shows again; a new one
// turns off its glimmering after the visit; a hint's use fires "OnCloseUp".
// The strategy-guide pop-up takes its own picture without the last "_thumb"
// unless its "Popup Texture Name" is given, and hands that texture to the
// content at the switch; a name that climbs out of the game folder is
// refused by the file layer.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SGPopupSwitcher.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zswtest_popup {
namespace {

using namespace zswtest;
using Notes = std::vector<std::string>;

const zk::vec2 kHideoutAt{880.0f, 40.0f};

struct SPopupSetting {
    float rotation = 0.0f;
    bool customSize = true;
    float width = 0.0f;
    float height = 0.0f;
    bool fadeOnPick = true;
    bool hideTarget = true;
};

// "Note" (a pop-up switcher, 100 x 80 at (100, 100)) opens the pop-up
// "Letter"; "Hideout" (40 x 40 at (880, 40)) is its vanishing point when
// asked; "Box" is an item box to drag.
ZSwLayout RoomWithPopup(const SPopupSetting& setting) {
    return [setting](ZSwRoom& room) {
        auto letter = room.AddContent("Letter", {300.0f, 300.0f}, {300.0f, 200.0f}, nullptr,
                                      zk::CPopUpContent::GetStaticTypeInfo());
        auto note = room.AddSwitcher<zk::CPopupSwitcher>("Note", {100.0f, 100.0f}, {100.0f, 80.0f}, letter);
        auto hideout = projecttest::AddPlaced<zk::CWidget>(room.map, "Hideout", room.scene->GetObjectSelf(), kHideoutAt,
                                                           {40.0f, 40.0f});
        if (setting.hideTarget) note->m_HideTarget = hideout;
        note->m_StartRotation = setting.rotation;
        note->m_UseCustomSize = setting.customSize;
        note->m_StartWidth = setting.width;
        note->m_StartHeight = setting.height;
        note->m_FadeOnPick = setting.fadeOnPick;
        projecttest::AddPlaced<zk::CItemBox>(room.map, "Box", room.scene->GetObjectSelf(), {10.0f, 500.0f},
                                             {40.0f, 40.0f});
    };
}

struct SFlightCase {
    const char* name;
    SPopupSetting setting;
    bool startSizeGiven;
    zk::vec2 startSize;
    bool hasRotation;
    float rotation;
};

class ZSwPopupFlight : public ::testing::TestWithParam<SFlightCase> {};

TEST_P(ZSwPopupFlight, TheClickShowsThePopUpWithTheSwitchersFlight) {
    const SFlightCase& c = GetParam();
    ZSwGame game(RoomWithPopup(c.setting));
    ASSERT_TRUE(game.Ready());
    auto note = game.Get<zk::CPopupSwitcher>("Note");
    auto letter = game.Get<zk::CZoomContent>("Letter");
    auto hideout = game.Get<zk::CWidget>("Hideout");
    ASSERT_TRUE(note && letter && hideout);
    game.Click(game.At("Note"));
    ASSERT_TRUE(IsOpen(letter));
    EXPECT_EQ(game.TakeNotes(), (Notes{"Letter.OnShow", "Note.OnCloseUp"}));
    const zk::SZoomShowParams& params = letter->GetShowParams();
    EXPECT_TRUE(params.PopUp);
    EXPECT_TRUE(params.AnimateSize);
    EXPECT_TRUE(params.SizeFlag);
    EXPECT_FALSE(params.HideSource);
    EXPECT_TRUE(note->IsVisible()) << "the source is not hidden";
    EXPECT_EQ(params.StartSizeGiven, c.startSizeGiven);
    if (c.startSizeGiven) EXPECT_EQ(params.StartSize, c.startSize);
    EXPECT_EQ(params.HasStartRotation, c.hasRotation);
    if (c.hasRotation) EXPECT_FLOAT_EQ(params.StartRotation, c.rotation);
    if (c.setting.hideTarget) {
        EXPECT_TRUE(params.HasHidePosition);
        // The content keeps the positions in the zoom scene's frame.
        const zk::vec2 expected = game.Zooms()->GlobalToLocal(hideout->GetPositionAbsolute(), false);
        EXPECT_NEAR(params.HidePosition.x, expected.x, 1e-3f);
        EXPECT_NEAR(params.HidePosition.y, expected.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ZSwPopupFlight,
    ::testing::Values(
        SFlightCase{"RotationZeroLeavesTheFrames", {0.0f, true, 120.0f, 90.0f}, true, {120.0f, 90.0f}, false, 0.0f},
        SFlightCase{"Rotation360ForcesUpright", {360.0f, true, 0.0f, 0.0f}, true, {0.0f, 0.0f}, true, 360.0f},
        SFlightCase{"RotationAsGiven", {30.0f, true, 60.0f, 40.0f}, true, {60.0f, 40.0f}, true, 30.0f},
        SFlightCase{"NoCustomSizeKeepsTheFramesSize", {0.0f, false, 120.0f, 90.0f}, false, {}, false, 0.0f}),
    [](const ::testing::TestParamInfo<SFlightCase>& info) { return info.param.name; });

TEST(ZSwPopup, ItemsAreRefusedAndAnItemOverItIsIgnored) {
    ZSwGame game(RoomWithPopup({}), ZSwSettings{.inventory = true});
    ASSERT_TRUE(game.Ready());
    auto note = game.Get<zk::CPopupSwitcher>("Note");
    auto letter = game.Get<zk::CZoomContent>("Letter");
    auto key = game.Get<zk::CItem>("Key");
    auto box = game.Get<zk::CItemBox>("Box");
    ASSERT_TRUE(note && letter && key && box);
    ASSERT_TRUE(note->IsActive());
    EXPECT_FALSE(note->UseItem(key));
    note->UseOnObject(key);
    zk::SDragGestureEventInfo info;
    info.Position = game.At("Note");
    note->OnItemDragEnter(box, &info);
    EXPECT_FALSE(note->GetItemDrag().IsItemOver());
    game.Advance(1.2);
    // The key dropped on it from the bar.
    game.TouchDrag(game.At("SlotA"), game.At("Note"));
    EXPECT_FALSE(letter->IsVisible());
    EXPECT_FALSE(note->HasBeenUsed());
    EXPECT_EQ(game.TakeNotes(), Notes{});
}

TEST(ZSwPopup, FadeOnPickFadesTheSwitcherForGood) {
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fades" : "stays");
        SPopupSetting setting;
        setting.fadeOnPick = fade;
        ZSwGame game(RoomWithPopup(setting));
        ASSERT_TRUE(game.Ready());
        auto note = game.Get<zk::CPopupSwitcher>("Note");
        ASSERT_TRUE(note);
        game.Click(game.At("Note"));
        EXPECT_EQ(note->IsFading(), fade);
        game.Advance(1.0);
        game.Zooms()->CloseOpenedZoom(false);
        game.Advance(1.0);
        EXPECT_EQ(note->IsVisible(), !fade);
    }
}

TEST(ZSwPopup, ASwitchWithoutTargetStillMarksAndFadesAndASecondSwitchShowsAgain) {
    ZSwGame game([](ZSwRoom& room) {
        RoomWithPopup({})(room);
        room.AddSwitcher<zk::CPopupSwitcher>("Empty", {500.0f, 100.0f}, {100.0f, 80.0f}, nullptr);
    });
    ASSERT_TRUE(game.Ready());
    auto empty = game.Get<zk::CPopupSwitcher>("Empty");
    auto note = game.Get<zk::CPopupSwitcher>("Note");
    auto letter = game.Get<zk::CZoomContent>("Letter");
    ASSERT_TRUE(empty && note && letter);
    // Without a target it is not active: a click does nothing.
    EXPECT_FALSE(empty->IsActive());
    game.Click(game.At("Empty"));
    EXPECT_FALSE(empty->HasBeenUsed());
    empty->SwitchToTarget();
    EXPECT_TRUE(empty->HasBeenUsed());
    EXPECT_TRUE(empty->IsFading());
    EXPECT_EQ(game.TakeNotes(), Notes{});

    note->SwitchToTarget();
    ASSERT_TRUE(IsOpen(letter));
    game.TakeNotes();
    game.ClearLog();
    // No visibility test: the content is asked again and "OnCloseUp" fires.
    note->SwitchToTarget();
    EXPECT_TRUE(
        game.log.Has('w', "Trying to show already visible zoom: '" + letter->GetPath() + "'. Operation skipped."));
    EXPECT_EQ(game.TakeNotes(), Notes{"Note.OnCloseUp"});
}

TEST(ZSwPopup, ANewPopUpSwitcherTurnsOffGlimmeringAfterTheVisitAndTheHintUseFiresOnCloseUp) {
    ZSwGame game([](ZSwRoom& room) {
        RoomWithPopup({})(room);
        // Made anew by the file's writer it had the bit; the designer cleared it.
        auto note = projecttest::FindAs<zk::CPopupSwitcher>(room.map.Get(), "Note");
        EXPECT_TRUE(note->IsTurnOffGlimmeringAfterVisit());
        note->SetBoolFields(note->GetBoolFields() & ~zk::CZoomSwitcher::kTurnOffGlimmeringAfterVisitBit);
    });
    ASSERT_TRUE(game.Ready());
    auto note = game.Get<zk::CPopupSwitcher>("Note");
    ASSERT_TRUE(note);
    // Loaded from the file: as stored.
    EXPECT_FALSE(note->IsTurnOffGlimmeringAfterVisit());
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    auto made = projecttest::HeldAs<zk::CPopupSwitcher>(
        map->CreateObject(zk::CPopupSwitcher::GetStaticTypeInfo(), "Made", note->GetParent()));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsTurnOffGlimmeringAfterVisit());
    EXPECT_FALSE(made->IsSpecialTarget());

    note->FireUseActions();
    EXPECT_EQ(game.TakeNotes(), Notes{"Note.OnCloseUp"});
    EXPECT_FALSE(note->HasBeenUsed());
    made->FireUseActions();
    EXPECT_EQ(game.TakeNotes(), Notes{});
}

// --- The strategy-guide pop-up ---

struct SThumbCase {
    const char* name;
    const char* texture;
    const char* given;  // "Popup Texture Name" in the file
    const char* expected;
};

class ZSwGuidePopup : public ::testing::TestWithParam<SThumbCase> {};

TEST_P(ZSwGuidePopup, TheLoadTakesThePictureWithoutItsLastThumbAndTheSwitchHandsItOn) {
    const SThumbCase& c = GetParam();
    ZSwGame game([&c](ZSwRoom& room) {
        auto page = room.AddContent("Page", {300.0f, 300.0f}, {300.0f, 200.0f}, nullptr,
                                    zk::CPopUpContent::GetStaticTypeInfo());
        auto guide = room.AddSwitcher<zk::CSGPopupSwitcher>("Guide", {100.0f, 100.0f}, {100.0f, 80.0f}, page);
        guide->SetTextureName(c.texture);
        guide->m_PopupTextureName = c.given;
    });
    ASSERT_TRUE(game.Ready());
    auto guide = game.Get<zk::CSGPopupSwitcher>("Guide");
    auto page = game.Get<zk::CZoomContent>("Page");
    ASSERT_TRUE(guide && page);
    EXPECT_EQ(guide->GetTextureName(), c.texture);
    EXPECT_EQ(guide->m_PopupTextureName, c.expected);
    game.Click(game.At("Guide"));
    EXPECT_TRUE(IsOpen(page));
    EXPECT_EQ(page->GetTextureName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ZSwGuidePopup,
    ::testing::Values(SThumbCase{"NoThumb", "guide/page.png", "", "guide/page.png"},
                      SThumbCase{"OneThumb", "guide/page_thumb.png", "", "guide/page.png"},
                      SThumbCase{"TwoThumbsLoseTheLast", "guide/a_thumb/page_thumb.png", "", "guide/a_thumb/page.png"},
                      SThumbCase{"NoPicture", "", "", ""},
                      SThumbCase{"GivenNameKept", "guide/page_thumb.png", "guide/other.png", "guide/other.png"}),
    [](const ::testing::TestParamInfo<SThumbCase>& info) { return info.param.name; });

TEST(ZSwGuidePopup, StripThumbSuffixRemovesOnlyTheLastOccurrence) {
    EXPECT_EQ(zk::CSGPopupSwitcher::StripThumbSuffix("a_thumb"), "a");
    EXPECT_EQ(zk::CSGPopupSwitcher::StripThumbSuffix("x_thumb_thumb.png"), "x_thumb.png");
    EXPECT_EQ(zk::CSGPopupSwitcher::StripThumbSuffix("thumb.png"), "thumb.png");
    EXPECT_EQ(zk::CSGPopupSwitcher::StripThumbSuffix(""), "");
}

// Names from data: a picture just outside the game folder, where the names
// lead, is never read.
TEST(ZSwGuidePopup, ANameClimbingOutOfTheGameFolderIsRefusedByTheFileLayer) {
    ZSwSettings settings;
    settings.fileRenderer = true;
    std::string outside;
    ZSwGame game(
        [&outside](ZSwRoom& room) {
            ZarnelTest::WriteFileBytes(room.layout.folder + "/page.png", ZarnelTest::SolidPng(30, 20, 0xFF0000FFu));
            outside = room.layout.folder + "/../outside.png";
            ZarnelTest::WriteFileBytes(outside, ZarnelTest::SolidPng(40, 24, 0xFF0000FFu));
            auto page = room.AddContent("Page", {300.0f, 300.0f}, {300.0f, 200.0f}, nullptr,
                                        zk::CPopUpContent::GetStaticTypeInfo());
            auto guide = room.AddSwitcher<zk::CSGPopupSwitcher>("Guide", {100.0f, 100.0f}, {100.0f, 80.0f}, page);
            guide->m_PopupTextureName = "guide/../../outside.png";
            guide->m_HintImage = "../outside.png";
            auto plain = room.AddContent("Plain", {300.0f, 300.0f}, {300.0f, 200.0f}, nullptr,
                                         zk::CPopUpContent::GetStaticTypeInfo());
            auto fine = room.AddSwitcher<zk::CSGPopupSwitcher>("Fine", {500.0f, 100.0f}, {100.0f, 80.0f}, plain);
            fine->m_PopupTextureName = "page.png";
        },
        settings);
    ASSERT_TRUE(game.Ready());
    auto guide = game.Get<zk::CSGPopupSwitcher>("Guide");
    auto fine = game.Get<zk::CSGPopupSwitcher>("Fine");
    auto page = game.Get<zk::CZoomContent>("Page");
    auto plain = game.Get<zk::CZoomContent>("Plain");
    ASSERT_TRUE(guide && fine && page && plain);
    game.ClearLog();
    fine->SwitchToTarget();
    ASSERT_TRUE(plain->GetImage());
    EXPECT_FLOAT_EQ(plain->GetImage()->GetImageWidth(), 30.0f) << "a name inside the game folder loads";
    game.Zooms()->CloseOpenedZoom(false);
    game.Frames(2, kZSwFrame);

    game.ClearLog();
    guide->SwitchToTarget();
    EXPECT_EQ(page->GetTextureName(), "guide/../../outside.png") << "the content keeps what it was given";
    ASSERT_TRUE(page->GetImage());
    EXPECT_EQ(page->GetImage()->GetImageWidth(), 0.0f) << "nothing was read";
    EXPECT_TRUE(game.log.Has('e', "Renderer: File 'guide/../../outside.png' does not exists!"));
    // The hint image goes the same way: the file layer refuses to open it.
    EXPECT_EQ(guide->GetHintImage(), "../outside.png");
    game.ClearLog();
    EXPECT_FALSE(game.world.fileSystem->ReadStream(guide->GetHintImage()));
    EXPECT_TRUE(game.log.Has('e',
                             "Refused to open \"../outside.png\": data may only name files inside the game "
                             "folder"));
}

}  // namespace
}  // namespace zswtest_popup
