#include "Core/Source/GameObjects/HO/HOGameItem.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOGameItem, CPanel, 0)

bool CHOGameItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOGameItem;
    FieldTable<C> fields(type);
    fields.Field("Is active", &C::m_IsActive)
        .Description("Initial state of activity, can be changed by Activate and Deactivate Actions");
    fields.Field("Found", &C::m_Found, kFieldFlag1);
    fields.Field("Instance", &C::m_Instance, kFieldFlag1);
    return true;
}

void CHOGameItem::Activate() {
    SetNoInput(false);
    m_IsActive = true;
}

void CHOGameItem::Deactivate() {
    SetNoInput(true);
    m_IsActive = false;
}

}  // namespace zk
