#pragma once
// Classes: CSlotJournalAction, CSlotRecordingInventory
// Reflected objects the slot and pickup tests place in their maps. Both
// write into one process-wide journal, which a trigger log may share, so
// events, inventory calls and triggers are heard in the order they happen:
// the journal action appends its "Entry" when its event fires; the
// recording inventory appends every notification its slots send it.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include <memory>
#include <string>
#include <vector>

namespace slottest {

using SlotLines = std::vector<std::string>;

// The journal; the world empties it when it starts.
const std::shared_ptr<SlotLines>& SlotJournal();

class CSlotJournalAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CSlotJournalAction)

public:
    CSlotJournalAction() = default;

    std::string m_Entry;  // "Entry"

protected:
    bool DoFireAction() override;
};

// Each call as "<inventory>.<call>(<slot>,<object>...)": objects by name,
// "-" for none, flags as 0 or 1.
class CSlotRecordingInventory : public zk::CItemV2Inventory {
    ZK_RTTI_CLASS(CSlotRecordingInventory)

public:
    using SlotPtr = std::shared_ptr<zk::CItemV2InvSlot>;
    using WidgetPtr = std::shared_ptr<zk::CItemV2Widget>;
    using ItemPtr = std::shared_ptr<zk::CItemV2Instance>;

    CSlotRecordingInventory() noexcept = default;

    void OnItemWidgetPicked(const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetDropped(const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetClicked(const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemUsed(const SlotPtr& slot, const WidgetPtr& widget, bool success, bool gameProgression) override;
    void OnItemWidgetAnimationEnd(const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetAnimationStart(const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemDestroyed(const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemTransfered(const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemInserted(const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemChanged(const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemArrived(const ItemPtr& item) override;

private:
    void Record(const std::string& call, const std::vector<std::string>& arguments);
};

// An object's name for the journal: "-" for none.
std::string SlotNameOf(const std::shared_ptr<zk::CHierarchyObject>& object);

}  // namespace slottest
