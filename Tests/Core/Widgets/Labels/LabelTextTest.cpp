// The label's text and life: dictionary captions from a real dictionary
// file, the relayout when a dynamic key's text changes, invalid UTF-8 and
// "%s" drawn through the null back end, labels written by the engine's
// writer and loaded again, the deprecated fields and the editor check, font
// texts along a looping chain, the declaration and the hosted effect.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Core/Widgets/Labels/LabelWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace labeltest {
namespace {

using zk::TestSupport::LogCapture;

// The triangles the line's drawable draws (two a character).
int DrawnTriangles(const std::shared_ptr<IGfxText2D>& line) {
    auto text = std::dynamic_pointer_cast<CGfxText2D>(line);
    if (!text) return -1;
    text->LoadResources();
    if (!text->PrepareRender(CGfxRenderer::GetLowLevelRenderer())) return -1;
    int triangles = 0;
    for (const CGfxText2D::SBatch& batch : text->GetBatches()) triangles += batch.triangleCount;
    return triangles;
}

const DictionaryRows kDictionary = {
    {"GREETING", "Hello world"},          {"POINTS", "7"},
    {"SCORE", "Score: $(POINTS) points"}, {"TWO_LINES", "first\\nsecond"},
    {"FORMAT", "100%s done %d%n %x"},
};

class LabelText : public ::testing::Test {
protected:
    LabelWorld world{kDictionary};
};

TEST_F(LabelText, CaptionsAreDictionaryKeysUnlessTranslationIsOff) {
    auto label = world.AddLabel("Label", kMono, 800.0f, 200.0f);
    EXPECT_TRUE(label->IsTranslateText()) << "a new label translates";
    label->SetCaption("GREETING");
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"Hello world"}));
    EXPECT_EQ(label->GetTextHash(), 0u) << "not a dynamic key";
    label->SetCaption("No such key");
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"No such key"})) << "shown as written";
    label->SetTranslatedCaption("GREETING");
    EXPECT_FALSE(label->IsTranslateText());
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"GREETING"}));
    // The dictionary's backslash-n breaks the line.
    label->SetCaption("TWO_LINES");
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"first", "second"}));
    label->Clear();
    EXPECT_TRUE(label->IsTranslateText());
    EXPECT_EQ(label->GetCaption(), "");
    EXPECT_EQ(label->GetLineCount(), 0u);
}

TEST_F(LabelText, ADynamicKeyWhoseTextChangesIsLaidOutOnceMore) {
    auto label = world.AddLabel("Score", kMono, 800.0f, 200.0f);
    label->SetCaption("SCORE");
    label->Update(0.0f);
    ASSERT_EQ(LineTexts(*label), (std::vector<std::string>{"Score: 7 points"}));
    const uint32_t hash = label->GetTextHash();
    EXPECT_NE(hash, 0u);
    label->ResetLinesBuilt();
    for (int frame = 0; frame < 5; ++frame) label->Update(0.016f);
    EXPECT_EQ(label->GetLinesBuilt(), 0) << "an unchanged text is not laid out again";
    world.SetDictionaryText("POINTS", "1234");
    for (int frame = 0; frame < 5; ++frame) label->Update(0.016f);
    EXPECT_EQ(label->GetLinesBuilt(), 1);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"Score: 1234 points"}));
    EXPECT_NE(label->GetTextHash(), hash);
    // A moved-in text stops the watch.
    label->SetOverrideText("moved in");
    label->Update(0.0f);
    label->ResetLinesBuilt();
    world.SetDictionaryText("POINTS", "5");
    label->Update(0.0f);
    EXPECT_EQ(label->GetLinesBuilt(), 0);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"moved in"}));
}

TEST_F(LabelText, AFormatLikeDictionaryTextIsDrawnAsWritten) {
    auto label = world.AddLabel("Format", kMono, 800.0f, 200.0f);
    label->SetCaption("FORMAT");
    label->Update(0.0f);
    ASSERT_EQ(LineTexts(*label), (std::vector<std::string>{"100%s done %d%n %x"}));
    EXPECT_EQ(DrawnTriangles(label->GetLines()[0]), 2 * 18);
}

TEST_F(LabelText, InvalidUtf8IsLaidOutAndACutSequenceIsNotDrawn) {
    auto label = world.AddLabel("Broken", kSans, 800.0f, 200.0f);
    label->SetTranslatedCaption("ok \xFF\xE2(\xD0");
    label->Update(0.0f);
    ASSERT_EQ(LineTexts(*label), (std::vector<std::string>{"ok \xFF\xE2(\xD0"}));
    const int withCut = DrawnTriangles(label->GetLines()[0]);
    label->SetTranslatedCaption("ok \xFF\xE2(");
    label->Update(0.0f);
    const int withoutCut = DrawnTriangles(label->GetLines()[0]);
    EXPECT_GT(withoutCut, 0);
    EXPECT_EQ(withCut, withoutCut) << "the cut character draws nothing";
    // A multi-byte text growing byte by byte, as the loading label appends it.
    const std::string dots = "\xE2\x80\xA6\xE2\x80\xA6";
    std::string shown = "Loading";
    for (char byte : dots) {
        shown += byte;
        label->SetTranslatedCaption(shown);
        label->Update(0.0f);
        ASSERT_EQ(label->GetLineCount(), 1u);
        EXPECT_GE(DrawnTriangles(label->GetLines()[0]), 2 * 7);
    }
}

TEST_F(LabelText, LabelsWrittenByTheEnginesWriterLoadWithTheirFieldsAndLines) {
    auto label = world.AddLabel("Saved", kSans, 120.0f, 90.0f, EVerticalAlign::Bottom);
    label->SetCaption("GREETING");
    label->SetHorizontalAlign(EHorizontalAlign::Center);
    label->SetLineSpacing(2.0f);
    SetField(*label, "Clamp text", "1");
    SetField(*label, "Disable text alignment", "1");
    SetField(*label, "Adjust Last Line Wrap", "0");
    ASSERT_TRUE(world.SaveAndReload("labels.morlmap"));
    const std::string written = world.folder.Read("labels.morlmap");
    for (const char* name : {"Font Name", "Horizontal Align", "Vertical Align", "Line Spacing", "Caption"})
        EXPECT_NE(written.find(std::string("NAME=\"") + name + "\""), std::string::npos) << name;
    auto loaded = world.Find("Saved");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetFont(), kSans);
    EXPECT_EQ(loaded->GetCaption(), "GREETING");
    EXPECT_EQ(loaded->GetHorizontalAlign(), EHorizontalAlign::Center);
    EXPECT_EQ(loaded->GetVerticalAlign(), EVerticalAlign::Bottom);
    EXPECT_EQ(loaded->GetLineSpacing(), 2.0f);
    EXPECT_TRUE(loaded->IsClampText());
    EXPECT_TRUE(loaded->IsTextAlignmentDisabled());
    EXPECT_FALSE(loaded->IsAdjustLastLineWrap());
    EXPECT_TRUE(loaded->IsTranslateText());
    // Loading laid the text out with the font's metrics.
    EXPECT_GT(loaded->GetLineHeight(), 0.0f);
    EXPECT_EQ(LineTexts(*loaded), (std::vector<std::string>{"Hello", "world"}));
    EXPECT_FALSE(loaded->IsLayoutDirty());
}

TEST_F(LabelText, DeprecatedFieldsAreReportedAndDropped) {
    auto label = world.AddLabel("Old", kMono, 120.0f, 90.0f);
    label->SetLineSpacing(1.0f);
    const std::string path = world.folder.Path("old.morlmap");
    ASSERT_TRUE(world.map->Save(path, ""));
    std::string text = world.folder.Read("old.morlmap");
    const size_t at = text.rfind('<', text.find("NAME=\"Line Spacing\""));
    ASSERT_NE(at, std::string::npos);
    text.insert(at,
                "<PROPERTY NAME=\"Background\">back.png</PROPERTY><PROPERTY NAME=\"Adjust Width\">1</PROPERTY>"
                "<PROPERTY NAME=\"Something Else\">1</PROPERTY>");
    world.folder.Write("old.morlmap", text);
    LogCapture log;
    std::shared_ptr<CHierarchy> again = ZarnelTest::MakeHierarchy("Old");
    ASSERT_TRUE(again->Load(path, true));
    const std::string object = "Old";
    EXPECT_TRUE(log.Contains("Background in Label is deprecated! Use LabelWithBackground instead! Object "));
    EXPECT_TRUE(log.Contains("Adjust Width in Label is deprecated! Object "));
    EXPECT_FALSE(log.Contains("Something Else"));
    again->Finalize();
}

TEST_F(LabelText, TheEditorCheckReportsPositionsSpacingAndTheOutdatedAlignment) {
    auto label = world.AddLabel("Checked", kMono, 120.0f, 90.0f);
    {
        LogCapture log;
        EXPECT_TRUE(label->Validate(label->GetObjectSelf()));
        EXPECT_EQ(log.Size(), 0u);
    }
    label->SetPosition(vec2{10.5f, 3.0f});
    label->SetPivot(vec2{0.0f, 0.25f});
    {
        LogCapture log;
        EXPECT_TRUE(label->Validate(label->GetObjectSelf())) << "non-integer values do not fail";
        EXPECT_TRUE(log.Contains("Non-integer values: " + label->GetPath() + " reason: Position Pivot"));
    }
    label->SetLineSpacing(2.0f);
    {
        LogCapture log;
        EXPECT_FALSE(label->Validate(label->GetObjectSelf()));
        EXPECT_TRUE(log.Contains("Deprecated \"Line Spacing\" param used in label: " + label->GetPath()));
    }
    label->SetLineSpacing(0.0f);
    label->SetVerticalAlign(EVerticalAlign::None);
    {
        LogCapture log;
        EXPECT_FALSE(label->Validate(label->GetObjectSelf()));
        EXPECT_TRUE(log.Contains("Deprecated Vertical Align value \"None\" in label: " + label->GetPath()));
    }
}

size_t CountPairs(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& font,
                  const std::string& text) {
    return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), std::make_pair(font, text)));
}

TEST_F(LabelText, FontTextsFollowTheNextLabelsAndStopAtTheFirstRepeat) {
    auto a = world.AddLabel("A", kMono, 100.0f, 100.0f);
    auto b = world.AddLabel("B", kSans, 100.0f, 100.0f);
    auto c = world.AddLabel("C", kScaledMono, 100.0f, 100.0f);
    a->SetCaption("GREETING");
    a->SetNext(b);
    b->SetNext(c);
    std::vector<std::pair<std::string, std::string>> pairs;
    a->GatherFontTexts(pairs);
    EXPECT_EQ(CountPairs(pairs, kSans, "GREETING"), 1u);
    EXPECT_EQ(CountPairs(pairs, kScaledMono, "GREETING"), 1u);
    EXPECT_EQ(CountPairs(pairs, kMono, "GREETING"), 1u) << "the label's own pair";
    // The chain loops back: the walk ends there.
    c->SetNext(a);
    pairs.clear();
    a->GatherFontTexts(pairs);
    EXPECT_EQ(CountPairs(pairs, kSans, "GREETING"), 1u);
    EXPECT_EQ(CountPairs(pairs, kScaledMono, "GREETING"), 1u);
    EXPECT_EQ(CountPairs(pairs, kMono, "GREETING"), 1u);
    b->SetNext(b);
    pairs.clear();
    b->GatherFontTexts(pairs);
    EXPECT_EQ(CountPairs(pairs, kSans, ""), 1u) << "only its own";
}

TEST_F(LabelText, AHostedEffectRunsUntilItFinishesAndEndsEarlyWhenAsked) {
    auto label = world.AddLabel("Typing", kMono, 100.0f, 100.0f);
    SEffectJournal journal;
    label->Host(std::make_unique<CLBCountingEffect>(journal, 3));
    EXPECT_EQ(journal.starts, 1);
    float remaining = 0.0f;
    EXPECT_TRUE(label->IsBusy(remaining));
    label->Update(0.1f);
    label->Update(0.1f);
    EXPECT_EQ(journal.ends, 0);
    label->Update(0.1f);
    EXPECT_EQ(journal.updates, 3);
    EXPECT_EQ(journal.ends, 1);
    EXPECT_TRUE(journal.destroyed);
    EXPECT_FALSE(label->GetEffect());
    EXPECT_FALSE(label->IsBusy(remaining));

    SEffectJournal forwarded;
    label->Host(std::make_unique<CLBCountingEffect>(forwarded, 100));
    label->FastForward();
    EXPECT_EQ(forwarded.ends, 1);
    EXPECT_TRUE(forwarded.destroyed);
    EXPECT_FALSE(label->IsBusy(remaining));

    SEffectJournal uninitialised;
    label->Host(std::make_unique<CLBCountingEffect>(uninitialised, 100));
    world.map->Finalize();
    EXPECT_EQ(uninitialised.ends, 1);
    EXPECT_TRUE(uninitialised.destroyed);
    world.map.reset();
}

TEST(LBDeclaration, FieldsInOrderWithFlagsDefaultsAndDescriptions) {
    struct SFieldRow {
        const char* name;
        uint32_t flags;
        uint32_t mask;
        const char* description;
    };
    const SFieldRow rows[] = {
        {"Line Spacing", 0x2000000, 0,
         "The additional distance between consecutive lines to add when word wrapping is in effect."},
        {"Font Name", 0x10, 0, "Specifies font name to use for rendering, as defined in the font script."},
        {"Disable text alignment", 0, 0x40000000, "Select this field to disable aligning of the text."},
        {"Clamp text", 0, 0x200, "Select this field to clamp text to maximum size."},
        {"Adjust Last Line Wrap", 0, 0, ""},
        {"Horizontal Align", 0x40, 0, "Select desired horizontal alignment from the drop-down list."},
        {"Vertical Align", 0x40, 0, "Select desired vertical alignment from the drop-down list."},
    };
    const ClassTypeInfoPtr type = CBaseLabel::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->HasClassFlags(kClassAbstract));
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(rows));
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].name);
        EXPECT_EQ(own[i]->GetGroup(), "");
        EXPECT_EQ(own[i]->GetCategory(), "");
        EXPECT_EQ(own[i]->GetFlags() & rows[i].flags, rows[i].flags);
        EXPECT_EQ(own[i]->GetMask(), rows[i].mask);
        EXPECT_EQ(own[i]->GetDescription(), rows[i].description);
    }
    EXPECT_FALSE(type->FindField("Caption")) << "registered by the label classes";
    const char* const functions[] = {"Clear",
                                     "SetCaption",
                                     "SetTranslatedCaption",
                                     "GetCaption",
                                     "SetFont",
                                     "GetFont",
                                     "SetLineSpacing",
                                     "GetLineSpacing",
                                     "SetHorizontalAlign",
                                     "GetHorizontalAlign",
                                     "SetVerticalAlign",
                                     "GetVerticalAlign",
                                     "GetLineCount",
                                     "GetAscender",
                                     "GetDescender",
                                     "GetLineHeight",
                                     "AdjustWidthToText"};
    const auto& bound = type->GetOwnFunctions();
    ASSERT_EQ(bound.size(), std::size(functions));
    for (size_t i = 0; i < bound.size(); ++i) {
        EXPECT_EQ(bound[i]->GetName(), functions[i]);
        EXPECT_EQ(bound[i]->GetFlags(), kFunctionTextCallable) << functions[i];
    }
    // A fresh label: translation on, the default font, alignment "None".
    CLBLabel label;
    EXPECT_EQ(label.GetBoolFields(), 0x8009u) << "Visible, Enabled and Translate text";
    EXPECT_EQ(label.GetFont(), "Default");
    EXPECT_EQ(label.GetVerticalAlign(), EVerticalAlign::None);
    EXPECT_EQ(label.GetHorizontalAlign(), EHorizontalAlign::Left);
    EXPECT_TRUE(label.IsAdjustLastLineWrap());
    EXPECT_EQ(label.GetLineSpacing(), 0.0f);
    EXPECT_TRUE(label.IsLayoutDirty());
    EXPECT_EQ(label.GetTextHorizontalAlign(), 0);
}

TEST(LBDeclaration, TheTextDrawablesNumberingOfTheAlignments) {
    struct SCase {
        int32_t horizontal, vertical, textHorizontal, textVertical;
    };
    const SCase cases[] = {{0, 0, 0, 0}, {1, 1, 2, 0}, {2, 2, 1, 1}, {5, 3, 0, 2}, {0, 4, 0, 1}};
    for (const SCase& c : cases) {
        CLBLabel label;
        SetField(label, "Horizontal Align", std::to_string(c.horizontal));
        SetField(label, "Vertical Align", std::to_string(c.vertical));
        EXPECT_EQ(label.GetTextHorizontalAlign(), c.textHorizontal) << c.horizontal;
        EXPECT_EQ(label.GetTextVerticalAlign(), c.textVertical) << c.vertical;
    }
}

}  // namespace
}  // namespace labeltest
