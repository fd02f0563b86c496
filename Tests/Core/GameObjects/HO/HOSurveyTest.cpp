// Survey mode in a played game (hub, room and HUD on real map files through
// the real project, real clicks): the log's file name and line, the dialog
// that stops the picks, the connections to the room's items, the survey
// instances behind the hub's switcher, and a survey without its panels.
// Answers written to the log are played in a child process
// (HOSurveyLogTest.cpp), whose working folder the test chooses.

#include "Tests/Core/GameObjects/HO/HOSurveyWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOSurvey.h"
#include "Core/Source/GameObjects/HO/HOSurveyLog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using SurveyItems = std::vector<std::shared_ptr<zk::CHOItemBase>>;

// --- The log's name and line ---

struct SSurveyNameCase {
    const char* what;
    std::string name;
    std::string clean;
};

TEST(HOSurveyLogName, OnlyPlainCharactersStayAndTheNameIsCutAfter25Characters) {
    const std::vector<SSurveyNameCase> cases = {
        {"plain", "My Game-2_x", "My Game-2_x"},
        {"separators and dots", "../etc/passwd", "___etc_passwd"},
        {"quotes, semicolon, controls", "Say \"hi\";\t\x01", "Say _hi____"},
        {"one mark per multibyte character", "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", "Caf_ __"},
        {"cut at 25", std::string(30, 'a'), std::string(25, 'a')},
        {"a multibyte 25th character is taken whole", std::string(24, 'a') + "\xc3\xa9\xc3\xa9",
         std::string(24, 'a') + "_"},
        {"stray and cut-off sequences count byte by byte", "\xff\xfe" "ab\xe6\x97", "__ab__"},
        {"empty", "", ""},
    };
    for (const SSurveyNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zk::CleanSurveyLogNamePart(c.name), c.clean);
        const std::string file = zk::MakeSurveyLogFileName(c.name, 1700000123);
        EXPECT_EQ(file, "SL_" + c.clean + "_1700000123.csv");
        EXPECT_EQ(file.find('/'), std::string::npos);
    }
}

TEST(HOSurveyLogName, TheLineDoublesQuotesInsideItsQuotedFields) {
    EXPECT_EQ(zk::FormatSurveyLogLine(1700000123, 12.5, 0.25, "room.morlmap", "Cup\"Blue", "Not \"fun\"", 2),
              "1700000123;12.500000;0.250000;\"room.morlmap\";\"Cup\"\"Blue\";\"Not \"\"fun\"\"\";2\n");
    EXPECT_EQ(zk::FormatSurveyLogLine(-1, 0.0, -1.0, "", "", "", -1), "-1;0.000000;-1.000000;\"\";\"\";\"\";-1\n")
        << "a failed clock and no answer yet still make one line";
}

// --- The dialog ---

size_t ShowPanelConnections(zk::CHOItemBase& item) {
    std::shared_ptr<zk::CTrigger> click = item.FindTrigger("OnClick");
    return click ? click->GetConnectionCount() : 0;
}

TEST(HOSurveyDialog, TheHubConnectsTheSurveyAndTheRoomsClicksOpenTheDialogInsteadOfPicking) {
    LogCapture log;
    SurveyGame game(SurveySetup(5, 5, true));
    auto survey = game.Survey();
    ASSERT_TRUE(survey);
    EXPECT_EQ(zk::CHOSurvey::GetInstance(), survey);
    EXPECT_TRUE(survey->IsConnectedToHud());
    EXPECT_TRUE(survey->IsBlockingPicks());
    EXPECT_TRUE(log.Has('m', "-> Connected Survey to HUD"));
    EXPECT_EQ(survey->GetParentRaw(), game.In<zk::CHUD>("Hud").get()) << "moved under the HUD";
    EXPECT_EQ(survey->GetHierarchyFileName(), "") << "the hub is where it connected";
    EXPECT_EQ(survey->GetClickCount(), 1) << "entering starts the count at 1";

    const std::shared_ptr<zk::CHierarchy> hub = game.Current();
    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_EQ(game.Survey(), survey) << "it came along with the HUD";
    EXPECT_EQ(survey->GetHierarchyFileName(), "room.morlmap");
    const SurveyItems listed = game.Listed();
    ASSERT_EQ(listed.size(), 5u);
    ASSERT_TRUE(game.Enter("Hub"));
    ASSERT_TRUE(game.Enter("Room"));
    for (const auto& item : listed) EXPECT_EQ(ShowPanelConnections(*item), 1u) << item->GetName() << ": once";
    auto hubThing = FindAs<zk::CHOItemBase>(hub, "HubThing");
    ASSERT_TRUE(hubThing);
    EXPECT_EQ(ShowPanelConnections(*hubThing), 0u) << "the hub is where the survey connected itself";

    // Clicks between items count; a click on an item opens the dialog.
    game.Click(kSurveyFloor);
    game.Click(kSurveyFloor);
    EXPECT_EQ(survey->GetClickCount(), 3);
    EXPECT_FALSE(survey->IsVisibleLocal());
    auto image = game.In<zk::CPanel>("Image");
    auto room = game.In<zk::CPanel>("ImageRoom");
    auto label = game.In<zk::CLabel>("Name");
    ASSERT_TRUE(image && room && label);
    for (const char* name : {"Thing0", "Tall"}) {
        SCOPED_TRACE(name);
        auto item = game.In<zk::CHOItemBase>(name);
        ASSERT_TRUE(item);
        game.Click(SurveyGame::Middle(*item));
        EXPECT_FALSE(item->IsItemFound()) << "the dialog stands in for the pick";
        EXPECT_TRUE(survey->IsVisibleLocal());
        EXPECT_EQ(survey->GetCurrentItem(), item);
        EXPECT_EQ(label->GetCaption(), item->GetDisplayName());
        EXPECT_EQ(image->GetTextureName(), item->GetTextureName());
        const float factor =
            std::min({1.0f, room->GetWidth() / item->GetWidth(), room->GetHeight() / item->GetHeight()});
        EXPECT_LT(factor, 1.0f) << "the shelf's items do not fit the picture room";
        EXPECT_FLOAT_EQ(image->GetWidth(), item->GetWidth() * factor);
        EXPECT_FLOAT_EQ(image->GetHeight(), item->GetHeight() * factor);
        EXPECT_FLOAT_EQ(image->GetPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(image->GetPosition().y, 0.0f);
    }
    for (const auto& item : listed) EXPECT_FALSE(item->IsItemFound()) << item->GetName();
    EXPECT_EQ(game.Scene()->m_FoundItems, 0);
}

// --- Survey instances behind the hub's switcher ---

struct SSurveyInstanceCase {
    const char* what;
    int32_t required;
};

TEST(HOSurveyInstances, AFinishedSceneWithItemsLeftGetsASurveyInstanceAndAFullyFoundOneNone) {
    EXPECT_EQ(zk::CRTTISystem::FindType("CHOSwitcher", false)->GetBaseClass()->GetName(), "CHierarchySwitcher");
    for (const SSurveyInstanceCase& c : {SSurveyInstanceCase{"items left", 2}, SSurveyInstanceCase{"all found", 7}}) {
        SCOPED_TRACE(c.what);
        SSurveyGameSetup setup = SurveySetup(7, c.required, false);
        setup.firstNode = "Room";
        SurveyGame game(setup);
        ASSERT_EQ(game.CurrentNodeName(), "Room");
        auto scene = game.Scene();
        ASSERT_TRUE(scene && scene->IsActive());
        const SurveyItems listed = game.Listed();
        ASSERT_EQ(listed.size(), static_cast<size_t>(c.required));
        for (const auto& item : listed) {
            game.Click(SurveyGame::Middle(*item));
            EXPECT_TRUE(item->IsItemFound()) << item->GetName() << " is picked at once with the dialogs off";
        }
        EXPECT_TRUE(scene->IsFinished(false));
        auto inventory = game.In<zk::CHOInventory>("Inventory");
        ASSERT_TRUE(inventory);
        const std::shared_ptr<zk::CHierarchy> room = game.Current();
        const auto [found, total] = zk::CHOSurvey::GetFoundItemsCount(room);
        EXPECT_EQ(found, c.required);
        EXPECT_EQ(total, 7);

        // The survey's first entry only keeps what the targets have.
        LogCapture first;
        ASSERT_TRUE(game.Enter("Hub"));
        auto survey = game.Survey();
        auto switcher = game.In<zk::CHOSwitcher>("ToRoom");
        ASSERT_TRUE(survey && switcher);
        EXPECT_TRUE(switcher->m_ShowTooltip) << "the switcher's field came from the file";
        EXPECT_FALSE(survey->IsConnectedToHud()) << "the dialogs are off";
        EXPECT_FALSE(FindAs<zk::CHOInstance>(room, "Survey_room.morlmap"));
        EXPECT_FALSE(first.Contains("Ho Instance ready to start"));
        EXPECT_FALSE(survey->IsVisibleLocal());
        EXPECT_FALSE(std::filesystem::exists(survey->GetLogFilePath())) << "nothing was logged";

        ASSERT_TRUE(game.Enter("Room"));
        LogCapture log;
        ASSERT_TRUE(game.Enter("Hub"));
        auto made = FindAs<zk::CHOInstance>(room, "Survey_room.morlmap");
        if (found >= total) {
            EXPECT_FALSE(made);
            EXPECT_FALSE(log.Contains("Ho Instance ready to start")) << "no switcher cheat";
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetOrderNumber(), scene->GetOrderNumber() + 1);
        EXPECT_TRUE(made->IsNoInput());
        const int32_t expected =
            std::min<int32_t>(total - found, 3 * static_cast<int32_t>(inventory->m_MaxLabelColumnsCount));
        EXPECT_LT(expected, total - found) << "the label rows bound the count here";
        EXPECT_EQ(made->m_RequiredItemsCount, expected);
        std::vector<std::string> wrapped;
        for (const auto& wrapper : switcher->GetHoInstances()) wrapped.push_back(wrapper->GetObject()->GetName());
        EXPECT_EQ(wrapped, (std::vector<std::string>{"Scene", "Survey_room.morlmap"}));
        EXPECT_TRUE(log.Has('m', "Ho Instance ready to start: " + made->GetPath())) << "the switcher's cheat";

        // The remaining items can be searched in the room again.
        ASSERT_TRUE(game.Enter("Room"));
        EXPECT_TRUE(made->IsActive());
        const SurveyItems more = game.Listed("Survey_room.morlmap");
        ASSERT_EQ(more.size(), static_cast<size_t>(expected));
        for (const auto& item : more) {
            EXPECT_TRUE(std::find(listed.begin(), listed.end(), item) == listed.end()) << item->GetName();
            game.Click(SurveyGame::Middle(*item));
            EXPECT_TRUE(item->IsItemFound()) << item->GetName();
        }
        EXPECT_TRUE(made->IsFinished(false));

        // The switcher holds its games weakly: a destroyed one answers
        // nothing.
        const std::shared_ptr<zk::cHoInstanceWrapper> wrapper = switcher->GetHoInstances().back();
        ASSERT_EQ(wrapper->GetObject(), made);
        EXPECT_TRUE(wrapper->IsFinished());
        EXPECT_EQ(wrapper->GetOrderNumber(), made->GetOrderNumber());
        room->DestroyObject(made->GetObjectSelf());
        made.reset();
        game.Frames(1);
        EXPECT_FALSE(wrapper->IsValid());
        EXPECT_FALSE(wrapper->GetObject());
        EXPECT_FALSE(wrapper->IsAvailable() || wrapper->IsFinished());
        EXPECT_EQ(wrapper->GetOrderNumber(), 0);
        wrapper->Start();
    }
}

// --- A survey without its panels ---

TEST(HOSurveyInert, ASurveyWithoutItsDialogLogsOnceAndNeverTakesAClick) {
    LogCapture log;
    SSurveyGameSetup setup = SurveySetup(5, 3, true);
    setup.withoutDialog = true;
    SurveyGame game(setup);
    auto survey = game.Survey();

    ASSERT_TRUE(survey);
    EXPECT_EQ(log.Count("Required properties not set! Set: 'HO Image Panel', 'HO Label', 'HO Dialog'"), 1u);
    EXPECT_TRUE(log.Has('e', "Required properties not set! Set: 'HO Image Panel', 'HO Label', 'HO Dialog'"));
    EXPECT_NE(zk::CHOSurvey::GetInstance(), survey);
    EXPECT_TRUE(survey->GetLogFilePath().empty());
    EXPECT_FALSE(survey->IsConnectedToHud());
    EXPECT_FALSE(survey->IsBlockingPicks());

    ASSERT_TRUE(game.Enter("Room"));
    const SurveyItems listed = game.Listed();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(ShowPanelConnections(*listed[0]), 0u);
    game.Click(SurveyGame::Middle(*listed[0]));
    EXPECT_TRUE(listed[0]->IsItemFound()) << "picked at once";
    EXPECT_FALSE(log.Has('m', "-> Connected Survey to HUD"));
}

}  // namespace
}  // namespace projecttest
