#pragma once
// CIHOSItemInstance: an item of an interactive hidden-object scene. It is
// clickable only in an IHOS item slot and collectable only when the IHOS
// inventory has a slot for it.

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"

namespace zk {

class CIHOSItemInstance : public CItemV2Instance {
    ZK_RTTI_CLASS(CIHOSItemInstance)

public:
    CIHOSItemInstance() = default;

    bool IsClickable() override;
    bool CanCollect() override;

    bool IsAssignedToSlot() const { return m_AssignedToSlot; }
    void SetAssignedToSlot(bool assigned) { m_AssignedToSlot = assigned; }

private:
    bool m_AssignedToSlot = false;  // "Assigned To Slot"
};

}  // namespace zk
