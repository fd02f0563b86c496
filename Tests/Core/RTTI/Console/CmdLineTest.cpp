// Console lines run against reflected static functions and the current
// object, with a real "aliasmap.txt" in a temporary folder.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Console/ConsoleClasses.h"

#include <gtest/gtest.h>

#include <fstream>

namespace contest {
namespace {

class ConsoleLine : public ::testing::Test {
protected:
    void SetUp() override {
        m_PreviousPath = CRttiCmdLine::GetAliasMapPath();
        CRttiCmdLine::SetAliasMapPath(m_Folder / "aliasmap.txt");
        std::ofstream(m_Folder / "aliasmap.txt") << "shown = visible\nfast=\"very fast\"\n";
        Calls().clear();
        std::shared_ptr<CRttiClass> object;
        CConsoleTarget::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "target");
        m_Target = rtti_pointer_cast<CConsoleTarget>(object);
        m_Target->SetName("target");
        RegisterObject(m_Target);
    }
    void TearDown() override {
        exec::SetCurrentObject(nullptr);
        UnregisterObject(m_Target);
        CRttiCmdLine::SetAliasMapPath(m_PreviousPath);
    }

    ZarnelTest::TempFolder m_Folder;
    std::string m_PreviousPath;
    std::shared_ptr<CConsoleTarget> m_Target;
};

struct LineCase {
    std::string line;
    bool withCurrentObject;
    std::vector<std::string> calls;
    std::string error;  // the error line expected, or none at all
};

TEST_F(ConsoleLine, ChoosesClassFunctionAndArguments) {
    const LineCase cases[] = {
        // Explicit forms: class by name or console name, "::" or ".".
        {"CTestCommands::show hello", false, {"show(hello)"}, ""},
        {"tcmd::show hello", false, {"show(hello)"}, ""},
        {"tcmd.show hello", true, {"show(hello)"}, ""},
        {"tcmd::show \"two words\" extra", false, {"show(two words)"}, ""},
        {"tcmd::show \"\"", false, {"show()"}, ""},
        // An unquoted empty token (a bare "0x") ends the arguments.
        {"tcmd::show 0x more",
         false,
         {},
         "There is no static function named 'show' in 'tcmd' that match given parameters"},
        // Name or console alias; the overload whose parameter count equals
        // the number of words first.
        {"tcmd::savehierarchy \"a.xml\"", false, {"save1(a.xml)"}, ""},
        {"tcmd::saveh \"a.xml\"", false, {"save1(a.xml)"}, ""},
        {"tcmd::saveh \"a.xml\" quick", false, {"save2(a.xml,quick)"}, ""},
        // Unquoted, a.xml is three words: the two-parameter overload is closer.
        {"tcmd::saveh a.xml", false, {"save2(a,.)"}, ""},
        {"tcmd::saveh", false, {}, "There is no static function named 'saveh' in 'tcmd' that match given parameters"},
        {"tcmd::five 1 2 3 4 5", false, {"five(12345)"}, ""},
        {"tcmd::flag true", false, {"flag(on)"}, ""},
        {"tcmd::flag 0", false, {"flag(off)"}, ""},
        // Words mapped through the alias file, quoted or not.
        {"tcmd::show shown", false, {"show(visible)"}, ""},
        {"tcmd::show \"shown\"", false, {"show(visible)"}, ""},
        {"tcmd::show fast", false, {"show(very fast)"}, ""},
        // Registered but not for text calls. Messages name the class as typed.
        {"tcmd::number 4",
         false,
         {},
         "There is no static function named 'number' in 'tcmd' that match given parameters"},
        {"tcmd::nothing", false, {}, "There is no static function named 'nothing' in 'tcmd'"},
        {"nosuch::show x", false, {}, "There is no class named 'nosuch'"},
        // Only a class and a separator: the word is a function of exec.
        {"tcmd::", false, {}, "There is no static function named 'tcmd' in 'exec'"},
        // The current object's class is searched first for bare lines ...
        {"ping hello", true, {"target.ping(hello)"}, ""},
        {"ping", true, {}, "There is no static function named 'ping' in 'CConsoleTarget'"},
        {"quiet", true, {}, "There is no static function named 'quiet' in 'CConsoleTarget'"},
        // ... but not for explicit ones, and not without a current object.
        {"::ping hello", true, {}, "There is no static function named 'ping' in 'CConsoleTarget'"},
        {"ping hello", false, {}, "There is no static function named 'ping' in 'exec'"},
        {"", true, {}, ""},
        {"   // only a comment", true, {}, ""},
    };
    for (const LineCase& c : cases) {
        Calls().clear();
        exec::SetCurrentObject(c.withCurrentObject ? m_Target : nullptr);
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand(c.line, m_Target);
        EXPECT_EQ(Calls(), c.calls) << c.line;
        std::vector<std::string> errors;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
            if (line.kind == 'e') errors.push_back(line.message);
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error}) << c.line;
    }
}

// Vectors as values stored as text write them: tokens written together
// around ":" reach the command as one argument; a malformed one is refused
// with one error line naming it.
TEST_F(ConsoleLine, VectorArgumentsReachTheCommandAsOneWord) {
    const std::string notVector = "' is not a vector: numbers joined by ':' are expected";
    const LineCase cases[] = {
        {"tcmd::at 500:460", false, {"at(500,460)"}, ""},
        {"tcmd::at -12.5:0.25", false, {"at(-12.5,0.25)"}, ""},
        {"tcmd::at \"500:460\"", false, {"at(500,460)"}, ""},
        {"tcmd::cell 3:-4", false, {"cell(3,-4)"}, ""},
        {"tcmd::show 1:2:3", false, {"show(1:2:3)"}, ""},
        {"tcmd::show 0x10:2", false, {"show(0x10:2)"}, ""},
        {"tcmd::five 1:2 a 3:4:5 b c", false, {"five(1:2a3:4:5bc)"}, ""},
        {"tcmd::five 500 460 a b c", false, {"five(500460abc)"}, ""},
        {"tcmd::saveh 1:2 quick", false, {"save2(1:2,quick)"}, ""},
        {"tcmd::at 500:", false, {}, "Console argument '500:" + notVector},
        {"tcmd::at :460", false, {}, "Console argument ':460" + notVector},
        {"tcmd::at a:b", false, {}, "Console argument 'a:b" + notVector},
        {"tcmd::at 1::2", false, {}, "Console argument '1::2" + notVector},
        {"tcmd::at 1:2:", false, {}, "Console argument '1:2:" + notVector},
        {"tcmd::at 500 : 460", false, {}, "Console argument ':" + notVector},
        {"tcmd::five 1 2 3 4 \"x\":5", false, {}, "Console argument '\"x\":5" + notVector},
    };
    for (const LineCase& c : cases) {
        Calls().clear();
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand(c.line, m_Target);
        EXPECT_EQ(Calls(), c.calls) << c.line;
        EXPECT_EQ(log.Messages('e'), c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
            << c.line;
    }
}

TEST_F(ConsoleLine, RegistryCommandsAndObjectCreation) {
    for (const char* line : {"rtti::loginstances", "rtti.loginstances", "CRTTISystemExec::loginstances"}) {
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand(line, nullptr);
        ASSERT_FALSE(log.Empty()) << line;
        EXPECT_EQ(log.Entries().back().message.rfind("There are ", 0), 0u) << line;
    }
    {
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand("rtti::logcreated", nullptr);
        bool listed = false;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
            listed = listed || line.message.find("total instances of 'CConsoleTarget' created") != std::string::npos;
        EXPECT_TRUE(listed);
    }
    // The bare form reaches exec's functions when the current object's class
    // has none of that name; "::" names exec directly. The console creates
    // objects in a map, and with neither a current scene object nor a
    // project there is none to create them under.
    exec::SetCurrentObject(m_Target);
    for (const char* line : {"create CLogB", "::create CLogB", "exec::create CLogB"}) {
        const int before = CLogB::GetStaticTypeInfo()->GetCreatedCount();
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand(line, nullptr);
        EXPECT_EQ(CLogB::GetStaticTypeInfo()->GetCreatedCount(), before) << line;
        EXPECT_TRUE(log.Has('e', "create: Can't create instance of class 'CLogB' - There is no root object !")) << line;
    }
    zk::TestSupport::LogCapture log;
    CRttiCmdLine::ExecuteCommand("create NoSuchClass", nullptr);
    EXPECT_TRUE(log.Has('e', "create: There is no class named 'NoSuchClass'"));
}

TEST_F(ConsoleLine, LogRunsTheCurrentObjectsOwnMethod) {
    exec::SetCurrentObject(m_Target);
    {
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand("log", nullptr);
        EXPECT_TRUE(log.Has('m', "Log for object 'target':"));
        EXPECT_TRUE(log.Has('m', "   Class: CConsoleTarget"));
    }
    exec::SetCurrentObject(nullptr);
    zk::TestSupport::LogCapture log;
    CRttiCmdLine::ExecuteCommand("log", nullptr);
    EXPECT_FALSE(log.Has('m', "Log for object 'target':"));
    EXPECT_TRUE(log.Has('e', "There is no static function named 'log' in 'exec'"));
}

TEST_F(ConsoleLine, ArgumentTableLimit) {
    std::string line = "tcmd::five";
    for (int i = 0; i < 100; ++i) line += " " + std::to_string(i % 10);
    CRttiCmdLine::ExecuteCommand(line, nullptr);
    EXPECT_EQ(Calls(), std::vector<std::string>{"five(01234)"});

    // One word more than the table holds: refused whole, nothing runs.
    Calls().clear();
    zk::TestSupport::LogCapture log;
    CRttiCmdLine::ExecuteCommand(line + " 0", nullptr);
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_EQ(log.Entries()[0].kind, 'e');
    EXPECT_EQ(log.Entries()[0].message.rfind("Console line has more than 100 arguments", 0), 0u);
}

TEST_F(ConsoleLine, CallerSlotKeepsTheLastCaller) {
    std::shared_ptr<CRttiClass> other;
    CLogA::GetStaticTypeInfo()->CreateInstance(other, NewGuid(), "other");
    CRttiCmdLine::ExecuteCommand("tcmd::show x", m_Target);
    EXPECT_EQ(CRttiCmdLine::GetCaller(), m_Target);
    CRttiCmdLine::ExecuteCommand("nosuch::show x", other);
    EXPECT_EQ(CRttiCmdLine::GetCaller(), other);
    // An empty line does nothing at all.
    CRttiCmdLine::ExecuteCommand("  ", m_Target);
    EXPECT_EQ(CRttiCmdLine::GetCaller(), other);
}

TEST_F(ConsoleLine, MissingAliasFileLeavesWordsAsTyped) {
    CRttiCmdLine::SetAliasMapPath(m_Folder / "absent.txt");
    CRttiCmdLine::ExecuteCommand("tcmd::show shown", nullptr);
    EXPECT_EQ(Calls(), std::vector<std::string>{"show(shown)"});
}

}  // namespace
}  // namespace contest
