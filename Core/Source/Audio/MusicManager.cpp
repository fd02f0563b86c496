#include "Core/Source/Audio/MusicManager.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/ServiceTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

#define MUSIC_MESSAGE(function, tag, ...) \
    LogMessage(__FILE__, __LINE__, "zk::CMusicManager::" function, tag, __VA_ARGS__)

float ClampMusicVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

int32_t Platform(IMorl* root) { return root ? root->GetPlatform() : -1; }

bool OnIos(IMorl* root) { return Platform(root) == 2; }

bool OnMobile(IMorl* root) {
    const int32_t platform = Platform(root);
    return platform >= 2 && platform <= 7;
}

const char* NameOf(const std::shared_ptr<CProject_Song>& song, const char* none) {
    return song ? song->GetName().c_str() : none;
}

}  // namespace

std::shared_ptr<CMusicManager> CMusicManager::GetInstance() { return ReadService(&SServiceTable::musicManager); }

std::shared_ptr<CMusicManager> CMusicManager::CreateInstance(TRootLink<IMorl> root) {
    auto instance = std::make_shared<CMusicManager>(std::move(root));
    WriteService(&SServiceTable::musicManager, instance);
    return instance;
}

void CMusicManager::DestroyInstance() { WriteService(&SServiceTable::musicManager, std::shared_ptr<CMusicManager>()); }

void CreateMusicManager(TRootLink<IMorl> root) {
    if (!CMusicManager::GetInstance()) CMusicManager::CreateInstance(std::move(root));
}

void DestroyMusicManager() {
    if (std::shared_ptr<CMusicManager> manager = CMusicManager::GetInstance()) {
        manager->StopAndRestore();
        CMusicManager::DestroyInstance();
    }
}

void UpdateMusicManager(float elapsed) {
    if (std::shared_ptr<CMusicManager> manager = CMusicManager::GetInstance()) manager->Update(elapsed);
}

CMusicManager::CMusicManager(TRootLink<IMorl> root) : m_Root(std::move(root)) {}
CMusicManager::~CMusicManager() = default;

// Timing

float CMusicManager::StartDelay() const {
    return OnIos(m_Root.Get()) ? std::max(m_DelayTime, m_QuietTime) : m_DelayTime;
}

float CMusicManager::StartPosition() const {
    return OnIos(m_Root.Get()) ? std::max(0.0f, m_QuietTime - m_DelayTime) : 0.0f;
}

void CMusicManager::GrowQuietTime(float seconds) { m_QuietTime = std::max(m_QuietTime, seconds); }

void CMusicManager::ExtendQuietTime(float seconds) { GrowQuietTime(seconds); }

// Volumes

void CMusicManager::ApplyVolume() {
    if (std::shared_ptr<CProject_Song> song = m_CurrentSong.lock()) song->SetManagerVolume(VolumeProduct());
}

void CMusicManager::SetBaseVolume(float volume) {
    m_BaseVolume = ClampMusicVolume(volume);
    ApplyVolume();
}

void CMusicManager::SetVolume(float volume) {
    m_Volume = ClampMusicVolume(volume);
    ApplyVolume();
}

// Registration

void CMusicManager::RegisterPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist) {
    if (playlist) m_Playlists.push_back(playlist);
}

void CMusicManager::RegisterSong(const std::shared_ptr<CProject_Song>& song) {
    if (song) m_Songs.push_back(song);
}

void CMusicManager::UnregisterSong(const CProject_Song* song) {
    std::erase_if(m_Songs, [song](const std::weak_ptr<CProject_Song>& entry) {
        std::shared_ptr<CProject_Song> live = entry.lock();
        return !live || live.get() == song;
    });
}

void CMusicManager::ResetPlaylists() {
    for (const auto& entry : m_Playlists)
        if (std::shared_ptr<CProject_MusicPlaylist> playlist = entry.lock()) playlist->SetCurrentIndex(0);
}

std::shared_ptr<CProject_MusicPlaylist> CMusicManager::GetCurrentPlaylist() { return m_CurrentPlaylist.lock(); }

std::shared_ptr<CProject_MusicPlaylist> CMusicManager::GetStoredPlaylist() const { return m_StoredPlaylist.lock(); }

float CMusicManager::GetSongPosition() {
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    const std::shared_ptr<IMusicLow>& music = song ? song->GetMusic() : nullptr;
    return music && music->IsPlaying() ? music->GetPosition() : 0.0f;
}

// Playing

void CMusicManager::Play() {
    if (m_Disabled || m_Playing) return;
    std::shared_ptr<CProject_MusicPlaylist> playlist = m_CurrentPlaylist.lock();
    if (!playlist) return;
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (!song) {
        MUSIC_MESSAGE("Play", 0, "Song isn't set yet ... setting from playlist %s",
                      playlist->GetPlaylistName().c_str());
        TakeSongsFrom(playlist);
        song = m_CurrentSong.lock();
    }
    bool started = false;
    if (song) {
        started = m_Paused ? song->Play(false, 0.0f, 0.0f, 0.0f)
                           : song->Play(true, m_FadeInTime, StartDelay(), StartPosition());
        song->SetManagerVolume(VolumeProduct());
    }
    m_Playing = started;
    m_Paused = false;
    MUSIC_MESSAGE("Play", 0, "Song Play ... %s vol : %f (%s)", started ? "OK" : "Fail", double(VolumeProduct()),
                  NameOf(song, "<no song>"));
}

void CMusicManager::NextSong() {
    std::shared_ptr<CProject_MusicPlaylist> playlist = m_CurrentPlaylist.lock();
    // An empty current song with a next one picked moves on again; the
    // playlist's length bounds how often that can happen in one call.
    const size_t rounds = (playlist ? playlist->GetEntries().size() : 0) + 2;
    for (size_t round = 0; round < rounds; ++round) {
        MUSIC_MESSAGE("NextSong", 0, "Next Song ...");
        if (!m_Playing) return;
        if (std::shared_ptr<CProject_Song> current = m_CurrentSong.lock()) {
            current->Stop(m_FadeOutTime);
            GrowQuietTime(m_FadeOutTime);
        }
        m_CurrentSong = m_NextSong;
        m_NextSong = playlist ? playlist->PickNext() : nullptr;
        std::shared_ptr<CProject_Song> current = m_CurrentSong.lock();
        std::shared_ptr<CProject_Song> next = m_NextSong.lock();
        if (!current && next) continue;
        if (!current) {
            m_Forced = false;
            if (playlist) MUSIC_MESSAGE("NextSong", 0, "Playlist '%s' end", playlist->GetPlaylistName().c_str());
            if (std::shared_ptr<CProject_MusicPlaylist> stored = m_StoredPlaylist.lock()) {
                SetPlaylist(stored, false, false);
            } else {
                m_Playing = false;
            }
            return;
        }
        current->SetManagerVolume(VolumeProduct());
        current->Play(false, m_FadeInTime, StartDelay(), StartPosition());
        MUSIC_MESSAGE("NextSong", 0, "Next Song %s", current->GetName().c_str());
        return;
    }
}

namespace {

// Times from data: a negative or non-finite time means none; a NaN fade-out would
// otherwise keep the time-left rule from ever moving the playlist on.
float UsableTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

void CMusicManager::TakeTimes(const std::shared_ptr<CProject_MusicPlaylist>& playlist,
                              const std::shared_ptr<CProject_MusicPlaylist>& previous) {
    m_FadeInTime = UsableTime(playlist->GetFadeInTime());
    m_DelayTime = UsableTime(playlist->GetDelayTime());
    m_FadeOutTime = UsableTime(previous ? previous->GetFadeOutTime() : playlist->GetFadeOutTime());
}

bool CMusicManager::CutsOffAtOnce(const std::shared_ptr<CProject_MusicPlaylist>& playlist) const {
    return m_Playing && playlist->IsSyncWithCutscene() && OnMobile(m_Root.Get());
}

void CMusicManager::StopEverySongAtOnce(bool logEach) {
    for (const auto& entry : std::vector<std::weak_ptr<CProject_Song>>(m_Songs)) {
        std::shared_ptr<CProject_Song> song = entry.lock();
        if (!song || !song->IsActive()) continue;
        if (logEach)
            LogMessage(__FILE__, __LINE__, "zk::CMusicManager::ForcePlaylist", 1, "Forced STOPPING: %s",
                       song->GetName().c_str());
        song->Stop(0.0f);
    }
}

void CMusicManager::TakeSongsFrom(const std::shared_ptr<CProject_MusicPlaylist>& playlist) {
    m_CurrentSong = playlist->GetCurrentSong();
    m_NextSong = playlist->PickNext();
}

void CMusicManager::SwitchSong() {
    MUSIC_MESSAGE("SetPlaylist", 0, "Switching song ...");
    Stop(false, m_FadeOutTime);
    if (std::shared_ptr<CProject_MusicPlaylist> playlist = m_CurrentPlaylist.lock()) TakeSongsFrom(playlist);
    MUSIC_MESSAGE("SetPlaylist", 0, "Cur song set to %s", NameOf(m_CurrentSong.lock(), "<none>"));
    Play();
}

void CMusicManager::SetPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool checkSong, bool force) {
    if (!playlist) return;
    MUSIC_MESSAGE("SetPlaylist", 0, "SetPlaylist to ... %s (cur:%s)", playlist->GetPlaylistName().c_str(),
                  m_Playing ? "playing" : "stopped");
    if (m_Forced) {
        MUSIC_MESSAGE("SetPlaylist", 0, "Override in progress ... skipping switch");
        m_StoredPlaylist = reference_ptr<CProject_MusicPlaylist>(playlist);
        return;
    }
    m_StoredPlaylist.reset();
    m_Restorable = false;
    std::shared_ptr<CProject_MusicPlaylist> previous = m_CurrentPlaylist.lock();
    m_CurrentPlaylist = reference_ptr<CProject_MusicPlaylist>(playlist);
    TakeTimes(playlist, previous);
    if (CutsOffAtOnce(playlist)) {
        m_FadeOutTime = 0.0f;
        StopEverySongAtOnce(false);
        m_CurrentSong.reset();
        m_QuietTime = 0.0f;
    }
    if (!m_Playing) {
        TakeSongsFrom(playlist);
    } else {
        const bool differs = playlist != previous;
        if (force || (differs && checkSong && playlist->IndexOf(m_CurrentSong.lock()) == -1)) {
            SwitchSong();
        } else if (differs) {
            MUSIC_MESSAGE("SetPlaylist", 0, "Song is on new playlist");
            m_NextSong = playlist->GetCurrentSong();
        }
    }
    m_FadeOutTime = UsableTime(playlist->GetFadeOutTime());
}

void CMusicManager::ForcePlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool restorable) {
    if (!playlist) return;
    MUSIC_MESSAGE("ForcePlaylist", 0, "ForcePlaylist to ... %s (cur:%s)", playlist->GetPlaylistName().c_str(),
                  m_Playing ? "playing" : "stopped");
    std::shared_ptr<CProject_MusicPlaylist> previous = m_CurrentPlaylist.lock();
    if (previous && !m_Forced) m_StoredPlaylist = reference_ptr<CProject_MusicPlaylist>(previous);
    m_Restorable = restorable;
    m_Forced = true;
    m_CurrentPlaylist = reference_ptr<CProject_MusicPlaylist>(playlist);
    playlist->SetCurrentIndex(0);
    TakeTimes(playlist, previous);
    if (CutsOffAtOnce(playlist)) {
        m_FadeOutTime = 0.0f;
        StopEverySongAtOnce(true);
        m_CurrentSong.reset();
        m_QuietTime = 0.0f;
    }
    if (m_Playing) {
        SwitchSong();
        std::shared_ptr<CProject_MusicPlaylist> stored = m_StoredPlaylist.lock();
        if (!m_Playing && m_Forced && stored) {
            m_Forced = false;
            SetPlaylist(stored, false, true);
        }
    } else {
        TakeSongsFrom(playlist);
        MUSIC_MESSAGE("ForcePlaylist", 0, "Cur song set to %s", NameOf(m_CurrentSong.lock(), "<none>"));
    }
    m_FadeOutTime = UsableTime(playlist->GetFadeOutTime());
    if (!m_Playing) {
        MUSIC_MESSAGE("ForcePlaylist", 0, "Calling Play");
        Play();
    }
}

void CMusicManager::EndForcedPlaylist() {
    if (!m_Playing || !m_Restorable || !m_Forced) return;
    // The forced playlist is over either way; left set, it would keep every
    // later SetPlaylist waiting for a restore that never comes.
    m_Forced = false;
    if (std::shared_ptr<CProject_MusicPlaylist> stored = m_StoredPlaylist.lock()) {
        SetPlaylist(stored, true, false);
    } else {
        StopAndRestore();
    }
}

void CMusicManager::Stop(bool restore, float fadeOutTime) {
    MUSIC_MESSAGE("Stop", 0, "Song Stop");
    if (!m_Playing) return;
    if (std::shared_ptr<CProject_Song> song = m_CurrentSong.lock()) song->Stop(fadeOutTime);
    GrowQuietTime(fadeOutTime);
    m_Playing = false;
    m_Paused = false;
    if (!restore) return;
    if (std::shared_ptr<CProject_MusicPlaylist> stored = m_StoredPlaylist.lock()) {
        // Restoring ends a forced playlist; otherwise the switch would only
        // store the playlist again and the stored one would be lost below.
        m_Forced = false;
        SetPlaylist(stored, false, false);
    }
    m_StoredPlaylist.reset();
}

void CMusicManager::StopAndRestore() { Stop(true, m_FadeOutTime); }

void CMusicManager::StopNow() { Stop(true, 0.0f); }

void CMusicManager::Pause() {
    MUSIC_MESSAGE("Pause", 0, "Pause Song");
    if (!m_Playing) return;
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (song && song->GetMusic()) song->GetMusic()->Pause();
    m_Playing = false;
    m_Paused = true;
}

void CMusicManager::PauseFor(float seconds) {
    MUSIC_MESSAGE("PauseFor", 0, "Song pause for %f sec", double(seconds));
    if (!m_Playing) return;
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (!song) return;
    song->Stop(m_FadeOutTime);
    GrowQuietTime(m_FadeOutTime);
    // While the song fades out this is stored as its restart.
    song->Play(false, m_FadeInTime, seconds, 0.0f);
}

void CMusicManager::SetActive(bool active) {
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (!m_Playing || !song) return;
    const std::shared_ptr<IMusicLow>& music = song->GetMusic();
    if (active) {
        // Only a paused song resumes: focus can come back while a song still
        // waits out its delay, and it must not start early.
        if (music && music->IsPaused()) music->Play();
        m_Active = true;
    } else {
        if (music) music->Pause();
        m_Active = false;
    }
}

// Frames

void CMusicManager::SyncWithCutscene() {
    std::shared_ptr<CProject_MusicPlaylist> playlist = m_CurrentPlaylist.lock();
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (!playlist || !playlist->IsSyncWithCutscene() || !song || !m_Active) return;
    const std::shared_ptr<IMusicLow>& music = song->GetMusic();
    if (!music) return;
    auto project = std::dynamic_pointer_cast<CHierarchyRoot>(playlist->GetProject());
    if (project && project->IsInGameMenuActive()) {
        if (!song->HasPendingDelay() && music->IsPlaying()) {
            MUSIC_MESSAGE("Update", 4, "SyncWithCutscene: pause music");
            music->Pause();
        }
    } else if (!song->IsActive() && music->IsPaused()) {
        // Only what the menu paused resumes; a song that ended stays ended.
        music->Play();
        MUSIC_MESSAGE("Update", 4, "SyncWithCutscene: resume music");
    }
}

void CMusicManager::Update(float elapsed) {
    m_PlayedTime += elapsed;
    DrawOverlay();
    if (m_QuietTime >= 0.0f) m_QuietTime -= elapsed;
    if (!m_Playing) return;
    SyncWithCutscene();
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (!song) {
        NextSong();
    } else if (song->GetTimeLeft() <= m_FadeOutTime && !song->IsFadingOut()) {
        NextSong();
    }
}

// Audio data

void CMusicManager::UnloadAudio() {
    for (const auto& entry : std::vector<std::weak_ptr<CProject_Song>>(m_Songs))
        if (std::shared_ptr<CProject_Song> song = entry.lock()) song->UnloadAudioData();
    if (m_Playing) Pause();
}

void CMusicManager::LoadAudio() {
    for (const auto& entry : std::vector<std::weak_ptr<CProject_Song>>(m_Songs))
        if (std::shared_ptr<CProject_Song> song = entry.lock()) song->LoadAudioData();
    if (!m_Paused) return;
    std::shared_ptr<CProject_Song> song = m_CurrentSong.lock();
    if (song && song->GetMusic() && song->GetMusic()->IsPlaying()) {
        // The reload already resumed the song where it was; starting it
        // again would throw that away.
        song->SetManagerVolume(VolumeProduct());
        m_Playing = true;
        m_Paused = false;
        return;
    }
    Play();
}

}  // namespace zk
