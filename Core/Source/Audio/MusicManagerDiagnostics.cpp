// The music manager's console words and its debug overlay.

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdio>

namespace zk {
namespace {

// The label, then the playlist's name and its cut-scene mark.
std::string PlaylistLine(const char* label, const std::shared_ptr<CProject_MusicPlaylist>& playlist) {
    const std::string name = playlist ? playlist->GetPlaylistName() : std::string();
    const char* sync = playlist && playlist->IsSyncWithCutscene() ? "!sync!" : "";
    char line[512];
    std::snprintf(line, sizeof(line), "%s%s %s", label, name.c_str(), sync);
    return line;
}

std::string SongLine(const char* label, const std::shared_ptr<CProject_Song>& song) {
    const std::shared_ptr<IMusicLow>& music = song ? song->GetMusic() : nullptr;
    char line[512];
    std::snprintf(line, sizeof(line), " %s: %s %s %3.1f/%3.1f", label, song ? song->GetName().c_str() : "",
                  music && music->IsPlaying() ? "playing" : "paused", music ? double(music->GetPosition()) : 0.0,
                  music ? double(music->GetDuration()) : 0.0);
    return line;
}

}  // namespace

void CMusicManager::ExecuteCommand(const std::string& command) {
    IMorl* root = m_Root.Get();
    if (!root) return;
    const std::vector<std::string> words = root->RegexFindAll("[.A-Za-z0-9_-]+\\b", command);
    if (words.empty()) return;
    const std::string& word = words.front();
    const char* function = "zk::CMusicManager::ExecuteCommand";
    if (word == "unloaddata") {
        LogWarning(__FILE__, __LINE__, function, 0, "Music Manager - Unload Samples");
        UnloadAudio();
    } else if (word == "loaddata") {
        LogWarning(__FILE__, __LINE__, function, 0, "Music Manager - Load Samples");
        LoadAudio();
    } else if (word == "next") {
        NextSong();
    } else if (word == "disable") {
        Disable();
    } else {
        LogWarning(__FILE__, __LINE__, function, 0, "Unknown music command '%s'", word.c_str());
    }
}

void CMusicManager::DrawOverlay() {
    if (!IsDebugHelperEnabled(1 | 4)) return;
    IMorl* root = m_Root.Get();
    std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : nullptr;
    if (!renderer) return;
    const color magenta{1, 0, 1, 1};
    renderer->DrawDebugText("MUSIC:", magenta, 1.0f);
    if (m_Playing) renderer->DrawDebugText(" is playing", magenta, 1.0f);
    if (m_Paused) renderer->DrawDebugText(" is paused", magenta, 1.0f);
    renderer->DrawDebugText(PlaylistLine(" current playlist: ", m_CurrentPlaylist.lock()), magenta, 1.0f);
    renderer->DrawDebugText(PlaylistLine(" stored playlist:  ", m_StoredPlaylist.lock()), magenta, 1.0f);
    renderer->DrawDebugText(SongLine("current song", m_CurrentSong.lock()), magenta, 1.0f);
    renderer->DrawDebugText(SongLine("next song", m_NextSong.lock()), magenta, 1.0f);
}

}  // namespace zk
