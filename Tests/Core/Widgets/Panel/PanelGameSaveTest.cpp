// The saved animation state through a real game: a content whose location
// holds panels on a real stop-motion image, saved by the project and loaded
// back by a later start. One panel comes from a map file that carries an
// older save's state word.

#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Panel/PanelWorld.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/StopMotionReader.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace paneltest {
namespace {

using projecttest::FindAs;

// The location's map: a scene with the three panels on the animation.
void WriteGarden(const std::string& folder) {
    projecttest::FileBuilder garden;
    auto scene = garden.Add<CNonWideScene2D>("Scene");
    ASSERT_TRUE(scene);
    for (const char* name : {"Walker", "Veteran", "Idle"}) {
        auto panel = garden.Add<CPanel>(name, scene->GetObjectSelf());
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->GetClassTypeInfo()->FindField("Texture Name")->FromString(panel.get(), "walk.morlimage", 0));
    }
    garden.Save(folder, "garden.morlmap");
}

// Gives the named object of the map file the custom data {chunk 1: word}.
void AddStateWord(const std::string& path, const std::string& name, uint32_t word) {
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t object = content.find("NAME=\"" + name + "\"");
    ASSERT_NE(object, std::string::npos);
    const size_t schema = content.find("<SCHEMA>", object);
    ASSERT_NE(schema, std::string::npos);
    const uint32_t chunk[3] = {4, CPanel::kStateChunk, word};
    content.insert(schema + 8, "<CUSTOMDATA>" + BytesToHexLiteral(chunk, sizeof chunk, false) + "</CUSTOMDATA>");
    std::ofstream(path, std::ios::binary) << content;
}

struct State {
    uint32_t saved;
    bool playing;
    bool looped;
    int frame;
};

void ExpectState(const std::shared_ptr<CPanel>& panel, const State& expected) {
    ASSERT_TRUE(panel && panel->GetImage());
    SCOPED_TRACE(panel->GetName());
    EXPECT_EQ(panel->GetSavedAnimationState(), expected.saved);
    EXPECT_EQ(panel->IsPlaying(), expected.playing);
    EXPECT_EQ(panel->GetImage()->IsAnimationLooped(), expected.looped);
    EXPECT_EQ(panel->GetImage()->GetAnimationFrame(), expected.frame);
}

TEST(PNGameSave, TheStateWordsRestoreExactlyThroughASaveAndALoad) {
    ZarnelTest::StopMotionReader reader;
    projecttest::GameContentWorld game;
    // The game's null renderer with the game's files behind it, so that the
    // stop-motion image finds its frames.
    ZarnelTest::FixedSizeHost host(1280, 768);
    ASSERT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&host, nullptr));
    const std::string folder = game.world.Game();
    ZarnelTest::WriteFileBytes(folder + "/strip.png", SolidPng(kFrameWidth * kFrameCount, kFrameHeight, 0xFF0000FFu));
    // Frames of 100 s: nothing moves while the game loads and saves.
    ZarnelTest::WriteFileBytes(folder + "/walk.morlimage", StripAnimation("strip.png", kFrameCount, "0.01"));
    // Known before the first image asks for them: the renderer keeps what it
    // did not find.
    game.world.fileSystem->Rescan(nullptr);
    WriteGarden(folder);
    AddStateWord(folder + "/garden.morlmap", "Veteran", 0x0000A005);

    game.Open();
    ASSERT_TRUE(game.content->LoadGame(true));
    std::shared_ptr<CHierarchy> garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    ExpectState(FindAs<CPanel>(garden, "Veteran"), {0x0000A005, true, true, 5});
    auto walker = FindAs<CPanel>(garden, "Walker");
    ASSERT_TRUE(walker);
    walker->SetLooped(true);
    walker->Play();
    walker->SetCurrentFrame(3);
    EXPECT_EQ(walker->GetAnimationStateWord(), 0xD0000003u);
    auto idle = FindAs<CPanel>(garden, "Idle");
    ASSERT_TRUE(idle);
    EXPECT_FALSE(idle->HasCustomData(true)) << "frame 0, not playing: no chunk";
    ASSERT_TRUE(game.project->SaveCurrentGame(false));

    // A later start loads the game from the save.
    game.Close();
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(true));
    garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    ExpectState(FindAs<CPanel>(garden, "Walker"), {0xD0000003, true, true, 3});
    ExpectState(FindAs<CPanel>(garden, "Veteran"), {0xD0000005, true, true, 5});
    ExpectState(FindAs<CPanel>(garden, "Idle"), {0, false, false, 0});
    EXPECT_EQ(FindAs<CPanel>(garden, "Walker")->GetAnimationStateWord(), 0xD0000003u);
}

}  // namespace
}  // namespace paneltest
