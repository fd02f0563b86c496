#include "Tests/Core/GameObjects/Actions/Sound/SoundActionWorld.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace soundactiontest {

namespace {

std::string SndScript(const std::string& wave) {
    return "<Sound><CSample><CSampleFile FileName=\"" + wave + "\"/></CSample></Sound>";
}

std::string GuidText(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? zk::MORL_GUID::ToString(*held->GetSelf()->GetGuid()) : std::string();
}

}  // namespace

SoundActionWorld::SoundActionWorld() {
    const std::string game = m_World.Game();
    ZarnelTest::WriteFileBytes(game + "/beep.wav", audiotest::SquareWave(3.0f, 50, 9000));
    ZarnelTest::WriteFileBytes(game + "/hum.wav", audiotest::SquareWave(3.0f, 80, 9000));
    ZarnelTest::WriteFileBytes(game + "/click.wav", audiotest::SquareWave(3.0f, 40, 9000));
    ZarnelTest::WriteFileBytes(game + "/beep.snd", SndScript("beep.wav"));
    ZarnelTest::WriteFileBytes(game + "/hum.snd", SndScript("hum.wav"));
    const uint32_t frames = 44100 * 4;
    ZarnelTest::WriteFileBytes(game + "/tune.ogg",
                               audiotest::EncodeVorbis(audiotest::TonePcm(frames, 2, 44100, 440.0), 2, 44100));
    // The world indexed its folder when it started.
    m_World.Project().fileSystem->Rescan(nullptr);
    EXPECT_TRUE(m_Audio.Open(m_World.Project().fileSystem));
}

SoundActionWorld::~SoundActionWorld() {
    if (zk::CSoundManager::GetInstance()) Sounds().ForceEndAllSounds();
}

zk::HierarchyObjectPtr SoundActionWorld::Owner(const std::string& owner) {
    zk::HierarchyObjectPtr& made = m_Owners[owner];
    if (!made) made = m_World.Add("CLogicObject", owner);
    return made;
}

zk::HierarchyObjectPtr SoundActionWorld::Action(const std::string& className, const std::string& name,
                                                const Fields& fields, const std::string& owner) {
    m_Actions.push_back("OnEnter_" + name);
    return Add(className, "OnEnter_" + name, fields, Owner(owner));
}

zk::HierarchyObjectPtr SoundActionWorld::Add(const std::string& className, const std::string& name,
                                             const Fields& fields, const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr object = m_World.Add(className, name, parent);
    EXPECT_TRUE(object) << className;
    for (const auto& [field, text] : fields) EXPECT_TRUE(m_World.Set(object, field, text)) << name << " " << field;
    m_Made[name] = object;
    return object;
}

zk::HierarchyObjectPtr SoundActionWorld::Made(const std::string& name) const {
    auto found = m_Made.find(name);
    return found == m_Made.end() ? nullptr : found->second;
}

void SoundActionWorld::Link(const zk::HierarchyObjectPtr& object, const std::string& field,
                            const zk::HierarchyObjectPtr& target) {
    EXPECT_TRUE(m_World.Link(object, field, target)) << field;
}

void SoundActionWorld::AddMusic() {
    auto song = Add("CProject_Song", "Tune", {{"Filename", "tune.ogg"}, {"Volume", "1"}});
    auto link = Add("CProject_SongLink", "TuneLink", {{"Weight", "1"}});
    Link(link, "Song", song);
    for (const char* name : {"Tunes", "Others"}) {
        auto playlist = Add("CProject_MusicPlaylist", name,
                            {{"Playlist Name", name},
                             {"Fade In Time", "0"},
                             {"Fade Out Time", "0.5"},
                             {"Delay Time", "0"},
                             {"Looped", "1"}});
        // A list of references is written as a map file writes it.
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(playlist))
            ZarnelTest::SetField(*held, "Songs", GuidText(link));
    }
}

std::shared_ptr<zk::CHierarchy> SoundActionWorld::Load() {
    std::shared_ptr<zk::CHierarchy> loaded = m_World.SaveAndLoad();
    EXPECT_TRUE(loaded);
    if (!loaded) return loaded;
    for (const std::string& name : m_Actions) {
        auto action = m_World.FindAs<zk::CHierarchyObject>(name);
        EXPECT_TRUE(action && m_Heard.Listen(action, {"OnFired"})) << name;
    }
    log.Clear();
    return loaded;
}

bool SoundActionWorld::Fire(const std::string& ownerName) {
    auto owner = m_World.FindAs<zk::CHierarchyObject>(ownerName);
    return owner && owner->FireActions("OnEnter");
}

void SoundActionWorld::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        if (Loaded()) Loaded()->Update(seconds);
        if (auto music = zk::CMusicManager::GetInstance()) music->Update(seconds);
        if (auto sounds = zk::CSoundManager::GetInstance()) sounds->Update(seconds);
    }
}

zk::CSoundManager& SoundActionWorld::Sounds() const { return *zk::CSoundManager::GetInstance(); }

zk::CMusicManager& SoundActionWorld::Music() const { return *zk::CMusicManager::GetInstance(); }

size_t SoundActionWorld::PlayingCount() {
    Sounds().Update(0.0f);
    return Sounds().GetPlayingCount();
}

}  // namespace soundactiontest
