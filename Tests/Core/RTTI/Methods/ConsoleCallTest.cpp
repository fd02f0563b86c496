// Method calls typed on the console's command line against live objects of
// a loaded hierarchy: the console offers the words to the current object's
// methods registered for text calls.

#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Tests/Core/RTTI/Methods/KitCallScene.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kitcall {
namespace {

struct ConsoleCase {
    const char* object;  // "door", "chest" or "stone": the current object
    std::string line;
    std::vector<std::string> calls;
    const char* logged;  // the message the line leaves, or empty
};

std::shared_ptr<CRttiClass> ObjectNamed(const std::string& name) {
    if (name == "door") return KitCallScene::Door();
    if (name == "chest") return KitCallScene::Chest();
    return KitCallScene::Stone();
}

std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

TEST(KitCallConsole, TextCallsOnLiveObjects) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    const ConsoleCase cases[] = {
        // A bool is true when its text starts with 1, T or t.
        {"door", "SetActive true", {"door.SetActive 1"}, ""},
        {"door", "SetActive 1", {"door.SetActive 1"}, ""},
        {"door", "SetActive False", {"door.SetActive 0"}, ""},
        {"door", "SetActive 0", {"door.SetActive 0"}, ""},
        {"door", "SetActive yes", {"door.SetActive 0"}, ""},
        {"door", "SetActive \"\"", {"door.SetActive 0"}, ""},
        {"door", "SetActive \"Truly\"", {"door.SetActive 1"}, ""},
        {"door", "IsActive", {}, "Function 'IsActive' returned '1'"},
        // Too few words: not called; extra words are ignored.
        {"door", "SetState open", {}, "There is no static function named 'SetState' in 'KitCallElement'"},
        {"door", "SetState open 0 extra", {"door.SetState open 0"}, "Function 'SetState' returned '1'"},
        {"door", "GetCurState", {}, "Function 'GetCurState' returned 'open'"},
        // Registered without the console flag.
        {"door", "Activate", {}, "There is no static function named 'Activate' in 'KitCallElement'"},
        // Objects by their identity text: live, missing, of another class.
        {"door", "UseOnObject " + Quoted(kKeyId), {"door.UseOnObject key"}, ""},
        {"door", "UseOnObject " + Quoted(kMissingId), {"door.UseOnObject -"}, ""},
        {"door", "UseOnObject " + Quoted(kStoneId), {"door.UseOnObject -"}, ""},
        // A raw pointer has no text form, whatever the flags.
        {"door",
         "RemoteDragStart x " + Quoted(kHandleId),
         {},
         "There is no static function named 'RemoteDragStart' in 'KitCallElement'"},
        {"door", "SetCell \"2:5\"", {"door.SetCell 2 5"}, ""},
        {"door", "SetMode 1", {"door.SetMode 1"}, ""},
        {"door", "GetMode", {}, "Function 'GetMode' returned '1'"},
        // The derived object runs its overrides through the base's definitions.
        {"chest", "SetActive t", {"chest.Child.SetActive 1"}, ""},
        {"chest", "GetOpenProgress", {}, "Function 'GetOpenProgress' returned '0.75'"},
        {"door", "GetOpenProgress", {}, "Function 'GetOpenProgress' returned '0.25'"},
        // An object of another class has no such method.
        {"stone", "SetActive true", {}, "There is no static function named 'SetActive' in 'KitCallOther'"},
    };
    for (const ConsoleCase& c : cases) {
        SCOPED_TRACE(std::string(c.object) + ": " + c.line);
        const std::shared_ptr<CRttiClass> current = ObjectNamed(c.object);
        ASSERT_TRUE(current);
        exec::SetCurrentObject(current);
        KitCallJournal().clear();
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand(c.line, nullptr);
        EXPECT_EQ(KitCallJournal(), c.calls);
        if (*c.logged) {
            bool found = false;
            for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries()) found |= entry.message == c.logged;
            EXPECT_TRUE(found) << c.logged;
        } else {
            EXPECT_TRUE(log.Messages('e').empty());
        }
    }
    exec::SetCurrentObject(nullptr);
}

}  // namespace
}  // namespace kitcall
