// Classes: CSlotJournalAction, CSlotRecordingInventory
// The journal action and the recording inventory of the slot and pickup
// tests.

#include "Tests/Core/GameObjects/Items/SlotTestClasses.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace slottest {

ZK_RTTI_IMPLEMENT(CSlotJournalAction, zk::CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSlotRecordingInventory, zk::CItemV2Inventory, 0)

const std::shared_ptr<SlotLines>& SlotJournal() {
    static const std::shared_ptr<SlotLines> journal = std::make_shared<SlotLines>();
    return journal;
}

std::string SlotNameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string("-");
}

bool CSlotJournalAction::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CSlotJournalAction> fields(type);
    fields.Field("Entry", &CSlotJournalAction::m_Entry);
    return true;
}

bool CSlotJournalAction::DoFireAction() {
    SlotJournal()->push_back(m_Entry);
    return true;
}

void CSlotRecordingInventory::Record(const std::string& call, const std::vector<std::string>& arguments) {
    std::string line = GetName() + "." + call + "(";
    for (size_t i = 0; i < arguments.size(); ++i) line += (i ? "," : "") + arguments[i];
    SlotJournal()->push_back(line + ")");
}

void CSlotRecordingInventory::OnItemWidgetPicked(const SlotPtr& slot, const WidgetPtr& widget) {
    Record("OnItemWidgetPicked", {SlotNameOf(slot), SlotNameOf(widget)});
}

void CSlotRecordingInventory::OnItemWidgetDropped(const SlotPtr& slot, const WidgetPtr& widget) {
    Record("OnItemWidgetDropped", {SlotNameOf(slot), SlotNameOf(widget)});
}

void CSlotRecordingInventory::OnItemWidgetClicked(const SlotPtr& slot, const WidgetPtr& widget) {
    Record("OnItemWidgetClicked", {SlotNameOf(slot), SlotNameOf(widget)});
}

void CSlotRecordingInventory::OnItemUsed(const SlotPtr& slot, const WidgetPtr& widget, bool success,
                                         bool gameProgression) {
    Record("OnItemUsed", {SlotNameOf(slot), SlotNameOf(widget), success ? "1" : "0", gameProgression ? "1" : "0"});
}

void CSlotRecordingInventory::OnItemWidgetAnimationEnd(const SlotPtr& slot, const WidgetPtr& widget) {
    Record("OnItemWidgetAnimationEnd", {SlotNameOf(slot), SlotNameOf(widget)});
}

void CSlotRecordingInventory::OnItemWidgetAnimationStart(const SlotPtr& slot, const WidgetPtr& widget) {
    Record("OnItemWidgetAnimationStart", {SlotNameOf(slot), SlotNameOf(widget)});
}

void CSlotRecordingInventory::OnItemDestroyed(const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemDestroyed", {SlotNameOf(slot), SlotNameOf(item)});
}

void CSlotRecordingInventory::OnItemTransfered(const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemTransfered", {SlotNameOf(slot), SlotNameOf(item)});
}

void CSlotRecordingInventory::OnItemInserted(const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemInserted", {SlotNameOf(slot), SlotNameOf(item)});
}

void CSlotRecordingInventory::OnItemChanged(const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemChanged", {SlotNameOf(slot), SlotNameOf(item)});
}

void CSlotRecordingInventory::OnItemArrived(const ItemPtr& item) { Record("OnItemArrived", {SlotNameOf(item)}); }

}  // namespace slottest
