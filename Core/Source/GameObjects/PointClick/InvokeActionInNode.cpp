#include "Core/Source/GameObjects/PointClick/InvokeActionInNode.h"

#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

namespace {

constexpr const char* kMoveEndedTrigger = "OnMoveEnded";
constexpr const char* kActionEndedMethod = "OnActionEnded";

}  // namespace

ZK_RTTI_IMPLEMENT(CInvokeActionInNode, CActionLogic, 0)

bool CInvokeActionInNode::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeActionInNode;
    FieldTable<C> fields(type);
    DeclareCharacterNodeFields(fields);
    fields.Plain("", "Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, kActionEndedMethod, &C::OnActionEnded);
    return true;
}

bool CInvokeActionInNode::DoFireAction() {
    std::shared_ptr<CGraphCharacter> character = ResolveGraphCharacter(m_TargetCharacter);
    std::shared_ptr<CGraphNode> node = m_TargetNode.lock();
    if (!character || !node) return false;
    bool walkStarted = false;
    if (!character->MoveToNode(node, walkStarted)) return false;
    if (walkStarted)
        character->ConnectUniqueTriggerTo(kMoveEndedTrigger, GetSelf(), kActionEndedMethod);
    else
        FireNodeActions();
    return true;
}

void CInvokeActionInNode::OnActionEnded(const SEventCallInfo& info, bool interrupted) {
    if (info.sender) info.sender->DisconnectTrigger(kMoveEndedTrigger, GetSelf(), kActionEndedMethod);
    if (!interrupted) FireNodeActions();
}

void CInvokeActionInNode::FireNodeActions() {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const std::shared_ptr<CClassField> field = type ? type->FindField("Actions") : nullptr;
    // Collected first: the actions may change the child list.
    const std::shared_ptr<IHierarchyObjectCollection> actions = CollectFieldObjects(GetObjectSelf(), field);
    for (int i = 0; i < actions->GetCount(); ++i) {
        const HierarchyObjectPtr member = actions->GetObject(i);
        if (member && member->IsKindOf(CActionLogic::s_classTypeInfoRaw))
            static_cast<CActionLogic*>(CHierarchyObject::From(member))->FireAction();
    }
}

}  // namespace zk
