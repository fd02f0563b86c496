// The dialog's show and hide effects in the current map of the real
// project: the five easing curves, the slides from the four edges of the
// dialogs scene's screen rectangle and the zoom, the designed layout given
// back before a slide's hide, and the shows and hides that happen at once.
// The effects are stepped through the dialog's own Update, so each step is
// the time given (the project's frame may step a top dialog twice).

#include "Tests/Core/GameObjects/Dialogs/Base/DialogBaseWorld.h"

#include "Core/Source/Objects/BaseScene2D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dialogbasetest {
namespace effects {
namespace {

TEST(DialogEffectCurves, EachCurveAtItsQuarterPoints) {
    struct Row {
        int32_t curve;
        float values[5];  // at 0, 0.25, 0.5, 0.75, 1
    };
    const Row rows[] = {
        {0, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {1, {0.0f, 0.15625f, 0.5f, 0.84375f, 1.0f}},
        {5, {0.0f, 0.15625f, 0.5f, 0.84375f, 1.0f}},
        {2, {0.0f, 0.38268343f, 0.70710678f, 0.92387953f, 1.0f}},
        {3, {0.0f, 0.07612047f, 0.29289322f, 0.61731657f, 1.0f}},
        {4, {0.0f, 0.66333671f, 1.0510158f, 0.98634514f, 1.0f}},
        {17, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},  // unknown: linear
        {-1, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Row& row : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(zk::CDialog::EvaluateEffectCurve(row.curve, 0.25f * float(i)), row.values[i], 2e-6f)
                << "curve " << row.curve << " at " << 0.25f * float(i);
    EXPECT_GT(zk::CDialog::EvaluateEffectCurve(4, 0.5f), 1.0f) << "the overshoot passes the target";
}

class DialogEffects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.entered);
        map = game.Current();
        game.ear->ListenTo(game.box);
        Journal().clear();
    }
    // The dialog's box in the coordinates of its scene.
    static zk::SViewRect SceneBox(zk::CDialog& dialog) {
        std::shared_ptr<zk::CBaseScene2D> scene = dialog.FindParentScene();
        zk::vec2 corners[4];
        dialog.GetGlobalBounds(corners);
        zk::SViewRect box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const zk::vec2& corner : corners) {
            const zk::vec2 point = scene->ScreenToScene(corner);
            box.Left = std::min(box.Left, point.x);
            box.Top = std::min(box.Top, point.y);
            box.Right = std::max(box.Right, point.x);
            box.Bottom = std::max(box.Bottom, point.y);
        }
        return box;
    }

    BaseGame game;
    std::shared_ptr<zk::CHierarchy> map;
    JournalLog log;
};

TEST_F(DialogEffects, ASlideStartsWithTheDialogJustOutsideItsEdgeAndEndsWhereItWasDesigned) {
    const zk::vec2 designed = game.box->GetPosition();
    struct Row {
        int32_t type;
        const char* edge;
    };
    for (const Row& row : {Row{2, "top"}, Row{3, "bottom"}, Row{4, "left"}, Row{5, "right"}}) {
        SCOPED_TRACE(row.edge);
        game.box->m_ShowEffectType = row.type;
        game.box->m_HideEffectType = row.type;
        game.box->ShowDialog(map, 1.0f);
        ASSERT_EQ(game.box->GetEffectState(), zk::CDialog::kEffectShowing);
        EXPECT_FALSE(game.box->IsEnabled()) << "no input during the slide";
        std::shared_ptr<zk::CBaseScene2D> scene = game.box->FindParentScene();
        ASSERT_TRUE(scene);
        const zk::SViewRect screen = scene->GetDefaultZoomingRect().GetRect();
        const zk::SViewRect box = SceneBox(*game.box);
        switch (row.type) {
            case 2: EXPECT_NEAR(box.Bottom, screen.Top, 0.05f); break;
            case 3: EXPECT_NEAR(box.Top, screen.Bottom, 0.05f); break;
            case 4: EXPECT_NEAR(box.Right, screen.Left, 0.05f); break;
            default: EXPECT_NEAR(box.Left, screen.Right, 0.05f); break;
        }
        // Halfway along the linear curve, then at the designed place.
        game.box->Update(0.5f);
        const zk::vec2 half = game.box->GetPosition();
        EXPECT_TRUE(half.x != designed.x || half.y != designed.y);
        game.box->Update(0.5f);
        EXPECT_EQ(game.box->GetEffectState(), zk::CDialog::kEffectNone);
        EXPECT_FLOAT_EQ(game.box->GetPosition().x, designed.x);
        EXPECT_FLOAT_EQ(game.box->GetPosition().y, designed.y);
        EXPECT_TRUE(game.box->IsEnabled());

        // The hide runs the slide backwards and gives the designed place
        // back before the dialog is hidden.
        game.box->HideDialog(true, 1.0f);
        ASSERT_EQ(game.box->GetEffectState(), zk::CDialog::kEffectHiding);
        game.box->Update(0.5f);
        EXPECT_NEAR(game.box->GetPosition().x, half.x, 0.05f) << "retracing the show";
        EXPECT_NEAR(game.box->GetPosition().y, half.y, 0.05f);
        EXPECT_TRUE(game.box->IsVisibleLocal());
        game.box->Update(0.5f);
        EXPECT_FALSE(game.box->IsVisibleLocal());
        EXPECT_FLOAT_EQ(game.ear->positionAtHiden.x, designed.x);
        EXPECT_FLOAT_EQ(game.ear->positionAtHiden.y, designed.y);
        EXPECT_EQ(game.box->GetOwnerHierarchy(), game.DialogsMap());
    }
    // A slide's end runs "Hide" once: no fade-out end, no "OnDialogClosed".
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "actions OnDialogClosed"), 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "log DialogHiden: Box"), 4);
}

TEST_F(DialogEffects, AZoomGrowsFromNothingAndTheOvershootPassesItsTarget) {
    game.box->m_ShowEffectType = zk::CDialog::kEffectZoom;
    game.box->m_ShowEffectInterpolation = zk::CDialog::kCurveOvershoot;
    game.box->m_HideEffectType = zk::CDialog::kEffectZoom;
    game.box->ShowDialog(map, 1.0f);
    EXPECT_FLOAT_EQ(game.box->GetScale().x, 0.0f);
    EXPECT_FLOAT_EQ(game.box->GetScale().y, 0.0f);
    game.box->Update(0.5f);
    EXPECT_GT(game.box->GetScale().x, 1.0f) << "past the designed scale halfway";
    game.box->Update(0.5f);
    EXPECT_FLOAT_EQ(game.box->GetScale().x, 1.0f);

    game.box->HideDialog(false, 1.0f);
    game.box->Update(0.75f);
    EXPECT_NEAR(game.box->GetScale().x, 0.25f, 1e-4f) << "linear hide curve at 1 - 0.75";
    game.box->Update(0.25f);
    EXPECT_FALSE(game.box->IsVisibleLocal());
    EXPECT_FLOAT_EQ(game.ear->scaleAtHiden.x, 1.0f) << "the designed scale comes back before the hide";
    EXPECT_FLOAT_EQ(game.box->GetScale().x, 1.0f);
}

TEST_F(DialogEffects, DurationZeroAndUnknownTypesShowAndHideAtOnce) {
    struct Row {
        const char* name;
        int32_t type;
        float duration;
    };
    for (const Row& row : {Row{"a fade of no time", 0, 0.0f}, Row{"a slide of no time", 2, 0.0f},
                           Row{"an effect type past the list", 9, 1.0f}}) {
        SCOPED_TRACE(row.name);
        Journal().clear();
        game.box->m_ShowEffectType = row.type;
        game.box->m_HideEffectType = row.type;
        game.box->ShowDialog(map, row.duration);
        EXPECT_TRUE(game.box->IsVisibleLocal());
        EXPECT_FLOAT_EQ(game.box->GetColor().a, 1.0f);
        EXPECT_FALSE(game.box->IsAnimating());
        EXPECT_TRUE(game.box->IsEnabled());
        game.Frames(3);
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "actions OnDialogOpened"), 0)
            << "they follow a fade-in only";

        game.box->HideDialog(true, row.duration);
        EXPECT_FALSE(game.box->IsVisibleLocal());
        EXPECT_EQ(game.TopDialogName(), "(none)");
        EXPECT_EQ(game.box->GetOwnerHierarchy(), game.DialogsMap());
        // One close reports its hide once; a fade of no time still ends.
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "log DialogHiden: Box"), 1);
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "trigger OnDialogHiden"), 1);
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "actions OnDialogClosed"), row.type == 0 ? 1 : 0);
    }
}

TEST_F(DialogEffects, ASlideWithoutAParentSceneShowsAndHidesAtOnce) {
    auto loose = projecttest::HeldAs<zk::CDialog>(
        map->CreateObject(zk::CDialog::GetStaticTypeInfo(), "Loose", map->GetRoot()));
    ASSERT_TRUE(loose);
    ASSERT_FALSE(loose->FindParentScene());
    auto ear = game.AddEar("LooseEar");
    ear->ListenTo(loose);
    loose->m_ShowEffectType = zk::CDialog::kEffectSlideFromLeft;
    loose->m_HideEffectType = zk::CDialog::kEffectSlideFromLeft;
    loose->ShowDialog(map, 1.0f);
    EXPECT_EQ(loose->GetEffectState(), zk::CDialog::kEffectNone);
    EXPECT_TRUE(loose->IsVisibleLocal());
    EXPECT_EQ(game.TopDialogName(), "Loose");
    Journal().clear();
    loose->HideDialog(false, 1.0f);
    EXPECT_FALSE(loose->IsVisibleLocal()) << "not left on the screen after its answer";
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_EQ(Journal(), (Lines{"log HideDialog: Loose", "LooseEar trigger OnDialogHide", "log DialogHiden: Loose",
                                "LooseEar trigger OnDialogHiden", "LooseEar trigger OnAccept"}));
}

}  // namespace
}  // namespace effects
}  // namespace dialogbasetest
