// CSpineObject: its fields, loading its own pose and animation state over
// the shared skeleton, the tracks it plays and records for saved games, the
// action registry and the notifications it hands on to actions and events.

#include "Core/Source/GameObjects/Spine/SpineObject.h"

#include "Core/Source/GameObjects/Spine/SpineActions.h"
#include "Core/Source/GameObjects/Spine/SpineHandle.h"
#include "Core/Source/GameObjects/Spine/SpineInstance.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CSpineObject, CWidget, 0)

namespace {

CFieldRef g_spineObjectInstanceField;
CFieldRef g_spineObjectSkinField;
CFieldRef g_spineObjectAnimationField;
CFieldRef g_spineObjectEventsField;

void RememberSpineObjectField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

unsigned EntryActionIndex(const skel::STrackEntry& entry) { return static_cast<unsigned>(entry.m_Owner); }

}  // namespace

CSpineObject::CSpineObject() noexcept = default;

CSpineObject::~CSpineObject() {
    // The state refers to the mixing table and the pose to the skeleton
    // data, both kept alive by the handle: they go first.
    m_State.reset();
    m_Skeleton.reset();
    m_Handle.reset();
}

bool CSpineObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSpineObject;
    FieldTable<C> fields(type);
    fields.Category("General");
    RememberSpineObjectField(fields.Field("Spine Instance", &C::m_SpineInstance), g_spineObjectInstanceField);
    RememberSpineObjectField(fields.Field("Skin", &C::m_Skin, kFieldNamedValues), g_spineObjectSkinField);
    RememberSpineObjectField(fields.Field("Animation", &C::m_Animation, kFieldNamedValues),
                             g_spineObjectAnimationField);
    RememberSpineObjectField(fields.Plain("", "Events", kFieldDropDown).DropDown(&ClassDropDownOf<CSpineEvent>),
                             g_spineObjectEventsField);
    fields.Category("State");
    fields.Field("SpineLastAnimations", &C::m_SpineLastAnimations, kFieldFlag1);
    fields.Field("SpineLoopAnimations", &C::m_SpineLoopAnimations, kFieldFlag1);
    fields.Field("SpineLoopAnimationIndices", &C::m_SpineLoopAnimationIndices, kFieldFlag1);
    fields.Field("SpineActionIndices", &C::m_SpineActionIndices, kFieldFlag1);
    fields.Category("");
    return true;
}

bool CSpineObject::LoadSkeleton() {
    ReleaseSkeleton();
    const std::shared_ptr<CSpineInstance> instance = m_SpineInstance.lock();
    if (!instance) return false;
    m_Handle = instance->GetHandle();
    if (!m_Handle || !m_Handle->GetSkeletonData() || !m_Handle->GetMixTable()) {
        ReleaseSkeleton();
        return false;
    }
    m_Skeleton = std::make_unique<skel::CSkeleton>(*m_Handle->GetSkeletonData());
    m_State = std::make_unique<skel::CAnimationState>(*m_Handle->GetMixTable());
    m_Skeleton->m_FlipX = false;
    m_Skeleton->m_FlipY = false;
    m_Skeleton->m_X = 0.0f;
    m_Skeleton->m_Y = 0.0f;
    m_State->m_Owner = this;
    m_State->m_Listener = &CSpineObject::AnimationStateListener;
    m_Skeleton->SetToSetupPose();
    m_Skeleton->UpdateWorldTransform();
    ComputeBounds();
    ApplyBounds();
    if (!SetSkinByName(m_Skin)) ClearUnknownName(m_Skin, "skin");
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode() && !m_Animation.empty() && !SetAnimation(0, m_Animation, false))
        ClearUnknownName(m_Animation, "animation");
    RestoreTrackState();
    m_GeometryDirty = true;
    RebuildGeometry(false);
    return true;
}

void CSpineObject::ClearUnknownName(std::string& field, const char* what) {
    ZK_LOG_WARNING(1, "Spine object \"%s\": the skeleton has no %s \"%s\"", GetPath().c_str(), what, field.c_str());
    field.clear();
}

void CSpineObject::ReleaseSkeleton() {
    m_State.reset();
    m_Skeleton.reset();
    m_Handle.reset();
}

bool CSpineObject::SetSkinByName(const std::string& name) {
    if (!m_Skeleton) return false;
    const skel::CSkeletonData& data = m_Skeleton->Data();
    const skel::CSkin* skin = name.empty() ? data.m_DefaultSkin : data.FindSkin(name);
    if (!skin && !name.empty()) return false;
    m_Skeleton->SetSkin(skin);
    m_Skeleton->SetSlotsToSetupPose();
    return true;
}

skel::STrackEntry* CSpineObject::SetAnimation(unsigned track, const std::string& name, bool loop) {
    if (!m_State || !m_Skeleton) return nullptr;
    const skel::CAnimation* animation = m_Skeleton->Data().FindAnimation(name);
    if (!animation) return nullptr;
    return m_State->SetAnimation(static_cast<int>(track), animation, loop);
}

bool CSpineObject::SetAnimationAtEnd(unsigned track, const std::string& name) {
    if (!m_Handle) LoadSkeleton();
    float time = 0.0f;
    if (m_Skeleton)
        if (const skel::CAnimation* animation = m_Skeleton->Data().FindAnimation(name)) time = animation->Duration();
    return SetAnimationAtTime(track, name, time);
}

bool CSpineObject::SetAnimationAtTime(unsigned track, const std::string& name, float time) {
    if (!m_State || !m_Skeleton) return false;
    const skel::CAnimation* animation = m_Skeleton->Data().FindAnimation(name);
    if (!animation) return false;
    m_State->ClearTrack(static_cast<int>(track));
    skel::STrackEntry* entry = m_State->SetAnimation(static_cast<int>(track), animation, false);
    if (!entry) return false;
    entry->m_Time = time;
    return true;
}

void CSpineObject::RecordTrackState(unsigned track, const std::string& name, unsigned actionIndex, bool loop) {
    const size_t wanted = static_cast<size_t>(track) + 1;
    if (m_SpineLastAnimations.size() < wanted) m_SpineLastAnimations.resize(wanted);
    if (m_SpineLoopAnimations.size() < wanted) m_SpineLoopAnimations.resize(wanted);
    m_SpineLoopAnimationIndices.resize(m_SpineLoopAnimations.size());
    m_SpineLastAnimations[track] = loop ? std::string() : name;
    m_SpineLoopAnimations[track] = loop ? name : std::string();
    m_SpineLoopAnimationIndices[track] = loop ? actionIndex : 0u;
}

bool CSpineObject::RestoreTrackState() {
    if (!m_Skeleton || !m_State) return false;
    const size_t count = std::max(m_SpineLoopAnimations.size(), m_SpineLastAnimations.size());
    m_SpineLoopAnimations.resize(count);
    m_SpineLastAnimations.resize(count);
    bool result = true;
    for (size_t t = 0; t < count; ++t) {
        const unsigned track = static_cast<unsigned>(t);
        std::string& loopName = m_SpineLoopAnimations[t];
        std::string& lastName = m_SpineLastAnimations[t];
        if (!loopName.empty() && m_Skeleton->Data().FindAnimation(loopName)) {
            skel::STrackEntry* entry = SetAnimation(track, loopName, true);
            if (entry && t < m_SpineLoopAnimationIndices.size()) entry->m_Owner = m_SpineLoopAnimationIndices[t];
            lastName.clear();
        } else if (!lastName.empty() && SetAnimationAtEnd(track, lastName)) {
            loopName.clear();
        } else {
            loopName.clear();
            lastName.clear();
            result = false;
        }
    }
    m_State->Apply(*m_Skeleton);
    m_Skeleton->UpdateWorldTransform();
    return result;
}

void CSpineObject::ReleaseDroppedQueue(skel::STrackEntry* current) {
    // Queued entries a new animation drops are not told of their end, but
    // their registry entries go, so the saved list does not grow with them.
    std::vector<unsigned> dropped;
    for (skel::STrackEntry* next = current ? current->Next() : nullptr; next; next = next->Next())
        if (next->m_Owner != 0) dropped.push_back(EntryActionIndex(*next));
    for (unsigned index : dropped) ReleaseAction(index);
}

bool CSpineObject::PlayAnimation(unsigned track, const std::string& name, bool loop,
                                 const std::shared_ptr<CSpineBaseAction>& action) {
    if (!m_Handle) LoadSkeleton();
    if (!m_State || !m_Skeleton) return false;
    if (!m_Skeleton->Data().FindAnimation(name)) return false;
    ReleaseDroppedQueue(m_State->GetCurrent(static_cast<int>(track)));
    skel::STrackEntry* entry = SetAnimation(track, name, loop);
    if (!entry) return false;
    if (action) action->OnTrackPlay();
    const unsigned index = RegisterAction(action);
    // The play actions may have changed the track: the entry is looked up again.
    if (skel::STrackEntry* current = m_State->GetCurrent(static_cast<int>(track)); current == entry)
        entry->m_Owner = index;
    RecordTrackState(track, name, index, loop);
    RebuildGeometry(true);
    return true;
}

bool CSpineObject::QueueAnimation(unsigned track, const std::string& name, bool loop, float delay,
                                  const std::shared_ptr<CSpineBaseAction>& action) {
    if (!m_Handle) LoadSkeleton();
    if (!m_State || !m_Skeleton) return false;
    if (track < m_SpineLoopAnimations.size() && !m_SpineLoopAnimations[track].empty()) return false;
    const skel::CAnimation* animation = m_Skeleton->Data().FindAnimation(name);
    if (!animation) return false;
    skel::STrackEntry* entry = m_State->AddAnimation(static_cast<int>(track), animation, loop, delay);
    if (!entry) return false;
    const unsigned index = RegisterAction(action);
    entry->m_Owner = index;
    RecordTrackState(track, name, index, loop);
    RebuildGeometry(true);
    return true;
}

bool CSpineObject::ChangeSkin(const std::string& name) {
    if (name == m_Skin) return true;
    if (!SetSkinByName(name)) return false;
    m_Skin = name;
    RebuildGeometry(true);
    return true;
}

unsigned CSpineObject::RegisterAction(const std::shared_ptr<CSpineBaseAction>& action) {
    if (!action) return 0;
    for (size_t i = 0; i < m_SpineActionIndices.size(); ++i) {
        if (m_SpineActionIndices[i].IsEmpty()) {
            m_SpineActionIndices[i].assign(action->GetSelf());
            return static_cast<unsigned>(i + 1);
        }
    }
    m_SpineActionIndices.emplace_back(action->GetSelf());
    return static_cast<unsigned>(m_SpineActionIndices.size());
}

std::shared_ptr<CSpineBaseAction> CSpineObject::GetAction(unsigned index) {
    if (index == 0 || index > m_SpineActionIndices.size()) return nullptr;
    return m_SpineActionIndices[index - 1].lock();
}

void CSpineObject::ReleaseAction(unsigned index) {
    if (index == 0 || index > m_SpineActionIndices.size()) return;
    m_SpineActionIndices[index - 1].reset();
    for (size_t i = index; i < m_SpineActionIndices.size(); ++i)
        if (!m_SpineActionIndices[i].IsEmpty()) return;
    m_SpineActionIndices.resize(index);
}

void CSpineObject::AnimationStateListener(skel::CAnimationState& state, int, skel::ETrackEventKind kind,
                                          skel::STrackEntry& entry, const skel::SEvent* event, int loopCount) {
    auto* self = static_cast<CSpineObject*>(state.m_Owner);
    if (!self) return;
    switch (kind) {
        case skel::ETrackEventKind::Start:
            self->HandleTrackStart(entry);
            break;
        case skel::ETrackEventKind::End:
            self->HandleTrackEnd(entry);
            break;
        case skel::ETrackEventKind::Complete:
            self->HandleTrackComplete(entry, loopCount);
            break;
        case skel::ETrackEventKind::Event:
            if (event) self->HandleTrackEvent(entry, *event);
            break;
    }
}

void CSpineObject::HandleTrackStart(skel::STrackEntry& entry) {
    if (const std::shared_ptr<CSpineBaseAction> action = GetAction(EntryActionIndex(entry))) action->OnTrackPlay();
}

void CSpineObject::HandleTrackEnd(skel::STrackEntry& entry) {
    const unsigned index = EntryActionIndex(entry);
    if (const std::shared_ptr<CSpineBaseAction> action = GetAction(index)) action->OnTrackEnd();
    ReleaseAction(index);
}

void CSpineObject::HandleTrackComplete(skel::STrackEntry& entry, int loopCount) {
    if (const std::shared_ptr<CSpineBaseAction> action = GetAction(EntryActionIndex(entry)))
        action->OnTrackLoop(loopCount);
}

void CSpineObject::HandleTrackEvent(skel::STrackEntry& entry, const skel::SEvent& event) {
    // An entry placed at its end to show a finished animation's final pose
    // and never applied fires no events.
    if (entry.m_Time == entry.m_EndTime && entry.m_LastTime == -1.0f) return;
    if (!event.m_Data) return;
    const std::string name = event.m_Data->m_Name;
    const std::shared_ptr<IHierarchyObjectCollection> events =
        CollectFieldObjectsOfClass(GetObjectSelf(), g_spineObjectEventsField.Get(), CSpineEvent::GetStaticTypeInfo());
    for (int i = 0; events && i < events->GetCount(); ++i) {
        const std::shared_ptr<CSpineEvent> child =
            rtti_pointer_cast<CSpineEvent>(std::dynamic_pointer_cast<CRttiClass>(events->GetObject(i)));
        if (child) child->Fire(name);
    }
}

bool CSpineObject::GetRemainingTime(float& time) const {
    time = 0.0f;
    if (!m_State) return false;
    bool found = false;
    for (int track = 0; track < m_State->TrackCount(); ++track) {
        const skel::STrackEntry* entry = m_State->GetCurrent(track);
        if (!entry || entry->m_Loop) continue;
        const float end = entry->Next() ? entry->Next()->m_Delay : entry->m_EndTime;
        time = std::max(time, end - entry->m_LastTime);
        found = true;
    }
    return found;
}

void CSpineObject::FastForward() {
    CWidget::FastForward();
    float remaining = 0.0f;
    if (GetRemainingTime(remaining) && m_State && m_Skeleton) {
        m_State->Update(remaining);
        m_State->Apply(*m_Skeleton);
        RebuildGeometry(true);
    }
}

bool CSpineObject::IsBusy(float& remainingTime) {
    if (m_State) {
        for (int track = 0; track < m_State->TrackCount(); ++track) {
            const skel::STrackEntry* entry = m_State->GetCurrent(track);
            if (entry && !entry->m_Loop) return true;
        }
    }
    return CWidget::IsBusy(remainingTime);
}

void CSpineObject::LoadResources() {
    CWidget::LoadResources();
    if (!m_Handle) LoadSkeleton();
}

void CSpineObject::UnloadResources() {
    CHierarchyObject2D::UnloadResources();
    ReleaseSkeleton();
}

void CSpineObject::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (timeStep > 0.0f && m_Skeleton && m_State) {
        m_Skeleton->Update(timeStep);
        m_State->Update(timeStep);
        RebuildGeometry(true);
    } else if (CHierarchy* hierarchy = GetHierarchyRaw(); hierarchy && hierarchy->IsEditorMode()) {
        m_GeometryDirty = true;
    }
}

void CSpineObject::PreRender() {
    CHierarchyObject2D::PreRender();
    RebuildGeometry(false);
}

std::shared_ptr<IProperty> CSpineObject::CreateProperty(const std::shared_ptr<CClassField>& field) {
    // The geometry properties ("Width", "Height", "Pivot", "Pivot In Center")
    // follow the skeleton's box; the editor hook they would call does nothing
    // in the engine, so the base property is all they need.
    return CWidget::CreateProperty(field);
}

void CSpineObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (g_spineObjectInstanceField.Is(field)) {
        LoadSkeleton();
    } else if (g_spineObjectSkinField.Is(field)) {
        if (!SetSkinByName(m_Skin))
            ClearUnknownName(m_Skin, "skin");
        else
            RebuildGeometry(true);
    } else if (g_spineObjectAnimationField.Is(field)) {
        if (!SetAnimation(0, m_Animation, false))
            ClearUnknownName(m_Animation, "animation");
        else
            RebuildGeometry(true);
    }
}

}  // namespace zk
