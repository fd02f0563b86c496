// Every reporter operation in a real project against the recording tracking
// service: its event name and fields, and how it goes out (a tracked game
// event with the game time, a plain event, or automatic: tracked inside a
// game content, plain outside one), with the content's "Enable Tracking"
// switch, without a content, without a project and without a feature pack.

#include "Tests/Core/EventReporter/RepWorld.h"

#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace reptest {
namespace {

using projecttest::STrackedCall;
using zk::TestSupport::LogCapture;

enum class EDelivery {
    // A tracked game event, dropped outside a content.
    Game,
    // A plain event wherever the game is.
    Plain,
    // Tracked inside a content, plain outside one (the custom events asked
    // to be game events go the same way).
    Automatic,
};

struct SOperationCase {
    const char* label;
    std::function<void(zk::IEventReporter&)> call;
    EDelivery delivery;
    // The fragment's fields but "gamecontent".
    Fields fields;
};

const char* const kPath = "SaveCE_3_Chapel.Organ";

Fields WithPath(const char* event) { return {{"event", event}, {"location", "Chapel"}, {"object", "Organ"}}; }
Fields WithData(const char* event, const char* data) {
    Fields fields = WithPath(event);
    fields["eventdata"] = data;
    return fields;
}
Fields NoPathData(const char* event, const char* data) {
    return {{"event", event}, {"location", ""}, {"object", ""}, {"eventdata", data}};
}

std::vector<SOperationCase> OperationCases(const std::string& mapName) {
    using R = zk::IEventReporter;
    const EDelivery game = EDelivery::Game, plain = EDelivery::Plain, automatic = EDelivery::Automatic;
    return {
        {"openstoreaction", [](R& r) { r.ReportOpenStoreAction(7); }, plain, NoPathData("openstoreaction", "7")},
        {"showhelpdialog", [](R& r) { r.ReportShowHelpDialog(); }, automatic, {{"event", "showhelpdialog"}}},
        {"enterlocation", [](R& r) { r.ReportEnterLocation(kPath); }, game, WithPath("enterlocation")},
        {"startho", [](R& r) { r.ReportStartHO(kPath); }, game, WithPath("startho")},
        {"finishho", [](R& r) { r.ReportFinishHO(kPath, 4200); }, game, WithData("finishho", "4200")},
        {"startihos", [](R& r) { r.ReportStartIHOS(kPath); }, game, WithPath("startihos")},
        {"finishihos", [](R& r) { r.ReportFinishIHOS(kPath, 300); }, game, WithData("finishihos", "300")},
        {"hominigameused", [](R& r) { r.ReportHOMinigameUsed(kPath, 1); }, game, WithData("hominigameused", "1")},
        {"finishmg", [](R& r) { r.ReportFinishMG(kPath, 9000); }, game, WithData("finishmg", "9000")},
        {"skipmg", [](R& r) { r.ReportSkipMG(kPath, 0); }, game, WithData("skipmg", "0")},
        {"startmg", [](R& r) { r.ReportStartMG(kPath); }, game, WithPath("startmg")},
        {"skipcutscene", [](R& r) { r.ReportSkipCutscene(kPath, 1500); }, game, WithData("skipcutscene", "1500")},
        {"startcutscene", [](R& r) { r.ReportStartCutscene(kPath); }, game, WithPath("startcutscene")},
        {"showmap", [](R& r) { r.ReportShowMap(kPath); }, game, WithPath("showmap")},
        {"skiptutorial", [](R& r) { r.ReportSkipTutorial(kPath); }, game, WithPath("skiptutorial")},
        {"custom path data, game", [](R& r) { r.ReportCustomEvent("ce_bell", kPath, 5, true); }, automatic,
         WithData("ce_bell", "5")},
        {"custom path data, plain", [](R& r) { r.ReportCustomEvent("ce_bell", kPath, 5, false); }, plain,
         WithData("ce_bell", "5")},
        {"custom path, game", [](R& r) { r.ReportCustomEvent("ce_door", kPath, true); }, automatic,
         WithPath("ce_door")},
        {"custom path, plain", [](R& r) { r.ReportCustomEvent("ce_door", kPath, false); }, plain, WithPath("ce_door")},
        // Location and object as given: no prefix rule, no cut at a dot.
        {"custom parts, game",
         [](R& r) { r.ReportCustomEvent("ce_gate", "Gate.Lock", "SaveCE_3_Garden.Path", 3, true); },
         automatic,
         {{"event", "ce_gate"}, {"location", "SaveCE_3_Garden.Path"}, {"object", "Gate.Lock"}, {"eventdata", "3"}}},
        {"custom parts, plain",
         [](R& r) { r.ReportCustomEvent("ce_gate", "Gate", "Garden", -1, false); },
         plain,
         {{"event", "ce_gate"}, {"location", "Garden"}, {"object", "Gate"}, {"eventdata", "-1"}}},
        // The item's path loses its save prefix and follows the location.
        {"itemcollect",
         [](R& r) { r.ReportItemCollect("SaveCE_3_Bag.Key", "Chapel"); },
         game,
         {{"event", "itemcollect"}, {"location", "Chapel"}, {"object", "Bag.Key"}}},
        {"itemgooduse",
         [](R& r) { r.ReportItemGoodUse("Save1_Bag.Key", "Chapel", 2); },
         game,
         {{"event", "itemgooduse"}, {"location", "Chapel"}, {"object", "Save1_Bag.Key"}, {"eventdata", "2"}}},
        {"usehint shown", [](R& r) { r.ReportUseHint(kPath, true); }, game, WithData("usehint", "1")},
        {"usehint not shown", [](R& r) { r.ReportUseHint(kPath, false); }, game, WithData("usehint", "0")},
        {"opendiary", [](R& r) { r.ReportOpenDiary(kPath); }, game, WithPath("opendiary")},
        {"openstrategyguide", [](R& r) { r.ReportOpenStrategyGuide(); }, automatic, {{"event", "openstrategyguide"}}},
        {"showrateprompt",
         [](R& r) { r.ReportShowRatePrompt(4); },
         automatic,
         {{"event", "showrateprompt"}, {"location", mapName}, {"object", ""}, {"eventdata", "4"}}},
        {"rateaction", [](R& r) { r.ReportRateAction(); }, automatic, {{"event", "rateaction"}}},
        {"voiceovers on", [](R& r) { r.ReportVoiceOversEnabledChanged(true); }, automatic,
         NoPathData("voiceoversenabledchanged", "1")},
        {"voiceovers off", [](R& r) { r.ReportVoiceOversEnabledChanged(false); }, automatic,
         NoPathData("voiceoversenabledchanged", "0")},
        {"lefthanded on", [](R& r) { r.ReportLeftHandedModeChanged(true); }, automatic,
         NoPathData("lefthandedmodechanged", "1")},
        {"difficulty", [](R& r) { r.ReportDifficultyChanged(2); }, automatic, NoPathData("difficultychanged", "2")},
        {"opennewsletter", [](R& r) { r.ReportOpenNewsletter(); }, plain, {{"event", "opennewsletter"}}},
    };
}

// The one call the operation made: its kind ("session" or "plain"), game
// time and fields; the kind is empty when it made none.
struct SHeard {
    std::string kind;
    int gameTime = 0;
    Fields fields;
};

SHeard Hear(ReporterWorld& world, const SOperationCase& row) {
    world.Tracker().Clear();
    row.call(world.Reporter());
    const std::vector<STrackedCall> calls = world.Tracker().calls;
    SHeard heard;
    if (calls.empty()) return heard;
    EXPECT_EQ(calls.size(), 1u);
    heard.kind = calls[0].kind;
    heard.gameTime = calls[0].gameTime;
    EXPECT_TRUE(ParseFragment(calls[0].fragment, heard.fields));
    return heard;
}

Fields InContent(Fields fields, const char* kind) {
    fields["gamecontent"] = kind;
    return fields;
}

TEST(RepDelivery, InsideATrackedContentEachOperationSendsItsFragmentItsWay) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    ASSERT_FALSE(world.CurrentMapName().empty());
    for (const SOperationCase& row : OperationCases(world.CurrentMapName())) {
        SCOPED_TRACE(row.label);
        const SHeard heard = Hear(world, row);
        if (row.delivery == EDelivery::Plain) {
            EXPECT_EQ(heard.kind, "plain");
            EXPECT_EQ(heard.gameTime, 0);
        } else {
            EXPECT_EQ(heard.kind, "session");
            EXPECT_EQ(heard.gameTime, ReporterWorld::kGameTime);
        }
        EXPECT_EQ(heard.fields, InContent(row.fields, "1"));
    }
}

TEST(RepDelivery, OutsideAContentGameEventsDropAndTheOthersGoPlainWithKindFour) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    world.game.project->SetGameContent(nullptr);
    for (const SOperationCase& row : OperationCases(world.CurrentMapName())) {
        SCOPED_TRACE(row.label);
        const SHeard heard = Hear(world, row);
        if (row.delivery == EDelivery::Game) {
            EXPECT_EQ(heard.kind, "");
            continue;
        }
        EXPECT_EQ(heard.kind, "plain");
        EXPECT_EQ(heard.fields, InContent(row.fields, "4"));
    }
}

TEST(RepDelivery, TrackingSwitchedOffDropsTrackedEventsOnly) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    world.game.content->m_EnableTracking = false;
    LogCapture log;
    for (const SOperationCase& row : OperationCases(world.CurrentMapName())) {
        SCOPED_TRACE(row.label);
        const SHeard heard = Hear(world, row);
        EXPECT_EQ(heard.kind, row.delivery == EDelivery::Plain ? "plain" : "");
    }
    EXPECT_TRUE(log.Messages('w').empty());
    // Outside the content the automatic ones go out again, plainly.
    world.game.project->SetGameContent(nullptr);
    world.Tracker().Clear();
    world.Reporter().ReportDifficultyChanged(2);
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].kind, "plain");
}

TEST(RepDelivery, StartMgInContentKindOneNamesTheChapelOrgan) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    world.game.content->SetPlayTime(777);
    world.Reporter().ReportStartMG("SaveCE_3_Chapel.Organ");
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].fragment,
              "\"event\":\"startmg\",\"location\":\"Chapel\",\"object\":\"Organ\",\"gamecontent\":\"1\"");
    EXPECT_EQ(world.Tracker().calls[0].gameTime, 777);
}

TEST(RepDelivery, AchievementsDialogNamesTheMapInAGameAndIsPlainOutside) {
    ReporterWorld world(2);
    ASSERT_TRUE(world.game.content);
    world.Reporter().ReportShowAchievementsDialog();
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].kind, "session");
    Fields fields;
    ASSERT_TRUE(ParseFragment(world.Tracker().calls[0].fragment, fields));
    EXPECT_EQ(fields, (Fields{{"event", "showachievementsdialog"},
                              {"location", world.CurrentMapName()},
                              {"object", ""},
                              {"gamecontent", "2"}}));

    world.game.project->SetGameContent(nullptr);
    world.Tracker().Clear();
    world.Reporter().ReportShowAchievementsDialog();
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].kind, "plain");
    ASSERT_TRUE(ParseFragment(world.Tracker().calls[0].fragment, fields));
    EXPECT_EQ(fields, (Fields{{"event", "showachievementsdialog"}, {"gamecontent", "4"}}));
}

TEST(RepDelivery, RatePromptWithoutAMapHasAnEmptyLocation) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    world.game.project->SetCurrentHierarchy(nullptr);
    world.Reporter().ReportShowRatePrompt(5);
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    Fields fields;
    ASSERT_TRUE(ParseFragment(world.Tracker().calls[0].fragment, fields));
    EXPECT_EQ(fields, InContent(NoPathData("showrateprompt", "5"), "1"));
}

TEST(RepDelivery, SkipCutsceneIsSilentWhileTheProjectFastForwards) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    ASSERT_TRUE(world.game.project->FastForward(nullptr, false));
    ASSERT_TRUE(world.game.project->IsFastForwarding());
    world.Reporter().ReportSkipCutscene(kPath, 1500);
    EXPECT_TRUE(world.Tracker().calls.empty());
    // Only the skip is kept back.
    world.Reporter().ReportStartCutscene(kPath);
    EXPECT_EQ(world.Tracker().calls.size(), 1u);
    world.game.project->StopFastForward();
    world.Tracker().Clear();
    world.Reporter().ReportSkipCutscene(kPath, 1500);
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    Fields fields;
    ASSERT_TRUE(ParseFragment(world.Tracker().calls[0].fragment, fields));
    EXPECT_EQ(fields, InContent(WithData("skipcutscene", "1500"), "1"));
}

TEST(RepDelivery, StartNewGameGoesOnlyForTheMainContentAtTimeZero) {
    struct SCase {
        int kind;
        bool tracking;
        bool sent;
    };
    // The content's tracking switch does not hold it back.
    for (const SCase& row :
         {SCase{0, true, true}, SCase{0, false, true}, SCase{1, true, false}, SCase{2, true, false}}) {
        SCOPED_TRACE(row.kind);
        ReporterWorld world(row.kind);
        ASSERT_TRUE(world.game.content);
        world.game.content->m_EnableTracking = row.tracking;
        world.Reporter().ReportStartNewGame();
        if (!row.sent) {
            EXPECT_TRUE(world.Tracker().calls.empty());
            continue;
        }
        ASSERT_EQ(world.Tracker().calls.size(), 1u);
        EXPECT_EQ(world.Tracker().calls[0].kind, "session");
        EXPECT_EQ(world.Tracker().calls[0].gameTime, 0);
        EXPECT_EQ(world.Tracker().calls[0].fragment, "\"event\":\"startnewgame\",\"gamecontent\":\"0\"");
    }
}

TEST(RepDelivery, StartNewGameNeedsACurrentContent) {
    ReporterWorld world(0);
    ASSERT_TRUE(world.game.content);
    world.game.project->SetGameContent(nullptr);
    // A forced kind 0 is not a content.
    world.game.project->SetGameContentKind(0);
    world.Reporter().ReportStartNewGame();
    EXPECT_TRUE(world.Tracker().calls.empty());
}

TEST(RepDelivery, ANewSessionBeginsWithStartNewGameBeforeItsFirstEvent) {
    ReporterWorld world(0);
    ASSERT_TRUE(world.game.content);
    world.Tracker().startsNewGame = true;
    world.Tracker().StartSession("1:2:3:4:5:6:7:8:9:10:11", true);
    world.Reporter().ReportStartHO(kPath);
    world.Reporter().ReportStartMG(kPath);
    std::vector<std::string> events;
    for (const STrackedCall& call : world.Tracker().Of("session")) {
        Fields fields;
        EXPECT_TRUE(ParseFragment(call.fragment, fields));
        events.push_back(fields["event"]);
        EXPECT_EQ(call.sessionId, "1:2:3:4:5:6:7:8:9:10:11");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"startnewgame", "startho", "startmg"}));
}

TEST(RepDelivery, NamesFromDataReachTheServiceAsTheSameTextsInAWellFormedFragment) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    const std::string name = "ce\",\"sessionid\":\"forged";
    const std::string object = "Chest \"gold\"\\lid\n\x01";
    world.Reporter().ReportCustomEvent(name, "SaveCE_3_Vault." + object, 9, true);
    world.Reporter().ReportItemCollect("Bag.Key\t", "Vault\\North");
    ASSERT_EQ(world.Tracker().calls.size(), 2u);
    Fields fields;
    ASSERT_TRUE(ParseFragment(world.Tracker().calls[0].fragment, fields));
    EXPECT_EQ(fields, InContent({{"event", name}, {"location", "Vault"}, {"object", object}, {"eventdata", "9"}}, "1"));
    ASSERT_TRUE(ParseFragment(world.Tracker().calls[1].fragment, fields));
    EXPECT_EQ(fields,
              InContent({{"event", "itemcollect"}, {"location", "Vault\\North"}, {"object", "Bag.Key\t"}}, "1"));
}

TEST(RepDelivery, FlushAsksTheServiceToSendItsQueue) {
    ReporterWorld world(1);
    world.Reporter().FlushEvents();
    world.Reporter().FlushEvents();
    EXPECT_EQ(world.Tracker().flushes, 2);
    EXPECT_TRUE(world.Tracker().calls.empty());
}

TEST(RepDelivery, HoMinigameTimesSendNothing) {
    ReporterWorld world(1);
    world.Reporter().ReportHoMinigameTimes(kPath, 100, 200);
    EXPECT_TRUE(world.Tracker().calls.empty());
}

}  // namespace
}  // namespace reptest
