// CSlotBase: the class definition, the display panel and the owning bar.
#include "Core/Source/GameObjects/Inventory/SlotBase.h"

#include "Core/Source/GameObjects/Inventory/InventoryBase.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSlotBase, CMovablePanel, 0)

bool CSlotBase::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSlotBase> fields(type);
    fields.Field("m_DisplayPanel", &CSlotBase::m_DisplayPanel, kFieldFlag1);
    return true;
}

std::shared_ptr<CPanel> CSlotBase::GetDisplayPanel() { return m_DisplayPanel.lock(); }

void CSlotBase::SetDisplayTexture(const std::string&) {}

void CSlotBase::EnterLocation() { CMovablePanel::EnterLocation(); }

void CSlotBase::SetParent(const HierarchyObjectPtr& parent) {
    std::shared_ptr<CSlotBase> self = rtti_pointer_cast<CSlotBase>(GetSelf());
    if (std::shared_ptr<CInventoryBase> bar = m_Bar.lock()) bar->RemoveSlot(self);
    CMovablePanel::SetParent(parent);
    m_Bar.reset();
    for (HierarchyObjectPtr walk = parent; walk; walk = walk->GetParent()) {
        CHierarchyObject* raw = CHierarchyObject::From(walk);
        if (auto bar = raw ? rtti_pointer_cast<CInventoryBase>(raw->GetSelf()) : nullptr) {
            m_Bar = bar;
            bar->AddSlot(self);
            break;
        }
    }
}

}  // namespace zk
