#include "Tests/Core/GameObjects/Logic/LogicTestClasses.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace logictest {

ZK_RTTI_IMPLEMENT(CGoUsableObject, zk::CGameObject, 0)

bool CGoUsableObject::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CGoUsableObject> fields(type);
    fields.Plain("Events", "OnUseItem", zk::kFieldDropDown).DropDown(&zk::ActionClassDropDownProvider);
    return true;
}

void CGoUsableObject::OnPropertyChange(const std::shared_ptr<zk::CClassField>& field) {
    if (field) changedFields.push_back(field->GetName());
    zk::CGameObject::OnPropertyChange(field);
}

void CGoUsableObject::UseOnObject(const std::shared_ptr<zk::CWidget>& item) {
    usedOnIt.push_back(item ? item->GetName() : "");
}

void CLoggingItemSlot::BeginItemUse(const std::shared_ptr<zk::CWidget>& item) {
    ZK_LOG_MESSAGE(0, "%s", ("begin " + item->GetName()).c_str());
}

void CLoggingItemSlot::EndItemUse(const std::shared_ptr<zk::CWidget>& item) {
    ZK_LOG_MESSAGE(0, "%s", ("end " + item->GetName()).c_str());
}

}  // namespace logictest
