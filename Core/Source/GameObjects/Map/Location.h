#pragma once
// Classes: CLocation, CLocationPlaylist
// CLocation: the logic object that gives a location its sound: its ambient
// sounds (started, stopped, told about zooms), its music playlist (its own,
// gated by conditions, or the first candidate entry whose conditions hold)
// and the swap of that playlist from game logic. CLocationPlaylist is one
// candidate playlist of a location with the conditions under which it plays.

#include "Core/Source/GameObjects/LogicObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CAmbientSound;
class CProject_MusicPlaylist;
class CZoomContent;
class CZoomScene;

class CLocationPlaylist : public CHierarchyObject {
    ZK_RTTI_CLASS(CLocationPlaylist)

public:
    static constexpr uint32_t kAllConditionsBit = 0x20000000;

    CLocationPlaylist() noexcept { m_BoolFields |= kAllConditionsBit; }

    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }

    reference_ptr<CProject_MusicPlaylist> m_LocationPlaylist;  // "Location Playlist"
    bool m_ReplaceImmediately = false;                         // "Replace Immediately"
    bool m_ForceNewTrack = false;                              // "Force New Track"
};

class CLocation : public CLogicObject {
    ZK_RTTI_CLASS(CLocation)

public:
    CLocation() = default;

    // Sets the location's volumes (remembering the ones it found), picks its
    // playlist and starts its ambient sounds; then the logic object's entry
    // and "OnEnterLocation".
    void EnterLocation() override;
    // Puts the remembered volumes back, fires "OnLeaveLocation", runs the
    // logic object's leave and stops the ambient sounds.
    void LeaveLocation() override;
    // A plain location takes no input.
    void ApplyCreationDefaults() override;
    // The gamepad input is active while the player is in the location.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    virtual void StartLocationAudio();
    virtual void StopLocationAudio();

    // Chooses and applies the music playlist: the location's own when its
    // conditions hold, else the first "Playlists" entry whose do; when none
    // holds the music goes on as it is.
    void RefreshPlaylist();
    // Gives the location another playlist; it plays at once only when the
    // location is current and a new track is forced.
    virtual void SwapPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool forceNewTrack,
                              bool replaceImmediately);
    virtual void StartAmbientSounds();
    // destroy: the ambient sound objects leave the hierarchy instead.
    virtual void StopAmbientSounds(bool destroy);
    // The "Ambient Sounds" entries that are ambient sounds; true when any.
    virtual bool CollectAmbientSounds(std::vector<std::shared_ptr<CAmbientSound>>& list);
    // The reflected "ZoomOpened" / "ZoomClosed".
    void ZoomOpened();
    void ZoomClosed();

    std::shared_ptr<CZoomContent> GetOpenedZoomContent() const { return m_OpenedZoomContent.lock(); }

    float m_AmbientSoundsVolume = 0.0f;                        // "Ambient Sounds Volume"
    float m_MusicVolume = 0.0f;                                // "Music Volume"
    reference_ptr<CProject_MusicPlaylist> m_LocationPlaylist;  // "Location Playlist"
    bool m_ReplaceImmediately = false;                         // "Replace Immediately"
    bool m_ForceNewTrack = false;                              // "Force New Track"
    bool m_AllConditionsMustBeTrue = false;                    // "All conditions must be true"

private:
    void UpdateAmbientSoundsForZoom();
    // The zoom scene of the location's own hierarchy, shown or not.
    std::shared_ptr<CZoomScene> FindZoomScene() const;
    // Its "OnShowFirst" and "OnHideLast" call "ZoomOpened" and "ZoomClosed".
    void ConnectZoomSceneEvents();
    void DisconnectZoomSceneEvents();
    // The location's hierarchy is the one the project shows now.
    bool IsCurrentLocation();

    float m_SavedAmbientVolume = 1.0f;
    float m_SavedMusicVolume = 1.0f;
    std::weak_ptr<CZoomContent> m_OpenedZoomContent;
};

}  // namespace zk
