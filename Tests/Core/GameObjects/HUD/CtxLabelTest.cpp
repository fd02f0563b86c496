// The HUD's cursor-context label in a played game: placed beside the
// pointer (at the cursor look's hot spot and text offset), beside its owner
// (left of it, right of it for left-handed players, measured unrotated) or
// beside the active gamepad cursor; kept on its side while the pointer
// moves less than the move margin, moved to the other side when its
// anchored place would leave the screen, kept inside the screen's height;
// hidden while the pointer is outside the window or the owner is hidden.
// Besides: the text, colour and "No Input" a show gives, the background a
// framed label wears while shown, the render groups of the effects, and
// the error of a HUD without label.

#include "Tests/Core/GameObjects/HUD/CtxGame.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/GamepadCursor.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <string>

namespace contexttest {
namespace {

using namespace zk;
using ZarnelTest::SetField;

const color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The cursor look of the tests: its hot spot and where its text goes.
const vec2 kHotSpot{4.0f, 6.0f};
const vec2 kTextOffset{3.0f, -2.0f};
constexpr int kLookLayer = 30;

class CtxLabel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.entered);
        hud = game.Hud();
        label = game.Label();
        ASSERT_TRUE(hud && label);
        SCursorDescription look;
        look.Name = "Hand";
        look.Layer = kLookLayer;
        look.HotSpot = kHotSpot;
        look.HintContextOffset = kTextOffset;
        // Stored even though its image does not load here.
        GetCursor()->SetCursor(look);
        ASSERT_EQ(GetCursor()->GetCurrentCursor().HotSpot, kHotSpot);
        cursorSize = GetCursor()->GetCursorSize();
        const auto [width, height] = GetProjectScreenSize();
        ASSERT_EQ(width, 1024);
        ASSERT_EQ(height, 768);
        game.MoveTo({500, 400});
        ASSERT_EQ(game.world.input->GetPointerPosition(), (vec2{500, 400})) << "window and game agree";
    }
    void TearDown() override {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kLookLayer);
        if (std::shared_ptr<IProfile> profile = projecttest::MapGame::UseRealProfile())
            profile->SetLeftHandedMode(false);
    }
    // The label's top-left corner on the screen.
    vec2 Corner() const { return label->LocalToGlobal(vec2{0.0f, 0.0f}, true); }
    // The pointer that makes a label of the size want its corner at the
    // place: left of the cursor, its bottom at the cursor's middle.
    vec2 PointerFor(const vec2& place, const vec2& size) const {
        return vec2{place.x + cursorSize.x * 0.5f + size.x, place.y - cursorSize.y * 0.5f + size.y} + kHotSpot -
               kTextOffset;
    }
    void Show(const std::string& text = "CTX_DOOR") { hud->ShowCursorContextTextPlain(text, kWhite, ""); }
    // The pointer moves there and the label follows.
    void PointAt(const vec2& place, const vec2& size = {120, 30}) {
        game.MoveTo(PointerFor(place, size));
        hud->UpdateCursorContextPosition();
    }

    CtxGame game;
    projecttest::LogCapture log;
    std::shared_ptr<CHUD> hud;
    std::shared_ptr<CLabel> label;
    vec2 cursorSize;
};

void ExpectNear(const vec2& got, const vec2& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// Each row shows the label anew (the side decided afresh) with the pointer
// where the label wants its corner at `want`.
TEST_F(CtxLabel, BesideThePointerTheSideAndTheScreensHeightDecideThePlace) {
    const float flip = 10.0f + 120.0f + cursorSize.x;  // to the pointer's other side
    struct Row {
        const char* name;
        vec2 want;
        vec2 placed;
    };
    const Row rows[] = {
        {"in the middle", {500, 300}, {500, 300}},        {"over the left edge's margin", {15, 300}, {15 + flip, 300}},
        {"just inside the margin", {21, 300}, {21, 300}}, {"below the bottom", {500, 760}, {500, 738}},
        {"above the top", {500, -3}, {500, 0}},           {"in the bottom-left corner", {5, 750}, {5 + flip, 738}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hud->HideCursorContextTextPlain();
        game.MoveTo(PointerFor(row.want, {120, 30}));
        Show();
        EXPECT_TRUE(label->IsVisible());
        ExpectNear(Corner(), row.placed, "corner");
        ExpectNear(label->GetPositionAbsolute(), row.placed + vec2{10, 5}, "the pivot");
    }
}

TEST_F(CtxLabel, TheLabelKeepsItsSideUntilThePointerMovesMoreThanTheMargin) {
    const float flip = 10.0f + 120.0f + cursorSize.x;
    game.MoveTo(PointerFor({10, 300}, {120, 30}));
    Show();
    ExpectNear(Corner(), {10 + flip, 300}, "flipped at the left edge");
    struct Step {
        const char* name;
        float want;
        float placed;
    };
    const Step steps[] = {
        {"15 further: the anchor stays, so the side", 25, 25 + flip},
        {"25 further: anchored anew, inside the screen", 50, 50},
        {"15 back: the anchor stays", 35, 35},
        {"20 back: not more than the margin", 30, 30},
        {"35 back: anchored anew, over the edge", 0, 0 + flip},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        PointAt({step.want, 300});
        ExpectNear(Corner(), {step.placed, 300}, "corner");
    }
    EXPECT_FLOAT_EQ(hud->GetCursorContextAnchor().x, 0.0f);
}

TEST_F(CtxLabel, ALabelOverBothEdgesGoesToThePointersOtherSideLeftwards) {
    label->SetWidth(1000.0f);
    game.MoveTo(PointerFor({10, 300}, {1000, 30}));
    Show();
    ExpectNear(Corner(), {10 - 10 - (1000 + cursorSize.x), 300}, "the right edge's rule wins");
}

TEST_F(CtxLabel, BesideItsOwnerTheLabelSitsLeftOrRightByTheHand) {
    std::shared_ptr<CPanel> owner = game.Owner();
    std::shared_ptr<IProfile> profile = projecttest::MapGame::UseRealProfile();
    ASSERT_TRUE(owner && profile);
    struct Row {
        const char* name;
        bool leftHanded;
        vec2 ownerAt;
        float rotation;
        vec2 placed;
    };
    const Row rows[] = {
        {"right-handed: left of it", false, {400, 300}, 0.0f, {280, 335}},
        {"left-handed: right of it", true, {400, 300}, 0.0f, {500, 335}},
        {"turned: measured unturned", false, {400, 300}, 0.5f, {280, 335}},
        {"right-handed at the left edge: right of it", false, {50, 300}, 0.0f, {-70 + 10 + 120 + 100, 335}},
        {"left-handed at the right edge: left of it", true, {900, 300}, 0.0f, {1000 - 10 - (120 + 100), 335}},
        {"low: kept on the screen", false, {400, 740}, 0.0f, {280, 738}},
    };
    hud->SetCursorContextOwner(owner);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        profile->SetLeftHandedMode(row.leftHanded);
        owner->SetPosition(row.ownerAt);
        owner->SetRotation(row.rotation);
        hud->HideCursorContextTextPlain();
        Show();
        ExpectNear(Corner(), row.placed, "corner");
        EXPECT_FLOAT_EQ(owner->GetRotation(), row.rotation) << "the owner's turn is given back";
    }
    hud->SetCursorContextOwner(nullptr);
    hud->UpdateCursorContextPosition();
    EXPECT_NE(Corner().y, 738.0f) << "an empty owner gives the label back to the pointer";
}

TEST_F(CtxLabel, AHiddenOwnerOrAPointerOutsideTheWindowHidesTheLabel) {
    std::shared_ptr<CPanel> owner = game.Owner();
    hud->SetCursorContextOwner(owner);
    Show();
    ASSERT_TRUE(label->IsVisible());
    owner->Hide();
    game.Frames(1);
    EXPECT_FALSE(label->IsVisible()) << "hidden on the next frame";
    EXPECT_TRUE(hud->IsCursorContextTextShown()) << "still shown: it comes back with its owner";
    owner->Show();
    game.Frames(1);
    EXPECT_TRUE(label->IsVisible());

    hud->SetCursorContextOwner(nullptr);
    game.window->inside = false;
    hud->UpdateCursorContextPosition();
    EXPECT_FALSE(label->IsVisible()) << "the pointer left the window";
    game.window->inside = true;
    hud->UpdateCursorContextPosition();
    EXPECT_TRUE(label->IsVisible());
}

TEST_F(CtxLabel, TheLabelFollowsThePointerFrameByFrame) {
    game.MoveTo(PointerFor({300, 300}, {120, 30}));
    Show();
    ExpectNear(Corner(), {300, 300}, "shown");
    game.MoveTo(PointerFor({340, 200}, {120, 30}));
    ExpectNear(Corner(), {340, 200}, "the frame moved it");
}

TEST_F(CtxLabel, TheActiveGamepadCursorPlacesTheLabelUnlessThereIsAnOwner) {
    auto pad = game.In<CGamepadCursor>("Pad");
    ASSERT_TRUE(pad);
    pad->ActivateGamepadInput();
    Show();
    // Above the cursor (40 high) by 0.4 of its height, 0.4 of the label's
    // width to its left.
    ExpectNear(Corner(), {600 - 120 * 0.4f, 400 - (40 * 0.4f + 30)}, "beside the gamepad cursor");
    hud->SetCursorContextOwner(game.Owner());
    hud->UpdateCursorContextPosition();
    ExpectNear(Corner(), {280, 335}, "the owner comes first");
    hud->SetCursorContextOwner(nullptr);
    pad->DeactivateGamepadInput();
    game.MoveTo(PointerFor({300, 300}, {120, 30}));
    hud->UpdateCursorContextPosition();
    ExpectNear(Corner(), {300, 300}, "without it, the pointer");
}

TEST_F(CtxLabel, AShowGivesTheTextColourAndNoInputAndAnEmptyTextShowsNothing) {
    hud->ShowCursorContextTextPlain("", kWhite, "");
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    EXPECT_FALSE(label->IsVisible());
    const color gold{1.0f, 0.8f, 0.2f, 1.0f};
    hud->SetCursorContextOwner(game.Owner());
    hud->ShowCursorContextTextPlain("CTX_KEY", gold, "ignored.png");
    EXPECT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(hud->GetCursorContextText(), "CTX_KEY");
    EXPECT_EQ(hud->GetCursorContextColor(), gold);
    EXPECT_TRUE(label->IsNoInput());
    EXPECT_EQ(hud->GetCursorContextBackground(), "") << "a plain label has no background";
    EXPECT_FLOAT_EQ(label->GetWidth(), 120.0f) << "without the font the width stays";
    std::string font;
    ASSERT_TRUE(hud->GetCursorContextFontName(font));
    EXPECT_EQ(font, "context");

    hud->HideCursorContextTextPlain();
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(hud->GetCursorContextText(), "");
    EXPECT_EQ(hud->GetCursorContextOwner(), game.Owner()) << "hiding leaves the owner to its callers";
}

TEST_F(CtxLabel, TheEffectsPutTheLabelInTheirRenderGroups) {
    struct Row {
        const char* name;
        bool showEffect;
        bool hideEffect;
        int shown;
        int hidden;
    };
    const Row rows[] = {
        {"both effects", true, true, 13, 7}, {"a show effect only", true, false, 13, 13},
        {"none", false, false, 13, 13},      {"a hide effect only", false, true, 13, 7},
        {"none again", false, false, 7, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hud->ShowCursorContextText("CTX", row.showEffect, kWhite, "");
        EXPECT_EQ(label->GetRenderLayer(), row.shown);
        hud->HideCursorContextText(row.hideEffect);
        EXPECT_EQ(label->GetRenderLayer(), row.hidden);
    }
}

TEST_F(CtxLabel, AFramedLabelWearsTheGivenBackgroundWhileShownAndCountsItsMargins) {
    std::shared_ptr<CLabelWithBackground> framed = game.Framed();
    ASSERT_TRUE(framed);
    SetField(*hud, "Cursor context label", MORL_GUID::ToString(*framed->GetGuid()));
    label = framed;
    // 100 x 20 with margins (30, 10): placed as 130 x 30.
    game.MoveTo(PointerFor({300, 300}, {130, 30}));
    hud->ShowCursorContextTextPlain("CTX", kWhite, "frame_b.png");
    EXPECT_EQ(framed->GetBackgroundTexture(), "frame_b.png");
    EXPECT_EQ(hud->GetCursorContextBackground(), "frame_b.png");
    ExpectNear(Corner(), {300, 300}, "the margins count");
    hud->HideCursorContextTextPlain();
    EXPECT_EQ(framed->GetBackgroundTexture(), "frame_a.png") << "its own background back";
    hud->ShowCursorContextTextPlain("CTX", kWhite, "");
    EXPECT_EQ(framed->GetBackgroundTexture(), "frame_a.png") << "no background given: its own";
    hud->HideCursorContextTextPlain();
    EXPECT_EQ(framed->GetBackgroundTexture(), "frame_a.png");
}

TEST_F(CtxLabel, WithoutALabelShowingAndPlacingAreLoggedAndHidingDoesNothing) {
    Show();
    ASSERT_TRUE(hud->IsCursorContextTextShown());
    SetField(*hud, "Cursor context label", "");
    log.Clear();
    hud->UpdateCursorContextPosition();
    EXPECT_EQ(log.Count("Failed to get CursorContext Label!"), 1u) << "placing";
    hud->HideCursorContextTextPlain();
    EXPECT_TRUE(hud->IsCursorContextTextShown()) << "hiding without a label does nothing";
    EXPECT_EQ(log.Count("Failed to get CursorContext Label!"), 1u);
    Show("CTX_AGAIN");
    EXPECT_EQ(log.Count("Failed to get CursorContext Label!"), 2u) << "showing";
    std::string font = "untouched";
    EXPECT_FALSE(hud->GetCursorContextFontName(font));
    EXPECT_EQ(font, "untouched");
    EXPECT_EQ(hud->GetCursorContextText(), "");
}

}  // namespace
}  // namespace contexttest
