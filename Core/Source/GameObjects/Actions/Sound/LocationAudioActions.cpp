// Classes: CStartLocationAmbientsAction, CStopLocationAmbientsAction,
//    CRefreshLocationPlaylistAction, CSwapLocationPlaylistAction
// The location audio actions: ambients started and stopped, the playlist
// refreshed and swapped.

#include "Core/Source/GameObjects/Actions/Sound/LocationAudioActions.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStartLocationAmbientsAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CStopLocationAmbientsAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CRefreshLocationPlaylistAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSwapLocationPlaylistAction, CActionLogic, kClassDeprecated)

bool CStartLocationAmbientsAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStartLocationAmbientsAction> fields(type);
    fields.Field("Target", &CStartLocationAmbientsAction::m_Target);
    return true;
}

bool CStartLocationAmbientsAction::DoFireAction() {
    std::shared_ptr<CLocation> location = m_Target.lock();
    if (!location) return false;
    location->StartAmbientSounds();
    return true;
}

bool CStopLocationAmbientsAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStopLocationAmbientsAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Destroy Sounds", &C::m_DestroySounds);
    return true;
}

bool CStopLocationAmbientsAction::DoFireAction() {
    std::shared_ptr<CLocation> location = m_Target.lock();
    if (!location) return false;
    location->StopAmbientSounds(m_DestroySounds);
    return true;
}

bool CRefreshLocationPlaylistAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRefreshLocationPlaylistAction> fields(type);
    fields.Field("Location", &CRefreshLocationPlaylistAction::m_Location);
    return true;
}

bool CRefreshLocationPlaylistAction::DoFireAction() {
    std::shared_ptr<CLocation> location = m_Location.lock();
    if (!location) return false;
    location->RefreshPlaylist();
    return true;
}

bool CSwapLocationPlaylistAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSwapLocationPlaylistAction;
    type->SetDeprecationNote("Use RefreshLocationPlaylistAction instead.");
    FieldTable<C> fields(type);
    fields.Field("Playlist", &C::m_Playlist);
    fields.Field("Location", &C::m_Location);
    fields.Field("Force New Track", &C::m_ForceNewTrack);
    fields.Field("Replace Immediately", &C::m_ReplaceImmediately);
    return true;
}

bool CSwapLocationPlaylistAction::DoFireAction() {
    if (!CMusicManager::GetInstance()) return false;
    if (std::shared_ptr<CLocation> location = m_Location.lock())
        location->SwapPlaylist(m_Playlist.lock(), m_ForceNewTrack, m_ReplaceImmediately);
    return true;
}

}  // namespace zk
