// The scenario's play state as one table: each case sets up a scenario of
// 2 s (one track turning a real 2D object from 0 to 2), then runs a script
// of bound methods called by name, hierarchy updates, seeks and checks, and
// compares what the scenario fired and warned, in order, through the real
// logger: the actions under its events log "actions <event>", a witness
// connected to its triggers logs "trigger <event>".

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace scenariotest {
namespace {

struct SStateCase {
    const char* name;
    // Words: "loop", "delete", "backward", "force=<seconds>", "bare" (no
    // track), "autostart", "every" ("Autostart Once" cleared).
    const char* setup;
    // Bound methods by name ("Play" ...), "step <dt>", "SetTime <t>",
    // "FakePlay", "fast-forward" (the hierarchy's), "ff-only", "enter" and
    // "leave" (the location), and checks: "playing", "stopped", "paused",
    // "forward", "backward", "time <t>", "rotation <r>", "busy <remaining>",
    // "idle", "deleted", "autostart <0 or 1>".
    std::vector<std::string> script;
    // "%path" stands for the scenario's path.
    std::vector<std::string> journal;
};

const std::vector<std::string> kRunEnds = {"actions OnPlay", "trigger OnEnd", "actions OnEnd"};

const SStateCase kStateCases[] = {
    {"the forward end is strict: 2 s in steps of 1 s end in the third update",
     "",
     {"Play", "time 0", "step 1", "step 1", "playing", "time 2", "rotation 2", "step 1", "stopped", "time 3"},
     kRunEnds},
    {"a forced time shorter than the tracks ends the run there and the tracks stop where they are",
     "force=1",
     {"Play", "step 0.6", "playing", "step 0.6", "stopped", "time 1.2", "rotation 1.2", "step 0.5", "rotation 1.2"},
     kRunEnds},
    {"a fast-forward with a forced time applies the tracks at that time",
     "force=1",
     {"Play", "step 0.25", "Rewind", "stopped", "time 1", "rotation 1"},
     kRunEnds},
    {"Play backward starts at the computed duration even when the time is forced",
     "backward force=1",
     {"Play", "time 2", "rotation 2", "step 0.5", "time 1.5", "rotation 1.5"},
     {"actions OnPlayBackward"}},
    {"PlayBackward starts at the forced time and ends at 0",
     "force=1",
     {"PlayBackward", "backward", "time 1", "rotation 1", "step 0.5", "playing", "step 0.5", "stopped", "time 0"},
     {"actions OnPlayBackward", "trigger OnEnd", "actions OnEnd"}},
    {"auto delete together with auto loop ends and deletes instead of looping",
     "loop delete",
     {"Play", "step 3", "deleted"},
     kRunEnds},
    {"a loop restarts first: OnPlay comes before OnLoop",
     "loop",
     {"Play", "step 3", "playing", "time 0", "rotation 0"},
     {"actions OnPlay", "actions OnPlay", "trigger OnLoop", "actions OnLoop"}},
    {"a looping scenario is never busy, so fast-forwards pass it by",
     "loop",
     {"Play", "step 0.5", "idle", "fast-forward", "Rewind", "playing", "time 0.5"},
     {"actions OnPlay"}},
    {"a playing scenario is busy until its end and a fast-forward jumps there",
     "",
     {"Play", "step 0.5", "busy 1.5", "fast-forward", "stopped", "time 2", "rotation 2", "idle"},
     kRunEnds},
    {"a backward run is busy for its current time; Rewind jumps to the first key",
     "",
     {"PlayBackward", "step 0.5", "busy 1.5", "Rewind", "stopped", "time 0", "rotation 0"},
     {"actions OnPlayBackward", "trigger OnEnd", "actions OnEnd"}},
    {"busy only during fast-forwards: idle otherwise, fast-forwarded all the same",
     "",
     {"ff-only", "Play", "step 0.5", "idle", "fast-forward", "stopped", "rotation 2"},
     kRunEnds},
    {"misuse is refused with the five warnings and changes nothing",
     "",
     {"Pause", "Unpause", "Replay", "stopped", "Play", "Play", "PlayForward", "PlayBackward", "forward", "Unpause",
      "Pause", "Pause", "paused", "step 1", "time 0", "Unpause", "step 1", "time 1", "rotation 1"},
     {"warning: Can't pause scenario, because it isn't playing",
      "warning: Can't pause scenario, because it isn't playing",
      "warning: Try to replay scenario which isn't playing: %path", "actions OnPlay",
      "warning: Scenario is already playing: %path", "warning: Scenario is already playing: %path",
      "warning: Scenario is already playing: %path", "warning: Scenario isn't paused",
      "warning: Scenario is already paused"}},
    {"SetTime inside the run moves the time and the tracks go on from there",
     "",
     {"Play", "SetTime 1.5", "playing", "time 1.5", "step 0.25", "time 1.75", "rotation 1.75"},
     {"actions OnPlay"}},
    {"SetTime at or past the end snaps the tracks to their last key and ends the run",
     "",
     {"Play", "SetTime 5", "stopped", "time 2", "rotation 2"},
     kRunEnds},
    {"SetTime below 0 on a backward run snaps the tracks to their first key and ends it",
     "",
     {"PlayBackward", "SetTime -1", "stopped", "time 0", "rotation 0"},
     {"actions OnPlayBackward", "trigger OnEnd", "actions OnEnd"}},
    {"SetTime at the end of a looping scenario reports the loop without a restart",
     "loop",
     {"Play", "SetTime 2", "stopped", "time 2"},
     {"actions OnPlay", "trigger OnLoop", "actions OnLoop"}},
    {"ChangeDirection while playing restarts the tracks from the current time",
     "",
     {"Play", "step 1", "ChangeDirection", "backward", "rotation 1", "step 0.25", "time 0.75", "rotation 0.75",
      "step 1", "stopped", "rotation 0"},
     kRunEnds},
    {"ChangeDirection while paused only turns the tracks",
     "",
     {"Play", "step 1", "Pause", "ChangeDirection", "backward", "step 1", "time 1", "Unpause", "step 0.5", "time 0.5",
      "rotation 0.5"},
     {"actions OnPlay"}},
    {"Replay restarts a playing run from its start",
     "",
     {"Play", "step 1.5", "Replay", "playing", "time 0", "rotation 0"},
     {"actions OnPlay", "actions OnPlay"}},
    {"Stop keeps the time, pauses the tracks and fires nothing",
     "",
     {"Play", "step 0.5", "Stop", "stopped", "time 0.5", "step 1", "time 0.5", "rotation 0.5"},
     {"actions OnPlay"}},
    {"PlayForward turns a backward scenario round",
     "backward",
     {"PlayForward", "forward", "time 0"},
     {"actions OnPlay"}},
    {"FakePlay fires the actions of a whole run and nothing else",
     "",
     {"FakePlay", "stopped", "time 0"},
     {"actions OnPlay", "actions OnEnd"}},
    {"FakePlay of a looping scenario ends with the loop",
     "loop",
     {"FakePlay", "stopped"},
     {"actions OnPlay", "actions OnLoop"}},
    {"Autostart plays on entering the location and, with Autostart Once, only the first time",
     "autostart",
     {"enter", "playing", "autostart 0", "step 3", "stopped", "leave", "enter", "stopped"},
     kRunEnds},
    {"Autostart without Autostart Once plays on every entry",
     "autostart every",
     {"enter", "playing", "autostart 1", "step 3", "leave", "enter", "playing"},
     {"actions OnPlay", "trigger OnEnd", "actions OnEnd", "actions OnPlay"}},
    {"a scenario without tracks ends in its first update", "bare", {"Play", "step 0.01", "stopped"}, kRunEnds},
    {"a looping scenario without tracks loops every update",
     "bare loop",
     {"Play", "step 0.01", "playing", "step 0.01", "playing"},
     {"actions OnPlay", "actions OnPlay", "trigger OnLoop", "actions OnLoop", "actions OnPlay", "trigger OnLoop",
      "actions OnLoop"}},
};

class CScenarioStage {
public:
    explicit CScenarioStage(const std::string& setup) : hierarchy(ZarnelTest::MakeHierarchy("Stage")) {
        sprite = Make<CScenarioTarget2D>(*hierarchy, "Sprite", HierarchyObjectPtr());
        scenario = Make<CScenario>(*hierarchy, "Run", HierarchyObjectPtr());
        std::istringstream words(setup);
        bool bare = false;
        for (std::string word; words >> word;) {
            if (word == "loop") scenario->SetLooped(true);
            if (word == "delete") scenario->SetAutoDelete(true);
            if (word == "backward") scenario->SetForward(false);
            if (word == "bare") bare = true;
            if (word == "autostart") SetValue(*scenario, "Autostart", true);
            if (word == "every") SetValue(*scenario, "Autostart Once", false);
            if (word.rfind("force=", 0) == 0) {
                SetValue(*scenario, "Force scenario time", true);
                SetValue(*scenario, "Forced scenario time", std::stof(word.substr(6)));
            }
        }
        if (!bare) {
            std::shared_ptr<CTrack> turn = AddTrack(*hierarchy, scenario, "Turn", sprite, "Transformation.Rotation");
            SetValue(*AddKey<CKeyFloat>(*hierarchy, turn, 0.0f), "Position", 0.0f);
            SetValue(*AddKey<CKeyFloat>(*hierarchy, turn, 2.0f), "Position", 2.0f);
        }
        NoteScenarioEvents(*hierarchy, scenario);
        path = scenario->GetPath();
        watched = scenario;
    }
    ~CScenarioStage() { hierarchy->Finalize(); }

    void Run(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        float number = 0.0f;
        words >> word >> number;
        std::shared_ptr<CScenario> run = watched.lock();
        if (word == "deleted") {
            scenario.reset();
            EXPECT_TRUE(watched.expired());
            EXPECT_FALSE(hierarchy->GetRoot()->FindChild("Run"));
            return;
        }
        ASSERT_TRUE(run);
        float remaining = -1.0f;
        if (word == "step") {
            hierarchy->Update(number);
        } else if (word == "SetTime") {
            run->SetTime(number);
        } else if (word == "FakePlay") {
            run->FakePlay();
        } else if (word == "fast-forward") {
            hierarchy->FastForward(1);
        } else if (word == "ff-only") {
            run->SetFastForwardOnlyBusy(true);
        } else if (word == "enter") {
            hierarchy->EnterLocation();
        } else if (word == "leave") {
            hierarchy->LeaveLocation();
        } else if (word == "autostart") {
            EXPECT_EQ(run->FindProperty("Autostart", "")->GetBool(), number != 0.0f);
        } else if (word == "playing" || word == "stopped" || word == "paused") {
            EXPECT_EQ(run->IsPlaying(), word != "stopped");
            EXPECT_EQ(run->IsPaused(), word == "paused");
        } else if (word == "forward" || word == "backward") {
            EXPECT_EQ(run->IsForward(), word == "forward");
        } else if (word == "time") {
            EXPECT_FLOAT_EQ(run->GetCurrentTime(), number);
        } else if (word == "rotation") {
            EXPECT_FLOAT_EQ(sprite->FindProperty("Rotation", "Transformation")->GetFloat(), number);
        } else if (word == "busy") {
            EXPECT_TRUE(run->IsBusy(remaining));
            EXPECT_FLOAT_EQ(remaining, number);
        } else if (word == "idle") {
            EXPECT_FALSE(run->IsBusy(remaining));
        } else {
            // A bound method, called by name as actions and triggers call it.
            FunctionDefPtr method = FindMethodWithoutArguments(*run, word);
            ASSERT_TRUE(method) << word;
            CallMethodWithoutArguments(*method, *run, nullptr);
        }
    }

    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CScenarioTarget2D> sprite;
    std::shared_ptr<CScenario> scenario;
    std::weak_ptr<CScenario> watched;
    std::string path;
};

std::vector<std::string> WithPath(const std::vector<std::string>& lines, const std::string& path) {
    std::vector<std::string> out;
    for (std::string line : lines) {
        const size_t at = line.find("%path");
        if (at != std::string::npos) line.replace(at, 5, path);
        out.push_back(line);
    }
    return out;
}

TEST(ScenarioState, PlaysPausesSeeksEndsAndWarnsAsTheTableSays) {
    for (const SStateCase& c : kStateCases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        CScenarioStage stage(c.setup);
        // The scenario is held only by its hierarchy, as in a game.
        stage.scenario.reset();
        for (size_t i = 0; i < c.script.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i) + ": " + c.script[i]);
            stage.Run(c.script[i]);
        }
        EXPECT_EQ(Journal(log), WithPath(c.journal, stage.path));
    }
}

TEST(ScenarioState, EveryBoundMethodIsRegisteredWithoutArguments) {
    CScenarioStage stage("");
    for (const char* name :
         {"Play", "PlayBackward", "PlayForward", "ChangeDirection", "Pause", "Unpause", "Rewind", "Stop", "Replay"}) {
        SCOPED_TRACE(name);
        FunctionDefPtr method = FindMethodWithoutArguments(*stage.scenario, name);
        ASSERT_TRUE(method);
        EXPECT_EQ(method->GetArgumentCount(), 0u);
    }
}

TEST(ScenarioState, SetDurationScalesKeyTimesShiftTimesMovesThemAndANoLengthScenarioIsRefused) {
    LogCapture log;
    CScenarioStage stage("");
    std::shared_ptr<CTrack> turn = stage.scenario->GetTrack(0);
    ASSERT_TRUE(turn);
    auto keyTime = [](const std::shared_ptr<CTrack>& track, int32_t index) {
        float time = -1.0f;
        EXPECT_TRUE(track->GetKeyTime(index, time));
        return time;
    };
    stage.scenario->SetDuration(5.0f);
    EXPECT_FLOAT_EQ(stage.scenario->GetDuration(), 5.0f);
    EXPECT_FLOAT_EQ(keyTime(turn, 1), 5.0f);
    stage.scenario->ShiftTimes(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(keyTime(turn, 0), 0.0f) << "before the time: unmoved";
    EXPECT_FLOAT_EQ(keyTime(turn, 1), 5.5f);
    EXPECT_FLOAT_EQ(stage.scenario->GetDuration(), 5.5f);
    stage.scenario->ShiftTimes(0.0f, -10.0f);
    EXPECT_FLOAT_EQ(keyTime(turn, 1), 0.0f) << "never below 0";

    // Two keys at 0: no length, so no factor to scale by.
    CScenarioStage bare("bare");
    auto still = AddTrack(*bare.hierarchy, bare.scenario, "Still", bare.sprite, "Width");
    AddKey<CKeyFloat>(*bare.hierarchy, still, 0.0f);
    AddKey<CKeyFloat>(*bare.hierarchy, still, 0.0f);
    bare.scenario->SetDuration(5.0f);
    EXPECT_FLOAT_EQ(bare.scenario->GetDuration(), 0.0f);
    EXPECT_FLOAT_EQ(keyTime(still, 0), 0.0f) << "the keys stay as they were";
    EXPECT_FLOAT_EQ(keyTime(still, 1), 0.0f);
    EXPECT_EQ(Journal(log), std::vector<std::string>{"warning: Can't set the duration of scenario " + bare.path +
                                                     ": its tracks have no length"});
}

TEST(ScenarioState, ResetToStartAndApplyTimeToTracksMoveNoPlayState) {
    LogCapture log;
    CScenarioStage stage("");
    stage.scenario->Play();
    stage.hierarchy->Update(1.5f);
    stage.scenario->ApplyTimeToTracks(0.5f);
    EXPECT_FLOAT_EQ(stage.sprite->FindProperty("Rotation", "Transformation")->GetFloat(), 0.5f);
    EXPECT_FLOAT_EQ(stage.scenario->GetCurrentTime(), 1.5f);
    stage.scenario->SetForward(false);
    stage.scenario->ResetToStart();
    EXPECT_FLOAT_EQ(stage.scenario->GetCurrentTime(), 2.0f) << "a backward run starts at its end";
    EXPECT_FLOAT_EQ(stage.scenario->GetTrack(0)->GetLocalTime(), 2.0f);
    EXPECT_TRUE(stage.scenario->IsPlaying());
    EXPECT_EQ(Journal(log), std::vector<std::string>{"actions OnPlay"});
}

TEST(ScenarioState, CloneForPlaysACopyOnAnotherObject) {
    CScenarioStage stage("");
    auto other = Make<CScenarioTarget2D>(*stage.hierarchy, "Other", HierarchyObjectPtr());
    std::shared_ptr<CScenario> copy = stage.scenario->CloneFor(stage.hierarchy->GetRoot(), other->GetObjectSelf());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, stage.scenario);
    ASSERT_EQ(copy->GetTrackCount(), 1);
    EXPECT_EQ(copy->GetTrack(0)->GetObject(), other->GetObjectSelf());
    EXPECT_EQ(copy->GetTrack(0)->GetKeyCount(), 2) << "the copy keeps its keys";
    copy->Play();
    stage.hierarchy->Update(1.25f);
    EXPECT_FLOAT_EQ(other->FindProperty("Rotation", "Transformation")->GetFloat(), 1.25f);
    EXPECT_FLOAT_EQ(stage.sprite->FindProperty("Rotation", "Transformation")->GetFloat(), 0.0f);
    EXPECT_FALSE(stage.scenario->CloneFor(nullptr, nullptr)) << "no parent, no copy";
}

}  // namespace
}  // namespace scenariotest
