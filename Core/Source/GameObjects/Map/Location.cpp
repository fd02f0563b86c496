// Classes: CLocation, CLocationPlaylist
// CLocation and CLocationPlaylist: declarations, entering and leaving with
// the location's volumes, the playlist choice and swap, and the ambient
// sounds with the zoom that is open.

#include "Core/Source/GameObjects/Map/Location.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/GameObjects/Map/MapNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationPlaylist, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CLocation, CLogicObject, 0)

namespace {

// The location's volumes come back over this time when the player leaves.
constexpr float kLocationAmbientFadeSeconds = 1.0f;
// Game-state fields that the editor also marks.
constexpr uint32_t kLocationMusicFieldFlags = kFieldFlag1 | kFieldEditorPresentation;

constexpr const char* kPlaylistsDescription =
    "All music playlists for this location should be specified here. Conditions are checked on entering location "
    "in this list order. Additionally RefreshLocationPlaylistAction can be used to re-check conditions during "
    "gameplay for changing current playlist.";

}  // namespace

bool CLocationPlaylist::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLocationPlaylist;
    FieldTable<C> fields(type);
    fields.Field("Location Playlist", &C::m_LocationPlaylist);
    fields.Field(map_names::kReplaceImmediately, &C::m_ReplaceImmediately);
    fields.Field("Force New Track", &C::m_ForceNewTrack);
    fields.Bit("All conditions must be true", &C::m_BoolFields, kAllConditionsBit)
        .Description("Indicates that all of the conditions must be true to fire the action.");
    fields.Plain("", map_names::kConditions, kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

bool CLocation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLocation;
    FieldTable<C> fields(type);
    fields.Field("Ambient Sounds Volume", &C::m_AmbientSoundsVolume, kFieldFlag1);
    fields.Field("Music Volume", &C::m_MusicVolume, kFieldFlag1);
    fields.Field("Location Playlist", &C::m_LocationPlaylist, kLocationMusicFieldFlags).Category("Music");
    fields.Field(map_names::kReplaceImmediately, &C::m_ReplaceImmediately, kLocationMusicFieldFlags).Category("Music");
    fields.Field("Force New Track", &C::m_ForceNewTrack, kLocationMusicFieldFlags).Category("Music");
    fields.Plain("", map_names::kAmbientSounds, kFieldDropDown).DropDown(&ClassDropDownOf<CAmbientSound>);
    fields.Plain("", map_names::kPlaylistCondition, kFieldDropDown | kLocationMusicFieldFlags)
        .DropDown(&ConditionClassDropDownProvider);
    fields.Field("All conditions must be true", &C::m_AllConditionsMustBeTrue, kLocationMusicFieldFlags);
    fields.Plain("", "Playlists", kFieldDropDown)
        .DropDown(&ClassDropDownOf<CLocationPlaylist>)
        .Description(kPlaylistsDescription);

    DeclareFunction(type, "ZoomOpened", &C::ZoomOpened, kFunctionTextCallable);
    DeclareFunction(type, "ZoomClosed", &C::ZoomClosed, kFunctionTextCallable);
    DeclareTrigger<void (*)()>(type, "OnEnterLocation");
    DeclareTrigger<void (*)()>(type, "OnLeaveLocation");
    return true;
}

void CLocation::ApplyCreationDefaults() {
    // Exactly a location: derived classes keep their own default.
    if (GetClassName() != "CLocation") return;
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

void CLocation::EnterLocation() {
    {
        Profiler::ScopedSample sample("Location::EnterLocation");
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) {
            m_SavedAmbientVolume = sounds->GetAmbientMasterVolume();
            if (m_AmbientSoundsVolume != 0.0f)
                sounds->SetAmbientMasterVolume(m_AmbientSoundsVolume, kLocationAmbientFadeSeconds);
        }
        if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) {
            m_SavedMusicVolume = music->GetVolume();
            if (m_MusicVolume != 0.0f) music->SetVolume(m_MusicVolume);
        }
    }
    {
        Profiler::ScopedSample sample("Location::EnterLocation.OnEnter");
        StartLocationAudio();
    }
    ConnectZoomSceneEvents();
    CLogicObject::EnterLocation();
    FireTrigger("OnEnterLocation");
}

void CLocation::LeaveLocation() {
    DisconnectZoomSceneEvents();
    if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance())
        sounds->SetAmbientMasterVolume(m_SavedAmbientVolume, kLocationAmbientFadeSeconds);
    if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->SetVolume(m_SavedMusicVolume);
    FireTrigger("OnLeaveLocation");
    CLogicObject::LeaveLocation();
    StopLocationAudio();
}

void CLocation::StartLocationAudio() {
    {
        Profiler::ScopedSample sample("SetPlaylist");
        RefreshPlaylist();
    }
    Profiler::ScopedSample sample("Start ambients");
    StartAmbientSounds();
}

void CLocation::StopLocationAudio() {
    StopAmbientSounds(false);
    if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->EndForcedPlaylist();
}

void CLocation::RefreshPlaylist() {
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    if (!music) return;
    std::shared_ptr<CProject_MusicPlaylist> own = m_LocationPlaylist.lock();
    if (own && CheckConditions(map_names::kPlaylistCondition, m_AllConditionsMustBeTrue)) {
        music->SetPlaylist(own, m_ReplaceImmediately, m_ForceNewTrack);
        music->Play();
        return;
    }
    std::shared_ptr<IHierarchyObjectCollection> entries =
        CollectFieldObjects(GetObjectSelf(), GetClassTypeInfo()->FindField("Playlists"));
    for (int i = 0; entries && i < entries->GetCount(); ++i) {
        CHierarchyObject* held = CHierarchyObject::From(entries->GetObject(i));
        std::shared_ptr<CLocationPlaylist> entry =
            held ? rtti_pointer_cast<CLocationPlaylist>(held->GetSelf()) : nullptr;
        if (!entry || !entry->CheckConditions(map_names::kConditions, entry->IsAllConditionsRequired())) continue;
        music->SetPlaylist(entry->m_LocationPlaylist.lock(), entry->m_ReplaceImmediately, entry->m_ForceNewTrack);
        music->Play();
        return;
    }
}

bool CLocation::IsCurrentLocation() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<IHierarchy> current = project ? project->GetCurrentHierarchy() : nullptr;
    return current && current.get() == static_cast<IHierarchy*>(GetHierarchyRaw());
}

void CLocation::SwapPlaylist(const std::shared_ptr<CProject_MusicPlaylist>& playlist, bool forceNewTrack,
                             bool replaceImmediately) {
    m_LocationPlaylist =
        playlist ? reference_ptr<CProject_MusicPlaylist>(playlist) : reference_ptr<CProject_MusicPlaylist>();
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    if (!playlist || !music || !forceNewTrack || !IsCurrentLocation()) return;
    music->SetPlaylist(playlist, replaceImmediately, forceNewTrack);
    music->Play();
}

bool CLocation::CollectAmbientSounds(std::vector<std::shared_ptr<CAmbientSound>>& list) {
    std::shared_ptr<IHierarchyObjectCollection> entries =
        CollectFieldObjects(GetObjectSelf(), GetClassTypeInfo()->FindField(map_names::kAmbientSounds));
    for (int i = 0; entries && i < entries->GetCount(); ++i) {
        CHierarchyObject* held = CHierarchyObject::From(entries->GetObject(i));
        if (std::shared_ptr<CAmbientSound> sound = held ? rtti_pointer_cast<CAmbientSound>(held->GetSelf()) : nullptr)
            list.push_back(sound);
    }
    return !list.empty();
}

void CLocation::StartAmbientSounds() {
    std::vector<std::shared_ptr<CAmbientSound>> sounds;
    CollectAmbientSounds(sounds);
    std::shared_ptr<CZoomContent> content = m_OpenedZoomContent.lock();
    for (const std::shared_ptr<CAmbientSound>& sound : sounds) sound->Start(content);
}

void CLocation::StopAmbientSounds(bool destroy) {
    std::vector<std::shared_ptr<CAmbientSound>> sounds;
    CollectAmbientSounds(sounds);
    CHierarchy* hierarchy = GetHierarchyRaw();
    for (const std::shared_ptr<CAmbientSound>& sound : sounds) {
        if (!destroy) {
            sound->Stop();
        } else if (hierarchy && sound->GetGuid()) {
            hierarchy->DestroyObject(*sound->GetGuid());
        }
    }
}

std::shared_ptr<CZoomScene> CLocation::FindZoomScene() const {
    return CZoomScene::FindZoomScene(GetOwnerHierarchy(), false);
}

void CLocation::ConnectZoomSceneEvents() {
    std::shared_ptr<CZoomScene> scene = GetHierarchyRaw() ? FindZoomScene() : nullptr;
    if (!scene) return;
    // Quietly: a zoom scene without the two triggers simply tells nothing.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    scene->TryConnectUniqueTriggerTo(zoom_names::kOnShowFirst, self, "ZoomOpened");
    scene->TryConnectUniqueTriggerTo(zoom_names::kOnHideLast, self, "ZoomClosed");
}

void CLocation::DisconnectZoomSceneEvents() {
    std::shared_ptr<CZoomScene> scene = GetHierarchyRaw() ? FindZoomScene() : nullptr;
    if (!scene) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    scene->DisconnectTrigger(zoom_names::kOnShowFirst, self, "ZoomOpened");
    scene->DisconnectTrigger(zoom_names::kOnHideLast, self, "ZoomClosed");
}

int32_t CLocation::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t) {
    triggers.emplace_back(0, "OnEnterLocation");
    triggers.emplace_back(1, "OnLeaveLocation");
    return 0;
}

void CLocation::ZoomOpened() {
    m_OpenedZoomContent = CZoomScene::GetOpenedZoomContent();
    UpdateAmbientSoundsForZoom();
}

void CLocation::ZoomClosed() {
    m_OpenedZoomContent.reset();
    UpdateAmbientSoundsForZoom();
}

void CLocation::UpdateAmbientSoundsForZoom() {
    std::vector<std::shared_ptr<CAmbientSound>> sounds;
    CollectAmbientSounds(sounds);
    std::shared_ptr<CZoomContent> content = m_OpenedZoomContent.lock();
    for (const std::shared_ptr<CAmbientSound>& sound : sounds) sound->OnZoomChanged(content);
}

}  // namespace zk
