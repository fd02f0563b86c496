// Where a zoom content is and what it holds, on maps written and loaded by
// the engine: its close button (the one close button, the visible one of
// several, else the image buttons and then the buttons of older frames), the
// move of a content of another map under the zoom scene's cache node and
// back, its logic objects hearing the zoom shown and closed, the hidden-
// object instance below it, and the assume-open flag under which the real
// is-active condition judges the objects of a closed zoom.

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

constexpr const char* kLegacyLine =
    "ZoomContent failed to find proper CZoomCloseButton object, it will try legacy functionality to find "
    "CImageButton!";

// --- The close button ---

struct SButton {
    const char* className;
    const char* name;
    bool visible;
};

struct SCloseCase {
    const char* name;
    std::vector<SButton> buttons;
    const char* found;  // "" for none
    bool legacy;
};

void PrintTo(const SCloseCase& row, std::ostream* out) { *out << row.name; }

std::vector<SCloseCase> CloseCases() {
    return {
        {"OneCloseButton", {{"CZoomCloseButton", "Close", false}, {"CImageButton", "Image", true}}, "Close", false},
        {"TheVisibleOfTwo",
         {{"CZoomCloseButton", "First", false}, {"CZoomCloseButton", "Second", true}},
         "Second",
         false},
        {"TheFirstOfTwoVisible",
         {{"CZoomCloseButton", "First", true}, {"CZoomCloseButton", "Second", true}},
         "First",
         false},
        {"TwoInvisibleGoLegacy",
         {{"CZoomCloseButton", "First", false}, {"CZoomCloseButton", "Second", false}, {"CImageButton", "Image", true}},
         "Image",
         true},
        {"TwoInvisibleAndNoVisibleImageButton",
         {{"CZoomCloseButton", "First", false}, {"CZoomCloseButton", "Second", false}},
         "First",
         true},
        {"AnImageButton", {{"CButton", "Plain", true}, {"CImageButton", "Image", false}}, "Image", true},
        {"TheVisibleButton", {{"CButton", "Hidden", false}, {"CButton", "Shown", true}}, "Shown", true},
        {"TheFirstOfInvisibleButtons", {{"CButton", "One", false}, {"CButton", "Two", false}}, "One", true},
        {"NoButtonAtAll", {{"CWidget", "Picture", true}}, "", true},
    };
}

class ZContentCloseButton : public ::testing::TestWithParam<SCloseCase> {};

TEST_P(ZContentCloseButton, TheSearchFindsTheButtonOfTheFrame) {
    const SCloseCase& row = GetParam();
    ActionWorld world;
    auto frame = world.Add("CZoomFrame", "Frame");
    auto picture = world.Add("CWidget", "Picture", frame);
    for (const SButton& button : row.buttons) {
        auto made = world.Add(button.className, button.name, picture);
        ASSERT_TRUE(made) << button.className;
        if (!button.visible) ASSERT_TRUE(world.Set(made, "Visible", "0"));
    }
    world.Add("CZoomContent", "Zoom");
    ASSERT_TRUE(world.SaveAndLoad("close.morlmap"));
    auto loadedFrame = world.FindAs<CZoomFrame>("Frame");
    auto zoom = world.FindAs<CZoomContent>("Zoom");
    ASSERT_TRUE(loadedFrame && zoom);
    LogLines log;
    std::shared_ptr<CWidget> found = CZoomContent::SearchCloseButton(loadedFrame);
    EXPECT_EQ(found ? found->GetName() : "", row.found);
    EXPECT_EQ(log.Warnings(), row.legacy ? Lines{kLegacyLine} : Lines{});
    // The content asks the frame that shows it.
    EXPECT_FALSE(zoom->GetCloseButton()) << "not shown in a frame";
    zoom->SetZoomFrame(loadedFrame);
    std::shared_ptr<CWidget> viaContent = zoom->GetCloseButton();
    EXPECT_EQ(viaContent ? viaContent->GetName() : "", row.found);
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentCloseButton, ::testing::ValuesIn(CloseCases()),
                         [](const ::testing::TestParamInfo<SCloseCase>& info) { return info.param.name; });

TEST(ZContentCloseButtons, NoRootNoButtonNoLine) {
    LogLines log;
    EXPECT_FALSE(CZoomContent::SearchCloseButton(nullptr));
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(ZContentCloseButtons, APopUpLooksInsideItselfNotInItsFrame) {
    ActionWorld world;
    auto frame = world.Add("CZoomFrame", "Frame");
    world.Add("CZoomCloseButton", "FrameClose", frame);
    auto popup = world.Add("CPopUpContent", "Note");
    world.Add("CZoomCloseButton", "NoteClose", world.Add("CWidget", "Paper", popup));
    ASSERT_TRUE(world.SaveAndLoad("popup.morlmap"));
    auto note = world.FindAs<CPopUpContent>("Note");
    ASSERT_TRUE(note);
    note->SetZoomFrame(world.FindAs<CZoomFrame>("Frame"));
    std::shared_ptr<CWidget> found = note->GetCloseButton();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetName(), "NoteClose");
}

// --- The cache node ---

// The zoom scene "Zooms" with its cache node "Cache" on one map; the room
// map holds the content "Zoom" in the widget "Room" of the 2D scene
// "RoomScene", or (atTop) right in that scene. The content notes its entry.
struct CacheMaps {
    void Load(bool withCache, bool atTop, bool presetNode) {
        auto scene = world.Add("CZoomScene", "Zooms");
        // Already in the template layout: loading converts nothing.
        ASSERT_TRUE(world.Set(scene, "ZoomSceneMigratedFlag", "1"));
        world.Add("CWidget", "Cache", scene);
        world.Add("CZoomContent", "Local", scene);
        ASSERT_TRUE(world.SaveAndLoad("zooms.morlmap"));
        zoomScene = world.FindAs<CZoomScene>("Zooms");
        ASSERT_TRUE(zoomScene);
        if (withCache) zoomScene->m_ZoomsCacheNode = world.FindAs<CWidget>("Cache")->GetSelf();

        projecttest::FileBuilder room;
        auto roomScene = room.Add<CNonWideScene2D>("RoomScene");
        auto holder = room.Add<CWidget>("Room", roomScene->GetObjectSelf());
        room.Add<CWidget>("Elsewhere", roomScene->GetObjectSelf());
        auto content = room.Add<CZoomContent>("Zoom", atTop ? roomScene->GetObjectSelf() : holder->GetObjectSelf());
        ASSERT_TRUE(content);
        auto note = room.Add<CLogDebugInfoAction>("OnEnter_note", content->GetObjectSelf());
        ASSERT_TRUE(note && note->FindProperty("Log text", "")->SetString("zoom entered"));
        room.Save(world.Game(), "room.morlmap");
        roomMap = CMorl::Morl()->CreateHierarchy(false, false);
        ASSERT_TRUE(roomMap->Load(world.Game() + "/room.morlmap", true));
        zoom = projecttest::FindAs<CZoomContent>(roomMap, "Zoom");
        ASSERT_TRUE(zoom);
        if (presetNode) zoom->m_ContentNode = projecttest::FindAs<CWidget>(roomMap, "Elsewhere")->GetSelf();
    }
    ~CacheMaps() {
        if (roomMap) roomMap->Finalize();
    }
    std::string ParentName() const {
        CHierarchyObject* parent = zoom->GetParentRaw();
        return parent ? parent->GetName() : "(none)";
    }

    ActionWorld world;
    std::shared_ptr<CZoomScene> zoomScene;
    std::shared_ptr<CHierarchy> roomMap;
    std::shared_ptr<CZoomContent> zoom;
};

class ZContentCache : public ::testing::Test, public CacheMaps {};

TEST_F(ZContentCache, AContentOfAnotherMapRestsInTheCacheNodeAndGoesBack) {
    Load(true, false, false);
    LogLines log;
    zoom->AddToZoomScene(zoomScene);
    EXPECT_EQ(ParentName(), "Cache");
    EXPECT_EQ(zoom->GetHierarchyRaw(), zoomScene->GetHierarchyRaw()) << "moved into the zoom scene's map";
    EXPECT_FALSE(zoom->IsVisibleLocal()) << "a cached content is hidden";
    std::shared_ptr<CHierarchyObject> node = zoom->m_ContentNode.lock();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetName(), "Room");
    EXPECT_TRUE(log.Errors().empty());
    zoom->ReturnToContentNode();
    EXPECT_EQ(ParentName(), "Room");
    EXPECT_EQ(zoom->GetHierarchyRaw(), roomMap.get());
    EXPECT_TRUE(zoom->m_ContentNode.IsEmpty());
    // Without a node to go back to it stays where it is.
    zoom->ReturnToContentNode();
    EXPECT_EQ(ParentName(), "Room");
}

TEST_F(ZContentCache, AContentAtTheTopOfItsSceneEntersWithIt) {
    Load(true, true, false);
    LogLines log;
    zoom->AddToZoomScene(zoomScene);
    EXPECT_EQ(log.Messages(), Lines{"zoom entered"}) << "the scene and everything below it entered";
    EXPECT_EQ(ParentName(), "Cache");
    EXPECT_EQ(zoom->m_ContentNode.lock()->GetName(), "RoomScene");
}

TEST_F(ZContentCache, AContentInsideItsSceneDoesNotEnter) {
    Load(true, false, false);
    LogLines log;
    zoom->AddToZoomScene(zoomScene);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ZContentCache, AnAuthoredContentNodeIsKept) {
    Load(true, false, true);
    zoom->AddToZoomScene(zoomScene);
    EXPECT_EQ(ParentName(), "Cache");
    zoom->ReturnToContentNode();
    EXPECT_EQ(ParentName(), "Elsewhere");
}

TEST_F(ZContentCache, AContentOfTheSceneMapStaysAsItIs) {
    Load(true, false, false);
    auto local = world.FindAs<CZoomContent>("Local");
    ASSERT_TRUE(local);
    local->AddToZoomScene(zoomScene);
    EXPECT_EQ(local->GetParentRaw(), zoomScene.get());
    EXPECT_TRUE(local->IsVisibleLocal());
    EXPECT_TRUE(local->m_ContentNode.IsEmpty());
}

TEST_F(ZContentCache, WithoutACacheNodeTheContentIsHiddenInPlaceWithAnError) {
    Load(false, false, false);
    LogLines log;
    zoom->AddToZoomScene(zoomScene);
    EXPECT_EQ(log.Errors(), Lines{"Failed to get ContentNode for class: CZoomContent"});
    EXPECT_EQ(ParentName(), "Room");
    EXPECT_FALSE(zoom->IsVisibleLocal());
    ASSERT_TRUE(zoom->m_ContentNode.lock());
    EXPECT_EQ(zoom->m_ContentNode.lock()->GetName(), "Room");
}

// --- Logic objects, the hidden-object instance and the assume-open flag ---

TEST(ZContentChildren, TheContentAndItsLogicObjectsHearTheZoom) {
    ActionWorld world;
    auto zoomObject = world.Add("CZoomContent", "Zoom");
    auto lever = world.Add("CGameObject", "Lever", world.Add("CWidget", "Box", zoomObject));
    ASSERT_TRUE(lever);
    world.Add("CZoomContent", "Empty");
    ASSERT_TRUE(world.SaveAndLoad("children.morlmap"));
    auto zoom = world.FindAs<CZoomContent>("Zoom");
    ASSERT_TRUE(zoom);
    EXPECT_TRUE(zoom->NotifyChildren(true));
    EXPECT_TRUE(zoom->NotifyChildren(false));
    EXPECT_TRUE(world.FindAs<CZoomContent>("Empty")->NotifyChildren(true)) << "the content itself is one";
    EXPECT_FALSE(zoom->ContainsHOInstance());
}

TEST(ZContentChildren, AHiddenObjectInstanceBelowMakesAHiddenObjectZoom) {
    ActionWorld world;
    auto zoomObject = world.Add("CZoomContent", "Zoom");
    ASSERT_TRUE(world.Add("CHOInstance", "Search", world.Add("CWidget", "Desk", zoomObject)));
    world.Add("CHOInstance", "Outside");
    world.Add("CZoomContent", "Plain");
    ASSERT_TRUE(world.SaveAndLoad("instances.morlmap"));
    EXPECT_TRUE(world.FindAs<CZoomContent>("Zoom")->ContainsHOInstance());
    EXPECT_FALSE(world.FindAs<CZoomContent>("Plain")->ContainsHOInstance());
}

TEST(ZContentAssumeOpen, TheIsActiveConditionJudgesAClosedZoomAsOpen) {
    ActionWorld world;
    auto zoomObject = world.Add("CZoomContent", "Zoom");
    ASSERT_TRUE(world.Set(zoomObject, "Visible", "0"));
    auto lever = world.Add("CGameObject", "Lever", zoomObject);
    auto condition = world.Add("CIsActiveCondition", "LeverActive");
    ASSERT_TRUE(world.Link(condition, "Target", lever));
    auto outside = world.Add("CGameObject", "Outside");
    ASSERT_TRUE(world.Set(outside, "Visible", "0"));
    auto outsideCondition = world.Add("CIsActiveCondition", "OutsideActive");
    ASSERT_TRUE(world.Link(outsideCondition, "Target", outside));
    ASSERT_TRUE(world.SaveAndLoad("assume.morlmap"));
    auto zoom = world.FindAs<CZoomContent>("Zoom");
    auto held = world.FindAs<CGameObject>("Lever");
    ASSERT_TRUE(zoom && held);
    ASSERT_FALSE(held->IsActive()) << "inside a closed zoom";
    EXPECT_TRUE(world.FindAs<CCondition>("LeverActive")->IsFulfilled()) << "judged as if the zoom were open";
    EXPECT_FALSE(zoom->IsAssumedOpen()) << "set back after the check";
    EXPECT_FALSE(held->IsActive());
    EXPECT_FALSE(world.FindAs<CCondition>("OutsideActive")->IsFulfilled()) << "no zoom to assume open";
    // A lever that is itself switched off stays off.
    held->SetNoInput(true);
    EXPECT_FALSE(world.FindAs<CCondition>("LeverActive")->IsFulfilled());
}

TEST(ZContentAssumeOpen, AnAssumedOpenContentIsVisibleEnabledAndTakesInput) {
    ActionWorld world;
    world.Add("CZoomContent", "Zoom");
    ASSERT_TRUE(world.SaveAndLoad("flags.morlmap"));
    auto zoom = world.FindAs<CZoomContent>("Zoom");
    ASSERT_TRUE(zoom);
    zoom->SetVisible(false);
    zoom->SetEnabled(false);
    zoom->SetNoInput(true);
    EXPECT_FALSE(zoom->IsVisible());
    EXPECT_FALSE(zoom->IsEnabled());
    EXPECT_FALSE(zoom->IsInputEnabled());
    EXPECT_FALSE(zoom->IsActive());
    zoom->SetAssumedOpen(true);
    EXPECT_TRUE(zoom->IsVisible());
    EXPECT_TRUE(zoom->IsEnabled());
    EXPECT_TRUE(zoom->IsInputEnabled());
    EXPECT_TRUE(zoom->IsActive());
    EXPECT_FALSE(zoom->IsVisibleLocal()) << "its own flags are left alone";
    zoom->SetAssumedOpen(false);
    EXPECT_FALSE(zoom->IsVisible());
}

}  // namespace
}  // namespace zcontenttest
