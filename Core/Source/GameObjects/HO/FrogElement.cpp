// Scaffold: the frog element in least form until its own work lands.
#include "Core/Source/GameObjects/HO/FrogElement.h"

#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFrogElement, CWidget, 0)

bool CFrogElement::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFrogElement> fields(type);
    fields.Field("Instance Number", &CFrogElement::m_InstanceNumber);
    return true;
}
void CFrogElement::AddItem(const std::shared_ptr<CFrogItem>& item) { m_Items.push_back(item); }

}  // namespace zk
