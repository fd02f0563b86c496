// CItemLogicSettings: the class definition and the live settings object.
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemLogicSettings, CHierarchyObject, kClassProject)

CFieldRef CItemLogicSettings::s_WorldsField;

bool CItemLogicSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemLogicSettings> fields(type);
    fields.Field("Drop Item On Wrong Move", &CItemLogicSettings::m_DropItemOnWrongMove);
    return true;
}

CItemLogicSettings::CItemLogicSettings() noexcept = default;

std::shared_ptr<CItemLogicSettings> CItemLogicSettings::GetInstance() { return nullptr; }
bool CItemLogicSettings::GetDropItemOnWrongMove() { return false; }
void CItemLogicSettings::OnLoad() { CHierarchyObject::OnLoad(); }
void CItemLogicSettings::Uninitialize() { CHierarchyObject::Uninitialize(); }

}  // namespace zk
