// CAchievement: its fields, its life cycle in the container, progress and
// its records in the platform mirror and the profile manager, the
// per-object store and Collect.

#include "Core/Source/GameObjects/Achievements/Achievement.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/AchievementChoices.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/UnifiedAchievement.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <string>

namespace zk {

namespace {

// Saved with the object: the player's progress is game state.
constexpr uint32_t kStateField = kFieldFlag1;

constexpr const char* kPrimaryTypeField = "Primary Type";
constexpr const char* kGameCenterIdField = "GameCenter ID";
constexpr const char* kFacebookIdField = "Facebook ID";

// The identifier kinds the editor offers for "Primary Type".
// The position of the entry with the object's identity; -1 when none.
int32_t FindEntry(const std::vector<reference_ptr<CHierarchyObject>>& entries, const HierarchyObjectPtr& object) {
    const MORL_GUID& identity = *object->GetGuid();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].GetGuid() == identity) return static_cast<int32_t>(i);
    return -1;
}

reference_ptr<CHierarchyObject> ReferenceTo(const HierarchyObjectPtr& object) {
    reference_ptr<CHierarchyObject> reference;
    reference.SetGuid(*object->GetGuid());
    return reference;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CAchievement, CHierarchyObject, kClassAbstract)

bool CAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAchievement;
    FieldTable<C> fields(type);
    fields.Field(kPrimaryTypeField, &C::m_PrimaryType, kFieldNamedValues)
        .Category("Identifiers")
        .DropDown(&AchievementServiceChoices);
    fields.Field(kGameCenterIdField, &C::m_GameCenterId).Category("Identifiers");
    fields.Field(kFacebookIdField, &C::m_FacebookId).Category("Identifiers");
    fields.Field("GameCircle ID", &C::m_GameCircleId).Category("Identifiers");
    fields.Field("Steam ID", &C::m_SteamId).Category("Identifiers");
    fields.Field("GooglePlay Games ID", &C::m_GooglePlayGamesId).Category("Identifiers");
    fields.Field("Xbox Live ID", &C::m_XboxLiveId).Category("Identifiers");
    fields.Field("Title", &C::m_Title, kFieldDisplayedText)
        .Category("Description")
        .Description("Title usedin achievement visualisation.");
    fields.Field("Description", &C::m_Description, kFieldDisplayedText)
        .Category("Description")
        .Description("Description used in achievement visualisation.");
    fields.Field("Completed Description", &C::m_CompletedDescription, kFieldDisplayedText)
        .Category("Description")
        .Description("Description used in achievement visualisation when achievement if finished.");
    fields.Field("Icon Name", &C::m_IconName, kFieldResourceName)
        .Category("Description")
        .FileFilter(kImageFileFilter)
        .Description("Icon used in achievement visualisation.");
    fields.Field("Completed Icon Name", &C::m_CompletedIconName, kFieldResourceName)
        .Category("Description")
        .FileFilter(kImageFileFilter)
        .Description("Icon used in achievement visualisation when achievement if finished.");
    fields.Field("Score", &C::m_Score)
        .Category("Description")
        .Description("Used by outside achievement services. Number of points this achievement is worth when finished.");
    fields.Field("Hidden", &C::m_Hidden)
        .Category("Description")
        .Description("If set to true achievement will not be displayed in achievements list until it is not finished.");
    fields.Field("Present On Next Enter Event", &C::m_PresentOnNextEnterEvent)
        .Category("Description")
        .Description(
            "Is set to true achievement notification will not be displayed when its state is changed but after "
            "entering next location. This allows to correctly display achievements obtained in HO  Scenes and "
            "minigames.");
    fields.Field("Unique", &C::m_Unique)
        .Category("Context")
        .Description("When checked every event source can contrubute only once to achievement progress.");
    fields.Field("Visited Objects", &C::m_VisitedObjects, kStateField).Category("Context");
    fields.Field("Progress", &C::m_Progress, kStateField).Category("Description");
    fields.Field("WasPosted", &C::m_WasPosted, kStateField)
        .Description("To which social networks was this achievement posted.");
    fields.Field("No Presentation", &C::m_NoPresentation)
        .Category("General")
        .Description("If set to true then notifications connected witch this achievement will not be displayed.");
    fields.Field("ObjectStorage", &C::m_ObjectStorage, kStateField);
    fields.Field("ProgressStorage", &C::m_ProgressStorage, kStateField);
    return true;
}

// --- Life cycle ------------------------------------------------------------

void CAchievement::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) InitializeAchievement();
}

void CAchievement::OnLoad() {
    CHierarchyObject::OnLoad();
    InitializeAchievement();
}

void CAchievement::InitializeAchievement() {
    m_Registered = true;
    RebuildPlatformAchievement();
    RegisterWithContainer();
}

// A registered achievement follows its object into the new container.
void CAchievement::SetParent(const HierarchyObjectPtr& parent) {
    if (m_Registered) UnregisterFromContainer();
    CHierarchyObject::SetParent(parent);
    if (m_Registered) RegisterWithContainer();
}

// An ancestor moved: the container above may be another one now.
void CAchievement::OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) {
    UnregisterFromContainer();
    CHierarchyObject::OnParentMoved(movedObject, depth);
    RegisterWithContainer();
}

void CAchievement::Uninitialize() {
    UnregisterFromContainer();
    ReleasePlatformAchievement();
    m_Registered = false;
    CHierarchyObject::Uninitialize();
}

// The mirror's entries depend on these identifiers (the primary kind and
// the first two kinds); the others are read at the next initialisation.
void CAchievement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == kPrimaryTypeField || name == kGameCenterIdField || name == kFacebookIdField)
        RebuildPlatformAchievement();
}

std::shared_ptr<CAchievementContainer> CAchievement::FindContainer() {
    for (HierarchyObjectPtr at = GetObjectSelf(); at; at = at->GetParent())
        if (CHierarchyObject* held = CHierarchyObject::From(at))
            if (auto container = rtti_pointer_cast<CAchievementContainer>(held->GetSelf())) return container;
    return nullptr;
}

// The container keeps one entry per achievement: an earlier entry goes
// before the new one is added (the valid flag may have changed since).
void CAchievement::RegisterWithContainer() {
    std::shared_ptr<CAchievementContainer> container = FindContainer();
    if (!container) return;
    std::shared_ptr<CAchievement> self = rtti_pointer_cast<CAchievement>(GetSelf());
    container->RemoveAchievement(self);
    container->AddAchievement(self);
    m_Container = container;
}

// The container registered with may no longer be above the achievement
// (an ancestor moved before the achievement hears of it): it is left too.
void CAchievement::UnregisterFromContainer() {
    std::shared_ptr<CAchievement> self = rtti_pointer_cast<CAchievement>(GetSelf());
    std::shared_ptr<CAchievementContainer> previous = m_Container.lock();
    m_Container.reset();
    if (previous) previous->RemoveAchievement(self);
    std::shared_ptr<CAchievementContainer> container = FindContainer();
    if (container && container != previous) container->RemoveAchievement(self);
}

// --- Progress --------------------------------------------------------------

int32_t CAchievement::Notify(const std::shared_ptr<CAchievementContainer>& /*container*/,
                             const SAchievementEventInfo& /*event*/) {
    return EAchievementState::Pending;
}

void CAchievement::SetProgress(float value, bool force) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped <= m_Progress && !force) return;
    m_Progress = clamped;
    SyncProgress();
}

void CAchievement::SyncProgress() {
    if (m_PlatformAchievement) m_PlatformAchievement->SetProgress(m_Progress);
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager())
        manager->SetAchievementCompletion(GetName(), IsCompleted());
}

void CAchievement::LoadPlatformProgress() {
    if (m_PlatformAchievement) m_Progress = m_PlatformAchievement->GetProgress();
    ResetState();
}

void CAchievement::ResetProgress() {
    if (IsResetProtected()) return;
    if (m_PlatformAchievement) m_PlatformAchievement->SetProgress(0.0f);
    m_Progress = 0.0f;
    ResetState();
}

bool CAchievement::IsCompleted() const {
    if (m_PlatformAchievement) return m_PlatformAchievement->IsCompleted();
    return m_Progress == 1.0f;
}

void CAchievement::MarkPosted(int32_t bits) {
    m_WasPosted |= bits;
    SyncProgress();
}

void CAchievement::ClearPresentOnNextEnter() {
    m_PresentOnNextEnterEvent = false;
    OnDeferredPresentationCleared();
}

// --- Per-object store ------------------------------------------------------

bool CAchievement::GetObjectProgress(const HierarchyObjectPtr& object, int32_t& value) {
    if (m_ObjectStorage.size() != m_ProgressStorage.size()) {
        m_ObjectStorage.clear();
        m_ProgressStorage.clear();
        return false;
    }
    if (!object) return false;
    const int32_t at = FindEntry(m_ObjectStorage, object);
    if (at < 0) return false;
    value = m_ProgressStorage[static_cast<size_t>(at)];
    return true;
}

bool CAchievement::SetObjectProgress(const HierarchyObjectPtr& object, int32_t value) {
    if (m_ObjectStorage.size() != m_ProgressStorage.size()) {
        m_ObjectStorage.clear();
        m_ProgressStorage.clear();
    }
    if (!object) return false;
    const int32_t at = FindEntry(m_ObjectStorage, object);
    if (at >= 0) {
        m_ProgressStorage[static_cast<size_t>(at)] = value;
    } else {
        m_ObjectStorage.push_back(ReferenceTo(object));
        m_ProgressStorage.push_back(value);
    }
    return true;
}

// --- Contributions ---------------------------------------------------------

// The kind counts the contribution when the container delivers the event;
// the time is the content's play time in seconds, as the project stamps
// every other event.
bool CAchievement::Collect(const HierarchyObjectPtr& context) {
    if (IsCompleted() || !IsNewSource(context)) return false;
    float time = 0.0f;
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        if (std::shared_ptr<CProject_GameContent> content = project->GetGameContent())
            time = static_cast<float>(content->GetPlayTime()) * 0.001f;
    NotifyAchievementEvent(GetObjectSelf(), EAchievementEvent::Collect, EAchievementCategory::Achievement, context,
                           time);
    return true;
}

bool CAchievement::IsNewSource(const HierarchyObjectPtr& object) const { return !object || !IsObjectListed(object); }

void CAchievement::AddVisitedObject(const HierarchyObjectPtr& object) {
    if (!m_Unique || !object) return;
    m_VisitedObjects.push_back(ReferenceTo(object));
}

bool CAchievement::IsObjectListed(const HierarchyObjectPtr& object) const {
    return m_Unique && object && FindEntry(m_VisitedObjects, object) >= 0;
}

}  // namespace zk
