// CIsActiveCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsActiveCondition.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsActiveCondition, CCondition, kClassCondition)

bool CIsActiveCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsActiveCondition> fields(type);
    fields.Field("Target", &CIsActiveCondition::m_Target)
        .Description("Select a target to be checked by this condition.");
    return true;
}

bool CIsActiveCondition::CheckCondition() {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) {
        LogError(__FILE__, __LINE__, "zk::CIsActiveCondition::CheckCondition", 0, "%s: The condition has no target!",
                 GetPath().c_str());
        return IsReversed();
    }
    if (CGameObject* object = target->IsKindOf(CGameObject::GetStaticTypeInfo().get())
                                  ? static_cast<CGameObject*>(target.get())
                                  : nullptr) {
        std::shared_ptr<CZoomContent> zoom = object->FindZoomContent();
        if (!zoom) return object->IsActive();
        const bool forced = zoom->IsAssumedOpen();
        zoom->SetAssumedOpen(true);
        const bool active = object->IsActive();
        zoom->SetAssumedOpen(forced);
        return active;
    }
    if (target->IsKindOf(CLogicObject::GetStaticTypeInfo().get()))
        return static_cast<CLogicObject*>(target.get())->IsActive();
    return target->IsInputEnabled();
}

}  // namespace zk
