// The device profile by screen height and the window title.
#include "GameApp/Source/DeviceProfileChoice.h"
#include "GameApp/Source/WindowTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DeviceProfileChoice, ByPrimaryScreenHeight) {
    const struct {
        int height;
        const char* profile;
    } cases[] = {
        {0, "windows"},         {768, "windows"},        {899, "windows"},        {900, "windows_900p"},
        {1079, "windows_900p"}, {1080, "windows_1080p"}, {2160, "windows_1080p"}, {-1, "windows"},
    };
    for (const auto& c : cases) EXPECT_STREQ(GameApp::ChooseDeviceProfile(c.height), c.profile) << c.height;
}

TEST(WindowTitle, DictionaryTextElseProjectNameWithCapital) {
    const struct {
        const char* dictionary;
        const char* project;
        const char* title;
    } cases[] = {
        {"Demo Quest", "demo", "Demo Quest"},  // the dictionary wins
        {"GAME_TITLE", "harbour", "Harbour"},  // the look-up answered its key
        {"GAME_TITLE", "Harbour", "Harbour"},
        {"GAME_TITLE", "9 lives", "9 lives"},
        {"GAME_TITLE", "", ""},
        {"", "harbour", ""},  // an empty translation is a translation
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameApp::MakeWindowTitle(c.dictionary, c.project), c.title) << c.dictionary << " / " << c.project;
}

TEST(WindowTitle, WithoutDictionaryTheKeyComesBack) {
    // No engine root in this program: no locale system.
    EXPECT_EQ(GameApp::LookUpDictionaryText("GAME_TITLE"), "GAME_TITLE");
}

}  // namespace
