#pragma once
// Background music as the engine runs it: the audio device on the manual
// output, a resource package of music files, the music manager, and the
// songs, song links and playlists of a map file loaded into a hierarchy of
// the engine root. A frame updates the hierarchy (songs move their delays
// and fades), then the manager, then pumps that much output.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Audio/DeviceTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include <cmath>
#include <string>
#include <vector>

namespace musictest {

using audiotest::Bytes;
using audiotest::Mix;

constexpr double kLevel = 16000.0;

// 16-bit stereo PCM holding one value on one channel (0 left, 1 right) and
// silence on the other, so that two songs mixed together stay apart.
inline Bytes ChannelWave(float seconds, int channel, int16_t value = 16000) {
    const uint32_t frames = uint32_t(std::lround(seconds * 44100.0f));
    Bytes pcm;
    pcm.reserve(frames * 4);
    for (uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < 2; ++c) {
            const int16_t sample = c == channel ? value : 0;
            pcm.push_back(uint8_t(sample & 0xFF));
            pcm.push_back(uint8_t((sample >> 8) & 0xFF));
        }
    return audiotest::MakeWave(pcm, audiotest::WaveSpec{});
}

inline std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// RMS of one channel of a stretch of output.
inline double Rms(const Mix& mix, int channel) {
    if (mix.size() < 2) return 0.0;
    double sum = 0.0;
    for (size_t i = size_t(channel); i < mix.size(); i += 2) sum += double(mix[i]) * double(mix[i]);
    return std::sqrt(sum / double(mix.size() / 2));
}

// One object of a map file; properties as name and text.
struct MapObject {
    std::string className;
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
};

// Identities of the map: "<base>:17:4:0:0:0:0:0:0:0:<n>". Every map gets a
// base of its own.
inline int NextMapBase() {
    static int base = 8800;
    return ++base;
}

class MusicMap {
public:
    MusicMap() : m_Base(NextMapBase()) {}
    // The identity text of the n-th object added (1-based).
    std::string Id(int n) const { return std::to_string(m_Base) + ":17:4:0:0:0:0:0:0:0:" + std::to_string(n + 1); }
    // Adds an object; answers its number.
    int Add(const MapObject& object) {
        m_Objects.push_back(object);
        return int(m_Objects.size());
    }
    int Song(const std::string& name, const std::string& file, float volume = 1.0f, float minDelay = 0.0f,
             float maxDelay = 0.0f) {
        return Add({"CProject_Song",
                    name,
                    {{"Filename", file},
                     {"Volume", Text(volume)},
                     {"Min Delay", Text(minDelay)},
                     {"Max Delay", Text(maxDelay)}}});
    }
    int Link(const std::string& name, int song, float weight = 1.0f) {
        return Add({"CProject_SongLink", name, {{"Song", Id(song)}, {"Weight", Text(weight)}}});
    }
    struct PlaylistTimes {
        float fadeIn = 0.0f;
        float fadeOut = 0.0f;
        float delay = 0.0f;
        bool random = false;
        bool looped = true;
        bool syncWithCutscene = false;
    };
    int Playlist(const std::string& name, const std::vector<int>& links, const PlaylistTimes& times) {
        std::string songs;
        for (int link : links) songs += (songs.empty() ? "" : "|") + Id(link);
        return Add({"CProject_MusicPlaylist",
                    name,
                    {{"Playlist Name", name},
                     {"Songs", songs},
                     {"Fade In Time", Text(times.fadeIn)},
                     {"Fade Out Time", Text(times.fadeOut)},
                     {"Delay Time", Text(times.delay)},
                     {"Random", times.random ? "1" : "0"},
                     {"Looped", times.looped ? "1" : "0"},
                     {"Sync with Cutscene", times.syncWithCutscene ? "1" : "0"}}});
    }
    std::string Text() const {
        std::string out =
            "<HIERARCHY>\n\t<OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"" + Id(0) + "\" NAME=\"Music\">\n";
        for (size_t i = 0; i < m_Objects.size(); ++i) {
            const MapObject& object = m_Objects[i];
            out += "\t\t<OBJECT CLASSNAME=\"" + object.className + "\" GUID=\"" + Id(int(i) + 1) + "\" NAME=\"" +
                   object.name + "\">\n\t\t\t<SCHEMA>\n";
            for (const auto& [name, value] : object.properties)
                out += "\t\t\t\t<PROPERTY NAME=\"" + name + "\">" + value + "</PROPERTY>\n";
            out += "\t\t\t</SCHEMA>\n\t\t</OBJECT>\n";
        }
        return out + "\t</OBJECT>\n</HIERARCHY>\n";
    }

private:
    static std::string Text(float value) {
        char text[32];
        std::snprintf(text, sizeof(text), "%g", double(value));
        return text;
    }
    int m_Base;
    std::vector<MapObject> m_Objects;
};

class MusicRig {
public:
    MusicRig(const fstest::Files& files, const MusicMap& map) {
        m_PreviousFiles = zk::GetFileSystem();
        const std::string package = m_Device.Folder().Path("Sounds") + "/music";
        m_Packaged =
            fstest::WritePackage(package, files, false, false) && m_Device.FileSystem()->LoadPackage(package, true);
        zk::SetDataServices(zk::GetConfig(), m_Device.FileSystem());
        m_Manager = zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
        m_Manager->SetBaseVolume(1.0f);
        const std::string mapPath = m_Device.Folder().Write("music.morlmap", map.Text());
        m_Hierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
        m_Loaded = m_Hierarchy && m_Hierarchy->Load(mapPath, true);
    }
    ~MusicRig() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
        m_Manager.reset();
        zk::CMusicManager::DestroyInstance();
        zk::SetDataServices(zk::GetConfig(), m_PreviousFiles);
    }
    bool Ready() const { return m_Packaged && m_Device.Created() && m_Loaded; }
    zk::CMusicManager& Manager() { return *m_Manager; }
    audiotest::DeviceRig& Device() { return m_Device; }
    zk::CHierarchy& Hierarchy() { return *m_Hierarchy; }

    template <class T>
    std::shared_ptr<T> Object(const std::string& name) {
        zk::HierarchyObjectPtr root = m_Hierarchy->HasRoot() ? m_Hierarchy->GetRoot() : nullptr;
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(root ? root->FindChild(name) : nullptr);
        return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
    }
    std::shared_ptr<zk::CProject_Song> Song(const std::string& name) { return Object<zk::CProject_Song>(name); }
    std::shared_ptr<zk::CProject_MusicPlaylist> Playlist(const std::string& name) {
        return Object<zk::CProject_MusicPlaylist>(name);
    }

    // One frame: the songs, the manager, then that much output.
    Mix Frame(float seconds = 0.01f) {
        m_Hierarchy->Update(seconds);
        m_Manager->Update(seconds);
        return m_Device.Pump(uint32_t(std::lround(seconds * 44100.0f)));
    }
    // Left and right RMS of every 10 ms frame.
    struct Levels {
        std::vector<double> left, right;
    };
    Levels Run(int frames) {
        Levels levels;
        for (int k = 0; k < frames; ++k) {
            const Mix mix = Frame();
            levels.left.push_back(Rms(mix, 0));
            levels.right.push_back(Rms(mix, 1));
        }
        return levels;
    }

private:
    audiotest::DeviceRig m_Device;
    std::shared_ptr<zk::IFileSystem> m_PreviousFiles;
    std::shared_ptr<zk::CMusicManager> m_Manager;
    std::shared_ptr<zk::CHierarchy> m_Hierarchy;
    bool m_Packaged = false;
    bool m_Loaded = false;
};

}  // namespace musictest
