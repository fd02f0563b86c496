#include "Core/Source/GameObjects/GameObject.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameObject, CWidget, 0)

bool CGameObject::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnInteract");
    DeclareTrigger<void (*)()>(type, "OnActivate");
    DeclareTrigger<void (*)()>(type, "OnTryUseItem");
    return true;
}

void CGameObject::Interact() {
    ++m_Interactions;
    FireTrigger("OnInteract");
}

void CGameObject::Activate() {
    ++m_Activations;
    FireTrigger("OnActivate");
}

bool CGameObject::TryUseItem(const std::shared_ptr<CHierarchyObject>& item) {
    ++m_ItemTries;
    FireTrigger("OnTryUseItem");
    return item != nullptr;
}

}  // namespace zk
