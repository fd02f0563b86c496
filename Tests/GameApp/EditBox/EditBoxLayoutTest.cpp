// Placement of text and caret with DejaVu Sans Mono, against the widths the
// font itself measures: the pixel limit cuts from the end with the caret
// clamped, the caret stands half a bar left of its character boundary, and
// the alignments.

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/GameApp/EditBox/EBRoad.h"
#include "Tests/GameApp/EditBox/EditBoxWorld.h"

namespace editboxtest {
namespace {

float TranslationX(const std::shared_ptr<zk::IGfxText2D>& gfx) { return gfx->GetTransform()->m[12]; }
float TranslationY(const std::shared_ptr<zk::IGfxText2D>& gfx) { return gfx->GetTransform()->m[13]; }

class EBLayout : public EBRoad {
protected:
    void SetUp() override {
        EBRoad::SetUp();
        box = Upper();
        ASSERT_TRUE(box);
        box->SetFontName("Mono");
        ASSERT_TRUE(box->GetTextDrawable() && box->GetCaretDrawable());
        std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
        ASSERT_TRUE(renderer);
        font = renderer->GetFont("Mono");
        ASSERT_TRUE(font);
        bar = Width("|");
        ASSERT_GT(bar, 0.0f);
        ASSERT_FLOAT_EQ(box->GetCaretDrawable()->GetTextWidth(), bar);
    }
    float Width(const std::string& text) {
        float top = 0.0f, bottom = 0.0f;
        return font->MeasureText(text, top, bottom);
    }
    // A pixel limit halfway between the widths of the two texts.
    float Between(const std::string& kept, const std::string& longer) { return 0.5f * (Width(kept) + Width(longer)); }
    std::shared_ptr<zk::CEditBox> box;
    std::shared_ptr<zk::IGfxFont> font;
    float bar = 0.0f;
};

TEST_F(EBLayout, PixelWidthCutsFromTheEndAndClampsTheCaret) {
    box->SetPixelWidth(true);
    box->SetMaxWidth(Between("abcde", "abcdef"));
    for (const char* c : {"a", "b", "c", "d", "e", "f", "g"}) Type(c);
    EXPECT_EQ(box->GetText(), "abcde");
    EXPECT_FLOAT_EQ(box->GetTextDrawable()->GetTextWidth(), Width("abcde"));
    // Inserting in the middle of a full text drops the last character.
    Press(SDLK_HOME, SDL_SCANCODE_HOME);
    Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    Type("Z");
    EXPECT_EQ(box->GetText(), "abZcd");
    EXPECT_EQ(box->GetCaretPosition(), 3);
    // A narrower limit cuts again; the caret past the end comes back.
    Press(SDLK_END, SDL_SCANCODE_END);
    box->SetMaxWidth(Between("abZ", "abZc"));
    EXPECT_EQ(box->GetText(), "abZ");
    EXPECT_EQ(box->GetCaretPosition(), 3);
    // "Max Width" counts pixels now, so the character limit does not apply.
    box->SetMaxWidth(Width(std::string(30, 'y')));
    for (int i = 0; i < 20; ++i) Type("y");
    EXPECT_EQ(box->GetText().size(), 23u);
    // The extra character limit still does.
    box->SetMaxCharacters(-4);
    EXPECT_EQ(box->GetMaxCharacters(), 0);
    box->SetMaxCharacters(4);
    box->SetText("klmnopq");
    EXPECT_EQ(box->GetText(), "klmn");
    Type("r");
    EXPECT_EQ(box->GetText(), "klmn");
}

TEST_F(EBLayout, CaretStandsHalfABarBeforeItsBoundary) {
    box->SetTextAndCaretToEnd("abcd");
    const struct {
        SDL_Keycode key;
        SDL_Scancode scancode;
        const char* before;
    } steps[] = {{SDLK_END, SDL_SCANCODE_END, "abcd"},
                 {SDLK_LEFT, SDL_SCANCODE_LEFT, "abc"},
                 {SDLK_LEFT, SDL_SCANCODE_LEFT, "ab"},
                 {SDLK_HOME, SDL_SCANCODE_HOME, ""}};
    for (const auto& step : steps) {
        Press(step.key, step.scancode);
        const float boundary = *step.before ? Width(step.before) : 0.0f;
        EXPECT_FLOAT_EQ(TranslationX(box->GetCaretDrawable()), boundary - 0.5f * bar) << step.before;
        EXPECT_EQ(box->GetCaretDrawable()->GetText(), "|");
    }
}

TEST_F(EBLayout, AlignmentsPlaceTheText) {
    box->SetTextAndCaretToEnd("abcd");
    const float width = Width("abcd");
    const float height = box->GetTextDrawable()->GetTextHeight();
    const struct {
        int horizontal, vertical;
        float x, y;
    } cases[] = {
        {0, 0, 0.0f, 0.0f},
        {1, 1, 300.0f - width, 0.0f},
        {2, 2, (300.0f - width) * 0.5f, (40.0f - height) * 0.5f},
        {0, 3, 0.0f, 40.0f - height},
        {0, 4, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horizontal * 10 + c.vertical);
        ASSERT_TRUE(box->FindProperty("Horizontal Align", "")->SetInt32(c.horizontal));
        ASSERT_TRUE(box->FindProperty("Vertical Align", "")->SetInt32(c.vertical));
        EXPECT_NEAR(TranslationX(box->GetTextDrawable()), c.x, 1e-3f);
        EXPECT_NEAR(TranslationY(box->GetTextDrawable()), c.y, 1e-3f);
        EXPECT_NEAR(TranslationX(box->GetCaretDrawable()), c.x + width - 0.5f * bar, 1e-3f);
    }
    // A new width places the text again.
    ASSERT_TRUE(box->FindProperty("Horizontal Align", "")->SetInt32(1));
    box->SetWidth(200.0f);
    EXPECT_NEAR(TranslationX(box->GetTextDrawable()), 200.0f - width, 1e-3f);
}

TEST_F(EBLayout, DrawablesFollowFontColourAndOrder) {
    EXPECT_EQ(box->GetTextDrawable()->GetFontName(), "Mono");
    EXPECT_EQ(box->GetCaretDrawable()->GetFontName(), "Mono");
    EXPECT_EQ(box->GetTextDrawable()->GetAlphaMode(), 1);
    EXPECT_EQ(box->GetCaretDrawable()->GetAlphaMode(), 1);
    box->RefreshGfx(true);
    EXPECT_GT(box->GetCaretDrawable()->GetOrder(), box->GetTextDrawable()->GetOrder());
    box->SetColor(zk::color{1.0f, 0.5f, 0.25f, 1.0f});
    box->Update(0.0f);
    EXPECT_FLOAT_EQ(box->GetCaretDrawable()->GetColor()->g, box->GetColorAbsolute().g);
    EXPECT_FLOAT_EQ(box->GetTextDrawable()->GetColor()->b, box->GetColorAbsolute().b);
    // Glyph gathering: the valid set and the caret in the box's font.
    std::vector<std::pair<std::string, std::string>> texts;
    box->GatherFontTexts(texts);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, "Mono");
    EXPECT_EQ(texts[0].second, std::string(zk::CEditBox::kDefaultValidCharset) + "|");
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_TRUE(box->GetTextFontName("Valid Charset", 0, fonts, extra));
    EXPECT_EQ(fonts, std::vector<std::string>{"Mono"});
    EXPECT_EQ(extra, "|");
}

TEST_F(EBLayout, FontsAnswerAndAMissingFontRefusesARuntimeBox) {
    EXPECT_FLOAT_EQ(box->GetFontSize(), 20.0f);
    EXPECT_TRUE(box->CanDrawCharacter('a'));
    box->SetFontName("Nowhere");
    EXPECT_FLOAT_EQ(box->GetFontSize(), 10.0f);
    EXPECT_FALSE(box->CanDrawCharacter('a'));
    ASSERT_TRUE(box->FindProperty("Runtime font", "")->SetBool(true));
    box->Clear();
    Type("a");
    EXPECT_EQ(box->GetText(), "");
    box->SetFontName("Sans");
    Type("a");
    EXPECT_EQ(box->GetText(), "a");
}

TEST(EBEditor, TheCaretBlinksByFixedStepsAndNoTextInputIsAsked) {
    EBWorld world(true);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.map->IsEditorMode());
    std::shared_ptr<zk::CEditBox> box = world.Box("LooseBox");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->HasInputTargets());
    box->SetActive(true);
    // Whatever the frame time, each update counts 0.05 s.
    for (int i = 0; i < 9; ++i) box->Update(3.0f);
    EXPECT_NEAR(box->GetBlinkTimer(), 0.45f, 1e-5f);
    EXPECT_TRUE(box->IsCaretShown());
    box->Update(3.0f);
    box->Update(3.0f);
    EXPECT_FALSE(box->IsCaretShown());
    EXPECT_NEAR(box->GetBlinkTimer(), 0.05f, 1e-5f);
}

}  // namespace
}  // namespace editboxtest
