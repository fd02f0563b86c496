#pragma once
// The music manager: plays the project's background music. One playlist is
// current, one song plays and the next is chosen in advance; songs move on
// shortly before they end, with the playlist's fades and delays. Game logic
// may force another playlist for a while and come back to the earlier one;
// music pauses with the application and, for playlists synchronised with
// cut-scenes, while the in-game menu holds the game. One exists per process,
// made by the engine root after the sound manager.

#include "Core/Source/Services/RootLink.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CProject_MusicPlaylist;
class CProject_Song;
class IMorl;

class IMusicManager {
public:
    virtual ~IMusicManager() = default;
    virtual void Play() = 0;
    virtual void StopAndRestore() = 0;
    virtual void StopNow() = 0;
    virtual void SetPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool checkSong, bool force) = 0;
    virtual void ForcePlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool restorable) = 0;
    virtual void NextSong() = 0;
    // The application gained (true) or lost focus.
    virtual void SetActive(bool active) = 0;
    virtual bool IsDisabled() = 0;
    virtual void ExtendQuietTime(float seconds) = 0;
    virtual void UnloadAudio() = 0;
    virtual void LoadAudio() = 0;
};

class CMusicManager : public IMusicManager {
public:
    // Empty before creation and after shut-down.
    static std::shared_ptr<CMusicManager> GetInstance();
    // root: the platform, the console's patterns and the overlay's
    // renderer; the engine root hands itself in.
    static std::shared_ptr<CMusicManager> CreateInstance(TRootLink<IMorl> root);
    static void DestroyInstance();

    explicit CMusicManager(TRootLink<IMorl> root);
    ~CMusicManager() override;

    void Play() override;
    void StopAndRestore() override;
    void StopNow() override;
    void SetPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool checkSong, bool force) override;
    void ForcePlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool restorable) override;
    void NextSong() override;
    void SetActive(bool active) override;
    bool IsDisabled() override { return m_Disabled; }
    void ExtendQuietTime(float seconds) override;
    void UnloadAudio() override;
    void LoadAudio() override;

    // restore: go back to the playlist a forced one replaced.
    virtual void Stop(bool restore, float fadeOutTime);
    virtual void Pause();
    // The song fades out and comes back, faded in, after the pause.
    virtual void PauseFor(float seconds);
    virtual void EndForcedPlaylist();
    virtual void Update(float elapsed);
    virtual void RegisterPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist);
    // Play does nothing from then on.
    virtual void Disable() { m_Disabled = true; }
    virtual std::shared_ptr<CProject_MusicPlaylist> GetCurrentPlaylist();
    // Both clamped to [0, 1].
    virtual void SetBaseVolume(float volume);
    virtual void SetVolume(float volume);
    virtual float GetVolume() { return m_Volume; }
    virtual float GetBaseVolume() { return m_BaseVolume; }
    // Seconds into the current song while its music plays, else 0.
    virtual float GetSongPosition();
    // Console words: "unloaddata", "loaddata", "next", "disable".
    virtual void ExecuteCommand(const std::string& command);
    // Every registered playlist starts over from its first song.
    virtual void ResetPlaylists();

    // Songs add themselves when loaded and leave when uninitialised.
    void RegisterSong(const std::shared_ptr<CProject_Song>& song);
    void UnregisterSong(const CProject_Song* song);

    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    bool IsForced() const { return m_Forced; }
    bool IsRestorable() const { return m_Restorable; }
    bool IsActive() const { return m_Active; }
    float GetQuietTime() const { return m_QuietTime; }
    float GetFadeInTime() const { return m_FadeInTime; }
    float GetFadeOutTime() const { return m_FadeOutTime; }
    float GetDelayTime() const { return m_DelayTime; }
    std::shared_ptr<CProject_MusicPlaylist> GetStoredPlaylist() const;
    std::shared_ptr<CProject_Song> GetCurrentSong() const { return m_CurrentSong.lock(); }
    std::shared_ptr<CProject_Song> GetNextSong() const { return m_NextSong.lock(); }
    // The time the frames have given the manager.
    double GetPlayedTime() const { return m_PlayedTime; }

private:
    float VolumeProduct() const { return m_BaseVolume * m_Volume; }
    void ApplyVolume();
    float StartDelay() const;
    float StartPosition() const;
    void GrowQuietTime(float seconds);
    // Fade, fade-out and delay times of a playlist that becomes current.
    void TakeTimes(const std::shared_ptr<CProject_MusicPlaylist>& playlist,
                   const std::shared_ptr<CProject_MusicPlaylist>& previous);
    // A mobile cut-scene playlist cuts the music off at once.
    bool CutsOffAtOnce(const std::shared_ptr<CProject_MusicPlaylist>& playlist) const;
    void StopEverySongAtOnce(bool logEach);
    void TakeSongsFrom(const std::shared_ptr<CProject_MusicPlaylist>& playlist);
    void SwitchSong();
    void SyncWithCutscene();
    void DrawOverlay();

    TRootLink<IMorl> m_Root;
    std::vector<std::weak_ptr<CProject_MusicPlaylist>> m_Playlists;
    reference_ptr<CProject_MusicPlaylist> m_CurrentPlaylist;
    reference_ptr<CProject_MusicPlaylist> m_StoredPlaylist;
    std::weak_ptr<CProject_Song> m_CurrentSong;
    std::weak_ptr<CProject_Song> m_NextSong;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Restorable = false;
    bool m_Disabled = false;
    bool m_Forced = false;
    float m_FadeInTime = 0.0f;
    float m_FadeOutTime = 0.0f;
    float m_DelayTime = 0.0f;
    float m_BaseVolume = 0.7f;
    float m_Volume = 1.0f;
    float m_QuietTime = 0.0f;
    std::vector<std::weak_ptr<CProject_Song>> m_Songs;
    bool m_Active = true;
    double m_PlayedTime = 0.0;
};

// Module functions the engine root and the project's frame use.
void CreateMusicManager(TRootLink<IMorl> root);
void DestroyMusicManager();
void UpdateMusicManager(float elapsed);

}  // namespace zk
