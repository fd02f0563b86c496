// Enumeration names and texts: tables of values to names, names to values,
// and the values outside the tables.

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/EnumerationTexts.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace roottest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

TEST(EnumerationTexts, AchievementTextsAndUnlistedValues) {
    EXPECT_EQ(EAchievementCategory::ToString(5), "HiddenObject");
    EXPECT_EQ(EAchievementCategory::ToString(12), "Chapter");
    EXPECT_EQ(EAchievementEvent::ToString(16), "Change");
    EXPECT_EQ(EAchievementEvent::ToString(9), "Retry");
    EXPECT_EQ(EAchievementEventAttribute::ToString(1280), "Wrong");
    EXPECT_EQ(EAchievementState::ToString(5), "Completed");
    struct Case {
        std::string (*toString)(int32_t);
        int32_t value;
        const char* message;
    };
    const Case cases[] = {
        {&EAchievementEvent::ToString, 12, "12 is not proper value of EAchievementEvent. Failed to convert to string."},
        {&EAchievementEventAttribute::ToString, 256,
         "256 is not proper value of EAchievementEventAttribute. Failed to convert to string."},
        {&EAchievementCategory::ToString, 13,
         "13 is not proper value of EAchievementCategory. Failed to convert to string."},
        {&EAchievementState::ToString, -1, "-1 is not proper value of EAchievementState. Failed to convert to string."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(c.toString(c.value), "") << c.message;
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{c.message});
    }
}

TEST(EnumerationTexts, StoredTables) {
    const std::string& autoText = EGraphCharacterAnimation::ToString(10);
    EXPECT_EQ(autoText, "Auto");
    EXPECT_EQ(&EGraphCharacterAnimation::ToString(10), &autoText);
    EXPECT_EQ(EGraphCharacterAnimation::ToString(7), "Backward Right");
    {
        LogCapture log;
        EXPECT_EQ(EGraphCharacterAnimation::ToString(11), "");
        EXPECT_EQ(log.Messages('e').size(), 1u);
    }
    EXPECT_STREQ(ESceneType::ToString(11), "Unspecified");
    EXPECT_STREQ(ESceneType::ToString(1), "HO");
    EXPECT_EQ(ETrackValueType::ToString(8), "QUATERNION");
    EXPECT_EQ(ETrackValueType::ToString(13), "TEXT");
    EXPECT_STREQ(EVideoContainer::ToString(3), "BINK");
    EXPECT_STREQ(EVideoContainer::ToExtension(3), "bik");
    EXPECT_STREQ(EVideoContainer::ToExtension(0), "ogv");
    EXPECT_STREQ(EPlatform::ToString(5), "Phone8");
    EXPECT_STREQ(EPlatform::ToString(10), "UNKNOWN");
}

TEST(EnumerationNames, NameToValue) {
    struct Case {
        int32_t (*fromString)(const std::string&);
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {&TextureFileTypeFromString, "dds", 5}, {&TextureFileTypeFromString, "DDS", 0},
        {&TextureFileTypeFromString, "JPG", 3}, {&TextureFormatFromString, "JPG", 7},
        {&TextureFormatFromString, "ETC", 9},   {&TextureFormatFromString, "OGLPVRTC2", 6},
        {&SoundCategoryFromString, "Music", 2}, {&SoundCategoryFromString, "music", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fromString(c.text), c.value) << c.text;
}

TEST(EnumerationNames, ValueToName) {
    struct Case {
        const std::string& (*toString)(int32_t);
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {&DifficultyToString, 2, "HARD"},
        {&DifficultyToString, 3, "Unknown"},
        {&DifficultyToString, -1, "Unknown"},
        {&SoundCategoryToString, 1, "VoiceOver"},
        {&TextureCompressionToString, 4, "Optimize For Size (alpha)"},
        {&GamepadButtonToString, 18, "RightThumbstickShift"},
        {&GamepadButtonToString, 19, "Unknown"},
        {&GamepadStickToString, 2, "RightThumbstick"},
        {&GamepadTriggerToString, 1, "LeftTrigger"},
        {&QualityLevelToString, 4, "VeryHigh"},
        {&GamepadInputActionToString, 35, "Talk"},
        {&GamepadInputActionToString, 8, "SwitchCloseUp"},
        {&GamepadInputActionToString, 36, "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.toString(c.value), c.name) << c.name;
    EXPECT_EQ(&DifficultyToString(3), &QualityLevelToString(-7));
}

TEST(EnumerationNames, SmallConversions) {
    for (int32_t step = 0; step <= 4; ++step) EXPECT_EQ(NextCompressionStep(step), step + 1);
    EXPECT_EQ(NextCompressionStep(5), 1);
    EXPECT_EQ(NextCompressionStep(-3), 1);
    EXPECT_EQ(ColorToARGB(color{1, 1, 1, 1}), 0xFFFFFFFFu);
    EXPECT_EQ(ColorToARGB(color{0.5f, 0, 0, 1}), 0xFF7F0000u);
    EXPECT_EQ(ColorToARGB(color{0, 0.2f, 1, 0}), 0x000033FFu);
    EXPECT_EQ(ThumbstickToButton(1), 17);
    EXPECT_EQ(ThumbstickToButton(2), 18);
    EXPECT_EQ(ThumbstickToButton(0), 20);
    EXPECT_EQ(TriggerToButton(1), 13);
    EXPECT_EQ(TriggerToButton(2), 14);
    EXPECT_EQ(TriggerToButton(3), 20);
    EXPECT_EQ(WidgetsFilterKindToString(4), "UNKNOWN");
    EXPECT_EQ(WidgetsFilterKindToString(7), "CURSOR_ANIMATION");
    EXPECT_EQ(WidgetsFilterKindToString(11), "DIALOG");
}

}  // namespace
}  // namespace roottest
