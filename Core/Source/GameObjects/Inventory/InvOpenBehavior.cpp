// CInvOpenBehavior: the open behaviour base, its "Active" flag, its
// one-second duration, the do-nothing apply step and the editor's list of
// the behaviour classes.
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehavior, CHierarchyObject, 0)

bool CInvOpenBehavior::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehavior> fields(type);
    fields.Field("Active", &CInvOpenBehavior::m_Active);
    return true;
}

std::shared_ptr<CDropDownList> CInvOpenBehavior::CreateClassDropDown() { return ClassDropDownOf<CInvOpenBehavior>(); }

void CInvOpenBehavior::Apply(float, const std::shared_ptr<CWidget>&) {}

float CInvOpenBehavior::CollectActive(const HierarchyObjectPtr& owner, const std::shared_ptr<CClassField>& field,
                                      std::vector<std::shared_ptr<CInvOpenBehavior>>& out) {
    out.clear();
    float longest = 0.0f;
    std::shared_ptr<IHierarchyObjectCollection> found = CollectFieldObjects(owner, field);
    const int count = found ? found->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        std::shared_ptr<CInvOpenBehavior> behaviour =
            object ? rtti_pointer_cast<CInvOpenBehavior>(object->GetSelf()) : nullptr;
        if (!behaviour || !behaviour->IsOn()) continue;
        out.push_back(behaviour);
        longest = std::max(longest, behaviour->GetDuration());
    }
    return longest;
}

}  // namespace zk
