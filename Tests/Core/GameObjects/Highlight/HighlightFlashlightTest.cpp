// The flashlight ("Follow the cursor") driven by low-level events through
// the real input stack: the spot follows the pointer, reports reaching the
// target once and leaving it once, glides to a tap and to the point the hint
// logic names (taken by the first highlight only), key 2 drops it, an item
// picked drops it too, it never closes by itself and is not busy until it
// closes; while shown it takes no input and hears drags and first touches.

#include "Tests/Core/GameObjects/Highlight/HighlightWorld.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/InputObjects/GamepadCursor.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/RTTI/Property.h"

namespace highlighttest {
namespace {

class Flashlight : public HighlightWorld {
protected:
    void LoadFlashlight(std::map<std::string, std::string> fields = {}) {
        fields.emplace("Follow the cursor", "true");
        fields.emplace("Fade time", "0");
        fields.emplace("Show Speed", "0");
        Load({.fields = fields, .withSpot = true});
        spot = world.FindAs<CHierarchyObject2D>("Spot");
        ASSERT_TRUE(spot);
    }
    void MoveTo(const vec2& at) {
        Low().MouseMove(at, 0);
        Frame(0.016f);
    }
    std::shared_ptr<CHierarchyObject2D> spot;
};

TEST_F(Flashlight, FollowsThePointerAndReportsReachingAndLeavingTheTarget) {
    LoadFlashlight();
    MoveTo({50, 50});
    hl->Invoke();
    EXPECT_TRUE(hl->IsNoInput()) << "the flashlight lets the scene take the input";
    EXPECT_TRUE(hl->IsHighlightable());
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{50, 50}));
    MoveTo({310, 215});
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{310, 215}));
    EXPECT_TRUE(hl->IsInReach());
    EXPECT_EQ(Heard("OnFlashlightReachTarget"), 1u);
    EXPECT_EQ(log.Count('m', "Highlight in reach"), 1u);
    MoveTo({330, 230});
    MoveTo({380, 260});
    EXPECT_EQ(Heard("OnFlashlightReachTarget"), 1u) << "once until it leaves";
    EXPECT_EQ(Heard("OnFlashlightTargetOutOfReach"), 0u) << "still within the radius of 100";
    MoveTo({700, 600});
    EXPECT_FALSE(hl->IsInReach());
    EXPECT_EQ(Heard("OnFlashlightTargetOutOfReach"), 1u);
    EXPECT_EQ(log.Count('m', "Highlight out of reach"), 1u);
    MoveTo({720, 610});
    EXPECT_EQ(Heard("OnFlashlightTargetOutOfReach"), 1u);

    // A flashlight never closes by itself and is not busy until it closes.
    Frames(1.0f, 10);
    EXPECT_TRUE(hl->IsActive());
    float remaining = 0.0f;
    EXPECT_FALSE(hl->IsBusy(remaining));
    hl->RequestClose();
    EXPECT_FALSE(hl->IsActive());
    EXPECT_FALSE(spot->IsVisible());
    // Unregistered: the pointer no longer moves the spot.
    MoveTo({100, 100});
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{720, 610}));
}

TEST_F(Flashlight, ATouchDragCarriesTheSpotAndItsEndStopsFollowing) {
    LoadFlashlight();
    hl->Invoke();
    Low().TouchBegan(1, vec2{100, 100}, true, 0);
    Frame(0.016f);
    for (const vec2 at : {vec2{140, 120}, vec2{220, 160}, vec2{305, 205}}) {
        Low().TouchMoved(1, at, true, 0);
        Frame(0.016f);
    }
    EXPECT_TRUE(hl->IsFollowingDirectly());
    EXPECT_EQ(hl->GetFlashlightTarget(), (vec2{305, 205})) << "the drag sets where the spot goes";
    // The first touch set the spot gliding: it catches up with the finger
    // at its follow speed, then sits under it.
    EXPECT_TRUE(hl->IsGliding());
    EXPECT_NE(spot->GetPositionAbsolute(), (vec2{305, 205}));
    Frames(0.1f, 5);
    EXPECT_FALSE(hl->IsGliding());
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{305, 205}));
    EXPECT_EQ(Heard("OnFlashlightReachTarget"), 1u);
    Low().TouchEnded(1, vec2{305, 205}, true, 0);
    Frame(0.016f);
    EXPECT_FALSE(hl->IsFollowingDirectly());
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{305, 205}));
}

TEST_F(Flashlight, KeyTwoDropsItAndOtherKeysPass) {
    LoadFlashlight();
    hl->Invoke();
    Low().KeyDown(CHighLight::kDropFlashlightKey, 0);
    Low().KeyUp(CHighLight::kDropFlashlightKey, 0);
    Frame(0.016f);
    EXPECT_EQ(Heard("OnDropFlashlight"), 1u);
    EXPECT_EQ(log.Count('m', hl->GetPath() + ": HL Call On Show Drop Flashlight"), 1u);
    EXPECT_TRUE(hl->KeyboardKeyDown(2));
    EXPECT_FALSE(hl->KeyboardKeyDown(3));
    EXPECT_EQ(Heard("OnDropFlashlight"), 2u);
    hl->RequestClose();
    EXPECT_FALSE(hl->KeyboardKeyDown(2)) << "an inactive flashlight leaves the key";
    EXPECT_EQ(Heard("OnDropFlashlight"), 2u);
}

TEST_F(Flashlight, KeyTwoOnAPlainHighlightIsNotConsumed) {
    Load({.fields = {{"Fade time", "0"}}});
    hl->Invoke();
    EXPECT_FALSE(hl->KeyboardKeyDown(2));
    EXPECT_EQ(Heard("OnDropFlashlight"), 0u);
}

TEST_F(Flashlight, AnItemPickedDropsIt) {
    LoadFlashlight();
    hl->OnAnyItemSelected();
    EXPECT_EQ(Heard("DoFlashlightDrop"), 0u) << "not while hidden";
    hl->Invoke();
    hl->OnAnyItemSelected();
    EXPECT_EQ(Heard("DoFlashlightDrop"), 1u);
    EXPECT_EQ(log.Count('m', hl->GetPath() + ": HL Call DoFlashlightDrop actions"), 1u);
}

TEST_F(Flashlight, GlidesToATapAtItsFollowSpeed) {
    LoadFlashlight({{"Flashlight follow Speed", "100"}});
    MoveTo({100, 100});
    hl->Invoke();
    // A touch tap: the first touch is performed at once.
    Low().TouchBegan(1, vec2{400, 100}, true, 0);
    Low().TouchEnded(1, vec2{400, 100}, true, 0);
    world.Project().input->ProcessQueuedEvents(map);
    ASSERT_TRUE(hl->IsGliding());
    EXPECT_FALSE(hl->IsFollowingDirectly());
    const vec2 start = spot->GetPositionAbsolute();
    map->Update(1.0f);
    EXPECT_NEAR(spot->GetPositionAbsolute().x - start.x, 100.0f, 1e-3f) << "100 units in a second";
    EXPECT_TRUE(hl->IsGliding());
    for (int i = 0; i < 5 && hl->IsGliding(); ++i) map->Update(1.0f);
    EXPECT_FALSE(hl->IsGliding());
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{400, 100}));
}

TEST_F(Flashlight, ThePointTheHintNamesIsTakenByTheFirstHighlightOnly) {
    LoadFlashlight({{"Flashlight follow Speed", "10000"}});
    MoveTo({100, 100});
    hl->Invoke();
    CHighLight::PointFlashlightAt(vec2{320, 220});
    EXPECT_TRUE(CHighLight::IsFlashlightPointPending());
    map->Update(0.1f);
    EXPECT_FALSE(CHighLight::IsFlashlightPointPending()) << "the first highlight to step took it";
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{320, 220}));
    EXPECT_EQ(Heard("OnFlashlightReachTarget"), 1u);
}

TEST_F(Flashlight, OfTwoActiveFlashlightsOnlyTheFirstToStepGlidesToTheHintPoint) {
    LoadFlashlight({{"Flashlight follow Speed", "10"}});
    auto second = rtti_pointer_cast<CHighLight>(
        std::static_pointer_cast<CRttiClass>(map->CreateObject("CHighLight", "HL2", scene->GetObjectSelf())));
    ASSERT_TRUE(second);
    second->m_FollowTheCursor = true;
    second->m_FadeTime = 0.0f;
    hl->Invoke();
    second->Invoke();
    ASSERT_TRUE(hl->IsActive() && second->IsActive());
    CHighLight::PointFlashlightAt(vec2{320, 220});
    map->Update(0.1f);
    EXPECT_TRUE(hl->IsGliding()) << "the first in the update order took it";
    EXPECT_FALSE(second->IsGliding());
    EXPECT_FALSE(CHighLight::IsFlashlightPointPending());
}

TEST_F(Flashlight, WithGamepadInputTheSpotSitsOnTheActiveCursor) {
    LoadFlashlight();
    auto gamepad = rtti_pointer_cast<CProject_GamepadInput>(std::static_pointer_cast<CRttiClass>(
        map->CreateObject("CProject_GamepadInput", "GamepadInput", map->GetRoot())));
    ASSERT_TRUE(gamepad);
    gamepad->OnLoad();
    ASSERT_EQ(CProject_GamepadInput::GetInstance(), gamepad);
    auto cursor = CWidget::Cast(map->CreateObject("CWidget", "PadCursor", scene->GetObjectSelf()));
    auto pad = rtti_pointer_cast<CGamepadCursor>(
        std::static_pointer_cast<CRttiClass>(map->CreateObject("CGamepadCursor", "Pad", map->GetRoot())));
    ASSERT_TRUE(cursor && pad);
    ASSERT_TRUE(pad->FindProperty("Cursor Widget", "")->SetString(MORL_GUID::ToString(*cursor->GetGuid())));
    cursor->SetPositionAbsolute(vec2{310, 215});
    pad->ActivateGamepadInput();
    ASSERT_EQ(gamepad->FindActiveController(), pad);
    MoveTo({700, 600});
    hl->Invoke();
    Frame(0.016f);
    EXPECT_EQ(spot->GetPositionAbsolute(), (vec2{310, 215})) << "the cursor, not the mouse pointer";
    EXPECT_TRUE(hl->IsInReach());
    EXPECT_EQ(Heard("OnFlashlightReachTarget"), 1u);
    pad->DeactivateGamepadInput();
}

TEST_F(Flashlight, AnInactiveHighlightLeavesTheHintPointForOthers) {
    LoadFlashlight();
    CHighLight::PointFlashlightAt(vec2{320, 220});
    map->Update(0.1f);
    EXPECT_TRUE(CHighLight::IsFlashlightPointPending());
    hl->Invoke();
    map->Update(0.1f);
    EXPECT_FALSE(CHighLight::IsFlashlightPointPending());
}

}  // namespace
}  // namespace highlighttest
