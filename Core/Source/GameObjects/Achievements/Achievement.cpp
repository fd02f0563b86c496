#include "Core/Source/GameObjects/Achievements/Achievement.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

namespace {
// Saved with the object: the player's progress is game state.
constexpr uint32_t kAchievementStateField = 1;
}  // namespace

ZK_RTTI_IMPLEMENT(CAchievement, CHierarchyObject, kClassAbstract)

bool CAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAchievement> fields(type);
    fields.Field("Progress", &CAchievement::m_Progress, kAchievementStateField)
        .Category("Description")
        .Description("Progress from 0 to 1; 1 means completed.");
    fields.Field("Unique", &CAchievement::m_Unique)
        .Category("Context")
        .Description("When checked every event source can contrubute only once to achievement progress.");
    fields.Field("Visited Objects", &CAchievement::m_VisitedObjects, kAchievementStateField).Category("Context");
    return true;
}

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
    RegisterWithContainer();
}

// A registered achievement follows its object into the new container.
void CAchievement::SetParent(const HierarchyObjectPtr& parent) {
    if (m_Registered) UnregisterFromContainer();
    CHierarchyObject::SetParent(parent);
    if (m_Registered) RegisterWithContainer();
}

void CAchievement::Uninitialize() {
    UnregisterFromContainer();
    m_Registered = false;
    CHierarchyObject::Uninitialize();
}

bool CAchievement::Collect(const HierarchyObjectPtr& context) {
    if (IsCompleted() || !IsNewSource(context)) return false;
    NotifyAchievementEvent(GetObjectSelf(), EAchievementEvent::Collect, EAchievementCategory::Achievement, context,
                           0.0f);
    return true;
}

bool CAchievement::IsNewSource(const HierarchyObjectPtr& object) const { return !object || !IsObjectListed(object); }

void CAchievement::AddVisitedObject(const HierarchyObjectPtr& object) {
    if (!m_Unique || !object) return;
    m_VisitedObjects.emplace_back();
    m_VisitedObjects.back().SetGuid(*object->GetGuid());
}

bool CAchievement::IsObjectListed(const HierarchyObjectPtr& object) const {
    if (!m_Unique || !object) return false;
    const MORL_GUID& identity = *object->GetGuid();
    return std::any_of(m_VisitedObjects.begin(), m_VisitedObjects.end(),
                       [&](const reference_ptr<CHierarchyObject>& entry) { return entry.GetGuid() == identity; });
}

void CAchievement::SetProgress(float value, bool force) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped <= m_Progress && !force) return;
    m_Progress = clamped;
    SyncProgress();
}

std::shared_ptr<CAchievementContainer> CAchievement::FindContainer() {
    for (HierarchyObjectPtr at = GetParent(); at; at = at->GetParent())
        if (auto container = std::dynamic_pointer_cast<CAchievementContainer>(at)) return container;
    return nullptr;
}

void CAchievement::RegisterWithContainer() {
    if (std::shared_ptr<CAchievementContainer> container = FindContainer())
        container->AddAchievement(std::dynamic_pointer_cast<CAchievement>(GetObjectSelf()));
}

void CAchievement::UnregisterFromContainer() {
    if (std::shared_ptr<CAchievementContainer> container = FindContainer())
        container->RemoveAchievement(std::dynamic_pointer_cast<CAchievement>(GetObjectSelf()));
}

}  // namespace zk

namespace zk {

void CAchievement::OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) {
    CHierarchyObject::OnParentMoved(movedObject, depth);
}
void CAchievement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
}
int32_t CAchievement::Notify(const std::shared_ptr<CAchievementContainer>& /*container*/,
                             const SAchievementEventInfo& /*event*/) {
    return EAchievementState::Pending;
}
void CAchievement::SyncProgress() {}
void CAchievement::LoadPlatformProgress() {}
void CAchievement::ResetProgress() {}
bool CAchievement::IsCompleted() const { return m_Progress == 1.0f; }
void CAchievement::MarkPosted(int32_t /*bits*/) {}
bool CAchievement::GetObjectProgress(const HierarchyObjectPtr& /*object*/, int32_t& /*value*/) { return false; }
bool CAchievement::SetObjectProgress(const HierarchyObjectPtr& /*object*/, int32_t /*value*/) { return false; }
void CAchievement::ClearPresentOnNextEnter() {}
const std::string& CAchievement::ChooseIdentifier(int32_t /*kind*/) const {
    static const std::string kNone{};
    return kNone;
}
bool CAchievement::CreatePlatformAchievement(int32_t /*kind*/, std::vector<std::shared_ptr<IAchievement>>& /*list*/) {
    return false;
}
void CAchievement::RebuildPlatformAchievement() {}
void CAchievement::ReleasePlatformAchievement() {}

}  // namespace zk
