// Classes: CSpineBaseAction, CSpineSetAnimation, CSpineAddAnimation, CSpineSetSkin, CSpineEvent
// The Spine actions' fields and firing, the animation actions' event
// forwarding, and CSpineEvent's firing and renaming.

#include "Core/Source/GameObjects/Spine/SpineActions.h"

#include "Core/Source/GameObjects/Spine/SpineObject.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSpineBaseAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSpineSetAnimation, CSpineBaseAction, 0)
ZK_RTTI_IMPLEMENT(CSpineAddAnimation, CSpineBaseAction, 0)
ZK_RTTI_IMPLEMENT(CSpineSetSkin, CSpineBaseAction, 0)
ZK_RTTI_IMPLEMENT(CSpineEvent, CHierarchyObject, 0)

namespace {

CFieldRef g_spineEventNameField;
CFieldRef g_spineEventActionsField;

void DeclareSpineActionEvents(const ClassTypeInfoPtr& type) {
    FieldTable<CHierarchyObject> fields(type);
    for (const char* event : {"OnPlay", "OnEnd", "OnLoop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
}

}  // namespace

// ---------------------------------------------------------------------------
// CSpineBaseAction

bool CSpineBaseAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSpineBaseAction> fields(type);
    fields.Field("Spine Object", &CSpineBaseAction::m_SpineObject);
    return true;
}

std::shared_ptr<CSpineObject> CSpineBaseAction::GetSpineObject() const { return m_SpineObject.lock(); }

void CSpineBaseAction::SetSpineObject(const std::shared_ptr<CSpineObject>& object) {
    if (object)
        m_SpineObject.assign(object->GetSelf());
    else
        m_SpineObject.reset();
}

std::shared_ptr<CSpineBaseAction> CSpineBaseAction::SelfAsSpineAction() {
    return rtti_pointer_cast<CSpineBaseAction>(GetSelf());
}

// ---------------------------------------------------------------------------
// CSpineSetAnimation

bool CSpineSetAnimation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSpineSetAnimation;
    FieldTable<C> fields(type);
    fields.Field("Animation", &C::m_Animation, kFieldNamedValues);
    fields.Field("Track", &C::m_Track);
    fields.Field("Loop", &C::m_Loop);
    DeclareSpineActionEvents(type);
    return true;
}

bool CSpineSetAnimation::DoFireAction() {
    const std::shared_ptr<CSpineObject> object = GetSpineObject();
    if (!object) return false;
    return object->PlayAnimation(m_Track, m_Animation, m_Loop, SelfAsSpineAction());
}

void CSpineSetAnimation::OnTrackPlay() { FireActions("OnPlay"); }
void CSpineSetAnimation::OnTrackEnd() { FireActions("OnEnd"); }
void CSpineSetAnimation::OnTrackLoop(int) {
    if (m_Loop) FireActions("OnLoop");
}

// ---------------------------------------------------------------------------
// CSpineAddAnimation

bool CSpineAddAnimation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSpineAddAnimation;
    FieldTable<C> fields(type);
    fields.Field("Animation", &C::m_Animation, kFieldNamedValues);
    fields.Field("Track", &C::m_Track);
    fields.Field("Loop", &C::m_Loop);
    fields.Field("Delay", &C::m_Delay).Step(0.05f).Precision(2);
    DeclareSpineActionEvents(type);
    return true;
}

bool CSpineAddAnimation::DoFireAction() {
    const std::shared_ptr<CSpineObject> object = GetSpineObject();
    if (!object) return false;
    return object->QueueAnimation(m_Track, m_Animation, m_Loop, m_Delay, SelfAsSpineAction());
}

void CSpineAddAnimation::OnTrackPlay() { FireActions("OnPlay"); }
void CSpineAddAnimation::OnTrackEnd() { FireActions("OnEnd"); }
void CSpineAddAnimation::OnTrackLoop(int) {
    if (m_Loop) FireActions("OnLoop");
}

// ---------------------------------------------------------------------------
// CSpineSetSkin

bool CSpineSetSkin::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSpineSetSkin> fields(type);
    fields.Field("Skin", &CSpineSetSkin::m_Skin, kFieldNamedValues);
    return true;
}

bool CSpineSetSkin::DoFireAction() {
    const std::shared_ptr<CSpineObject> object = GetSpineObject();
    if (!object) return false;
    return object->ChangeSkin(m_Skin);
}

// ---------------------------------------------------------------------------
// CSpineEvent

bool CSpineEvent::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSpineEvent> fields(type);
    if (CClassField* field = fields.Field("Event Name", &CSpineEvent::m_EventName, kFieldNamedValues).Get())
        g_spineEventNameField.Assign(field->GetSelf());
    if (CClassField* field = fields.Plain("", "Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Get())
        g_spineEventActionsField.Assign(field->GetSelf());
    return true;
}

void CSpineEvent::Fire(const std::string& name) {
    if (name != m_EventName) return;
    const std::shared_ptr<IHierarchyObjectCollection> actions =
        CollectFieldObjectsOfClass(GetObjectSelf(), g_spineEventActionsField.Get(), CActionLogic::GetStaticTypeInfo());
    for (int i = 0; actions && i < actions->GetCount(); ++i) {
        const std::shared_ptr<CActionLogic> action =
            rtti_pointer_cast<CActionLogic>(std::dynamic_pointer_cast<CRttiClass>(actions->GetObject(i)));
        if (action) action->FireAction();
    }
}

void CSpineEvent::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (g_spineEventNameField.Is(field) && !m_EventName.empty()) Rename(m_EventName);
}

}  // namespace zk
