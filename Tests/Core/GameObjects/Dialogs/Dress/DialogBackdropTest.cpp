// The dialog's screen backdrop on maps written and read back, over the null
// renderer: made on load when asked for, switched and recoloured at once by
// the editor's changes, fading with the dialog, only the newest of stacked
// backdrops visible (and no stale one brought back by a later dialog), and
// the blurred screen of a real blur generator from the open start to the
// end of the fade-out.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Visual/BlurGenerator.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/Dialogs/Dress/DressWorld.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dresstest {
namespace {

using namespace zk;

const color kBackdropBlue{0.0f, 0.0f, 1.0f, 0.5f};

class DressBackdrop : public ::testing::Test {
protected:
    void TearDown() override {
        if (map) map->Finalize();
    }
    // Dialogs "First" and "Second" in the scene; the backdrop set on those named.
    void Load(const std::vector<std::string>& withBackdrop, bool blur = false) {
        map = BuildAndLoad(ground.folder.Root(), "Backdrops", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CBlurGenerator> generator;
            if (blur) {
                generator = AddTo<CBlurGenerator>(h, "CBlurGenerator", "Blur", h.GetRoot());
                ASSERT_TRUE(generator);
                ASSERT_TRUE(generator->FindProperty("Render Texture Name", "")->SetString("DialogBlur"));
            }
            for (const char* name : {"First", "Second"}) {
                auto dialog = AddTo<CDialog>(h, "CDialog", name, scene);
                ASSERT_TRUE(dialog);
                dialog->SetVisible(false);
                dialog->m_ScreenBackgroundColor = kBackdropBlue;
                for (const std::string& wanted : withBackdrop) dialog->m_ScreenBackground |= wanted == name;
                if (generator) dialog->m_BlurGenerator = generator->GetSelf();
            }
        });
        ASSERT_TRUE(map);
        first = FindIn<CDialog>(map, "First");
        second = FindIn<CDialog>(map, "Second");
        ASSERT_TRUE(first && second);
    }
    static bool BackdropShown(const std::shared_ptr<CDialog>& dialog) {
        return dialog->GetScreenBackgroundImage() && dialog->GetScreenBackgroundImage()->IsVisible();
    }
    // The editor's change of a field of the dialog.
    static void Change(CDialog& dialog, const char* field, auto value) {
        std::shared_ptr<IProperty> property = dialog.FindProperty(field, "");
        ASSERT_TRUE(property);
        if constexpr (std::is_same_v<decltype(value), bool>)
            ASSERT_TRUE(property->SetBool(value));
        else
            ASSERT_TRUE(property->SetColor(value));
        property->NotifyChanged();
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-dialog-backdrop", 1024, 768};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CDialog> first, second;
};

TEST_F(DressBackdrop, LoadMakesAHiddenScreenSizedWhiteQuadInTheBackdropColour) {
    Load({"First"});
    const std::shared_ptr<IGfxImage2D>& image = first->GetScreenBackgroundImage();
    ASSERT_TRUE(image);
    EXPECT_FALSE(second->GetScreenBackgroundImage()) << "no backdrop without \"Screen Background\"";
    EXPECT_FALSE(image->IsVisible()) << "hidden until the dialog is shown";
    EXPECT_EQ(image->GetTextureName(), "_whiteTex.png");
    EXPECT_EQ(image->GetAlphaMode(), kAlphaBlended);
    EXPECT_FLOAT_EQ(image->GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 768.0f);
    EXPECT_EQ(*image->GetColor(), kBackdropBlue);
    EXPECT_EQ(*image->GetTransform(), matrix4{}) << "screen space, wherever the dialog stands";
}

TEST_F(DressBackdrop, TheEditorsChangesSwitchAndRecolourTheBackdropAtOnce) {
    Load({});
    ASSERT_FALSE(first->GetScreenBackgroundImage());
    Change(*first, "Screen Background", true);
    const std::shared_ptr<IGfxImage2D> made = first->GetScreenBackgroundImage();
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsVisible()) << "switched on, it waits for the show";

    const color red{1.0f, 0.0f, 0.0f, 0.25f};
    Change(*first, "Screen Background Color", red);
    EXPECT_EQ(first->GetScreenBackgroundImage(), made) << "recoloured, not made anew";
    EXPECT_EQ(*made->GetColor(), red);

    Change(*first, "Screen Background", false);
    EXPECT_FALSE(first->GetScreenBackgroundImage());
    EXPECT_EQ(std::count(first->GetGfx().begin(), first->GetGfx().end(), made), 0) << "removed from the drawables";
}

TEST_F(DressBackdrop, TheBackdropFollowsTheDialogsAbsoluteColour) {
    Load({"First"});
    first->ShowDialog(map, 0.0f);
    ASSERT_TRUE(BackdropShown(first));
    struct Case {
        float alpha;
        color tint;
    };
    for (const Case& c : {Case{0.5f, {1, 1, 1, 1}}, Case{1.0f, {0.5f, 1.0f, 0.25f, 1.0f}}, Case{0.0f, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.alpha);
        first->SetColor(c.tint);
        first->SetAlpha(c.alpha);
        first->UpdateGfxColor();
        const color expected{kBackdropBlue.r * c.tint.r, kBackdropBlue.g * c.tint.g, kBackdropBlue.b * c.tint.b,
                             kBackdropBlue.a * c.alpha};
        const color* got = first->GetScreenBackgroundImage()->GetColor();
        EXPECT_FLOAT_EQ(got->r, expected.r);
        EXPECT_FLOAT_EQ(got->g, expected.g);
        EXPECT_FLOAT_EQ(got->b, expected.b);
        EXPECT_FLOAT_EQ(got->a, expected.a);
    }
}

TEST_F(DressBackdrop, TheBackdropFadesInAndOutWithTheDialogsFades) {
    Load({"First"});
    auto alpha = [&] { return first->GetScreenBackgroundImage()->GetColor()->a; };
    first->ShowDialog(map, 0.5f);
    ASSERT_TRUE(BackdropShown(first));
    RunFrames(*first, 0.25f);
    ASSERT_TRUE(first->IsFading());
    EXPECT_GT(alpha(), 0.05f) << "fading in";
    EXPECT_LT(alpha(), kBackdropBlue.a - 0.05f) << "not there yet";
    RunFrames(*first, 0.4f);
    ASSERT_FALSE(first->IsFading());
    EXPECT_FLOAT_EQ(alpha(), kBackdropBlue.a);

    first->HideDialog(true, 0.5f);
    RunFrames(*first, 0.25f);
    ASSERT_TRUE(first->IsFading());
    EXPECT_TRUE(BackdropShown(first)) << "still shown while fading out";
    EXPECT_GT(alpha(), 0.05f);
    EXPECT_LT(alpha(), kBackdropBlue.a - 0.05f) << "fading out";
    RunFrames(*first, 0.4f);
    EXPECT_FALSE(BackdropShown(first));
}

TEST_F(DressBackdrop, ShowingAnOpenDialogAgainKeepsWhatItCovered) {
    Load({"First", "Second"});
    first->ShowDialog(map, 0.0f);
    second->ShowDialog(map, 0.0f);
    ASSERT_EQ(second->GetCoveredDialog(), first);
    // Shown again while open, it finds nothing visible to cover: the first
    // show's cover stays, so the first backdrop still returns at the hide.
    second->ShowDialog(map, 0.0f);
    EXPECT_EQ(second->GetCoveredDialog(), first);
    EXPECT_EQ(map->GetDialogStackSize(), 2u);
    second->HideDialog(true, CDialog::kTransitionTime);
    RunFrames(*second, 0.2f);
    EXPECT_FALSE(BackdropShown(second));
    EXPECT_TRUE(BackdropShown(first));
}

TEST_F(DressBackdrop, OnlyTheNewestOfStackedBackdropsShowsAndTheCoveredOneReturnsAtTheHide) {
    Load({"First", "Second"});
    first->ShowDialog(map, 0.0f);
    EXPECT_TRUE(BackdropShown(first));
    EXPECT_FALSE(first->GetCoveredDialog());
    second->ShowDialog(map, 0.0f);
    EXPECT_TRUE(BackdropShown(second));
    EXPECT_FALSE(BackdropShown(first));
    EXPECT_EQ(second->GetCoveredDialog(), first);

    second->HideDialog(true, CDialog::kTransitionTime);
    RunFrames(*second, 0.2f);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(BackdropShown(second)) << "a hidden dialog's backdrop goes with it";
    EXPECT_TRUE(BackdropShown(first)) << "the covered backdrop is back";
}

TEST_F(DressBackdrop, ADialogWithoutBackdropLeavesTheOthersAsTheyAre) {
    Load({"First"});
    first->ShowDialog(map, 0.0f);
    second->ShowDialog(map, 0.0f);
    EXPECT_TRUE(BackdropShown(first));
    EXPECT_FALSE(second->GetCoveredDialog());
}

TEST_F(DressBackdrop, ALaterShowCoveringNothingForgetsTheCoveredDialog) {
    Load({"First", "Second"});
    first->ShowDialog(map, 0.0f);
    second->ShowDialog(map, 0.0f);
    ASSERT_EQ(second->GetCoveredDialog(), first);
    second->HideDialog(true, 0.0f);
    first->HideDialog(true, 0.0f);
    ASSERT_FALSE(first->IsVisible() || second->IsVisible());

    // Shown alone, the second dialog covers nothing: its hide must not
    // bring the first one's backdrop back.
    second->ShowDialog(map, 0.0f);
    EXPECT_FALSE(second->GetCoveredDialog());
    second->HideDialog(true, CDialog::kTransitionTime);
    RunFrames(*second, 0.2f);
    EXPECT_FALSE(BackdropShown(first));
    EXPECT_FALSE(BackdropShown(second));
}

TEST_F(DressBackdrop, TheBlurGeneratorFeedsTheBackdropFromTheOpenStartToTheEndOfTheFadeOut) {
    Load({"First"}, true);
    map->EnterLocation();
    auto generator = FindIn<CBlurGenerator>(map, "Blur");
    ASSERT_TRUE(generator);
    auto sequences = [&] {
        size_t count = 0;
        for (const auto& sequence : map->GetRenderController()->GetSequences())
            count += sequence->GetName() == CBlurGenerator::kSequenceName;
        return count;
    };
    ASSERT_EQ(sequences(), 0u);
    first->ShowDialog(map, CDialog::kTransitionTime);
    EXPECT_EQ(sequences(), 1u);
    EXPECT_EQ(first->GetScreenBackgroundImage()->GetTextureName(), "DialogBlur");
    RunFrames(*first, 0.2f);
    EXPECT_EQ(sequences(), 1u) << "the blur stays while the dialog is open";

    first->HideDialog(true, CDialog::kTransitionTime);
    EXPECT_EQ(sequences(), 1u) << "and through the fade-out";
    RunFrames(*first, 0.2f);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(first->GetScreenBackgroundImage()->GetTextureName(), "");
    EXPECT_EQ(sequences(), 0u) << "the blur sequence is removed at the end of the fade-out";

    // A dialog without a generator (or naming an object of another class)
    // keeps its white backdrop through the show.
    second->m_ScreenBackground = true;
    second->RefreshScreenBackground();
    second->m_BlurGenerator = first->GetSelf();
    second->ShowDialog(map, 0.0f);
    EXPECT_EQ(second->GetScreenBackgroundImage()->GetTextureName(), "_whiteTex.png");
    EXPECT_EQ(sequences(), 0u);
}

}  // namespace
}  // namespace dresstest
