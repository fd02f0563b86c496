// Classes: CStopSongAction, CStopSongForTimeAction, CSetMusicVolumeMultiplerAction,
//    CForcePlaylistAction
// The music actions: stop, pause for a time, volume and forced playlist.

#include "Core/Source/GameObjects/Actions/Sound/MusicActions.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStopSongAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CStopSongForTimeAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSetMusicVolumeMultiplerAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CForcePlaylistAction, CActionLogic, kClassDeprecated)

bool CStopSongAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CStopSongAction::DoFireAction() {
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    if (!music) return false;
    // The stored playlist stays stored: stopping is not the end of a forced one.
    music->Stop(false, music->GetFadeOutTime());
    return true;
}

bool CStopSongForTimeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStopSongForTimeAction> fields(type);
    fields.Field("Silence time", &CStopSongForTimeAction::m_SilenceTime);
    return true;
}

bool CStopSongForTimeAction::DoFireAction() {
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    if (!music) return false;
    music->PauseFor(m_SilenceTime);
    return true;
}

bool CSetMusicVolumeMultiplerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetMusicVolumeMultiplerAction> fields(type);
    fields.Field("Volume", &CSetMusicVolumeMultiplerAction::m_Volume);
    return true;
}

bool CSetMusicVolumeMultiplerAction::DoFireAction() {
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    if (!music) return false;
    // The manager's volume is the multiplier of its base volume.
    music->SetVolume(m_Volume);
    return true;
}

bool CForcePlaylistAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CForcePlaylistAction;
    type->SetDeprecationNote("Use RefreshLocationPlaylistAction instead.");
    FieldTable<C> fields(type);
    fields.Field("Playlist", &C::m_Playlist);
    fields.Field("Stop On Location Leave", &C::m_StopOnLocationLeave);
    return true;
}

bool CForcePlaylistAction::DoFireAction() {
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    std::shared_ptr<CProject_MusicPlaylist> playlist = m_Playlist.lock();
    if (!music || !playlist) return false;
    music->ForcePlaylist(playlist, m_StopOnLocationLeave);
    music->Play();
    return true;
}

}  // namespace zk
