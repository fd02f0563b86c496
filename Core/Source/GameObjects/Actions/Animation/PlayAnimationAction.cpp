// CPlayAnimationAction's fields, firing and simulated firing.

#include "Core/Source/GameObjects/Actions/Animation/PlayAnimationAction.h"

#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPlayAnimationAction, CActionLogic, 0)

CFieldRef CPlayAnimationAction::s_FillTimeField;

bool CPlayAnimationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayAnimationAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Bit("Set direction", &C::m_BoolFields, kSetDirectionBit);
    fields.Bit("Backward", &C::m_BoolFields, kBackwardBit);
    fields.Bit("Set time", &C::m_BoolFields, kSetTimeBit);
    fields.Field("Time", &C::m_Time);
    fields.Plain("", "Fill Time", kFieldCommandButton)
        .Description("Fills Time property with duration of Target scenario");
    s_FillTimeField.Assign(type->FindField("Fill Time"));
    return true;
}

bool CPlayAnimationAction::PrepareTimeline(const std::shared_ptr<CHierarchyObject>& target, bool fake) {
    if (std::shared_ptr<CAnimationObject> animation = rtti_pointer_cast<CAnimationObject>(target)) {
        if (IsSetDirection()) animation->SetAnimationDirection(!IsBackward());
        if (IsSetTime()) animation->SetAnimationDuration(m_Time);
        if (fake)
            animation->FakePlay();
        else
            animation->Play();
        return true;
    }
    if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(target)) {
        if (IsSetDirection()) scenario->SetDirection(!IsBackward());
        if (IsSetTime()) scenario->SetDuration(m_Time);
        if (fake)
            scenario->FakePlay();
        else
            scenario->Play();
        return true;
    }
    return false;
}

bool CPlayAnimationAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return false;
    if (PrepareTimeline(target, false)) return true;
    if (std::shared_ptr<CPanel> panel = rtti_pointer_cast<CPanel>(target)) {
        panel->Play();
        return true;
    }
    if (std::shared_ptr<CFlight> flight = rtti_pointer_cast<CFlight>(target)) {
        flight->StartAnimation(nullptr, "");
        return true;
    }
    return false;
}

bool CPlayAnimationAction::DoFakeFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return false;
    if (PrepareTimeline(target, true)) return true;
    if (std::shared_ptr<CPanel> panel = rtti_pointer_cast<CPanel>(target)) panel->FakePlay();
    return true;
}

void CPlayAnimationAction::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CActionLogic::OnPropertyChange(field);
    if (!s_FillTimeField.Is(field)) return;
    std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(m_Target.lock());
    if (!scenario) return;
    // Through the property, so the editor hears of the new value.
    if (std::shared_ptr<IProperty> time = FindProperty("Time", "")) time->SetFloat(scenario->ComputeDuration());
}

}  // namespace zk
