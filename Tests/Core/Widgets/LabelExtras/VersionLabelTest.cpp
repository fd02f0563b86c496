// The version label loaded from a map written by the engine's writer, in a
// hierarchy owned by a real project object: the text from a fixed build
// date and identifier, the options that change it, the compiled-in values,
// the text without a project and in the editor, and the characters it asks
// the font tools for.

#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/BuildIdentifier.h"
#include "Core/Source/Widgets/VersionLabel.h"
#include "Tests/Core/Widgets/LabelExtras/LXWorld.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#include <gtest/gtest.h>

namespace labelextras {
namespace {

const char* const kFixedDate = "Mar 31 2016";

std::shared_ptr<CVersionLabel> LoadVersionLabel(LXWorld& world, const std::shared_ptr<CProject>& project,
                                                const std::vector<std::pair<std::string, std::string>>& fields) {
    std::shared_ptr<CHierarchy> source = world.NewMap(project);
    auto made = AddTo<CVersionLabel>(source, "Version");
    if (!made) return nullptr;
    SetField(*made, "Font Name", kMonoFont);
    SetField(*made, "Width", "2000");
    for (const auto& [field, text] : fields) SetField(*made, field, text);
    return Find<CVersionLabel>(world.SaveAndLoad(source, "version.morlmap", project), "Version");
}

struct VersionCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string gameJson;
    std::string version;
    std::string buildId;
    std::string expected;
};

TEST(LXVersion, TheTextFromAFixedBuildDateAndIdentifier) {
    const VersionCase cases[] = {
        {"defaults", {}, "{}", "1.0", "1234-main", "SE_1.0 20160331 1234-main"},
        {"no build date", {{"Append build date", "false"}}, "{}", "1.0", "1234-main", "SE_1.0 1234-main"},
        {"prefix", {{"Version label prefix", "v"}}, "{}", "2.5b", "7-rc", "vSE_2.5b 20160331 7-rc"},
        {"no identifier", {}, "{}", "1.0", "", "SE_1.0 20160331 unknown"},
        {"collector's edition", {}, R"({"is_ce": true})", "1.0", "9-x", "CE_1.0 20160331 9-x"},
        {"edition flag as a number", {}, R"({"is_ce": 1})", "1.0", "9-x", "CE_1.0 20160331 9-x"},
        {"edition flag off", {}, R"({"is_ce": false})", "1.0", "9-x", "SE_1.0 20160331 9-x"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.what);
        LXWorldSetup setup;
        setup.gameJson = c.gameJson;
        LXWorld world(setup);
        std::shared_ptr<CProject> project = world.MakeProject(c.version);
        ASSERT_TRUE(project);
        auto label = LoadVersionLabel(world, project, c.fields);
        ASSERT_TRUE(label);
        std::string text;
        label->BuildVersionText(kFixedDate, c.buildId, text);
        EXPECT_EQ(text, c.expected);
    }
}

struct PlatformCase {
    const char* deviceProfile;
    int32_t platform;
    std::string expected;
};

TEST(LXVersion, ThePlatformDecidesTheEditionMarker) {
    const std::string arch = GetArchitectureName();
    const PlatformCase cases[] = {
        {"windows", 0, "vCE_1.0 20160331 5-b"},
        {"linux", 8, "vCE_1.0 20160331 5-b"},
        {"iphone", 2, "vCE_1.0 20160331 5-b"},
        {"metro", CVersionLabel::kPlatformMetro, "v1.0 " + arch + " 20160331 5-b"},
        {"phone8_480p", CVersionLabel::kPlatformWindowsPhone8, "v1.0 20160331 5-b"},
        {"durango_1080p", CVersionLabel::kPlatformDurango, "v 20160331 5-b"},
    };
    // The collector's edition flag is set: it shows only where the edition
    // marker is written.
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.deviceProfile);
        LXWorldSetup setup;
        setup.deviceProfile = c.deviceProfile;
        setup.gameJson = R"({"is_ce": true})";
        LXWorld world(setup);
        ASSERT_EQ(world.Root().GetPlatform(), c.platform);
        std::shared_ptr<CProject> project = world.MakeProject("1.0");
        auto label = LoadVersionLabel(world, project, {{"Version label prefix", "v"}});
        ASSERT_TRUE(label);
        std::string text;
        label->BuildVersionText(kFixedDate, "5-b", text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(LXVersion, LoadingWritesTheCompiledInTextIntoTheCaption) {
    LXWorld world;
    std::shared_ptr<CProject> project = world.MakeProject("3.1");
    auto label = LoadVersionLabel(world, project, {});
    ASSERT_TRUE(label);
    const std::string id = *GetBuildIdentifierText() ? GetBuildIdentifierText() : "unknown";
    const std::string expected = "SE_3.1 " + CVersionLabel::FormatBuildDate(GetBuildDateText()) + " " + id;
    EXPECT_EQ(label->GetCaption(), expected);
    EXPECT_TRUE(label->IsTranslateText());
    // Written after the load's layout: the resources' layout shows it.
    EXPECT_EQ(label->GetLineCount(), 0u);
    label->OnLoadResources();
    EXPECT_EQ(label->GetLineCount(), 1u);
    EXPECT_EQ(LineTexts(label->GetLines()), std::vector<std::string>{expected}) << "a text that is no key shows as is";
    EXPECT_EQ(label->GetCaption().substr(7, 2), "20") << "a year of this century: the date parsed";

    // Refreshing writes it again and lays out with the given slot.
    label->SetTranslatedCaption("other");
    uint32_t clamp = 0;
    label->RefreshVersionText(&clamp);
    EXPECT_EQ(label->GetCaption(), expected);
    EXPECT_EQ(clamp, 0xFFFFFFFFu) << "nothing clamped";
}

TEST(LXVersion, BuildDatesInThePreprocessorsForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mar 31 2016", "20160331"},
        {"Jan  1 2020", "20200101"},
        {"Dec 25 1999", "19991225"},
        {"Sep  9 2031", "20310909"},
        {"Foo 12 2000", "20000012"},
        {"Marc 1 2000", "20000001"},
        {"", "00000000"},
        {"Mar", "00000000"},
    };
    for (const auto& [date, expected] : cases) EXPECT_EQ(CVersionLabel::FormatBuildDate(date), expected) << date;
    EXPECT_EQ(CVersionLabel::FormatBuildDate(nullptr), "00000000");
}

TEST(LXVersion, WithoutAProjectTheTextSaysSo) {
    LXWorld world;
    auto plain = LoadVersionLabel(world, nullptr, {});
    ASSERT_TRUE(plain);
    std::string text;
    plain->BuildVersionText(kFixedDate, "1-main", text);
    EXPECT_EQ(text, " (error: no project) 20160331");
    auto prefixed = LoadVersionLabel(world, nullptr, {{"Version label prefix", "Build"}, {"Append build date", "0"}});
    ASSERT_TRUE(prefixed);
    prefixed->BuildVersionText(kFixedDate, "1-main", text);
    EXPECT_EQ(text, "Build (error: no project) 20160331") << "the date is always there";
}

TEST(LXVersion, TheEditorShowsAPlaceholder) {
    LXWorldSetup setup;
    setup.editor = true;
    LXWorld world(setup);
    std::shared_ptr<CProject> project = world.MakeProject("1.0");
    auto label = LoadVersionLabel(world, project, {{"Version label prefix", "v"}});
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetCaption(), "(Runtime generated value)");
    std::string text = "stale";
    label->BuildVersionText(kFixedDate, "1-main", text);
    EXPECT_EQ(text, "(Runtime generated value)");
}

TEST(LXVersion, FontToolsLearnTheCharactersTheTextMayNeed) {
    LXWorld world;
    std::shared_ptr<CProject> project = world.MakeProject("4.2\xC3\xA9");
    auto label = LoadVersionLabel(world, project, {{"Version label prefix", "v"}});
    ASSERT_TRUE(label);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string digits = "0123456789";
    const std::string signs = "+-. /_!:;=@*[]()#%^&";

    std::vector<std::pair<std::string, std::string>> pairs;
    label->GatherFontTexts(pairs);
    ASSERT_GE(pairs.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> tail(pairs.end() - 4, pairs.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {kMonoFont, letters}, {kMonoFont, digits}, {kMonoFont, signs}, {kMonoFont, "4.2\xC3\xA9"}};
    EXPECT_EQ(tail, expected);

    std::vector<std::string> fonts;
    std::string extra = "x";
    EXPECT_TRUE(label->GetTextFontName("Version label prefix", 0, fonts, extra));
    EXPECT_EQ(fonts, std::vector<std::string>{kMonoFont});
    EXPECT_EQ(extra, "x" + letters + digits + signs + "4.2\xC3\xA9");

    // Without a project the version is left out.
    auto loose = LoadVersionLabel(world, nullptr, {});
    ASSERT_TRUE(loose);
    pairs.clear();
    loose->GatherFontTexts(pairs);
    ASSERT_GE(pairs.size(), 3u);
    EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>{kMonoFont, signs}));
    extra.clear();
    fonts.clear();
    EXPECT_TRUE(loose->GetTextFontName("Version label prefix", 0, fonts, extra));
    EXPECT_EQ(extra, letters + digits + signs);
}

}  // namespace
}  // namespace labelextras
