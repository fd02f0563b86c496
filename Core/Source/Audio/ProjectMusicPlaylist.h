#pragma once
// Classes: CProject_SongLink, CProject_MusicPlaylist
// Playlists of background music as project data: a song link puts a song
// into a playlist with a weight; a playlist plays its songs in order
// (looping or not) or draws them by weight, with the fade and delay timing
// the music manager uses for them.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CProject_Song;

class CProject_SongLink : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_SongLink)

public:
    CProject_SongLink() = default;

    float m_Weight = 1.0f;                // "Weight"
    reference_ptr<CProject_Song> m_Song;  // "Song"
};

class CProject_MusicPlaylist : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_MusicPlaylist)

public:
    struct SEntry {
        std::weak_ptr<CProject_Song> song;
        float weight = 1.0f;
    };

    CProject_MusicPlaylist() = default;

    // The entry index of the song, or -1.
    virtual int32_t IndexOf(const std::shared_ptr<CProject_Song>& song);
    // The song at the current index; empty past the end or when it is gone.
    std::shared_ptr<CProject_Song> GetCurrentSong();
    // Moves to the next song (drawn by weight when random) and answers it.
    std::shared_ptr<CProject_Song> PickNext();

    void OnLoad() override;

    const std::string& GetPlaylistName() const { return m_PlaylistName; }
    float GetFadeInTime() const { return m_FadeInTime; }
    float GetFadeOutTime() const { return m_FadeOutTime; }
    float GetDelayTime() const { return m_DelayTime; }
    bool IsSyncWithCutscene() const { return m_SyncWithCutscene; }
    int32_t GetCurrentIndex() const { return m_CurrentIndex; }
    void SetCurrentIndex(int32_t index) { m_CurrentIndex = index; }
    const std::vector<SEntry>& GetEntries() const { return m_Entries; }

    float m_FadeInTime = 4.0f;   // "Fade In Time"
    float m_FadeOutTime = 4.0f;  // "Fade Out Time"
    float m_DelayTime = 4.0f;    // "Delay Time"
    std::string m_PlaylistName;  // "Playlist Name"
    std::vector<SEntry> m_Entries;
    int32_t m_CurrentIndex = 0;
    bool m_Looped = true;             // "Looped"
    bool m_Random = false;            // "Random"
    bool m_SyncWithCutscene = false;  // "Sync with Cutscene"
    // "Songs": the links the entries are built from at load.
    std::vector<reference_ptr<CProject_SongLink>> m_Songs;
};

}  // namespace zk
