#include "Core/Source/GameObjects/Counter.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCounter, CLogicObject, 0)

bool CCounter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCounter> fields(type);
    fields.Category("Logic");
    fields.Field("Expired Counter", &CCounter::m_ExpiredCounter)
        .Description(
            "When this value reaches 0, the OnExpired actions will be executed. This value can be decremented using "
            "actions.");
    fields.Plain("Events", "OnExpired", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

void CCounter::Decrement() {
    if (m_ExpiredCounter <= 0) return;
    if (--m_ExpiredCounter == 0) FireActions("OnExpired");
}

}  // namespace zk
