// Scaffold: the frog item in least form until its own work lands.
#include "Core/Source/GameObjects/HO/FrogItem.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFrogItem, CHOItemBase, 0)

bool CFrogItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFrogItem> fields(type);
    fields.Field("Frog element image", &CFrogItem::m_FrogElementImage);
    return true;
}
std::shared_ptr<CFrogElement> CFrogItem::GetFrogElement() const { return nullptr; }

}  // namespace zk
