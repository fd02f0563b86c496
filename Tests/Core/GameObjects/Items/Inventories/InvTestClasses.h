#pragma once
// Classes: CInvRecordingHandler, CInvProbeInventory
// Reflected objects the item inventory tests place in their maps. Both
// write into one process-wide journal, in the order heard:
// - the recording handler every event it receives, as "<Tag>.<event>(
//   <inventory>,<slot>,<widget or item>[,<success>,<game progression>])":
//   objects by name, "-" for none, flags as 0 or 1;
// - the probe inventory, a plain item inventory, its layout set-ups and
//   first entries as "<name>.SetupLayout" and "<name>.OnFirstEnter".

#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include <memory>
#include <string>
#include <vector>

namespace invtest {

using InvLines = std::vector<std::string>;

// The journal; the inventory world empties it when it starts.
InvLines& InvJournal();

class CInvRecordingHandler : public zk::CInventoryEventHandler {
    ZK_RTTI_CLASS(CInvRecordingHandler)

public:
    CInvRecordingHandler() = default;

    void OnItemWidgetPicked(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetAnimationEnd(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetAnimationStart(const InventoryPtr& inventory, const SlotPtr& slot,
                                    const WidgetPtr& widget) override;
    void OnItemWidgetDropped(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetClicked(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemUsed(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget, bool success,
                    bool gameProgression) override;
    void OnItemDestroyed(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemTransfered(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemInserted(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemChanged(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;

    std::string m_Tag;  // "Tag"

private:
    void Record(const char* event, const std::vector<std::string>& arguments);
};

class CInvProbeInventory : public zk::CItemV2Inventory {
    ZK_RTTI_CLASS(CInvProbeInventory)

public:
    CInvProbeInventory() noexcept = default;

    void SetupLayout() override;
    void OnFirstEnter() override;
};

// An object's name for the journal: "-" for none.
std::string InvNameOf(const std::shared_ptr<zk::CHierarchyObject>& object);

}  // namespace invtest
