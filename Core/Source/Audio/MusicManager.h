#pragma once
// The music manager: the volume songs play at. One exists per process, made
// by the engine root after the sound manager.

#include <memory>

namespace zk {

class CMusicManager {
public:
    // Empty before creation and after shut-down.
    static std::shared_ptr<CMusicManager> GetInstance();
    static std::shared_ptr<CMusicManager> CreateInstance();
    static void DestroyInstance();

    // Clamped to 0..1 like the sound manager's volumes.
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }

    // The frame's step: songs advance by it (the playing time is what the
    // least form keeps).
    void Update(float step) { m_PlayedTime += step; }
    double GetPlayedTime() const { return m_PlayedTime; }
    // Playlists start over from their first song.
    void ResetPlaylistsProgress() { ++m_PlaylistResets; }
    int GetPlaylistResetCount() const { return m_PlaylistResets; }

private:
    float m_Volume = 1.0f;
    double m_PlayedTime = 0.0;
    int m_PlaylistResets = 0;
};

}  // namespace zk
