// Console transcripts on the demo game: each line runs through the console
// entry for the demo's project, and the log lines it writes are compared
// with what a developer at the console must see.

#include "Audio/Source/Audio2/AudioDeviceMuteController.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/CmdExec.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace consoletest {
namespace {

using Lines = std::vector<std::string>;

class DemoConsole : public ::testing::Test {
protected:
    void SetUp() override {
        zk::exec::SetCurrentObject(nullptr);
        ASSERT_TRUE(game.Start());
    }
    void TearDown() override {
        zk::exec::SetCurrentObject(nullptr);
        zk::ClearDebugHelperFlags(0xFFFFFFFF);
        game.Stop();
    }
    Lines Run(const std::string& line, char kind = 'm') { return RunLine(line, game.project, kind); }
    std::shared_ptr<zk::CHierarchy> Map() {
        return std::dynamic_pointer_cast<zk::CHierarchy>(game.project->GetCurrentHierarchy());
    }

    DemoConsoleGame game;
};

TEST_F(DemoConsole, HelpListsEveryGlobalCommandInOrder) {
    const Lines lines = Run("help");
    ASSERT_EQ(lines.size(), 2u + 39u);
    EXPECT_EQ(lines[0], "Zarnel CE v1.8.5 in-game console help");
    EXPECT_EQ(lines[1], "    available global commands: ");
    const struct {
        size_t at;
        const char* line;
    } expected[] = {
        {2, "    [00] = cd( string ) - navigate to child hierarchy object with given name"},
        {3, "    [01] = cdm() - navigate to hierarchy object under mouse cursor"},
        {4, "    [02] = cdm( vec2 ) - navigate to hierarchy object under given position"},
        {7, "    [05] = ls( int32 ) - list 'n' levels of hierarchy objects from current object"},
        {18, "    [16] = setp( string , string ) - set value for given property"},
        {21,
         "    [19] = setp( string , string , string , string , string ) - set value for static field of given class"},
        {25, "    [23] = mem()"},
        {24, "    [22] = language( string )"},
        {34, "    [32] = savehierarchy() - saves current hierarchy to file"},
        {36, "    [34] = setgamespeed( float ) - set game speed multiplier"},
        {40, "    [38] = create( string , string ) - create instance of given class with given name"},
    };
    for (const auto& e : expected) EXPECT_EQ(lines[e.at], e.line);

    // A class by its console name: the twelve sound commands, 00 to 11.
    const Lines sound = Run("help sound");
    ASSERT_EQ(sound.size(), 2u + 39u + 1u + 12u);
    EXPECT_EQ(sound[41], "    available static commands for type 'CSoundExec': ");
    EXPECT_EQ(sound[42], "    [00] = mute() - mute all sounds with 2 sec fadeout time");
    EXPECT_EQ(sound[53], "    [11] = setfilter( string ) - set regex filter for allowed sounds");
    EXPECT_EQ(Run("help rtti").back(), "    [01] = loginstances()");
    // With a current object its class's console functions follow.
    Run("cd MainMenuScene");
    const Lines withObject = Run("help");
    ASSERT_GT(withObject.size(), 41u);
    EXPECT_EQ(withObject[41], "    available commands for object 'MainMenuScene': ");
    Run("cd ...");
    // A class text that names nothing prints only the general part.
    EXPECT_EQ(Run("help nosuchclass").size(), 41u);
}

TEST_F(DemoConsole, NavigationAndPropertiesWalkTheMainMenu) {
    std::shared_ptr<zk::CHierarchy> map = Map();
    ASSERT_TRUE(map);
    auto root = std::dynamic_pointer_cast<zk::CHierarchyObject>(map->GetRoot());
    ASSERT_TRUE(root);
    ASSERT_EQ(root->GetChildCount(), 1u);

    // Without a current object "ls" lists from the map's root.
    EXPECT_EQ(Run("ls"), (Lines{"List for '" + root->GetPath() + "' from hierarchy '" + map->GetName() + "':",
                                "    [01/01] = 'MainMenuScene'"}));
    EXPECT_EQ(Run("cd MainMenuScene"), (Lines{"cd: Entered 'MainMenuScene'"}));
    auto scene = std::dynamic_pointer_cast<zk::CHierarchyObject>(zk::exec::GetCurrentObject());
    ASSERT_TRUE(scene);
    // The background panel, the title and caption labels, the Play button
    // with its play action and the Options button with its action that
    // shows the options, the Extras switcher with its button, the logic
    // that asks for the player (its delay, with the profile check and the
    // list of players under its condition, listed a level deeper each), and
    // the cursor object the project put there.
    ASSERT_EQ(scene->GetChildCount(), 9u);
    const Lines listing = Run("ls 5");
    const Lines names = {"Background", "Title",        "Caption",   "PlayButton",   "OptionsButton",
                         "Extras",     "ExtrasButton", "MenuLogic", "CCursorObject"};
    const std::map<std::string, Lines> nestedUnder = {
        {"PlayButton", {"        [01/01] = 'OnClick_Play'"}},
        {"OptionsButton", {"        [01/01] = 'OnClick_ShowOptions'"}},
        {"MenuLogic",
         {"        [01/01] = 'OnFirstEnter_AskForPlayer'", "            [01/02] = 'Actions_CheckProfiles'",
          "            [02/02] = 'Actions_ShowPlayers'", "                [01/01] = 'Conditions_LaterStart'"}}};
    size_t nestedLines = 0;
    for (const auto& [name, nested] : nestedUnder) nestedLines += nested.size();
    ASSERT_EQ(listing.size(), names.size() + nestedLines + 1);
    for (size_t i = 0, line = 1; i < names.size(); ++i, ++line) {
        EXPECT_EQ(listing[line], "    [0" + std::to_string(i + 1) + "/09] = '" + names[i] + "'");
        if (auto found = nestedUnder.find(names[i]); found != nestedUnder.end())
            for (const std::string& nested : found->second) EXPECT_EQ(listing[++line], nested);
    }

    EXPECT_EQ(Run("cdi 0"), (Lines{"cdi: Index 0 is out of bounds (1-9)"}));
    EXPECT_EQ(Run("cdi 10"), (Lines{"cdi: Index 10 is out of bounds (1-9)"}));
    EXPECT_EQ(Run("cd Nobody"), (Lines{"cd: There is no child named 'Nobody' in 'MainMenuScene'"}));
    EXPECT_EQ(Run("cdi 1"), (Lines{"cdi: Entered 'Background'"}));
    EXPECT_EQ(Run("getp \"Texture Name\""), (Lines{"getp: value of 'Texture Name'= 'mainmenu.png'"}));
    EXPECT_EQ(Run("getp Nothing"), (Lines{"getp: There is no property 'Nothing' in 'Background' object"}));
    EXPECT_EQ(Run("setp \"Texture Name\" \"courtyard.png\""),
              (Lines{"setp: Old value = 'mainmenu.png'", "setp: New value = 'courtyard.png'"}));
    auto panel = std::dynamic_pointer_cast<zk::CHierarchyObject>(zk::exec::GetCurrentObject());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->FindProperty("Texture Name", "")->GetString(), "courtyard.png");

    const Lines fields = Run("listp");
    ASSERT_GT(fields.size(), 3u);
    EXPECT_EQ(fields[0], "List of properties for 'Background' (CPanel): ");
    const Lines values = Run("getallp");
    bool named = false;
    for (const std::string& value : values)
        named = named || value == "getallp: value of 'Texture Name'= 'courtyard.png'";
    EXPECT_TRUE(named);

    // Fields are never static: the static form finds the field and says so.
    EXPECT_EQ(Run("getp CPanel . Nowhere", 'e'), (Lines{"getp: there is no field '.Nowhere' in class 'CPanel'"}));
    EXPECT_EQ(Run("getp NoClass . Width", 'e'), (Lines{"getp: there is no class 'NoClass'"}));

    EXPECT_EQ(Run("cd .."), (Lines{"cd: Returned to 'MainMenuScene'"}));
    EXPECT_EQ(Run("create CPanel Extra"),
              (Lines{"create: Instance of class 'CPanel' with name 'Extra' has been created"}));
    EXPECT_EQ(scene->GetChildCount(), 10u);
    EXPECT_EQ(Run("create CSoundExec", 'e'), (Lines{"create: Class 'CSoundExec' is abstract !"}));
    EXPECT_EQ(Run("create NoClass", 'e'), (Lines{"create: There is no class named 'NoClass'"}));
    EXPECT_EQ(Run("rm Extra"), (Lines{"rm: Erasing 'Extra'"}));
    EXPECT_EQ(scene->GetChildCount(), 9u);
    EXPECT_FALSE(scene->FindChild("Extra"));

    // An identity text enters an object anywhere.
    const std::string id = "1684368642:4660:22136:0:0:0:0:0:0:0:18";
    EXPECT_EQ(Run("cd ..."), (Lines{"cd: Returned to root"}));
    EXPECT_EQ(Run("cd \"" + id + "\""), (Lines{"cd: Entered 'Background'"}));
    EXPECT_EQ(Run("cd ..."), (Lines{"cd: Returned to root"}));
    EXPECT_FALSE(zk::exec::GetCurrentObject());
    EXPECT_EQ(Run("rm"), (Lines{"rm: There is no current object"}));
    EXPECT_EQ(Run("listp"), (Lines{"listp: There is no current object"}));
}

TEST_F(DemoConsole, GameSpeedMapAndDebugHelpers) {
    EXPECT_EQ(Run("setgamespeed -1"), (Lines{"setgamespeed : game speed set to 0.000000"}));
    EXPECT_EQ(game.project->GetGameSpeed(), 0.0f);
    EXPECT_EQ(Run("setgamespeed 25"), (Lines{"setgamespeed : game speed set to 10.000000"}));
    EXPECT_EQ(game.project->GetGameSpeed(), 10.0f);
    EXPECT_EQ(Run("setgamespeed 1.5"), (Lines{"setgamespeed : game speed set to 1.500000"}));
    EXPECT_EQ(Run("getgamespeed"), (Lines{"setgamespeed : current game speed is 1.500000"}));

    // The demo's location gets a cheat; "map" enters it by that text.
    std::vector<std::shared_ptr<zk::CProject_Hierarchy>> nodes;
    game.project->CollectHierarchyNodes(nodes);
    std::shared_ptr<zk::CProject_Hierarchy> courtyard;
    for (const auto& node : nodes)
        if (node->GetName() == "Courtyard") courtyard = node;
    ASSERT_TRUE(courtyard);
    courtyard->m_Cheat = "court";
    // The contents are known once their loading has ended.
    for (int frame = 0; frame < 600 && game.project->IsContentLoading(); ++frame) game.RunFrames(1);
    Run("map nowhere");
    EXPECT_EQ(game.project->GetCurrentNode()->GetName(), "MainMenu");
    Run("map court");
    // The jump is asked for; the next frame makes the switch.
    EXPECT_EQ(game.project->GetCurrentNode()->GetName(), "MainMenu");
    EXPECT_EQ(game.project->GetCheatNode(), courtyard);
    game.RunFrames(1);
    ASSERT_EQ(game.project->GetCurrentNode(), courtyard);
    std::shared_ptr<zk::CHierarchy> map = Map();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->FindObjectByPath("CourtyardScene") || Run("cd CourtyardScene").size() == 1u);
    EXPECT_EQ(Run("cd CourtyardScene"), (Lines{"cd: Entered 'CourtyardScene'"}));
    game.RunFrames(3);

    // helpers twice from nothing, then debug twice.
    zk::ClearDebugHelperFlags(0xFFFFFFFF);
    Run("helpers");
    EXPECT_TRUE(zk::IsDebugHelperEnabled(0x3));
    Run("helpers");
    EXPECT_TRUE(zk::IsDebugHelperEnabled(0x1));
    EXPECT_FALSE(zk::IsDebugHelperEnabled(0x2));
    Run("helpers");
    Run("debug");
    EXPECT_TRUE(zk::IsDebugHelperEnabled(0x1F));
    Run("debug");
    EXPECT_FALSE(zk::IsDebugHelperEnabled(0x1));

    // Dumps of the current map and the structure, by the alias.
    const Lines dumps = Run("saveh");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0], "Hierarchy dump saved to " + game.GameFolder() + "/hierarchy_dump.morlmap");
    EXPECT_TRUE(std::filesystem::exists(game.GameFolder() + "/hierarchy_dump.morlmap"));
    const Lines language = Run("language de");
    EXPECT_NE(std::find(language.begin(), language.end(), "Selected language: de"), language.end());

    EXPECT_EQ(Run("mem", 'w'), (Lines{"Zarnel has not been compiled with mem manager"}));
    EXPECT_EQ(Run("crashgame", 'e'), (Lines{"crashgame called ! an invalid pointer operation will be executed now !"}));
    // The background and foreground round trip follows the command's line.
    const Lines resume = Run("sleepandresume");
    ASSERT_FALSE(resume.empty());
    EXPECT_EQ(resume[0], "sleepandresume: Simulate enter background and resume.");
    EXPECT_NE(std::find(resume.begin(), resume.end(), "Commit event tracking Service"), resume.end());
}

// The mute controller of the engine's audio devices over a back end that
// notes the fades it is asked for.
class CNotingDevice : public zk::CAudioDeviceMuteController {
public:
    bool Initialize(const std::shared_ptr<zk::IFileSystem>&) override { return true; }
    bool Finalize() override { return true; }
    std::shared_ptr<zk::ISoundLow> CreateSound() override { return nullptr; }
    std::shared_ptr<zk::IMusicLow> CreateMusic() override { return nullptr; }
    void SetMasterVolume(float) override {}
    float GetMasterVolume() override { return 1.0f; }
    void Suspend() override {}
    void Resume() override {}
    std::vector<std::string> fades;

protected:
    void FadeOut(float seconds) override { fades.push_back("out " + std::to_string(seconds)); }
    void FadeIn(float seconds) override { fades.push_back("in " + std::to_string(seconds)); }
};

TEST_F(DemoConsole, SoundAndRendererBridges) {
    auto device = std::make_shared<CNotingDevice>();
    zk::SetAudioDevice(device);
    Run("sound::mute 250");
    EXPECT_TRUE(device->IsMuted());
    Run("sound.unmute 0.5");
    EXPECT_FALSE(device->IsMuted());
    Run("CSoundExec::mute -3");
    Run("sound::unmute");
    EXPECT_EQ(device->fades, (Lines{"out 100.000000", "in 0.500000", "out 0.000000", "in 2.000000"}));
    zk::SetAudioDevice(nullptr);
    EXPECT_TRUE(Run("sound::mute", 'e').empty()) << "no device: nothing happens";

    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    Run("sound::setfilter \"^music_.*\"");
    EXPECT_EQ(sounds->GetSoundFilter(), "^music_.*");
    const bool before = sounds->m_LogPlayingSounds;
    Run("sound::logsounds");
    EXPECT_NE(sounds->m_LogPlayingSounds, before);
    Run("sound::logwork true");
    EXPECT_TRUE(sounds->m_LogSoundWork);
    Run("sound::logwork 0");
    EXPECT_FALSE(sounds->m_LogSoundWork);

    // The renderer's interpreter logs its own results.
    const Lines vb = Run("renderer::fvcm false", '*');
    EXPECT_NE(std::find(vb.begin(), vb.end(), "Forced VB commit to 'false'"), vb.end());
    const Lines ib = Run("CRendererExec.forceibcommitmode true", '*');
    EXPECT_NE(std::find(ib.begin(), ib.end(), "Forced IB commit to 'true'"), ib.end());
    const Lines vsync = Run("renderer::vsync", '*');
    bool switched = false;
    for (const std::string& line : vsync) switched = switched || line.rfind("Renderer: Switching vsync from ", 0) == 0;
    EXPECT_TRUE(switched);
    std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
    ASSERT_TRUE(renderer);
    Run("renderer::gamma 1.5");
    EXPECT_EQ(renderer->GetGamma(), 1.5f);
    Run("CRendererExec::gammacorrection 2");
    EXPECT_EQ(renderer->GetGamma(), 2.0f);
    // The bare alias is looked up in exec only.
    EXPECT_EQ(Run("switch d3d9", 'e'), (Lines{"There is no static function named 'switch' in 'exec'"}));
}

TEST_F(DemoConsole, ParserMessagesForBadLines) {
    EXPECT_EQ(Run("nosuchcommand", 'e'), (Lines{"There is no static function named 'nosuchcommand' in 'exec'"}));
    EXPECT_EQ(Run("nosuch::ls", 'e'), (Lines{"There is no class named 'nosuch'"}));
    // Too few words for every overload.
    EXPECT_EQ(Run("setp", 'e'),
              (Lines{"There is no static function named 'setp' in 'exec' that match given parameters"}));
    EXPECT_EQ(Run("sound::setfilter", 'e'),
              (Lines{"There is no static function named 'setfilter' in 'sound' that match given parameters"}));
    // The alias finds the same command; a dump name that climbs out is refused.
    EXPECT_EQ(Run("saveh ../../outside.morlmap", 'e').size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(game.Root() + "/../outside.morlmap"));
}

}  // namespace
}  // namespace consoletest
