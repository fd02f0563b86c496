// The movie panel tests' game: its files, its menu and its frames.

#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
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
#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

namespace mptest {
namespace {

class MPWindowHost : public IHost {
public:
    int GetClientWidth() override { return 1366; }
    int GetClientHeight() override { return 768; }
};

MPWindowHost& MPHost() {
    static MPWindowHost host;
    return host;
}

void MPWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void MPWriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<uint8_t> MPSolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// Six frames of 0.1 s, each a column of the strip.
std::string MPStripAnimation() {
    std::string text = "<?xml version=\"1.0\"?>\n<animatedimage fps=\"10\">\n";
    char line[256];
    for (int i = 0; i < 6; ++i) {
        std::snprintf(line, sizeof line,
                      "  <frame source=\"strip.png\" left=\"%g\" top=\"0\" right=\"%g\" bottom=\"1\"/>\n",
                      double(i) / 6.0, double(i + 1) / 6.0);
        text += line;
    }
    return text + "</animatedimage>\n";
}

// Animated-image descriptions read with the engine's parser, as the game's
// start-up installs it.
bool MPReadStopMotion(const std::string& name, SStopMotionDescription& out) {
    CMorlImageParser parser;
    if (!parser.Parse(name)) return false;
    out.blendFrames = parser.GetBlendFrames();
    out.randomStart = parser.GetRandomStart();
    out.imageNames = parser.GetSources();
    out.width = parser.GetWidth();
    out.height = parser.GetHeight();
    out.frames.clear();
    for (const SImageParserFrame& parsed : parser.GetFrames()) {
        SStopMotionFrame frame;
        frame.imageIndex = parsed.sourceIndex;
        frame.duration = parsed.duration;
        frame.u0 = parsed.left, frame.v0 = parsed.top, frame.u1 = parsed.right, frame.v1 = parsed.bottom;
        frame.width = parsed.width, frame.height = parsed.height, frame.x = parsed.dx, frame.y = parsed.dy;
        out.frames.push_back(frame);
    }
    return true;
}

// A mono 16-bit square wave of the length.
std::vector<uint8_t> MPToneWave(float seconds, int period) {
    audiotest::Bytes pcm;
    for (uint32_t i = 0; i < uint32_t(seconds * 44100.0f); ++i) {
        const int16_t value = (i / uint32_t(period)) % 2 ? 9000 : -9000;
        pcm.push_back(uint8_t(value & 0xFF));
        pcm.push_back(uint8_t((value >> 8) & 0xFF));
    }
    audiotest::WaveSpec format;
    format.channels = 1;
    return audiotest::MakeWave(pcm, format);
}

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

void SetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

std::string FieldText(CHierarchyObject& object, const std::string& field) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    std::string text;
    EXPECT_TRUE(found && found->ToString(&object, text)) << field;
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
    const std::string game = world.Game();
    MPWriteBytes(game + "/" + kClipMovie,
                 movietest::EncodeTheora(movietest::CountingFrames(50, kMovieWidth, kMovieHeight), 25));
    MPWriteBytes(game + "/" + kLongMovie,
                 movietest::EncodeTheora(movietest::CountingFrames(100, kMovieWidth, kMovieHeight), 25));
    // Bytes that are no Ogg stream at all.
    MPWriteBytes(game + "/broken.ogv", std::vector<uint8_t>(300, 0x5A));
    MPWriteBytes(game + "/strip.png", MPSolidPng(96, 24, 0xFF00FF00u));
    MPWriteText(game + "/" + kStopMotion, MPStripAnimation());
    MPWriteBytes(game + "/track.wav", MPToneWave(kTrackSeconds, 50));
    MPWriteBytes(game + "/brief.wav", MPToneWave(kBriefSeconds, 40));
    MPWriteBytes(game + "/song.wav", MPToneWave(8.0f, 80));
    MPWriteText(game + "/track.snd", MPSoundScript("track.wav"));
    MPWriteText(game + "/brief.snd", MPSoundScript("brief.wav"));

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

void MPGame::UseRendererWithFiles() {
    ReleaseRenderer();
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    ASSERT_TRUE(CreateRenderer(&MPHost(), CMorl::Instance()));
}

MPGame::MPGame() {
    CGfxStopMotionPanel::SetDescriptionReader(&MPReadStopMotion);
    WriteFiles();
    world.Start();
    UseRendererWithFiles();
    EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem));
    project = world.LoadProject();
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    Frames(1);
}

MPGame::~MPGame() {
    if (project) project->Close(true);
    project.reset();
    CGfxStopMotionPanel::SetDescriptionReader(nullptr);
}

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
