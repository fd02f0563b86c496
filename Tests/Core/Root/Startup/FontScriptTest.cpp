// Font scripts read into the root's font registry on a started engine: names
// in either letter case, language sections, fractional sizes, the attribute
// rules, writing back, and scripts that are not font scripts.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Tests/Core/Root/Startup/GameFolderFixture.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace startuptest {
namespace {

using zk::TestSupport::LogCapture;

class FontScripts : public StartedEngine {
protected:
    // Writes the script into the game folder and lets the file system see it.
    void Script(const std::string& name, const std::string& text) {
        game.WriteGameFile(name, text);
        root->GetFileSystem()->Rescan(nullptr);
    }
    zk::SFontDescription Font(const std::string& name) {
        zk::SFontDescription font;
        EXPECT_TRUE(root->GetFontDescription(name, font)) << name;
        return font;
    }
};

TEST_F(FontScripts, NamesInEitherCaseAndTheCurrentLanguagesSection) {
    Script("test.morlfont",
           "<FONTSCRIPT>\n"
           "  <font name=\"Title\" source=\"first.ttf\" size=\"20\"/>\n"
           "  <Font name=\"title\" source=\"second.ttf\" size=\"22\"/>\n"
           "  <font source=\"nameless.ttf\"/>\n"
           "  <font name=\"Body\" source=\"body.ttf\"/>\n"
           "  <picture name=\"Ignored\"/>\n"
           "  <language name=\"EN\">\n"
           "    <font name=\"Body\" source=\"body_en.ttf\" size=\"15\"/>\n"
           "    <font name=\"Caption\" source=\"caption_en.ttf\"/>\n"
           "  </language>\n"
           "  <language name=\"de\">\n"
           "    <font name=\"German\" source=\"de.ttf\"/>\n"
           "  </language>\n"
           "</FONTSCRIPT>\n");
    LogCapture log;
    root->InitializeFonts("test.morlfont", "en", 1.0f);
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"body", "caption", "console", "title"}));
    EXPECT_EQ(Font("TITLE").source, "second.ttf");
    EXPECT_FLOAT_EQ(Font("title").size, 22.0f);
    EXPECT_EQ(Font("body").source, "body_en.ttf");
    EXPECT_TRUE(log.Has('w', "Font title already exist! Changing to new one!"));
    EXPECT_TRUE(log.Has('w', "Font body already exist! Changing to new one!"));
    // A missing size reads as 12, a missing gensize as size times the scale.
    EXPECT_FLOAT_EQ(Font("caption").size, 12.0f);
    EXPECT_FLOAT_EQ(Font("caption").genSize, 12.0f);
    EXPECT_FALSE(Font("caption").genSizeGiven);

    // The face map holds each face's characters, printable ASCII among them.
    std::unordered_set<uint32_t> characters;
    ASSERT_TRUE(root->GetFontCharacters("second.ttf", 22.0f, 0.0f, characters));
    for (uint32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(characters.count(c)) << c;
}

TEST_F(FontScripts, FontsMadePastTheFontLimitAreRefusedNamingTheScript) {
    Script("huge.morlfont",
           "<fontscript>\n"
           "  <font name=\"Huge\" source=\"a.ttf\" size=\"10000\"/>\n"
           "  <font name=\"Given\" source=\"a.ttf\" size=\"20\" gensize=\"769\"/>\n"
           "  <font name=\"Edge\" source=\"a.ttf\" size=\"768\"/>\n"
           "  <font name=\"Body\" source=\"a.ttf\" size=\"20\"/>\n"
           "  <language name=\"en\"><font name=\"Inner\" source=\"b.ttf\" size=\"9000\"/></language>\n"
           "</fontscript>\n");
    auto refusal = [](const char* font, const char* size, const char* limit) {
        return std::string("Font ") + font + " of font script huge.morlfont refused: it would be made at size " + size +
               ", larger than the largest font size, " + limit + " (MAX_FONT_SIZE)";
    };
    {
        LogCapture log;
        root->InitializeFonts("huge.morlfont", "en", 1.0f);
        EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"body", "console", "edge"}));
        EXPECT_EQ(log.Messages('e'),
                  (std::vector<std::string>{refusal("huge", "10000", "768"), refusal("given", "769", "768"),
                                            refusal("inner", "9000", "768")}));
    }
    // The limit is the option's.
    root->GetConfig()->SetString("MAX_FONT_SIZE", "30");
    LogCapture log;
    root->InitializeFonts("huge.morlfont", "en", 1.0f);
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"body", "console"}));
    EXPECT_TRUE(log.Has('e', refusal("edge", "768", "30")));
    // The scale counts, as it makes the size; the earlier definition stays.
    EXPECT_TRUE(root->LoadFontScriptFile("huge.morlfont", "en", 2.0f, false, false));
    EXPECT_TRUE(log.Has('e', refusal("body", "40", "30")));
    EXPECT_FLOAT_EQ(Font("body").genSize, 20.0f);
}

TEST_F(FontScripts, AnotherRootElementLoadsNothing) {
    Script("other.morlfont", "<fonts>\n  <font name=\"Stray\" source=\"stray.ttf\"/>\n</fonts>\n");
    Script("broken.morlfont", "<fontscript><font name=\"Half\"");
    EXPECT_FALSE(root->LoadFontScriptFile("other.morlfont", "en", 1.0f, false, false));
    EXPECT_FALSE(root->LoadFontScriptFile("broken.morlfont", "en", 1.0f, false, false));
    EXPECT_FALSE(root->LoadFontScriptFile("absent.morlfont", "en", 1.0f, false, false));
    // The engine's own script still loads beside a refused game script.
    root->InitializeFonts("other.morlfont", "en", 1.0f);
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"console"}));
}

TEST_F(FontScripts, FractionalSizesAndTheirWrittenForm) {
    Script("sizes.morlfont",
           "<fontscript>\n"
           "  <font name=\"Derived\" source=\"a.ttf\" size=\"20\"/>\n"
           "  <font name=\"Given\" source=\"a.ttf\" size=\"20\" gensize=\"10.5\" outlinesize=\"1.25\"/>\n"
           "  <language name=\"en\"><font name=\"Inner\" source=\"b.ttf\" size=\"13.5\"/></language>\n"
           "</fontscript>\n");
    ASSERT_TRUE(root->LoadFontScriptFile("sizes.morlfont", "en", 0.46875f, false, false));
    EXPECT_FLOAT_EQ(Font("derived").genSize, 9.375f);
    EXPECT_FLOAT_EQ(Font("given").genSize, 10.5f);
    EXPECT_FLOAT_EQ(Font("given").outlineSize, 1.25f);
    EXPECT_TRUE(Font("given").genSizeGiven);

    // Written back with the generation size on every entry that lacked one.
    const std::string target = game.folder.Path("written");
    game.folder.MakeFolder("written");
    ASSERT_TRUE(root->UpdateFontScriptGenSizes("sizes.morlfont", target, 0.46875f));
    const std::string written = game.folder.Read("written/sizes.morlfont");
    EXPECT_NE(written.find("gensize=\"9.375\""), std::string::npos) << written;
    EXPECT_NE(written.find("gensize=\"10.5\""), std::string::npos) << written;
    EXPECT_NE(written.find("gensize=\"6.32812\""), std::string::npos) << written;
    EXPECT_FALSE(root->UpdateFontScriptGenSizes("absent.morlfont", target, 1.0f));
}

TEST_F(FontScripts, AttributeRules) {
    Script("rules.morlfont",
           "<fontscript>\n"
           "  <font name=\"NoLine\" lineheight=\"0\" shadowoffset=\"0:0\" shadowcolor=\"1:0:0:1\"/>\n"
           "  <font name=\"Full\" source=\"f.otf\" size=\"16\" lineheight=\"20\" ascender=\"14\" descender=\"-4\"\n"
           "        baselineyoffset=\"2\" characterwidthoffset=\"-1\" shadowoffset=\"1.5:-2\"\n"
           "        shadowcolor=\"0.25:0.5:0.75:1\" dynamic=\"True\" mono=\"1\" gamma=\"1.8\"/>\n"
           "  <font name=\"ShortColour\" shadowoffset=\"1:1\" shadowcolor=\"1:1:1\" dynamic=\"no\"/>\n"
           "  <font name=\"NoColon\" shadowoffset=\"3\"/>\n"
           "</fontscript>\n");
    ASSERT_TRUE(root->LoadFontScriptFile("rules.morlfont", "en", 1.0f, false, false));
    const zk::SFontDescription noLine = Font("noline");
    EXPECT_FALSE(noLine.hasLineHeight);
    EXPECT_FALSE(noLine.hasShadow);
    const zk::SFontDescription full = Font("full");
    EXPECT_TRUE(full.hasLineHeight);
    EXPECT_FLOAT_EQ(full.lineHeight, 20.0f);
    EXPECT_TRUE(full.hasAscender);
    EXPECT_FLOAT_EQ(full.descender, -4.0f);
    EXPECT_FLOAT_EQ(full.baselineYOffset, 2.0f);
    EXPECT_FLOAT_EQ(full.characterWidthOffset, -1.0f);
    EXPECT_TRUE(full.hasShadow);
    EXPECT_FLOAT_EQ(full.shadowOffset.y, -2.0f);
    EXPECT_FLOAT_EQ(full.shadowColor.b, 0.75f);
    EXPECT_TRUE(full.dynamic);
    EXPECT_TRUE(full.mono);
    EXPECT_FLOAT_EQ(full.gamma, 1.8f);
    const zk::SFontDescription shortColour = Font("shortcolour");
    EXPECT_FLOAT_EQ(shortColour.shadowColor.a, 0.0f);
    EXPECT_FALSE(shortColour.dynamic);
    EXPECT_FALSE(Font("nocolon").hasShadow);
    // Without the attribute the shadow colour is opaque black.
    EXPECT_FLOAT_EQ(Font("console").shadowColor.a, 1.0f);

    // Written and read again, every attribute that differs from its default
    // comes back.
    std::shared_ptr<zk::IXMLNode> parent = root->CreateXMLNode();
    ASSERT_TRUE(root->WriteFontDescription(parent.get(), "full", full));
    EXPECT_FALSE(root->WriteFontDescription(nullptr, "full", full));
    ASSERT_EQ(parent->GetChildCount(), 1);
    zk::SFontDescription again;
    ASSERT_TRUE(root->ReadFontDescription(parent->GetChildAt(0), 1.0f, again));
    EXPECT_FALSE(root->ReadFontDescription(nullptr, 1.0f, again));
    EXPECT_EQ(again.source, full.source);
    EXPECT_FLOAT_EQ(again.size, full.size);
    EXPECT_FLOAT_EQ(again.lineHeight, full.lineHeight);
    EXPECT_EQ(again.hasAscender, full.hasAscender);
    EXPECT_FLOAT_EQ(again.ascender, full.ascender);
    EXPECT_FLOAT_EQ(again.descender, full.descender);
    EXPECT_FLOAT_EQ(again.baselineYOffset, full.baselineYOffset);
    EXPECT_FLOAT_EQ(again.characterWidthOffset, full.characterWidthOffset);
    EXPECT_FLOAT_EQ(again.shadowOffset.x, full.shadowOffset.x);
    EXPECT_FLOAT_EQ(again.shadowColor.g, full.shadowColor.g);
    EXPECT_EQ(again.dynamic, full.dynamic);
    EXPECT_EQ(again.mono, full.mono);
    EXPECT_FLOAT_EQ(again.gamma, full.gamma);
    EXPECT_STREQ(parent->GetChildAt(0)->GetAttribute("dynamic"), "true");
}

TEST_F(FontScripts, AddAndUpdateKeepTheCharacterSets) {
    zk::SFontDescription added;
    added.source = "added.ttf";
    EXPECT_FALSE(root->AddFont("CONSOLE", added));
    ASSERT_TRUE(root->AddFont("Added", added));
    const zk::SFontDescription stored = Font("added");
    // Printable ASCII, Latin extended and the dictionaries' characters.
    EXPECT_TRUE(stored.characters.count('A'));
    EXPECT_TRUE(stored.characters.count(0x17Eu));
    EXPECT_TRUE(stored.characters.count(0x141u));

    zk::SFontDescription changed = stored;
    changed.source = "moved.ttf";
    changed.genSize = 30.0f;
    changed.characters.clear();
    EXPECT_FALSE(root->UpdateFont("unknown", changed));
    ASSERT_TRUE(root->UpdateFont("ADDED", changed));
    EXPECT_EQ(Font("added").source, "moved.ttf");
    EXPECT_EQ(Font("added").characters.size(), stored.characters.size());
    std::unordered_set<uint32_t> face;
    ASSERT_TRUE(root->GetFontCharacters("moved.ttf", 30.0f, 0.0f, face));
    EXPECT_EQ(face.size(), stored.characters.size());
}

TEST(FontStartUp, DeviceScaleAndDeviceScript) {
    GameFolder game;
    game.description.deviceProfile = "iphone";
    game.WriteGameFile("iphone_fonts.morlfont",
                       "<fontscript><font name=\"Phone\" source=\"phone.ttf\" size=\"20\"/></fontscript>\n");
    zk::IMorl* started = nullptr;
    zk::CreateMorl(&started, &game.description);
    ASSERT_TRUE(started);
    auto* root = static_cast<zk::CMorl*>(started);
    // The device's own script replaces the game's, at the device's scale.
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"console", "phone"}));
    zk::SFontDescription phone;
    ASSERT_TRUE(root->GetFontDescription("phone", phone));
    EXPECT_FLOAT_EQ(phone.genSize, 9.375f);
    zk::DestroyMorl();
}

}  // namespace
}  // namespace startuptest
