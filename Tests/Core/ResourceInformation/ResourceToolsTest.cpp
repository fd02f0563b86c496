// Texture and resource gathering over the demo game's folder tree and maps:
// the used, unused and missing groups, the used-texture list and the
// reports, parsed back and checked.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Localization/LocaleEditor.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ResourceInformation/ResourceInformationManagers.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include "Tests/Core/ResourceInformation/DemoPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace consoletest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteTextFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void InsertBefore(const std::string& path, const std::string& anchor, const std::string& text) {
    std::string content = ReadText(path);
    const size_t at = content.find(anchor);
    ASSERT_NE(at, std::string::npos) << anchor;
    content.insert(at, text);
    WriteTextFile(path, content);
}

std::vector<std::string> Keys(const zk::TextureMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, descriptor] : map) keys.push_back(key);
    return keys;
}

class Progress : public zk::ITextureInformationListener {
public:
    void OnProgress(float percent) override { percents.push_back(percent); }
    void OnFinished() override {}
    void OnStarted() override {}
    void OnStatus(const std::string& text) override { statuses.push_back(text); }
    std::vector<float> percents;
    Lines statuses;
};

class ResourceTools : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string gameFolder = game.GameFolder();
        // A folder tree of pictures nobody names, one of them in an atlas
        // folder; the courtyard names a missing picture with a hostile name
        // and the main menu's picture in capitals.
        fs::create_directories(gameFolder + "/extra/Deep");
        fs::create_directories(gameFolder + "/atlas");
        fs::copy_file(gameFolder + "/play.png", gameFolder + "/extra/Deep/spare.png");
        fs::copy_file(gameFolder + "/back.png", gameFolder + "/atlas/packed.png");
        InsertBefore(
            gameFolder + "/courtyard.morlmap", "      <OBJECT CLASSNAME=\"CPanel\"",
            "      <OBJECT CLASSNAME=\"CPanel\" GUID=\"1684368642:4660:22136:0:0:0:0:0:0:0:90\" NAME=\"Lost\">\n"
            "        <SCHEMA><PROPERTY NAME=\"Texture Name\">lost&amp;b.png</PROPERTY></SCHEMA>\n"
            "      </OBJECT>\n"
            "      <OBJECT CLASSNAME=\"CPanel\" GUID=\"1684368642:4660:22136:0:0:0:0:0:0:0:91\" NAME=\"Caps\">\n"
            "        <SCHEMA><PROPERTY NAME=\"Texture Name\">MAINMENU.PNG</PROPERTY></SCHEMA>\n"
            "      </OBJECT>\n");
        // Two more dictionary rows, B before A.
        InsertBefore(gameFolder + "/text.xml", "</Table>",
                     "<Row><Cell><Data ss:Type=\"String\">B_KEY</Data></Cell><Cell><Data "
                     "ss:Type=\"String\">b</Data></Cell></Row>\n"
                     "<Row><Cell><Data ss:Type=\"String\">A_KEY</Data></Cell><Cell><Data "
                     "ss:Type=\"String\">a</Data></Cell></Row>\n");
        // Reports go to "dumps/" beside the program.
        m_Dumps = fs::read_symlink("/proc/self/exe").parent_path().string() + "/dumps";
        fs::remove_all(m_Dumps);
        ASSERT_TRUE(game.Start());
    }
    void TearDown() override {
        fs::remove_all(m_Dumps);
        game.Stop();
    }

    DemoConsoleGame game;
    std::string m_Dumps;
};

TEST_F(ResourceTools, TextureGroupsListAndReport) {
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    Progress progress;
    textures->AddListener(&progress);
    textures->AddListener(&progress);
    EXPECT_FALSE(textures->GatherTextureInformation(game.project->GetHierarchy()));
    EXPECT_EQ(textures->GetErrors(), (Lines{"Missing texture: \"lost&b.png\"!"}));
    EXPECT_EQ(Keys(textures->GetUsedMap()), restest::DemoUsedPictures());
    EXPECT_EQ(Keys(textures->GetMissingMap()), (Lines{"lost&b.png"}));
    const Lines unused = Keys(textures->GetUnusedMap());
    for (const char* key : {"packed.png", "play.png", "spare.png"})
        EXPECT_NE(std::find(unused.begin(), unused.end(), key), unused.end()) << key;

    // Named by three maps (the main menu, the extras screen, the courtyard in
    // capitals): every group and every user, the first spelling kept.
    zk::TextureDescriptorPtr menu = textures->FindTexture("MainMenu.png");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->groups.size(), 3u);
    EXPECT_EQ(menu->users.size(), 3u);
    EXPECT_TRUE(menu->existsOnDisk);
    EXPECT_EQ(textures->GetTextureGroup("MAINMENU.PNG"), 0);
    EXPECT_EQ(textures->GetTextureGroup("play.png"), 1);
    EXPECT_EQ(textures->GetTextureGroup("lost&b.png"), 2);
    EXPECT_EQ(textures->GetTextureGroup("never.png"), 2);
    std::vector<zk::TextureDescriptorPtr> used{menu};
    textures->GetUsedTextures(used);
    EXPECT_EQ(used.size(), restest::DemoUsedPictures().size() + 1) << "appended, not replaced";

    // The gathering's phases without the resources synchronisation.
    ASSERT_FALSE(progress.percents.empty());
    // Steps of less than a percent are not sent.
    EXPECT_NEAR(progress.percents.back(), 100.0f * 0.95f / 1.05f, 1.0f);
    EXPECT_EQ(progress.statuses.front(), "Gathering data from filesystem...");
    EXPECT_EQ(progress.statuses.back(), "Finalizing texture informations...");

    // The used-texture list, written and parsed back.
    std::shared_ptr<zk::IStreamWriter> list =
        game.fileSystem->WriteStream("usedtextures.dump", game.Root() + "/tools", zk::OutsideRootdirs);
    ASSERT_TRUE(list);
    textures->WriteUsedTextures(list);
    list->Close();
    zk::IMorl* root = zk::GetEngineRoot();
    ASSERT_TRUE(root);
    std::shared_ptr<zk::IXMLNode> parsed = root->LoadXMLNode(zk::StreamReader::CreateForFile(
        (game.Root() + "/tools/usedtextures.dump").c_str(), zk::FileModeRead, zk::FileLocationExecutable, 0));
    ASSERT_TRUE(parsed);
    EXPECT_STREQ(parsed->GetName(), "used_textures");
    Lines names;
    for (int i = 0; i < parsed->GetChildCount(); ++i) names.push_back(parsed->GetChild(i)->GetAttribute("name"));
    EXPECT_EQ(names, restest::DemoUsedPictures());

    // The report: hostile names escaped, atlas pictures left out.
    const std::string report = ReadText(m_Dumps + "/texturesDump.html");
    EXPECT_EQ(
        report.rfind("<h3>Texture raport</h3></br><br><h4>Missing textures</h4><ul><li>lost&amp;b.png</li></ul>", 0),
        0u)
        << report;
    EXPECT_NE(report.find("<li>spare.png</li>"), std::string::npos);
    EXPECT_EQ(report.find("packed.png"), std::string::npos);
    EXPECT_NE(report.find("<h4 color=\"green\">Used textures</h4><ul>" + restest::JoinDemoPictures("<li>", "</li>") +
                          "</ul>"),
              std::string::npos);
}

TEST_F(ResourceTools, ResourceSetAndReports) {
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    textures->GatherTextureInformation(game.project->GetHierarchy());
    std::shared_ptr<zk::IStreamWriter> list = game.fileSystem->WriteStream("usedtextures.dump", game.GameFolder(), 0);
    ASSERT_TRUE(list);
    textures->WriteUsedTextures(list);
    list->Close();
    game.fileSystem->Rescan(nullptr);

    zk::CResourceInformationManager resources(zk::CMorl::Instance()->Link());
    resources.LoadUsedTextures("none.morlmap");
    EXPECT_TRUE(resources.IsResourceUsed("mainmenu.png"));
    EXPECT_EQ(resources.GetResourceStatus("courtyard.png"), 0);
    EXPECT_EQ(resources.GetResourceStatus("play.png"), 2);
    EXPECT_EQ(resources.GetResourceStatus("MAINMENU.PNG"), 2) << "exact names";
    resources.AddUsedResource("voice<1>.ogg");

    std::shared_ptr<zk::ILocaleSystem> previous = zk::GetLocaleSystem();
    std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
    ASSERT_TRUE(locale && locale->GetEditor());
    locale->GetEditor()->ReplaceDictionary(
        {{"GAME_TITLE", "Demo <Deluxe> & \"Co\""}, {"A_KEY", "a"}, {"B_KEY", "b"}, {"KEY1", "Lamp"}});
    zk::SetLocaleSystem(locale);

    Lines texts{"A_KEY", "NOT_THERE", "B_KEY", "A_KEY"};
    resources.WriteSoundsAndTextsReports("demo.morlproject", texts, {});
    EXPECT_EQ(texts.size(), 8u) << "the four fixed keys are appended";
    // Every used resource in name order: the added voice stands among the
    // pictures, its name escaped.
    Lines used = restest::DemoUsedPictures();
    used.push_back("voice<1>.ogg");
    std::sort(used.begin(), used.end());
    std::string listed = "<h3>Used sounds and music</h3>";
    for (const std::string& name : used) listed += (name == "voice<1>.ogg" ? "voice&lt;1&gt;.ogg" : name) + "</br>";
    EXPECT_EQ(ReadText(m_Dumps + "/usedSoundsAndMusic.html"), listed);
    const std::string sheet = ReadText(m_Dumps + "/usedTexts.xml");
    EXPECT_EQ(sheet.rfind("<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n", 0), 0u);
    EXPECT_NE(sheet.find("Demo &lt;Deluxe&gt; &amp;"), std::string::npos) << sheet;
    // Parsed back: rows in the dictionary's order, texts as written.
    zk::IMorl* root = zk::GetEngineRoot();
    std::shared_ptr<zk::IXMLNode> book = root->LoadXMLNode(zk::StreamReader::CreateForFile(
        (m_Dumps + "/usedTexts.xml").c_str(), zk::FileModeRead, zk::FileLocationExecutable, 0));
    ASSERT_TRUE(book);
    std::shared_ptr<zk::IXMLNode> table =
        book->FindChild("Worksheet", 0) ? book->FindChild("Worksheet", 0)->FindChild("Table", 0) : nullptr;
    ASSERT_TRUE(table);
    Lines rows;
    for (int i = 0; i < table->GetChildCount(); ++i) {
        std::shared_ptr<zk::IXMLNode> row = table->GetChild(i);
        if (!row->IsNamed("Row")) continue;
        rows.push_back(std::string(row->GetChild(0)->GetChild(0)->GetValue()) + "=" +
                       row->GetChild(1)->GetChild(0)->GetValue());
    }
    EXPECT_EQ(rows, (Lines{"GAME_TITLE=Demo <Deluxe> & \"Co\"", "B_KEY=b", "A_KEY=a"}));

    // Items: duplicates once, hostile names escaped, climbing picture names
    // not copied.
    zk::TestSupport::LogCapture log;
    resources.WriteHoItemsReport("demo.morlproject", {"KEY1", "KEY1", "KEY1", "EVIL<i>"},
                                 {"play.png", "play.png", "spare.png", "../../escape.png"}, true);
    const std::string items = ReadText(m_Dumps + "/hoItems.html");
    EXPECT_NE(items.find("<tr><td>KEY1</td><td>Lamp</td><td><img src=\"images/_play.png\" /></td></tr>\n"),
              std::string::npos)
        << items;
    EXPECT_EQ(items.find("_play.png", items.find("_play.png") + 1), std::string::npos) << "one row per distinct line";
    EXPECT_NE(items.find("<tr><td>EVIL&lt;i&gt;</td>"), std::string::npos);
    EXPECT_EQ(items.substr(items.size() - 22), "</table></body></html>");
    EXPECT_EQ(ZarnelTest::ReadFileByteVector(m_Dumps + "/images/_play.png"),
              ZarnelTest::ReadFileByteVector(game.GameFolder() + "/play.png"));
    EXPECT_EQ(ZarnelTest::ReadFileByteVector(m_Dumps + "/images/_spare.png"),
              ZarnelTest::ReadFileByteVector(game.GameFolder() + "/play.png"));
    EXPECT_TRUE(log.Has('e', "Refused to copy the picture \"../../escape.png\": the name leaves the pictures folder."));
    EXPECT_FALSE(fs::exists(game.Root() + "/escape.png"));
    EXPECT_FALSE(fs::exists(m_Dumps + "/escape.png"));
    zk::SetLocaleSystem(previous);
}

TEST_F(ResourceTools, GatheringWalksEveryMapOfTheProject) {
    std::shared_ptr<zk::ILocaleSystem> previous = zk::GetLocaleSystem();
    std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
    ASSERT_TRUE(locale && locale->GetEditor());
    locale->GetEditor()->ReplaceDictionary({{"GAME_TITLE", "Demo"}});
    zk::SetLocaleSystem(locale);
    zk::CResourceInformationManager resources(zk::CMorl::Instance()->Link());
    zk::TestSupport::LogCapture log;
    resources.GatherSoundsAndVoices("demo.morlproject", true, false, true);
    const Lines messages = log.Messages('m');
    for (const char* line :
         {"Gathering sounds and voices", "Hierarchy: mainmenu.morlmap", "Hierarchy: courtyard.morlmap"})
        EXPECT_NE(std::find(messages.begin(), messages.end(), line), messages.end()) << line;
    // The demo's items are the courtyard's four things to pick up, its
    // door key and the letter in its window's close-up, the garden's shell
    // and the three things of its hunt (with their looks' pictures) and the
    // study's six hidden things, in the maps' order: the item table names
    // their keys and pictures. Its sounds are the courtyard's stone dial's
    // two sound scripts (its clunk and its tick) with the samples they play,
    // and the mill's: its stream's sound script with the sample the script
    // plays, and the tune of its playlist. The spreadsheet holds the fixed
    // key the dictionary file has.
    const char* const things[][2] = {{"ITEM_COIN", "coin"},        {"ITEM_HORSESHOE", "horseshoe"},
                                     {"ITEM_FEATHER", "feather"},  {"ITEM_ACORN", "acorn"},
                                     {"ITEM_KEY", "key"},          {"ITEM_LETTER", "letter"},
                                     {"ITEM_SHELL", "shell_icon"}, {"ITEM_LADYBIRD", "ladybird_icon"},
                                     {"ITEM_SNAIL", "snail_icon"}, {"ITEM_MUSHROOM", "mushroom_icon"},
                                     {"HO_KEY", "study_key"},      {"HO_CANDLE", "study_candle"},
                                     {"HO_BOOK", "study_book"},    {"HO_CUP", "study_cup"},
                                     {"HO_QUILL", "study_quill"},  {"HO_SPECTACLES", "study_spectacles"}};
    std::string items;
    for (const auto& thing : things)
        items += std::string("<tr><td>") + thing[0] + "</td><td></td><td><img src=\"images/_" + thing[1] +
                 ".png\" /></td></tr>\n";
    EXPECT_EQ(ReadText(m_Dumps + "/hoItems.html"),
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>"
              "<table border=\"1\" CELLPADDING=\"1\" CELLSPACING=\"0\">\n" +
                  items + "</table></body></html>");
    EXPECT_EQ(ReadText(m_Dumps + "/usedSoundsAndMusic.html"),
              "<h3>Used sounds and music</h3>dial_clunk.snd</br>dial_clunk.wav</br>dial_tick.snd</br>dial_tick.wav</br>"
              "mill_stream.snd</br>mill_stream.wav</br>mill_tune.wav</br>page_flip.snd</br>page_flip.wav</br>");
    const std::string sheet = ReadText(m_Dumps + "/usedTexts.xml");
    EXPECT_NE(sheet.find(">GAME_TITLE<"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find(">B_KEY<"), std::string::npos) << "named by no map";
    zk::SetLocaleSystem(previous);
}

TEST(PictureNames, ClimbingAndAbsoluteNamesAreRefused) {
    const struct {
        const char* name;
        bool contained;
    } cases[] = {{"key.png", true},
                 {"items/key.png", true},
                 {"items\\key.png", true},
                 {"a..b.png", true},
                 {"../key.png", false},
                 {"items/../../k.png", false},
                 {"..\\k.png", false},
                 {"/etc/k.png", false},
                 {"\\k.png", false},
                 {"C:k.png", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(zk::IsContainedPictureName(c.name), c.contained) << c.name;
}

}  // namespace
}  // namespace consoletest
