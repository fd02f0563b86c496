// The movie panel tests' game: its files, its menu and its frames.

#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/FireActionsTrack.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace mptest {
namespace {

std::string MPSoundScript(const std::string& wave) {
    return "<Sound><CSample><CSampleFile FileName=\"" + wave + "\"/></CSample></Sound>";
}

std::string MPIdOf(const std::shared_ptr<CHierarchyObject>& object) { return MORL_GUID::ToString(*object->GetGuid()); }

template <class T>
std::shared_ptr<T> MPAddSized(projecttest::FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                              float width = 100.0f, float height = 100.0f) {
    std::shared_ptr<T> made = map.Add<T>(name, parent);
    if (!made) return made;
    made->SetWidth(width);
    made->SetHeight(height);
    return made;
}

// A scenario "name" of kScenarioSeconds turning the dial "dial" from 0 to
// kScenarioSeconds radians.
void MPAddScenario(projecttest::FileBuilder& map, const std::string& name, const std::string& dial) {
    auto target = MPAddSized<CPanel>(map, dial, map.Root());
    auto scenario = map.Add<CScenario>(name);
    auto track = map.Add<CTrack>("Turn", scenario->GetObjectSelf());
    ASSERT_TRUE(target && scenario && track);
    track->SetObject(*target->GetGuid());
    track->FindProperty("Property", "")->SetString("Transformation.Rotation");
    for (float time : {0.0f, kScenarioSeconds}) {
        auto key = map.Add<CKeyFloat>("Key_" + std::to_string(track->GetChildCount()), track->GetObjectSelf());
        ASSERT_TRUE(key);
        key->SetTimeOffset(time);
        key->SetBlendMode(1);
        key->FindProperty("Position", "")->SetFloat(time);
    }
    auto cues = map.Add<CFireActionsTrack>("Cues", scenario->GetObjectSelf());
    ASSERT_TRUE(cues);
    for (float time : {kFirstCue, kSecondCue}) {
        auto key = map.Add<CKeyFireAction>("Cue_" + std::to_string(cues->GetChildCount()), cues->GetObjectSelf());
        ASSERT_TRUE(key);
        key->SetTimeOffset(time);
        auto note = map.Add<CLogDebugInfoAction>("OnFire_Note", key->GetObjectSelf());
        ASSERT_TRUE(note);
        SetField(*note, "Log text", CueText(name, time));
    }
}

struct MPPanelLayout {
    const char* name;
    bool second;  // CMoviePanel2
    const char* texture;
    std::vector<std::pair<std::string, std::string>> fields;
};

void MPAddMusic(projecttest::FileBuilder& map) {
    auto song = map.Add<CProject_Song>("Song");
    ASSERT_TRUE(song);
    SetField(*song, "Filename", "song.wav");
    auto link = map.Add<CProject_SongLink>("SongLink");
    ASSERT_TRUE(link);
    SetField(*link, "Song", MPIdOf(song));
    auto playlist = map.Add<CProject_MusicPlaylist>("Tunes");
    ASSERT_TRUE(playlist);
    SetField(*playlist, "Playlist Name", "Tunes");
    SetField(*playlist, "Songs", MPIdOf(link));
    SetField(*playlist, "Fade In Time", "0");
    SetField(*playlist, "Fade Out Time", "0.5");
    SetField(*playlist, "Delay Time", "0");
    SetField(*playlist, "Looped", "1");
}

}  // namespace

std::string CueText(const std::string& scenario, float time) {
    char text[64];
    std::snprintf(text, sizeof text, "cue %s %g", scenario.c_str(), double(time));
    return text;
}

std::shared_ptr<CGfxAnimatedElement> SourceOf(CPanel& panel) {
    auto image = std::dynamic_pointer_cast<CGfxImage2D>(panel.GetImage());
    return image ? image->GetAnimatedSource() : nullptr;
}

std::shared_ptr<CGfxMoviePanel> MovieOf(CPanel& panel) {
    return std::dynamic_pointer_cast<CGfxMoviePanel>(SourceOf(panel));
}

float VoicePosition(const std::shared_ptr<CSoundInstance>& sound) {
    if (!sound) return -1.0f;
    std::vector<std::shared_ptr<ISoundLow>> voices;
    sound->CollectLowSounds(voices);
    return voices.empty() || !voices.front() ? -1.0f : voices.front()->GetPosition();
}

void MPGame::WriteFiles() {
    using ZarnelTest::WriteFileBytes;
    const std::string game = world.Game();
    WriteFileBytes(game + "/" + kClipMovie,
                   movietest::EncodeTheora(movietest::CountingFrames(50, kMovieWidth, kMovieHeight), 25));
    WriteFileBytes(game + "/" + kLongMovie,
                   movietest::EncodeTheora(movietest::CountingFrames(100, kMovieWidth, kMovieHeight), 25));
    // Bytes that are no Ogg stream at all.
    WriteFileBytes(game + "/broken.ogv", std::vector<uint8_t>(300, 0x5A));
    // Six frames of 0.1 s, each a column of the strip.
    WriteFileBytes(game + "/strip.png", ZarnelTest::SolidPng(96, 24, 0xFF00FF00u));
    WriteFileBytes(game + "/" + kStopMotion, ZarnelTest::StripAnimation("strip.png", 6, "10"));
    WriteFileBytes(game + "/track.wav", audiotest::SquareWave(kTrackSeconds, 50, 9000));
    WriteFileBytes(game + "/brief.wav", audiotest::SquareWave(kBriefSeconds, 40, 9000));
    WriteFileBytes(game + "/song.wav", audiotest::SquareWave(8.0f, 80, 9000));
    WriteFileBytes(game + "/track.snd", MPSoundScript("track.wav"));
    WriteFileBytes(game + "/brief.snd", MPSoundScript("brief.wav"));

    projecttest::ProjectBuilder file;
    file.MainMenu();
    projecttest::FileBuilder menu;
    const HierarchyObjectPtr root = menu.Root();
    MPAddMusic(menu);
    MPAddScenario(menu, "MusicTrack", "MusicDial");
    MPAddScenario(menu, "SoundTrack", "SoundDial");
    MPAddScenario(menu, "OwnTrack", "OwnDial");
    auto wide = menu.Add<CWideScene2D>("Wide");
    auto narrow = menu.Add<CNonWideScene2D>("Narrow");
    ASSERT_TRUE(wide && narrow);
    const std::string musicTrack = MPIdOf(projecttest::FindAs<CScenario>(menu.Get(), "MusicTrack"));
    const std::string soundTrack = MPIdOf(projecttest::FindAs<CScenario>(menu.Get(), "SoundTrack"));
    const std::string ownTrack = MPIdOf(projecttest::FindAs<CScenario>(menu.Get(), "OwnTrack"));
    const MPPanelLayout panels[] = {
        {"MusicMovie", false, kClipMovie, {{"Time Offset", "0.25"}, {"Fire Track Scenario", musicTrack}}},
        {"HiddenStopMotion", false, kStopMotion, {{"Visible", "0"}}},
        {"HiddenTheora", true, kClipMovie, {{"Visible", "0"}, {"AV Sync", "0"}}},
        {"Soundtracked",
         true,
         kLongMovie,
         {{"Soundtrack", "track.snd"}, {"Time Offset", "-1.5"}, {"Fire Track Scenario", soundTrack}}},
        {"Briefed", true, kLongMovie, {{"Soundtrack", "brief.snd"}}},
        {"Unsynced",
         true,
         kLongMovie,
         {{"Soundtrack", "track.snd"}, {"AV Sync", "0"}, {"Fire Track Scenario", ownTrack}}},
        {"EndsEarly", true, kStopMotion, {{"Soundtrack", "track.snd"}}},
        {"Missing", true, "gone.ogv", {{"Soundtrack", "track.snd"}}},
        {"Corrupt", false, "broken.ogv", {}},
    };
    for (const MPPanelLayout& layout : panels) {
        std::shared_ptr<CPanel> panel = layout.second
                                            ? std::shared_ptr<CPanel>(MPAddSized<CMoviePanel2>(menu, layout.name, root))
                                            : std::shared_ptr<CPanel>(MPAddSized<CMoviePanel>(menu, layout.name, root));
        ASSERT_TRUE(panel) << layout.name;
        SetField(*panel, "Texture Name", layout.texture);
        for (const auto& [field, text] : layout.fields) SetField(*panel, field, text);
    }
    const struct {
        const char* name;
        HierarchyObjectPtr parent;
        bool fit;
    } fits[] = {{"FitWide", wide->GetObjectSelf(), true},
                {"FitNarrow", narrow->GetObjectSelf(), true},
                {"FitNoScene", root, true},
                {"FitOff", wide->GetObjectSelf(), false}};
    for (const auto& fit : fits) {
        auto panel = MPAddSized<CMoviePanel2>(menu, fit.name, fit.parent, 1366.0f, 768.0f);
        ASSERT_TRUE(panel) << fit.name;
        SetField(*panel, "Texture Name", kClipMovie);
        SetField(*panel, "Fullscreen movie", fit.fit ? "1" : "0");
    }
    menu.Save(game, "menu.morlmap");
    file.SaveProject(game);
}

MPGame::MPGame() {
    WriteFiles();
    world.Start();
    EXPECT_TRUE(UseFileRenderer(1366, 768));
    EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem));
    if (!EnterStartUp()) return;
    Frames(1);
}

// Closed while the stop-motion reader is still installed.
MPGame::~MPGame() { Close(); }

float MPGame::Dial(const std::string& name) const {
    auto dial = Find<CPanel>(name);
    return dial ? dial->GetRotation() : -1.0f;
}

void MPGame::Frames(int count, bool realTime) {
    for (int i = 0; i < count; ++i) {
        if (realTime) std::this_thread::sleep_for(std::chrono::microseconds(16667));
        project->UpdateProject(1.0 / 60.0);
    }
}

CMusicManager& MPGame::Music() const { return *CMusicManager::GetInstance(); }

CSoundManager& MPGame::Sounds() const { return *CSoundManager::GetInstance(); }

bool MPGame::StartMusic() {
    auto playlist = Find<CProject_MusicPlaylist>("Tunes");
    if (!playlist) return false;
    Music().SetPlaylist(playlist, false, false);
    Music().Play();
    for (int i = 0; i < 200 && !(Music().GetSongPosition() > 0.0f); ++i) Frames(1, true);
    return Music().GetSongPosition() > 0.0f;
}

}  // namespace mptest
