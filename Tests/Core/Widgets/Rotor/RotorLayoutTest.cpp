// The rotor's fields and defaults, its slot ring (elements repeated round
// it, hidden ones left out), the ring distances, the draw and sort orders,
// and the card pictures as the null back end holds them; then the bad
// inputs: no element, no width, 10^9 side rows.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/InvokeRotorStartingAnimAction.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Rotor/RotorGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace rotortest {
namespace {

constexpr float kRTPi = std::numbers::pi_v<float>;

struct RTFieldCase {
    const char* field;
    const char* text;
};

std::string RTFieldText(CHierarchyObject& object, const char* name) {
    FieldPtr field = object.GetClassTypeInfo()->FindField(name);
    std::string text = "(missing)";
    if (field) field->ToString(&object, text);
    return text;
}

std::vector<std::string> RTOwnFieldNames(const ClassTypeInfoPtr& type) {
    std::vector<std::string> names;
    for (const FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetName());
    return names;
}

TEST(RTDeclaration, TheThreeClassesDeclareTheirFieldsInOrderWithTheirDefaults) {
    const std::vector<std::string> rotorFields = {"Rotor Radius",
                                                  "Element Deviation",
                                                  "Offset From Center",
                                                  "Far Element Size Percentage",
                                                  "Far Element Over Percentage",
                                                  "Far Element Shadow Percentage",
                                                  "Element Switch Time",
                                                  "Element Button Fade Time",
                                                  "Auto Scroll Delay",
                                                  "Inactive Elements Rows",
                                                  "Auto Scroll Enabled",
                                                  "Element Image Size",
                                                  "Over Image Size",
                                                  "Element Active Size",
                                                  "Element Glow Size",
                                                  "Element Shadow Size",
                                                  "Glow Image",
                                                  "Shadow Image",
                                                  "Title Label",
                                                  "Subtitle Label",
                                                  "Element Widget",
                                                  "Element Widget Label",
                                                  "Next Element Widget",
                                                  "Prev Element Widget",
                                                  "Elements",
                                                  "Switch between key positions",
                                                  "Show/hide over image"};
    EXPECT_EQ(RTOwnFieldNames(CRotor::GetStaticTypeInfo()), rotorFields);
    EXPECT_EQ(RTOwnFieldNames(CRotorElement::GetStaticTypeInfo()),
              (std::vector<std::string>{"Title", "Subtitle", "Button Text", "Image", "Over Image", "Over Color",
                                        "Hide Conditions", "OnElementClick"}));
    EXPECT_EQ(RTOwnFieldNames(CInvokeRotorStartingAnimAction::GetStaticTypeInfo()),
              (std::vector<std::string>{"Target Rotor", "Move Time", "Delay Time"}));
    FieldPtr radius = CRotor::GetStaticTypeInfo()->FindField("Rotor Radius");
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->GetPrecision(), 0);
    EXPECT_EQ(radius->GetStep(), 1.0f);
    FieldPtr glow = CRotor::GetStaticTypeInfo()->FindField("Glow Image");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetFileFilter(), kImageFileFilter);

    CRotor rotor;
    EXPECT_EQ(rotor.GetInactiveElementsRows(), 2u);
    EXPECT_EQ(rotor.GetElementSwitchTime(), 0.3f);
    const RTFieldCase cases[] = {{"Auto Scroll Enabled", "1"}, {"Auto Scroll Delay", "5"}};
    for (const RTFieldCase& c : cases) EXPECT_EQ(RTFieldText(rotor, c.field), c.text) << c.field;
    CRotorElement element;
    EXPECT_EQ(element.GetOverColor(), (color{1, 1, 1, 1}));
    CInvokeRotorStartingAnimAction action;
    EXPECT_EQ(action.GetMoveTime(), 0.5f);
    EXPECT_EQ(action.GetDelayTime(), 0.1f);
}

class RTLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ring = game.Rotor("Ring");
        ASSERT_TRUE(ring);
        ASSERT_TRUE(ring->IsLoaded());
    }
    RotorGame game;
    std::shared_ptr<CRotor> ring;
};

TEST_F(RTLayout, TheKeyframesFollowTheRadiusAndPercentages) {
    const std::vector<SRingKeyframe>& keys = ring->GetKeyframes();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].x, 0.0f);
    EXPECT_EQ(keys[0].scale, 1.0f);
    EXPECT_EQ(keys[0].glowOpacity, 1.0f);
    const float xs[] = {0.0f, 50.0f, 86.6025f, 100.0f};
    const float opacities[] = {1, 1, 1, 0};
    const float shadows[] = {0.0f, 0.0f, 0.15f, 0.3f};
    for (size_t i = 1; i < 4; ++i) {
        const float d = static_cast<float>(i) / 3.0f;
        EXPECT_NEAR(keys[i].x, xs[i], 1e-3f) << i;
        EXPECT_EQ(keys[i].opacity, opacities[i]) << i;
        EXPECT_NEAR(keys[i].angle, 10.0f * kRTPi / 180.0f, 1e-6f) << i;
        EXPECT_NEAR(keys[i].scale, 1.0f - 0.7f * d, 1e-6f) << i;
        EXPECT_NEAR(keys[i].shadowOpacity, shadows[i], 1e-6f) << i;
        EXPECT_NEAR(keys[i].overOpacity, 1.0f - 0.5f * d, 1e-6f) << i;
        EXPECT_EQ(keys[i].glowOpacity, 0.0f) << i;
    }
    const SRingKeyframe& start = ring->GetStartKeyframe();
    EXPECT_EQ(start.scale, 0.4f);
    EXPECT_EQ(start.shadowOpacity, 0.5f);
    EXPECT_EQ(start.glowOpacity, 0.0f);
    EXPECT_EQ(start.opacity, 1.0f);
}

TEST_F(RTLayout, ThreeShownElementsRepeatRoundNineSlotsAndTheHiddenOneIsLeftOut) {
    // 3 · floor((3 + 6) / 3) = 9.
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    ASSERT_EQ(slots.size(), 9u);
    const char* names[] = {"Elements_A", "Elements_B", "Elements_C"};
    for (size_t i = 0; i < slots.size(); ++i) {
        ASSERT_TRUE(slots[i].element);
        EXPECT_EQ(slots[i].element->GetName(), names[i % 3]) << i;
    }
    // One element (the width-0 rotor): seven slots.
    EXPECT_EQ(game.Rotor("Flat")->GetSlots().size(), 7u);
    // Its condition no longer holds: the element comes back at the rebuild.
    auto hidden = game.Find<CRotorElement>("Elements_H");
    ASSERT_TRUE(hidden);
    auto condition = projecttest::FindAs<CRTFlagCondition>(game.Menu(), "Hide Conditions_Always");
    ASSERT_TRUE(condition);
    EXPECT_FALSE(hidden->IsShown());
    FieldPtr holds = condition->GetClassTypeInfo()->FindField("Holds");
    ASSERT_TRUE(holds && holds->FromString(condition.get(), "0", 0));
    hidden->OnPropertyChange(CRotorElement::GetStaticTypeInfo()->FindField("Title"));
    EXPECT_TRUE(hidden->IsShown());
    EXPECT_EQ(ring->GetSlots().size(), 8u);
    EXPECT_EQ(hidden->FindOwnerRotor(), ring);
}

TEST_F(RTLayout, RingDistancesDrawOrdersAndSortOrdersAtPositionsZeroAndAHalf) {
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    const float distances[] = {0, 1, 2, 3, 4, -4, -3, -2, -1};
    const int32_t orders[] = {9, 7, 5, 3, 1, 0, 2, 4, 6};
    for (int32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(ring->GetRingDistance(i), distances[i]) << i;
        EXPECT_EQ(slots[size_t(i)].relativePosition, distances[i]) << i;
        EXPECT_EQ(slots[size_t(i)].drawOrder, orders[i]) << i;
    }
    // Within a card glow, card, shadow, over; between cards three apart.
    const uint32_t base = slots[0].glow->GetOrder() - 3 * 9;
    for (const SRotorSlot& slot : slots) {
        const uint32_t expected = base + 3 * uint32_t(slot.drawOrder);
        EXPECT_EQ(slot.glow->GetOrder(), expected);
        EXPECT_EQ(slot.card->GetOrder(), expected + 1);
        EXPECT_EQ(slot.shadow->GetOrder(), expected + 2);
        EXPECT_EQ(slot.over->GetOrder(), expected + 3);
    }
    ring->SetCurrentPosition(0.5f);
    EXPECT_EQ(ring->GetRingDistance(0), -0.5f);
    EXPECT_EQ(ring->GetRingDistance(1), 0.5f);
    // Equal distance: the right card draws above the left one.
    EXPECT_GT(slots[1].drawOrder, slots[0].drawOrder);
    EXPECT_EQ(slots[1].drawOrder, 7);
    EXPECT_EQ(slots[0].drawOrder, 6);
    // Ties of the shortest way: b wins over b - N (4.5 against -4.5).
    EXPECT_EQ(ring->GetRingDistance(5), 4.5f);
    // Wrapping by the slot count, both ways.
    ring->SetCurrentPosition(-1.0f);
    EXPECT_EQ(ring->GetCurrentPosition(), 8.0f);
    ring->SetCurrentPosition(20.25f);
    EXPECT_EQ(ring->GetCurrentPosition(), 2.25f);
}

// Where the corner (u, v) of a card lands for a slot at X with angle theta.
vec2 RTExpectedCorner(float x, float y, vec2 size, float scale, float theta, float u, float v) {
    const float zc = 1.0f - (u - 0.5f) * std::sin(theta);
    return vec2{x + size.x * scale * (u - 0.5f) * std::cos(theta) / zc, y + size.y * scale * (v - 0.5f) / zc};
}

TEST_F(RTLayout, TheCardsAreDrawnInPerspectiveAtTheirKeyPositions) {
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    const float cx = kRingWidth / 2;
    const float cy = kRingHeight / 2;
    const float theta = 10.0f * kRTPi / 180.0f;
    const float us[] = {0, 1, 0, 1};
    const float vs[] = {0, 0, 1, 1};
    struct RTCardCase {
        size_t slot;
        float x;
        float scale;
        float angle;
    };
    const RTCardCase cases[] = {
        {0, cx, 1.0f, 0.0f}, {1, cx + 50.0f, 1.0f - 0.7f / 3, theta}, {8, cx - 50.0f, 1.0f - 0.7f / 3, -theta}};
    for (const RTCardCase& c : cases) {
        const SRTQuad quad = DrawnQuad(slots[c.slot].card);
        for (int i = 0; i < 4; ++i) {
            const vec2 expected = RTExpectedCorner(c.x, cy, {100, 200}, c.scale, c.angle, us[i], vs[i]);
            EXPECT_NEAR(quad.corner[i].x, expected.x, 1e-3f) << c.slot << " corner " << i;
            EXPECT_NEAR(quad.corner[i].y, expected.y, 1e-3f) << c.slot << " corner " << i;
            // The clickable quad has the same size as the card by default.
            EXPECT_NEAR(slots[c.slot].quad[i].x, expected.x, 1e-3f) << c.slot;
            EXPECT_NEAR(slots[c.slot].quad[i].y, expected.y, 1e-3f) << c.slot;
        }
        EXPECT_EQ(slots[c.slot].card->GetWidth(), 1.0f);
        EXPECT_EQ(slots[c.slot].card->GetTextureName(), "card.png");
        EXPECT_EQ(slots[c.slot].card->GetAlphaMode(), 1);
        EXPECT_EQ(slots[c.slot].over->GetAlphaMode(), 2);
    }
    // Centre: opaque with full glow; three and more away: transparent.
    EXPECT_EQ(slots[0].card->GetColor()->a, 1.0f);
    EXPECT_EQ(slots[0].glow->GetColor()->a, 1.0f);
    EXPECT_EQ(slots[0].shadow->GetColor()->a, 0.0f);
    for (size_t far : {3u, 4u, 5u, 6u}) EXPECT_EQ(slots[far].card->GetColor()->a, 0.0f) << far;
    EXPECT_NEAR(slots[2].shadow->GetColor()->a, 0.15f, 1e-6f);
    // Glow size (0, 0): the glow collapses to a point whatever its opacity.
    const SRTQuad glow = DrawnQuad(slots[0].glow);
    EXPECT_EQ(glow.corner[0].x, glow.corner[3].x);
    EXPECT_EQ(glow.corner[0].y, glow.corner[3].y);
}

TEST_F(RTLayout, ARotorWithoutElementsOrWidthOrWithHugeRowsStaysSafe) {
    std::shared_ptr<CRotor> empty = game.Rotor("Empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetSlots().empty());
    EXPECT_FALSE(empty->RebuildElements());
    // No slot to wrap by: the position is kept as it is, nothing loops.
    empty->SetCurrentPosition(-7.5f);
    EXPECT_EQ(empty->GetCurrentPosition(), -7.5f);
    EXPECT_FALSE(empty->GetCurrentElement());
    int32_t hit = -1;
    EXPECT_FALSE(empty->HitTestElements({100, 150}, hit));
    empty->OnClickNext();
    EXPECT_FALSE(empty->IsSwitching());
    SDragGestureEventInfo drag;
    for (CRotor* rotor : {empty.get(), game.Rotor("Flat").get()}) {
        rotor->DragStart(&drag);
        EXPECT_FALSE(rotor->IsDragging()) << rotor->GetName();
        drag.Delta = {100, 0};
        rotor->DragUpdate(&drag);
        EXPECT_TRUE(std::isfinite(rotor->GetCurrentPosition())) << rotor->GetName();
        rotor->DragEnd(&drag);
        EXPECT_FALSE(rotor->IsSwitching()) << rotor->GetName();
    }
    // 10^9 side rows from the file: clamped with a warning, a ring of
    // 1 · (1 + 2 · 64 + 2) = 131 cards.
    std::shared_ptr<CRotor> huge = game.Rotor("Huge");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->GetKeyframes().size(), CRotor::kMaxInactiveRows + 2);
    EXPECT_EQ(huge->GetSlots().size(), 131u);
    EXPECT_TRUE(game.log.Has(
        'w', "Rotor " + huge->GetPath() + ": \"Inactive Elements Rows\" 1000000000 is more than 64; 64 is used"));
}

TEST_F(RTLayout, NoSideRowsGivesNoShadowRatherThanNotANumber) {
    FieldPtr rows = CRotor::GetStaticTypeInfo()->FindField("Inactive Elements Rows");
    ASSERT_TRUE(rows && rows->FromString(ring.get(), "0", 0));
    ring->OnPropertyChange(rows);
    ASSERT_EQ(ring->GetKeyframes().size(), 2u);
    EXPECT_EQ(ring->GetKeyframes()[1].shadowOpacity, 0.0f);
    // 3 · floor(5 / 3) = 3 cards, all with finite pictures.
    ASSERT_EQ(ring->GetSlots().size(), 3u);
    for (const SRotorSlot& slot : ring->GetSlots()) {
        EXPECT_FALSE(std::isnan(slot.shadow->GetColor()->a));
        EXPECT_TRUE(std::isfinite(DrawnQuad(slot.card).corner[0].x));
    }
}

TEST_F(RTLayout, HidingTheRotorHidesItsCardsAndTheLabelsGetTheElementsTexts) {
    ring->ShowOverImage(1);
    ring->Hide();
    for (const SRotorSlot& slot : ring->GetSlots()) {
        EXPECT_FALSE(slot.card->IsVisible());
        EXPECT_FALSE(slot.glow->IsVisible());
        EXPECT_FALSE(slot.over->IsVisible());
    }
    ring->Show();
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(slots[i].card->IsVisible()) << i;
        EXPECT_TRUE(slots[i].shadow->IsVisible()) << i;
        EXPECT_EQ(slots[i].over->IsVisible(), i == 1) << "the over flag is kept " << i;
    }
    // The title label's font with every slot's title; no subtitle or button
    // label is linked.
    std::vector<std::pair<std::string, std::string>> texts;
    ring->GatherFontTexts(texts);
    std::vector<std::string> titles;
    for (const auto& [font, text] : texts) titles.push_back(text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Title A", "Title B", "Title C", "Title A", "Title B", "Title C",
                                                "Title A", "Title B", "Title C"}));
}

TEST_F(RTLayout, TheEditorCommandsAlternateThePositionAndTheOverPicture) {
    FieldPtr keys = CRotor::GetStaticTypeInfo()->FindField("Switch between key positions");
    FieldPtr over = CRotor::GetStaticTypeInfo()->FindField("Show/hide over image");
    ASSERT_TRUE(keys && over);
    EXPECT_EQ(keys->GetFlags() & kFieldCommandButton, kFieldCommandButton);
    ring->OnPropertyChange(keys);
    const float first = ring->GetCurrentPosition();
    ring->OnPropertyChange(keys);
    const float second = ring->GetCurrentPosition();
    EXPECT_EQ(first + second, 0.5f) << "0.5 and 0, in turn";
    EXPECT_NE(first, second);
    ring->OnPropertyChange(over);
    const bool shownFirst = ring->GetSlots()[0].over->IsVisible();
    ring->OnPropertyChange(over);
    EXPECT_NE(ring->GetSlots()[0].over->IsVisible(), shownFirst);
    for (size_t i = 1; i < ring->GetSlots().size(); ++i) EXPECT_FALSE(ring->GetSlots()[i].over->IsVisible());
}

TEST_F(RTLayout, TheHitTestTriesTheCurrentCardFirstAndCountsItsEdgesAsInside) {
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    int32_t hit = -1;
    // A corner of the current card lies on two edges: a zero product counts
    // as inside.
    ASSERT_TRUE(ring->HitTestElements(slots[0].quad[0], hit));
    EXPECT_EQ(hit, 0);
    // On its left edge at mid-height (a zero product again), and just left
    // of that edge: the left neighbour, which the current card overlapped.
    const vec2 edge{slots[0].quad[0].x, kRingHeight / 2};
    ASSERT_TRUE(ring->HitTestElements(edge, hit));
    EXPECT_EQ(hit, 0);
    ASSERT_TRUE(ring->HitTestElements({edge.x - 0.01f, edge.y}, hit));
    EXPECT_EQ(hit, 8);
    // The middle of the current card, where its neighbours overlap too.
    ASSERT_TRUE(ring->HitTestElements({kRingWidth / 2 + 40.0f, kRingHeight / 2}, hit));
    EXPECT_EQ(hit, 0);
    // Far outside every card.
    EXPECT_FALSE(ring->HitTestElements({5.0f, 5.0f}, hit));
}

}  // namespace
}  // namespace rotortest
