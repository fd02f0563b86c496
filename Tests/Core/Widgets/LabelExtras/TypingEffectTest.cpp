// The typing effect on a label in a real scene with DejaVu Sans Mono: the
// text appears code point by code point over the typing time, spread over
// the lines, the label hides after the fade-out delay, a new effect replaces
// a running one, and the label reports busy until the effect is gone.

#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/LabelTypingEffect.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Core/Widgets/LabelExtras/LXClasses.h"
#include "Tests/Core/Widgets/LabelExtras/LXWorld.h"

#include <gtest/gtest.h>

namespace labelextras {
namespace {

using Lines = std::vector<std::string>;

// A label in the map's scene whose width holds the second line of the typed
// text ("defghi" and "défghï", six characters) but not the whole text.
std::shared_ptr<CLXPlainLabel> MakeTypingLabel(LXWorld& world, const std::shared_ptr<CHierarchy>& map) {
    auto label = AddTo<CLXPlainLabel>(map, "Typed");
    if (!label) return nullptr;
    std::shared_ptr<IGfxFont> font = world.Root().GetFont(kMonoFont);
    EXPECT_TRUE(font);
    if (!font) return nullptr;
    float top = 0.0f, bottom = 0.0f;
    label->SetFont(kMonoFont);
    label->SetWidth(font->MeasureText("defghi", top, bottom) + 1.0f);
    label->SetHeight(200.0f);
    return label;
}

LXWorldSetup TypingSetup() {
    LXWorldSetup setup;
    setup.dictionary = {{"ACCENTED",
                         "\xC3\xA0"
                         "b\xC3\xA7 d\xC3\xA9"
                         "fgh\xC3\xAF"},
                        {"OTHER", "xyz"}};
    return setup;
}

struct RevealCase {
    const char* key;
    Lines start;     // right after StartTypingEffect
    Lines halfway;   // after 1 s of 2 s
    Lines complete;  // after 2 s
};

TEST(LXTyping, CodePointsAppearOverTheTypingTimeSpreadOverTheLines) {
    const RevealCase cases[] = {
        {"TEN_CHARS", {"", ""}, {"abc", "de"}, {"abc", "defghi"}},
        {"ACCENTED",
         {"", ""},
         {"\xC3\xA0"
          "b\xC3\xA7",
          "d\xC3\xA9"},
         {"\xC3\xA0"
          "b\xC3\xA7",
          "d\xC3\xA9"
          "fgh\xC3\xAF"}},
    };
    LXWorld world(TypingSetup());
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.key);
        std::shared_ptr<CHierarchy> map = world.NewMap();
        auto label = MakeTypingLabel(world, map);
        ASSERT_TRUE(label);
        label->StartTypingEffect(c.key, 2.0f, 0.0f);
        EXPECT_EQ(label->GetCaption(), c.key);
        EXPECT_TRUE(label->IsTranslateText());
        auto* effect = dynamic_cast<CLabelTypingEffect*>(label->GetEffect());
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetFullLines(), c.complete);
        EXPECT_EQ(LineTexts(label->GetLines()), c.start);
        float remaining = 0.0f;
        EXPECT_TRUE(label->IsBusy(remaining));

        label->Update(1.0f);
        EXPECT_EQ(LineTexts(label->GetLines()), c.halfway);
        EXPECT_TRUE(label->GetEffect());

        label->Update(1.0f);
        EXPECT_EQ(LineTexts(label->GetLines()), c.complete);
        EXPECT_FALSE(label->GetEffect()) << "finished: ended and deleted";
        EXPECT_FALSE(label->IsBusy(remaining));
        EXPECT_TRUE(label->IsVisible()) << "a fade-out delay of 0 never hides";
    }
}

struct InstantCase {
    float typingTime;
    Lines atStart;
};

TEST(LXTyping, TypingTimeZeroShowsEverythingAtOnce) {
    const InstantCase cases[] = {
        {0.0f, {"abc", "defghi"}},
        {-1.0f, {"abc", "defghi"}},
        // Nothing is due at the start; a second later the ratio is far past
        // any integer and everything shows.
        {1e-30f, {"", ""}},
    };
    LXWorld world(TypingSetup());
    for (const InstantCase& c : cases) {
        SCOPED_TRACE(c.typingTime);
        auto label = MakeTypingLabel(world, world.NewMap());
        ASSERT_TRUE(label);
        label->StartTypingEffect("TEN_CHARS", c.typingTime, 0.0f);
        auto* effect = dynamic_cast<CLabelTypingEffect*>(label->GetEffect());
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->IsRunning(), c.typingTime > 0.0f);
        EXPECT_EQ(LineTexts(label->GetLines()), c.atStart);
        label->Update(1.0f);
        EXPECT_FALSE(label->GetEffect());
        EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"abc", "defghi"}));
    }
}

TEST(LXTyping, AFadeOutDelayShorterThanTheTypingHidesAndRestoresTheLines) {
    LXWorld world(TypingSetup());
    auto label = MakeTypingLabel(world, world.NewMap());
    ASSERT_TRUE(label);
    label->StartTypingEffect("TEN_CHARS", 3.0f, 1.0f);
    auto* effect = dynamic_cast<CLabelTypingEffect*>(label->GetEffect());
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->GetRemaining(), 1.0f);

    label->Update(0.5f);
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"a", ""}));  // trunc(10 * 0.5 / 3) = 1
    EXPECT_TRUE(label->IsVisible());
    EXPECT_TRUE(label->GetEffect());

    label->Update(0.5f);
    EXPECT_FALSE(label->IsVisible()) << "hidden after 1 s";
    EXPECT_FALSE(label->GetEffect()) << "the countdown ended the effect";
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"abc", "defghi"})) << "restored in full";
}

TEST(LXTyping, ANewEffectEndsAndReplacesTheRunningOne) {
    LXWorld world(TypingSetup());
    auto label = MakeTypingLabel(world, world.NewMap());
    ASSERT_TRUE(label);
    int ends = 0, destroyed = 0;
    label->InstallEffect(std::make_unique<LXRecordingEffect>(ends, destroyed));
    label->StartTypingEffect("TEN_CHARS", 2.0f, 0.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(destroyed, 1);
    auto* first = dynamic_cast<CLabelTypingEffect*>(label->GetEffect());
    ASSERT_TRUE(first);
    label->Update(1.0f);
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"abc", "de"}));

    // The running typing effect goes the same way: the new text starts
    // from nothing on its own lines.
    label->StartTypingEffect("OTHER", 1.0f, 0.0f);
    auto* second = dynamic_cast<CLabelTypingEffect*>(label->GetEffect());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetText(), "OTHER");
    EXPECT_EQ(second->GetFullLines(), (Lines{"xyz"}));
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{""}));
    label->Update(0.5f);
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"x"}));  // trunc(3 * 0.5)
}

TEST(LXTyping, BusyWhileTheEffectLivesAndFastForwardEndsIt) {
    LXWorld world(TypingSetup());
    auto label = MakeTypingLabel(world, world.NewMap());
    ASSERT_TRUE(label);
    float remaining = 0.0f;
    EXPECT_FALSE(label->IsBusy(remaining));
    label->StartTypingEffect("TEN_CHARS", 5.0f, 20.0f);
    label->Update(1.0f);
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"ab", ""}));
    EXPECT_TRUE(label->IsBusy(remaining));
    label->FastForward();
    EXPECT_FALSE(label->GetEffect());
    EXPECT_FALSE(label->IsBusy(remaining));
    EXPECT_EQ(LineTexts(label->GetLines()), (Lines{"abc", "defghi"}));
    EXPECT_TRUE(label->IsVisible()) << "fast-forwarding does not hide";
}

}  // namespace
}  // namespace labelextras
