// Classes: CProject_SongLink, CProject_MusicPlaylist

#include "Core/Source/Audio/ProjectMusicPlaylist.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CProject_SongLink, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CProject_MusicPlaylist, CHierarchyObject, 0)

namespace {

std::shared_ptr<CDropDownList> SongLinkClassDropDown() { return CreateClassDropDownList("CProject_SongLink"); }

// Weights from data: a negative or NaN weight counts as never drawn, so the
// running sum below only grows.
float UsableWeight(float weight) { return weight > 0.0f ? weight : 0.0f; }

}  // namespace

bool CProject_SongLink::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_SongLink;
    FieldTable<C> fields(type);
    fields.Field("Song", &C::m_Song);
    fields.Field("Weight", &C::m_Weight);
    return true;
}

bool CProject_MusicPlaylist::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_MusicPlaylist;
    FieldTable<C> fields(type);
    fields.Field("Playlist Name", &C::m_PlaylistName).Description("Name of the playlist.");
    fields.Field("Songs", &C::m_Songs, kFieldDropDown).DropDown(&SongLinkClassDropDown);
    fields.Field("Fade In Time", &C::m_FadeInTime);
    fields.Field("Fade Out Time", &C::m_FadeOutTime);
    fields.Field("Delay Time", &C::m_DelayTime);
    fields.Field("Random", &C::m_Random);
    fields.Field("Looped", &C::m_Looped);
    fields.Field("Sync with Cutscene", &C::m_SyncWithCutscene);
    return true;
}

void CProject_MusicPlaylist::OnLoad() {
    CHierarchyObject::OnLoad();
    std::shared_ptr<CMusicManager> manager = CMusicManager::GetInstance();
    if (!manager) return;
    manager->RegisterPlaylist(rtti_pointer_cast<CProject_MusicPlaylist>(GetSelf()));
    m_Entries.clear();
    for (const reference_ptr<CProject_SongLink>& reference : m_Songs) {
        std::shared_ptr<CProject_SongLink> link = reference.lock();
        std::shared_ptr<CProject_Song> song = link ? link->m_Song.lock() : nullptr;
        if (song) m_Entries.push_back({song, link->m_Weight});
    }
    if (m_Random) PickNext();
}

std::shared_ptr<CProject_Song> CProject_MusicPlaylist::GetCurrentSong() {
    if (m_CurrentIndex < 0 || size_t(m_CurrentIndex) >= m_Entries.size()) return nullptr;
    return m_Entries[size_t(m_CurrentIndex)].song.lock();
}

std::shared_ptr<CProject_Song> CProject_MusicPlaylist::PickNext() {
    if (m_Entries.empty()) return nullptr;
    if (m_Random) {
        float total = 0.0f;
        for (const SEntry& entry : m_Entries)
            if (!entry.song.expired()) total += UsableWeight(entry.weight);
        const float x = float(Rand()) / 32768.0f * total;
        m_CurrentIndex = int32_t(m_Entries.size()) - 1;
        float sum = 0.0f;
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            if (m_Entries[i].song.expired()) continue;
            sum += UsableWeight(m_Entries[i].weight);
            if (sum >= x && UsableWeight(m_Entries[i].weight) > 0.0f) {
                m_CurrentIndex = int32_t(i);
                break;
            }
        }
    } else {
        ++m_CurrentIndex;
        if (m_CurrentIndex >= int32_t(m_Entries.size())) m_CurrentIndex = m_Looped ? 0 : int32_t(m_Entries.size());
    }
    return GetCurrentSong();
}

int32_t CProject_MusicPlaylist::IndexOf(const std::shared_ptr<CProject_Song>& song) {
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (song && m_Entries[i].song.lock() == song) return int32_t(i);
    return -1;
}

}  // namespace zk
