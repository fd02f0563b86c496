#pragma once
// Classes: CStopSongAction, CStopSongForTimeAction, CSetMusicVolumeMultiplerAction,
//    CForcePlaylistAction
// Actions on the music manager: stop the song, silence it for a while,
// scale its volume, and force a playlist at once (kept for old data; new
// scenes refresh the location's playlist instead).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CProject_MusicPlaylist;

class CStopSongAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopSongAction)

public:
    CStopSongAction() = default;

protected:
    // The song stops with the manager's fade-out; false without a manager.
    bool DoFireAction() override;
};

class CStopSongForTimeAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopSongForTimeAction)

public:
    CStopSongForTimeAction() = default;

    float m_SilenceTime = 1.0f;  // "Silence time"

protected:
    bool DoFireAction() override;
};

class CSetMusicVolumeMultiplerAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetMusicVolumeMultiplerAction)

public:
    CSetMusicVolumeMultiplerAction() = default;

    float m_Volume = 1.0f;  // "Volume"

protected:
    // The manager clamps the multiplier to [0, 1].
    bool DoFireAction() override;
};

class CForcePlaylistAction : public CActionLogic {
    ZK_RTTI_CLASS(CForcePlaylistAction)

public:
    CForcePlaylistAction() = default;

    reference_ptr<CProject_MusicPlaylist> m_Playlist;  // "Playlist"
    bool m_StopOnLocationLeave = false;                // "Stop On Location Leave"

protected:
    // False without a manager or when "Playlist" names nothing.
    bool DoFireAction() override;
};

}  // namespace zk
