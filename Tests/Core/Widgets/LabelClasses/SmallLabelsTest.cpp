// The small label classes: the dynamic label's editor placeholder and its
// run-time text, the comment label's captured defaults, the runtime-font
// label creating the glyphs its text lacks, the text's paragraph placement,
// and dictionary texts drawn as written.

#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/CommentLabel.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/RuntimeFontLabel.h"
#include "Core/Source/Widgets/Text.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Core/Widgets/LabelClasses/LabelWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace labelclasses {

// A text whose paragraph list is filled (the engine's never is): per line,
// the number of line breaks before its first byte.
class CLCParagraphText : public CText {
    ZK_RTTI_CLASS(CLCParagraphText)

public:
    void OnLinesBuilt(const std::vector<uint32_t>& lineStarts) override {
        const std::string text = BuildDisplayText();
        m_Paragraphs.clear();
        for (uint32_t start : lineStarts) {
            int32_t breaks = 0;
            for (uint32_t i = 0; i < start && i < text.size(); ++i) breaks += text[i] == '\n';
            m_Paragraphs.push_back(breaks);
        }
    }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CLCParagraphText, CText, 0)

namespace {

TEST(LCDynamic, ShowsThePlaceholderInTheEditorAndOnlyItsSetTextAtRunTime) {
    LabelWorld world;
    {
        auto made = world.Add<CDynamicLabel>("Score");
        ASSERT_TRUE(made);
        SetField(*made, "Width", "400");
        EXPECT_EQ(made->GetCaption(), "") << "made at run time";
        world.Save(world.map, "dynamic.morlmap");
    }
    // Loaded into an editor hierarchy: the placeholder, shown on the next layout.
    std::shared_ptr<CHierarchy> edited = world.Load("dynamic.morlmap", true);
    auto inEditor = LabelWorld::Find<CDynamicLabel>(edited, "Score");
    ASSERT_TRUE(inEditor);
    EXPECT_EQ(inEditor->GetCaption(), "dynamic");
    inEditor->MarkLayoutDirty();
    EXPECT_EQ(LineTexts(*inEditor), (std::vector<std::string>{"dynamic"}));
    // Made in an editor hierarchy.
    auto madeInEditor = world.Add<CDynamicLabel>("Made", edited);
    ASSERT_TRUE(madeInEditor);
    EXPECT_EQ(madeInEditor->GetCaption(), "dynamic");

    // Loaded at run time: nothing until code sets the text.
    std::shared_ptr<CHierarchy> running = world.Load("dynamic.morlmap");
    auto atRunTime = LabelWorld::Find<CDynamicLabel>(running, "Score");
    ASSERT_TRUE(atRunTime);
    LabelWorld::Frames(running, 2);
    EXPECT_EQ(atRunTime->GetCaption(), "");
    EXPECT_TRUE(LineTexts(*atRunTime).empty());
    atRunTime->SetTranslatedCaption("Score 10");
    LabelWorld::Frames(running, 1);
    EXPECT_EQ(LineTexts(*atRunTime), (std::vector<std::string>{"Score 10"}));
}

TEST(LCComment, CapturesItsFontAndColourWhenItLoads) {
    LabelWorld world;
    const color tint{0.5f, 0.25f, 1.0f, 0.75f};
    {
        auto made = world.Add<CCommentLabel>("Comment");
        ASSERT_TRUE(made);
        // Before any load: transparent black and no font.
        EXPECT_EQ(made->GetDefaultColor(), (color{0.0f, 0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(made->GetDefaultFont(), "");
        SetField(*made, "Font Name", "Sans");
        made->SetColor(tint);
        EXPECT_EQ(made->GetDefaultFont(), "") << "captured at load only";
        world.Save(world.map, "comment.morlmap");
    }
    std::shared_ptr<CHierarchy> loaded = world.Load("comment.morlmap");
    auto comment = LabelWorld::Find<CCommentLabel>(loaded, "Comment");
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->GetDefaultFont(), "Sans");
    EXPECT_EQ(comment->GetDefaultColor(), tint);
    // Later changes leave the captured values alone.
    SetField(*comment, "Font Name", "Default");
    EXPECT_EQ(comment->GetDefaultFont(), "Sans");
}

TEST(LCRuntimeFont, CreatesTheGlyphsItsTextLacks) {
    LabelWorld world;
    std::shared_ptr<IGfxFont> font = GetRenderer()->GetFont("Sans");
    ASSERT_TRUE(font);
    const std::string loadedText = "\xD0\x96\xD0\xAF";  // Cyrillic Zhe, Ya
    const std::string setText = "\xCE\xBB\xCE\xA9";     // Greek lambda, Omega
    const std::string keyText = "\xCF\x88";             // Greek psi
    for (const std::string& text : {loadedText, setText, keyText}) EXPECT_FALSE(font->HasCharacters(text)) << text;
    {
        auto made = world.Add<CRuntimeFontLabel>("Name");
        ASSERT_TRUE(made);
        SetField(*made, "Font Name", "Sans");
        SetField(*made, "Caption", loadedText);  // no key: shown as written
        world.Save(world.map, "runtime.morlmap");
    }
    EXPECT_FALSE(font->HasCharacters(loadedText)) << "the hierarchy that made it never loaded resources";
    std::shared_ptr<CHierarchy> loaded = world.Load("runtime.morlmap");
    auto label = LabelWorld::Find<CRuntimeFontLabel>(loaded, "Name");
    ASSERT_TRUE(label);
    EXPECT_TRUE(font->HasCharacters(loadedText)) << "made when resources loaded";

    label->SetTranslatedCaption(setText);
    EXPECT_TRUE(font->HasCharacters(setText));
    label->SetCaption(keyText);
    EXPECT_TRUE(font->HasCharacters(keyText));
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{keyText}));
}

TEST(LCText, TheEmptyParagraphListLeavesTheLabelsPlacement) {
    LabelWorld world;
    auto text = world.Add<CText>("Text");
    auto label = world.Add<CLabel>("Label");
    ASSERT_TRUE(text && label);
    for (CBaseLabel* each : {static_cast<CBaseLabel*>(text.get()), static_cast<CBaseLabel*>(label.get())}) {
        each->SetTranslatedCaption("one\ntwo\n\nfour");
        SetField(*each, "Width", "400");
        SetField(*each, "Height", "300");
        SetField(*each, "Line Spacing", "3");
    }
    text->GetLineCount();
    SetField(*text, "Paragraph Spacing", "12");
    EXPECT_FALSE(text->IsLayoutDirty());
    EXPECT_TRUE(text->IsPositionsDirty()) << "only placed again";
    for (const char* align : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(align);
        SetField(*text, "Vertical Align", align);
        SetField(*label, "Vertical Align", align);
        ASSERT_EQ(text->GetLineCount(), 4u);
        ASSERT_EQ(label->GetLineCount(), 4u);
        for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(text->GetLineOffsetY(i), label->GetLineOffsetY(i)) << i;
    }
    EXPECT_TRUE(text->GetParagraphs().empty());
    EXPECT_FLOAT_EQ(text->GetParagraphSpacing(), 12.0f);
}

TEST(LCText, AFilledParagraphListMovesEachLineByTheSpacingOfTheBreaksAboveIt) {
    LabelWorld world;
    auto text = world.Add<CLCParagraphText>("Paragraphs");
    ASSERT_TRUE(text);
    // "one" and "two" share the first paragraph.
    text->SetTranslatedCaption("one two\nthree\nfour");
    SetField(*text, "Width", std::to_string(3.5f * world.MonoAdvance()));
    SetField(*text, "Height", "300");
    SetField(*text, "Paragraph Spacing", "12");
    SetField(*text, "Vertical Align", "1");
    ASSERT_EQ(LineTexts(*text), (std::vector<std::string>{"one", "two", "three", "four"}));
    ASSERT_EQ(text->GetParagraphs(), (std::vector<int32_t>{0, 0, 1, 2}));
    const float step = static_cast<float>(static_cast<int>(text->GetLineHeight() + 0.5f));
    const float tops[] = {0.0f, step, 2 * step + 12, 3 * step + 24};
    const float block = 3 * step + 24 + step;  // first top to last bottom
    const struct {
        const char* align;
        float shift;  // of every line against the top placement
    } cases[] = {{"1", 0.0f}, {"2", std::trunc((300.0f - block) / 2)}, {"3", 300.0f - block}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        SetField(*text, "Vertical Align", c.align);
        for (unsigned i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(text->GetLineOffsetY(i), tops[i] + c.shift) << i;
    }
    // Spreading the lines ignores the paragraphs.
    SetField(*text, "Vertical Align", "4");
    EXPECT_FLOAT_EQ(text->GetLineOffsetY(3), 300.0f - step);
    EXPECT_FLOAT_EQ(text->GetLineOffsetY(1), std::trunc((300.0f - step) / 3));
}

TEST(LCText, ADictionaryTextHoldingAFormatIsDrawnAsWritten) {
    LabelWorld world;
    auto label = world.Add<CLabel>("Percent");
    ASSERT_TRUE(label);
    SetField(*label, "Width", "400");
    label->SetCaption(kPercentKey);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"100%s sure"}));
}

}  // namespace
}  // namespace labelclasses
