#include "Core/Source/GameObjects/Actions/RandomAction.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cstdint>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CRandomAction, CActionLogic, 0)

namespace {
constexpr const char* kListGroup = "Events";
constexpr const char* kListName = "Actions";
}  // namespace

bool CRandomAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRandomAction> fields(type);
    fields.Plain(kListGroup, kListName, kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description(
            "List of potential actions to be called. Each of these can have conditions defined and only "
            "active actions will be considered for call.");
    return true;
}

const std::string& CRandomAction::GetClassDescription() {
    static const std::string text =
        std::string("Randomly calls one of active actions defined in ") + kListGroup + "::" + kListName + " field";
    return text;
}

bool CRandomAction::DoFireAction() {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const std::shared_ptr<CClassField> field =
        type ? type->FindField(std::string(kListGroup) + "." + kListName) : nullptr;
    if (!field) {
        ZK_LOG_ERROR(0, "%s: Could not obtain action list. Skipping!", GetPath().c_str());
        return false;
    }
    // The collection keeps the candidates alive while the chosen one fires.
    const std::shared_ptr<IHierarchyObjectCollection> members = CollectFieldObjects(GetObjectSelf(), field);
    std::vector<CActionLogic*> candidates;
    for (int i = 0; i < members->GetCount(); ++i) {
        const HierarchyObjectPtr member = members->GetObject(i);
        if (!member || !member->IsKindOf(CActionLogic::s_classTypeInfoRaw)) continue;
        auto* action = static_cast<CActionLogic*>(CHierarchyObject::From(member));
        if (action && action->CheckConditions()) candidates.push_back(action);
    }
    if (candidates.empty()) {
        ZK_LOG_ERROR(0, "%s: There is no active action to call!", GetPath().c_str());
        return false;
    }
    const int64_t count = static_cast<int64_t>(candidates.size());
    const size_t index = static_cast<size_t>(count * Rand() / (static_cast<int64_t>(kRandMax) + 1));
    return candidates[index]->FireAction();
}

}  // namespace zk
