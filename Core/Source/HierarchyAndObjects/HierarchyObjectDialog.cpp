// The dialog an object lies in.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

std::shared_ptr<CDialog> CHierarchyObject::FindParentDialog() {
    for (CHierarchyObject* ancestor = m_Parent; ancestor; ancestor = ancestor->m_Parent)
        if (rtti_is_kind_of<CDialog>(ancestor)) return rtti_pointer_cast<CDialog>(ancestor->GetSelf());
    return nullptr;
}

}  // namespace zk
