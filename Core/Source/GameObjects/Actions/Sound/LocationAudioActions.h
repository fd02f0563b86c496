#pragma once
// Classes: CStartLocationAmbientsAction, CStopLocationAmbientsAction,
//    CRefreshLocationPlaylistAction, CSwapLocationPlaylistAction
// Actions on a location's audio: start or stop its ambient sounds, rebuild
// its music playlist, and give it another playlist (kept for old data; new
// scenes refresh the playlist instead).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CLocation;
class CProject_MusicPlaylist;

class CStartLocationAmbientsAction : public CActionLogic {
    ZK_RTTI_CLASS(CStartLocationAmbientsAction)

public:
    CStartLocationAmbientsAction() = default;

    reference_ptr<CLocation> m_Target;  // "Target"

protected:
    // False when "Target" names no location.
    bool DoFireAction() override;
};

class CStopLocationAmbientsAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopLocationAmbientsAction)

public:
    CStopLocationAmbientsAction() = default;

    reference_ptr<CLocation> m_Target;  // "Target"
    bool m_DestroySounds = false;       // "Destroy Sounds"

protected:
    bool DoFireAction() override;
};

class CRefreshLocationPlaylistAction : public CActionLogic {
    ZK_RTTI_CLASS(CRefreshLocationPlaylistAction)

public:
    CRefreshLocationPlaylistAction() = default;

    reference_ptr<CLocation> m_Location;  // "Location"

protected:
    bool DoFireAction() override;
};

class CSwapLocationPlaylistAction : public CActionLogic {
    ZK_RTTI_CLASS(CSwapLocationPlaylistAction)

public:
    CSwapLocationPlaylistAction() = default;

    reference_ptr<CProject_MusicPlaylist> m_Playlist;  // "Playlist"
    reference_ptr<CLocation> m_Location;               // "Location"
    bool m_ForceNewTrack = false;                      // "Force New Track"
    bool m_ReplaceImmediately = false;                 // "Replace Immediately"

protected:
    // False only without a music manager: a location that names nothing is
    // simply left alone.
    bool DoFireAction() override;
};

}  // namespace zk
