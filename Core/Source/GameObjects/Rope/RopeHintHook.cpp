#include "Core/Source/GameObjects/Rope/RopeHintHook.h"

#include "Core/Source/GameObjects/Rope/RopeObject.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRopeHintHook, CHintLogicObjectHook, 0)

bool CRopeHintHook::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRopeHintHook> fields(type);
    fields.Field("Target", &CRopeHintHook::m_Target).Flags(kFieldFlag1);
    return true;
}

std::shared_ptr<CRopeObject> CRopeHintHook::GetTarget() const { return m_Target.lock(); }

std::shared_ptr<CRopeObject> CRopeHintHook::ActiveTarget() const {
    std::shared_ptr<CRopeObject> rope = m_Target.lock();
    return rope && rope->IsActive() ? rope : nullptr;
}

std::string CRopeHintHook::GetHookName() {
    std::shared_ptr<CRopeObject> rope = m_Target.lock();
    return rope ? rope->GetName() : GetName();
}

std::string CRopeHintHook::GetHookPath() {
    std::shared_ptr<CRopeObject> rope = m_Target.lock();
    return rope ? rope->GetPath() : GetPath();
}

bool CRopeHintHook::CheckUseHint() {
    std::shared_ptr<CRopeObject> rope = ActiveTarget();
    return rope && rope->IsHintAvailable();
}

bool CRopeHintHook::ExecuteHint() {
    std::shared_ptr<CRopeObject> rope = ActiveTarget();
    return rope && rope->Attach();
}

bool CRopeHintHook::ShowUseHint() {
    std::shared_ptr<CRopeObject> rope = ActiveTarget();
    return rope && rope->ShowHint();
}

}  // namespace zk
