// Stored connections: a scene saved to a real file (XML map and binary twin)
// and loaded back, connections whose targets are unloaded and loaded again,
// and a second program, built without one of the connected methods, that
// loads the file and saves it again.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Tests/Core/RTTI/Triggers/KitTrigScene.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ProbeProcess.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

namespace kittrig {
namespace {

using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;
using TouchSig = void (*)(SGestureEventInfo*);

Lines Take() {
    Lines lines = Journal();
    Journal().clear();
    return lines;
}

int32_t FireTouch(CRttiClass& object) {
    SGestureEventInfo gesture;
    gesture.Position = {3, 4};
    return FireTriggerWith<TouchSig>(object, "OnSimpleTouchStart", &gesture);
}

void ExpectNoErrors(const LogCapture& log) {
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
}

// The connections of the saved scene, as ConnectStored made them.
ConnectionMap SavedConnections() {
    ConnectionMap expected;
    for (const SStoredConnection& c : StoredConnections())
        expected[c.trigger].push_back(std::string(c.method) + "@" + c.target);
    return expected;
}

// Saves the connected scene to the folder and unloads it.
void SaveConnectedScene(const ZarnelTest::TempFolder& folder, const SStoredForm& form) {
    SceneHolder original;
    BuildScene(*original);
    ASSERT_TRUE(ConnectStored(original));
    ASSERT_EQ(Connections(*original.Touch()), SavedConnections());
    ASSERT_TRUE(SaveScene(*original, folder / form.file, form.binary));
}

TEST(KitTrigStored, ConnectionsComeBackFromTheFileAndCallTheLoadedObjects) {
    for (const SStoredForm& form : kStoredForms) {
        SCOPED_TRACE(form.name);
        ZarnelTest::TempFolder folder;
        SaveConnectedScene(folder, form);

        LogCapture log;
        SceneHolder loaded;
        ASSERT_TRUE(LoadScene(*loaded, folder / form.file, form.binary));
        ExpectNoErrors(log);
        const std::shared_ptr<KitTrigTouchObject> touch = loaded.Touch();
        ASSERT_TRUE(touch);
        EXPECT_EQ(Connections(*touch), SavedConnections());

        Journal().clear();
        EXPECT_EQ(FireTouch(*touch), kTriggerCalled);
        EXPECT_EQ(Take(), (Lines{"A.Touch 3:4", "B.Poke", "C.Farewell"}));
        EXPECT_EQ(FireTriggerWith<void (*)(float)>(*touch, "OnUpdated", 0.5f), kTriggerCalled);
        EXPECT_EQ(Take(), (Lines{"A.Tick 0.5", "B.Poke"}));
        EXPECT_EQ(FireTriggerWith<void (*)(std::shared_ptr<KitTrigAnimationTemplate>)>(
                      *touch, "OnAnimationEnd", loaded.Get<KitTrigAnimationTemplate>("Anim")),
                  kTriggerCalled);
        EXPECT_EQ(Take(), (Lines{"C.AnimationEnded Anim"}));
        EXPECT_EQ(touch->FireTrigger("OnTap"), kTriggerCalled);
        EXPECT_EQ(Take(), (Lines{"D.Farewell", "A.Poke"}));
        // Events never connected were not stored.
        EXPECT_EQ(touch->FireTrigger("OnSimpleTouchEnd"), kTriggerNotFound);
    }
}

// The sender stays loaded while the hierarchy of its targets is unloaded and
// loaded again from its file: the same connections reach the new objects.
TEST(KitTrigStored, ConnectionsFollowTheirTargetsThroughAnUnloadAndALoad) {
    for (const SStoredForm& form : kStoredForms) {
        SCOPED_TRACE(form.name);
        ZarnelTest::TempFolder folder;
        SceneHolder senders;
        AddObject(*senders, "KitTrigTouchObject", "Touch");
        auto handlers = std::make_unique<SceneHolder>();
        AddObject(**handlers, "KitTrigHandler", "A");
        AddObject(**handlers, "KitTrigHandler", "B");
        const std::shared_ptr<KitTrigTouchObject> touch = senders.Touch();
        ASSERT_TRUE(touch->ConnectTriggerTo("OnSimpleTouchStart", handlers->Handler("A"), "Touch"));
        ASSERT_TRUE(touch->ConnectTriggerTo("OnSimpleTouchStart", handlers->Handler("B"), "Poke"));
        const std::shared_ptr<CTrigger> trigger = touch->FindTrigger("OnSimpleTouchStart");
        const CallerBase* first = trigger->GetConnectionAt(0)->GetCallerRaw();
        const CallerBase* second = trigger->GetConnectionAt(1)->GetCallerRaw();
        ASSERT_TRUE(SaveScene(**handlers, folder / form.file, form.binary));
        Journal().clear();
        EXPECT_EQ(FireTouch(*touch), kTriggerCalled);
        EXPECT_EQ(Take(), (Lines{"A.Touch 3:4", "B.Poke"}));

        handlers.reset();
        EXPECT_EQ(FireTouch(*touch), kTriggerNothingCalled);
        EXPECT_TRUE(Take().empty());
        EXPECT_EQ(Connections(*touch).at("OnSimpleTouchStart"), (Lines{"Touch@?", "Poke@?"}));

        SceneHolder reloaded;
        ASSERT_TRUE(LoadScene(*reloaded, folder / form.file, form.binary));
        EXPECT_EQ(FireTouch(*touch), kTriggerCalled);
        EXPECT_EQ(Take(), (Lines{"A.Touch 3:4", "B.Poke"}));
        // Nothing was bound again: the trigger holds the callers it had.
        EXPECT_EQ(touch->FindTrigger("OnSimpleTouchStart"), trigger);
        EXPECT_EQ(trigger->GetConnectionAt(0)->GetCallerRaw(), first);
        EXPECT_EQ(trigger->GetConnectionAt(1)->GetCallerRaw(), second);
        EXPECT_EQ(trigger->GetConnectionCount(), 2u);
    }
}

TEST(KitTrigStored, AProgramWithoutTheMethodKeepsItsConnectionsUnboundAndSavesThemAgain) {
    for (const SStoredForm& form : kStoredForms) {
        SCOPED_TRACE(form.name);
        ZarnelTest::TempFolder folder;
        SaveConnectedScene(folder, form);
        const std::string again = folder / (std::string("again-") + form.file);
        const ProbeResult variant = RunProbe(KITTRIG_VARIANT_PATH, folder.Root(), {},
                                             {form.binary ? "twin" : "map", folder / form.file, again});
        const std::string& output = variant.out;
        ASSERT_EQ(variant.exitCode, 0) << output << variant.err;
        // Connections to "Farewell" load unbound; the others call as before.
        EXPECT_EQ(output,
                  "OnAnimationEnd: AnimationEnded@C\n"
                  "OnSimpleTouchStart: Touch@A Poke@B -\n"
                  "OnTap: - Poke@A\n"
                  "OnUpdated: Tick@A Poke@B\n"
                  "fire 1: A.Touch 3:4 B.Poke\n"
                  "saved\n");

        // The map saved again holds those connections whole, in their places:
        // here, where the method exists, they bind and call again. The twin's
        // definition table names only methods of the saving program, so there
        // they stay in their places as unbound connections.
        LogCapture log;
        SceneHolder loaded;
        ASSERT_TRUE(LoadScene(*loaded, again, form.binary));
        ExpectNoErrors(log);
        ConnectionMap expected = SavedConnections();
        if (form.binary) {
            expected["OnSimpleTouchStart"][2] = "-";
            expected["OnTap"][0] = "-";
        }
        EXPECT_EQ(Connections(*loaded.Touch()), expected);
        Journal().clear();
        EXPECT_EQ(FireTouch(*loaded.Touch()), kTriggerCalled);
        const Lines touchCalls =
            form.binary ? Lines{"A.Touch 3:4", "B.Poke"} : Lines{"A.Touch 3:4", "B.Poke", "C.Farewell"};
        EXPECT_EQ(Take(), touchCalls);
        EXPECT_EQ(loaded.Touch()->FireTrigger("OnTap"), kTriggerCalled);
        const Lines tapCalls = form.binary ? Lines{"A.Poke"} : Lines{"D.Farewell", "A.Poke"};
        EXPECT_EQ(Take(), tapCalls);
    }
}

}  // namespace
}  // namespace kittrig
