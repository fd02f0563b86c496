#pragma once
// The sound actions' world: a game folder with generated WAV files, their
// sound scripts and a short Ogg Vorbis song, the engine's services with the
// real sound and music managers, and SDL's audio device (the dummy driver
// under the tests' environment). A test lays out a hierarchy (an owner whose
// "OnEnter" lists the actions, the music objects, a location), which is
// written by the engine's writer and loaded back through the real loader;
// the actions are then fired through the owner's event list and heard
// through their "OnFired".

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CMusicManager;
class CSoundInstance;
class CSoundManager;
}  // namespace zk

namespace soundactiontest {

using Fields = std::map<std::string, std::string>;

// Sound files of the game folder: "beep.snd" plays "beep.wav" and "hum.snd"
// plays "hum.wav" (each 3 s); "click.wav" is played as a single sample; the
// song "tune.ogg" (Ogg Vorbis, 4 s) is the music.
inline constexpr const char* kBeep = "beep.snd";
inline constexpr const char* kHum = "hum.snd";
inline constexpr const char* kClick = "click.wav";

class SoundActionWorld {
public:
    SoundActionWorld();
    ~SoundActionWorld();
    SoundActionWorld(const SoundActionWorld&) = delete;
    SoundActionWorld& operator=(const SoundActionWorld&) = delete;

    bool IsAudioOpen() const { return m_Audio.IsOpen(); }
    actiontest::ActionWorld& World() { return m_World; }

    // An owner (a logic object, made on first use) whose "OnEnter" lists
    // the actions.
    zk::HierarchyObjectPtr Owner(const std::string& owner = "Owner");
    // An action "OnEnter_<name>" of the owner with its fields from text.
    zk::HierarchyObjectPtr Action(const std::string& className, const std::string& name, const Fields& fields = {},
                                  const std::string& owner = "Owner");
    // An object of the class under the parent (the root when none).
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name, const Fields& fields = {},
                               const zk::HierarchyObjectPtr& parent = nullptr);
    // The object of that name made for the file (empty when none).
    zk::HierarchyObjectPtr Made(const std::string& name) const;
    // Makes the reference field of the object name the target.
    void Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
    // The music: the song "Tune" (tune.ogg), its link and the playlists
    // "Tunes" and "Others" (both of the link, looped, no fades).
    void AddMusic();

    // Writes, loads, and listens to "OnFired" of every loaded action.
    std::shared_ptr<zk::CHierarchy> Load();
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_World.Loaded(); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return m_World.FindAs<T>(name);
    }
    // Fires the owner's "OnEnter"; true when any action succeeded.
    bool Fire(const std::string& owner = "Owner");
    // The loaded action "OnEnter_<name>".
    template <class T>
    std::shared_ptr<T> ActionAs(const std::string& name) const {
        return m_World.FindAs<T>("OnEnter_" + name);
    }
    // "<action>.OnFired" lines heard since the last clear.
    const std::vector<std::string>& Heard() const { return m_Heard.Heard(); }
    void ClearHeard() { m_Heard.Clear(); }
    // Frames over the loaded hierarchy and both managers.
    void Frames(int count, float seconds = 1.0f / 60.0f);

    zk::CSoundManager& Sounds() const;
    zk::CMusicManager& Music() const;
    // The sound manager's playing instances, after a frame has sorted out
    // the stopped ones.
    size_t PlayingCount();

    actiontest::LogLines log;

private:
    ZarnelTest::GameAudioDevice m_Audio;
    actiontest::ActionWorld m_World;
    projecttest::TriggerLog m_Heard;
    std::map<std::string, zk::HierarchyObjectPtr> m_Owners;
    std::vector<std::string> m_Actions;
    std::map<std::string, zk::HierarchyObjectPtr> m_Made;
};

}  // namespace soundactiontest
