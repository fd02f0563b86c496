// CInventorySlot: the class definition, the held item and its putting in
// and taking out.
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventorySlot, CSlotBase, 0)

bool CInventorySlot::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventorySlot> fields(type);
    fields.Field("m_ContentFlight", &CInventorySlot::m_ContentFlight, kFieldFlag1);
    fields.Field("Item", &CInventorySlot::m_Item, kFieldFlag1);
    fields.Field("Counter Offset", &CInventorySlot::m_CounterOffsetField);
    return true;
}

CInventorySlot::~CInventorySlot() = default;

std::shared_ptr<CItem> CInventorySlot::GetSlotItem() const { return m_Item.lock(); }

std::shared_ptr<CInventory> CInventorySlot::GetInventory() const {
    std::shared_ptr<CInventoryBase> bar = GetOwningBar();
    return bar ? rtti_pointer_cast<CInventory>(bar->GetSelf()) : nullptr;
}

bool CInventorySlot::HasItem() { return m_Item.lock() != nullptr; }

bool CInventorySlot::PutItem(const std::shared_ptr<CItem>& item) {
    std::shared_ptr<CItem> held = m_Item.lock();
    if (held) return held == item;
    m_Item = item;
    if (!item) return true;
    item->SetOwnerSlot(rtti_pointer_cast<CHierarchyObject2D>(GetSelf()));
    item->SetObjectState(EItemObjectState::InInventory);
    return true;
}

std::shared_ptr<CItem> CInventorySlot::RemoveItem(bool) {
    std::shared_ptr<CItem> item = m_Item.lock();
    m_Item = nullptr;
    if (item) item->SetOwnerSlot(nullptr);
    return item;
}

bool CInventorySlot::SwapItems(CInventorySlot* other, const std::shared_ptr<CRttiClass>&) {
    if (!other) return false;
    if (other == this || (!HasItem() && !other->HasItem())) return true;
    std::shared_ptr<CItem> mine = RemoveItem(false);
    std::shared_ptr<CItem> theirs = other->RemoveItem(false);
    PutItem(theirs);
    other->PutItem(mine);
    return true;
}

void CInventorySlot::Update(float timeStep) {
    CSlotBase::Update(timeStep);
    if (!m_RefreshActionIndicator) return;
    m_RefreshActionIndicator = false;
    if (m_Item.lock()) UpdateCompItemIndicator();
}

void CInventorySlot::UseObject(bool) {}
void CInventorySlot::UseOnObject(const std::shared_ptr<CItem>&) {}
void CInventorySlot::UpdateCompItemIndicator() {}
void CInventorySlot::UpdateAllCompItemIndicators() {}
void CInventorySlot::LayoutCounter() {}
vec2 CInventorySlot::GetLabelMargin() { return vec2{0.0f, 0.0f}; }
vec2 CInventorySlot::GetCounterOffset() { return m_CounterOffsetField; }
void CInventorySlot::Select() {}
void CInventorySlot::ResetSlotView() {}
bool CInventorySlot::IsItemTaken() {
    std::shared_ptr<CItem> item = m_Item.lock();
    return item && item->GetObjectState() == EItemObjectState::TakenOut;
}
void CInventorySlot::PreRender() { CSlotBase::PreRender(); }
void CInventorySlot::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    CSlotBase::LoadMissingField(name, group, value);
}
void CInventorySlot::EnterLocation() { CSlotBase::EnterLocation(); }
void CInventorySlot::OnVisibilityChange() { CSlotBase::OnVisibilityChange(); }
void CInventorySlot::UpdateGfxColor() { CSlotBase::UpdateGfxColor(); }
void CInventorySlot::DragStart(SDragGestureEventInfo*) {}
void CInventorySlot::DragUpdate(SDragGestureEventInfo*) {}
void CInventorySlot::DragEnd(SDragGestureEventInfo*) {}
void CInventorySlot::DragCancel(SDragGestureEventInfo*) {}
void CInventorySlot::GrabStart(SGrabGestureEventInfo*) {}
void CInventorySlot::GrabUpdate(SGrabGestureEventInfo*) {}
void CInventorySlot::GrabEnd(SGrabGestureEventInfo*) {}
void CInventorySlot::GrabCancel(SGrabGestureEventInfo*) {}
void CInventorySlot::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CSlotBase::MouseEnter(previous, position);
}
void CInventorySlot::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CSlotBase::MouseLeave(next, position);
}
void CInventorySlot::MouseClick(int32_t kind, const vec2& position) { CSlotBase::MouseClick(kind, position); }
void CInventorySlot::GetExpectedGestures(std::set<int>& kinds) { CSlotBase::GetExpectedGestures(kinds); }
bool CInventorySlot::GrabsOnPress() { return false; }
void CInventorySlot::RefreshDisplay() {}
void CInventorySlot::RefreshCounterLabel() {}
bool CInventorySlot::IsItemTakeable() { return HasItem() && !m_LayoutPending; }

}  // namespace zk
