// Classes: CInvRecordingHandler, CInvProbeInventory
// The recording event handler and the probe inventory of the item
// inventory tests.

#include "Tests/Core/GameObjects/Items/Inventories/InvTestClasses.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace invtest {

ZK_RTTI_IMPLEMENT(CInvRecordingHandler, zk::CInventoryEventHandler, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CInvProbeInventory, zk::CItemV2Inventory, 0)

InvLines& InvJournal() {
    static InvLines journal;
    return journal;
}

std::string InvNameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string("-");
}

bool CInvRecordingHandler::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CInvRecordingHandler> fields(type);
    fields.Field("Tag", &CInvRecordingHandler::m_Tag);
    return true;
}

void CInvRecordingHandler::Record(const char* event, const std::vector<std::string>& arguments) {
    std::string line = m_Tag + "." + event + "(";
    for (size_t i = 0; i < arguments.size(); ++i) line += (i ? "," : "") + arguments[i];
    InvJournal().push_back(line + ")");
}

void CInvRecordingHandler::OnItemWidgetPicked(const InventoryPtr& inventory, const SlotPtr& slot,
                                              const WidgetPtr& widget) {
    Record("OnItemWidgetPicked", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(widget)});
}

void CInvRecordingHandler::OnItemWidgetAnimationEnd(const InventoryPtr& inventory, const SlotPtr& slot,
                                                    const WidgetPtr& widget) {
    Record("OnItemWidgetAnimationEnd", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(widget)});
}

void CInvRecordingHandler::OnItemWidgetAnimationStart(const InventoryPtr& inventory, const SlotPtr& slot,
                                                      const WidgetPtr& widget) {
    Record("OnItemWidgetAnimationStart", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(widget)});
}

void CInvRecordingHandler::OnItemWidgetDropped(const InventoryPtr& inventory, const SlotPtr& slot,
                                               const WidgetPtr& widget) {
    Record("OnItemWidgetDropped", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(widget)});
}

void CInvRecordingHandler::OnItemWidgetClicked(const InventoryPtr& inventory, const SlotPtr& slot,
                                               const WidgetPtr& widget) {
    Record("OnItemWidgetClicked", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(widget)});
}

void CInvRecordingHandler::OnItemUsed(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget,
                                      bool success, bool gameProgression) {
    Record("OnItemUsed", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(widget), success ? "1" : "0",
                          gameProgression ? "1" : "0"});
}

void CInvRecordingHandler::OnItemDestroyed(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemDestroyed", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(item)});
}

void CInvRecordingHandler::OnItemTransfered(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemTransfered", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(item)});
}

void CInvRecordingHandler::OnItemInserted(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemInserted", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(item)});
}

void CInvRecordingHandler::OnItemChanged(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) {
    Record("OnItemChanged", {InvNameOf(inventory), InvNameOf(slot), InvNameOf(item)});
}

void CInvProbeInventory::SetupLayout() {
    InvJournal().push_back(GetName() + ".SetupLayout");
    CItemV2Inventory::SetupLayout();
}

void CInvProbeInventory::OnFirstEnter() {
    InvJournal().push_back(GetName() + ".OnFirstEnter");
    CItemV2Inventory::OnFirstEnter();
}

}  // namespace invtest
