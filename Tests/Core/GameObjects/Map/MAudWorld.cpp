// Classes: CMAudSubLocation
#include "Tests/Core/GameObjects/Map/MAudWorld.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Conditions/IsActiveCondition.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/Map/MapTestParts.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

namespace maudtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CMAudSubLocation, zk::CLocation, 0)

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

const zk::vec2 kMAudScreen{1024.0f, 768.0f};

// A looped ambient script over its own WAV file.
std::string MAudScript(const std::string& wave) {
    return "<Sound Ambient=\"1\" Looped=\"1\"><CSample><CSampleFile FileName=\"" + wave +
           "\" Looped=\"1\"/></CSample></Sound>";
}

void MAudWriteSounds(const std::string& game) {
    for (const char* name : {"hum", "wind", "drip"}) {
        ZarnelTest::WriteFileBytes(game + "/" + name + ".wav", audiotest::SquareWave(2.0f, 60, 9000));
        ZarnelTest::WriteFileBytes(game + "/" + name + ".snd", MAudScript(std::string(name) + ".wav"));
    }
    ZarnelTest::WriteFileBytes(game + "/chime.wav", audiotest::SquareWave(2.0f, 40, 9000));
    const uint32_t frames = 44100 * 4;
    ZarnelTest::WriteFileBytes(game + "/tune.ogg",
                               audiotest::EncodeVorbis(audiotest::TonePcm(frames, 2, 44100, 440.0), 2, 44100));
}

// The playlist with a song of its own on "tune.ogg", played at once.
void MAudAddPlaylist(projecttest::ProjectBuilder& file, const std::string& name, const std::string& song) {
    auto made = file.Add<zk::CProject_Song>(song);
    ZarnelTest::SetField(*made, "Filename", "tune.ogg");
    auto link = file.Add<zk::CProject_SongLink>(song + "Link");
    ZarnelTest::SetField(*link, "Song", projecttest::IdOf(*made));
    auto playlist = file.Add<zk::CProject_MusicPlaylist>(name);
    MAudPlace::Set(*playlist, {{"Playlist Name", name},
                               {"Fade In Time", "0"},
                               {"Fade Out Time", "0"},
                               {"Delay Time", "0"},
                               {"Looped", "1"},
                               {"Songs", projecttest::IdOf(*link)}});
}

// The location's map: its scene with the location, the two gate objects
// and whatever the layout adds.
void MAudWriteLocation(MapGameLayout& written, const std::string& file, const std::string& sceneName,
                       const std::string& locationName, const MAudLayout& layout,
                       const std::function<void(FileBuilder&, const zk::HierarchyObjectPtr&)>& extra) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, sceneName);
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr self = scene->GetObjectSelf();
    auto location = map.Add<zk::CLocation>(locationName, self);
    ASSERT_TRUE(location);
    AddPlaced<zk::CGameObject>(map, "Open", self, {900.0f, 600.0f}, {20.0f, 20.0f});
    auto shut = AddPlaced<zk::CGameObject>(map, "Shut", self, {940.0f, 600.0f}, {20.0f, 20.0f});
    shut->SetVisible(false);
    if (extra) extra(map, self);
    MAudPlace place{written, map, scene, location};
    if (layout) layout(place);
    map.Save(written.folder, file);
}

// The room's zooms: two hidden contents with their switchers, and the zoom
// scene over them (readied once the room is loaded).
void MAudAddZooms(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    const std::pair<const char*, float> contents[] = {{"Closeup", 100.0f}, {"Drawer", 300.0f}};
    for (const auto& [name, x] : contents) {
        auto content = AddPlaced<zk::CZoomContent>(map, name, scene, {312.0f, 234.0f}, {400.0f, 300.0f});
        ASSERT_TRUE(content);
        content->SetVisible(false);
        auto switcher =
            AddPlaced<zk::CZoomSwitcher>(map, std::string("To") + name, scene, {x, 100.0f}, {100.0f, 100.0f});
        ASSERT_TRUE(switcher);
        switcher->m_Target = content;
    }
    auto zooms = AddPlaced<zk::CZoomScene>(map, "Zooms", scene, {0.0f, 0.0f}, kMAudScreen);
    ASSERT_TRUE(zooms);
    zooms->m_ZoomSceneMigratedFlag = true;
}

}  // namespace

std::shared_ptr<zk::CProject_MusicPlaylist> MAudPlace::Playlist(const std::string& name) const {
    return projecttest::FindAs<zk::CProject_MusicPlaylist>(layout.file.Get(), name);
}

void MAudPlace::Set(zk::CHierarchyObject& object, const MAudFields& fields) {
    for (const auto& [field, text] : fields) ZarnelTest::SetField(object, field, text);
}

std::shared_ptr<zk::CLocationPlaylist> MAudPlace::AddCandidate(const std::string& name, const std::string& playlist) {
    auto made = map.Add<zk::CLocationPlaylist>("Playlists_" + name, location->GetObjectSelf());
    std::shared_ptr<zk::CProject_MusicPlaylist> target = Playlist(playlist);
    EXPECT_TRUE(made && target) << name << " " << playlist;
    if (made && target) made->m_LocationPlaylist = target;
    return made;
}

void MAudPlace::AddGate(zk::CHierarchyObject& owner, const std::string& list, const std::string& name, bool holds) {
    auto gate = map.Add<zk::CIsActiveCondition>(list + "_" + name, owner.GetObjectSelf());
    auto target = projecttest::FindAs<zk::CHierarchyObject>(map.Get(), holds ? "Open" : "Shut");
    ASSERT_TRUE(gate && target);
    ZarnelTest::SetField(*gate, "Target", projecttest::IdOf(*target));
}

MAudGame::MAudGame(const MAudLayout& room, const MAudLayout& hall)
    : MapGame([&](MapGameLayout& written) {
          MAudWriteSounds(written.folder);
          MAudAddPlaylist(written.file, "Tunes", "TuneSong");
          MAudAddPlaylist(written.file, "Others", "OtherSong");
          MAudAddPlaylist(written.file, "Thirds", "ThirdSong");
          written.Location("Room", "room.morlmap");
          written.Location("Hall", "hall.morlmap");
          MAudWriteLocation(written, "room.morlmap", "RoomScene", "Place", room, MAudAddZooms);
          MAudWriteLocation(written, "hall.morlmap", "HallScene", "HallPlace", hall, {});
      }) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        kMAudScreen, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    if (world.input) world.input->SetLowLevelInputSource(source);
    m_Ready = project && GameAudioDevice::Open(world.fileSystem) && zk::CSoundManager::GetInstance() &&
              zk::CMusicManager::GetInstance();
    if (m_Ready) Frames(1, kMAudFrame);
}

MAudGame::~MAudGame() {
    if (std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance()) sounds->ForceEndAllSounds();
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

::testing::AssertionResult MAudGame::EnterRoom() {
    ::testing::AssertionResult entered = Enter("Room");
    if (!entered) return entered;
    std::shared_ptr<zk::CZoomTemplateDescriptor> descriptor = zktest::ReadyZoomScene(Zooms());
    if (!descriptor) return ::testing::AssertionFailure() << "the room's zoom scene could not be readied";
    for (const char* name : {"Closeup", "Drawer"})
        if (std::shared_ptr<zk::CZoomContent> content = Content(name)) content->m_ContentTemplate = descriptor;
    return ::testing::AssertionSuccess();
}

std::shared_ptr<zk::CSoundInstance> MAudGame::Instance(const std::string& ambient) const {
    std::shared_ptr<zk::CAmbientSound> sound = Ambient(ambient);
    return sound ? sound->GetInstance() : nullptr;
}

std::shared_ptr<zk::CProject_MusicPlaylist> MAudGame::Playlist(const std::string& name) const {
    return projecttest::FindAs<zk::CProject_MusicPlaylist>(project ? project->GetOwnerHierarchy() : nullptr, name);
}

std::shared_ptr<zk::CZoomScene> MAudGame::Zooms() const { return Get<zk::CZoomScene>("Zooms"); }

std::shared_ptr<zk::CZoomContent> MAudGame::Content(const std::string& name) const {
    return Get<zk::CZoomContent>(name);
}

zk::vec2 MAudGame::At(const std::string& name) const {
    std::shared_ptr<zk::CWidget> widget = Get<zk::CWidget>(name);
    return widget ? maptest::MiddleOnScreen(*widget) : zk::vec2{-1.0f, -1.0f};
}

void MAudGame::Advance(double seconds) { maptest::AdvanceInFrames(*this, seconds, kMAudFrame); }

zk::CSoundManager& MAudGame::Sounds() const { return *zk::CSoundManager::GetInstance(); }

zk::CMusicManager& MAudGame::Music() const { return *zk::CMusicManager::GetInstance(); }

size_t MAudGame::PlayingCount() const {
    Sounds().Update(0.0f);
    return Sounds().GetPlayingCount();
}

}  // namespace maudtest
