#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseInteractiveObjectHintHook, CHintLogicObjectHook, 0)

bool CBaseInteractiveObjectHintHook::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBaseInteractiveObjectHintHook> fields(type);
    fields.Field("Object", &CBaseInteractiveObjectHintHook::m_Object);
    return true;
}

void CBaseInteractiveObjectHintHook::SetObject(const std::shared_ptr<CBaseInteractiveObject>& object) {
    m_Object = object;
}

std::shared_ptr<CBaseInteractiveObject> CBaseInteractiveObjectHintHook::GetObject() const { return m_Object.lock(); }

std::string CBaseInteractiveObjectHintHook::GetHookName() {
    std::shared_ptr<CBaseInteractiveObject> object = GetObject();
    return object ? object->GetName() : std::string();
}

std::string CBaseInteractiveObjectHintHook::GetHookPath() {
    std::shared_ptr<CBaseInteractiveObject> object = GetObject();
    return object ? object->GetPath() : std::string();
}

bool CBaseInteractiveObjectHintHook::CheckUseHint() {
    std::shared_ptr<CBaseInteractiveObject> object = GetObject();
    return object && object->IsActive() && !object->IsFinished() && object->CanTakeHint();
}

bool CBaseInteractiveObjectHintHook::ExecuteHint() {
    std::shared_ptr<CBaseInteractiveObject> object = GetObject();
    if (!object) return false;
    object->OnStateValidated(true);
    return true;
}

bool CBaseInteractiveObjectHintHook::ShowUseHint() {
    std::shared_ptr<CBaseInteractiveObject> object = GetObject();
    if (!object || !object->CanTakeHint()) return false;
    object->RefreshHintState();
    return true;
}

}  // namespace zk
