#pragma once
// CItemV2Inventory: an inventory of the second item system, registered with
// its project as the inventory of plain items (kind 0). This form takes its
// slots from the item owners among its children, in child order, and keeps
// adding an item and finding a slot by the held item's definition; layouts,
// locking and the inventory kinds of hidden-object and tool items come with
// the rest of the class.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <vector>

namespace zk {

class CItemV2Def;
class CItemV2Instance;
class CItemV2Owner;

class CItemV2Inventory : public CWidget {
    ZK_RTTI_CLASS(CItemV2Inventory)

public:
    CItemV2Inventory() noexcept = default;

    // The inventory registered for the kind (0 plain items); empty without
    // one and for the kinds this form does not build.
    static std::shared_ptr<CItemV2Inventory> GetInstance(int kind);
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

    // An ownerless item goes into the first slot that takes it; false when
    // none does or the item has an owner.
    virtual bool AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate);
    // The first slot whose held item has the definition.
    virtual std::shared_ptr<CItemV2Owner> FindSlotByDefinition(const std::shared_ptr<CItemV2Def>& definition);
    std::vector<std::shared_ptr<CItemV2Owner>> GetSlots();
};

}  // namespace zk
