// The data build of the lip-sync comment actions on a map written by the
// engine's writer (XML and binary twin) and loaded from a real game folder
// that holds each comment's line file (".liptext") and the character file
// of the lip-sync widget: the hierarchy build has every minor and major
// lip-sync comment whose "Lipsync" still names a lip-sync widget write the
// binary twin of its line (".lipbtex") and the widget's character twin
// (".lipbcha"); an empty link, a widget gone before the build, a link to an
// object of another class and a comment without lip-sync write nothing.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/InvokeCommentAction.h"
#include "Core/Source/GameObjects/Actions/InvokeMajorCommentAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Lipsync.h"
#include "Core/Source/Widgets/LipsyncFiles.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lipsynccommenttest {
namespace {

using namespace zk;

// Two mouths and the rest mouth.
const char* const kLcCharacterText =
    "#bitmaps\n"
    "A 0 open.png 0\n"
    "MBP 0 closed.png 0\n"
    "x 0 rest.png 0\n";

LipsyncMouthTable LcTable() {
    return {{MakeMouthCode("A"), "open.png"}, {MakeMouthCode("MB"), "closed.png"}, {kRestMouthCode, "rest.png"}};
}

// A line whose mouths open at `open` and close at `close` milliseconds.
std::string LcLineXml(int open, int close) {
    return "<?xml version=\"1.0\"?>\n<lipsync>\n  <phn msStart=\"" + std::to_string(open) + "\" msSEnd=\"" +
           std::to_string(close) + "\">A</phn>\n  <phn msStart=\"" + std::to_string(close) + "\" msSEnd=\"" +
           std::to_string(close + 100) + "\">MBP</phn>\n</lipsync>\n";
}

LipsyncTimeline LcTimeline(int open, int close) {
    return {{open, MakeMouthCode("A")}, {close, MakeMouthCode("MB")}, {close + 100, kRestMouthCode}};
}

std::vector<uint8_t> LcLineTwin(int open, int close) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(MakeLipsyncTwin(LcTimeline(open, close), bytes));
    return bytes;
}

std::vector<uint8_t> LcCharacterTwin() {
    std::vector<uint8_t> bytes;
    std::string problem;
    EXPECT_TRUE(MakeCharacterTwin(LcTable(), bytes, problem)) << problem;
    return bytes;
}

// One comment of the map: its class, its line (the "Comment"), which object
// its "Lipsync" names ("Mouth", "Gone" (removed after loading), "Panel" (a
// plain widget) or nothing) and the timing of its line file.
struct SLcComment {
    const char* name;
    const char* className;
    const char* line;
    const char* lipsync;
    int open, close;
    bool prepared;  // the build writes the line's twin
};

const SLcComment kLcComments[] = {
    {"SayHello", "CInvokeLipsyncCommentAction", "hello", "Mouth", 0, 400, true},
    {"SayBye", "CInvokeLipsyncMajorCommentAction", "bye", "Mouth", 100, 900, true},
    {"SayNothing", "CInvokeLipsyncCommentAction", "silent", "", 0, 200, false},
    {"SayToGone", "CInvokeLipsyncMajorCommentAction", "gone", "Gone", 0, 300, false},
    {"SayToPanel", "CInvokeLipsyncCommentAction", "panel", "Panel", 0, 500, false},
    {"JustSay", "CInvokeCommentAction", "plain", "", 0, 600, false},
};

class LipsyncCommentWorld {
public:
    explicit LipsyncCommentWorld(bool twin) {
        const std::string game = world.Game();
        EXPECT_TRUE(ZarnelTest::WriteFileBytes(game + "/kid.lipchar", std::string_view(kLcCharacterText)));
        EXPECT_TRUE(ZarnelTest::WriteFileBytes(game + "/other.lipchar", std::string_view(kLcCharacterText)));
        for (const SLcComment& comment : kLcComments)
            EXPECT_TRUE(ZarnelTest::WriteFileBytes(game + "/" + comment.line + ".liptext",
                                                   LcLineXml(comment.open, comment.close)));
        WriteMap(twin);
        world.Start();
        map = CMorl::Morl()->CreateHierarchy(false, false);
        EXPECT_TRUE(map->Load(game + "/comments.morlmap", true));
    }
    ~LipsyncCommentWorld() {
        if (map) map->Finalize();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(world.Game() + "/" + name); }
    std::vector<uint8_t> Read(const std::string& name) const {
        return ZarnelTest::ReadFileByteVector(world.Game() + "/" + name);
    }

    projecttest::ProjectWorld world;
    std::shared_ptr<CHierarchy> map;

private:
    void WriteMap(bool twin) {
        projecttest::FileBuilder file;
        auto scene = file.Add<CNonWideScene2D>("Scene");
        ASSERT_TRUE(scene);
        auto mouth = file.Add<CLipsync>("Mouth", scene);
        auto gone = file.Add<CLipsync>("Gone", scene);
        auto panel = file.Add<CWidget>("Panel", scene);
        ASSERT_TRUE(mouth && gone && panel);
        ZarnelTest::SetField(*mouth, "Character File", "kid.lipchar");
        ZarnelTest::SetField(*gone, "Character File", "other.lipchar");
        const std::map<std::string, std::shared_ptr<CHierarchyObject>> targets = {
            {"Mouth", mouth}, {"Gone", gone}, {"Panel", panel}};
        for (const SLcComment& comment : kLcComments) {
            CHierarchyObject* action =
                CHierarchyObject::From(file.Get()->CreateObject(comment.className, comment.name, scene));
            ASSERT_TRUE(action) << comment.className;
            ZarnelTest::SetField(*action, "Comment", comment.line);
            ZarnelTest::SetField(*action, "Play voiceover", "0");
            const std::string target = comment.lipsync;
            if (!target.empty())
                ZarnelTest::SetField(*action, "Lipsync", MORL_GUID::ToString(*targets.at(target)->GetGuid()));
        }
        file.Save(world.Game(), "comments.morlmap", twin);
    }
};

TEST(LipsyncCommentBuild, EveryLipsyncCommentWithItsWidgetHasItsLineAndCharacterPrepared) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "XML");
        LipsyncCommentWorld comments(twin);
        ASSERT_TRUE(comments.map);
        // What the link answers on the loaded map, before the build.
        ASSERT_TRUE(projecttest::FindAs<CInvokeLipsyncCommentAction>(comments.map, "SayHello")->m_Lipsync.lock());
        ASSERT_TRUE(projecttest::FindAs<CInvokeLipsyncMajorCommentAction>(comments.map, "SayBye")->m_Lipsync.lock());
        EXPECT_FALSE(projecttest::FindAs<CInvokeLipsyncCommentAction>(comments.map, "SayToPanel")->m_Lipsync.lock())
            << "a plain widget is no lip-sync widget";
        comments.map->DestroyObject(projecttest::FindNamed(comments.map, "Gone"));
        ASSERT_FALSE(
            projecttest::FindAs<CInvokeLipsyncMajorCommentAction>(comments.map, "SayToGone")->m_Lipsync.lock());
        for (const SLcComment& comment : kLcComments)
            ASSERT_FALSE(comments.Exists(std::string(comment.line) + ".lipbtex")) << "nothing prepared before";
        ASSERT_FALSE(comments.Exists("kid.lipbcha"));

        TestSupport::LogCapture log;
        comments.map->BuildHierarchy(nullptr);
        for (const SLcComment& comment : kLcComments) {
            SCOPED_TRACE(comment.name);
            const std::string twinName = std::string(comment.line) + ".lipbtex";
            ASSERT_EQ(comments.Exists(twinName), comment.prepared);
            if (comment.prepared) {
                EXPECT_EQ(comments.Read(twinName), LcLineTwin(comment.open, comment.close));
                EXPECT_TRUE(comments.world.fileSystem->HasFile(twinName)) << "the twin joined the index";
            }
        }
        EXPECT_EQ(comments.Read("kid.lipbcha"), LcCharacterTwin());
        EXPECT_FALSE(comments.Exists("other.lipbcha")) << "the removed widget prepared nothing";
        EXPECT_TRUE(comments.Exists("bye.lipbtex")) << "the twin lies beside its line";
        EXPECT_TRUE(log.Messages('e').empty());
        EXPECT_TRUE(log.Messages('w').empty());
        // The prepared twins are what the widget reads from now on.
        LipsyncTimeline timeline;
        ASSERT_TRUE(CLipsync::LoadLipsyncFile("bye", timeline));
        EXPECT_EQ(timeline, LcTimeline(100, 900));
    }
}

// The hook is each action's own: called on one action, only its line gets
// its twin; the character twin, once there, is left as it is.
TEST(LipsyncCommentBuild, EachActionPreparesOnlyItsOwnLine) {
    LipsyncCommentWorld comments(true);
    ASSERT_TRUE(comments.map);
    auto major = projecttest::FindAs<CInvokeLipsyncMajorCommentAction>(comments.map, "SayBye");
    ASSERT_TRUE(major);
    ILipsyncBuildHook* hook = major.get();
    hook->BuildLipsyncFiles();
    EXPECT_EQ(comments.Read("bye.lipbtex"), LcLineTwin(100, 900));
    EXPECT_FALSE(comments.Exists("hello.lipbtex"));
    const std::vector<uint8_t> character = comments.Read("kid.lipbcha");
    EXPECT_EQ(character, LcCharacterTwin());

    auto minor = projecttest::FindAs<CInvokeLipsyncCommentAction>(comments.map, "SayHello");
    ASSERT_TRUE(minor);
    // A character twin already in the file system stays untouched, even
    // when the text form changed since.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(comments.world.Game() + "/kid.lipchar",
                                           std::string_view("#bitmaps\nx 0 rest.png 0\n")));
    static_cast<ILipsyncBuildHook*>(minor.get())->BuildLipsyncFiles();
    EXPECT_EQ(comments.Read("hello.lipbtex"), LcLineTwin(0, 400));
    EXPECT_EQ(comments.Read("kid.lipbcha"), character);

    // Without a link the hook does nothing.
    auto unlinked = projecttest::FindAs<CInvokeLipsyncCommentAction>(comments.map, "SayNothing");
    ASSERT_TRUE(unlinked);
    static_cast<ILipsyncBuildHook*>(unlinked.get())->BuildLipsyncFiles();
    EXPECT_FALSE(comments.Exists("silent.lipbtex"));
    // A comment without lip-sync is no hook of the build.
    EXPECT_FALSE(dynamic_cast<ILipsyncBuildHook*>(projecttest::FindNamed(comments.map, "JustSay").get()));
}

}  // namespace
}  // namespace lipsynccommenttest
