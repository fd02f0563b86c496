// CInventorySlot: its field table, the held item (putting it in, taking it
// out, swapping two slots), the entry into a location with the repair of an
// item that forgot its slot, the frame update and the display of the item.
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdlib>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventorySlot, CSlotBase, 0)

bool CInventorySlot::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInventorySlot;
    FieldTable<C> fields(type);
    fields.Field("m_ContentFlight", &C::m_ContentFlight, kFieldFlag1);
    fields.Field("Item", &C::m_Item, kFieldFlag1);
    fields.Field("Counter Offset", &C::m_CounterOffsetField);
    DeclareTrigger<void (*)()>(type, "OnSelectItem");
    DeclareFunction(type, "UseOnObject", &C::UseOnObject);
    DeclareFunction(type, "UseObject", &C::UseObject);
    return true;
}

CInventorySlot::~CInventorySlot() = default;

std::shared_ptr<CItem> CInventorySlot::GetSlotItem() const { return m_Item.lock(); }

std::shared_ptr<CInventory> CInventorySlot::GetInventory() const {
    std::shared_ptr<CInventoryBase> bar = GetOwningBar();
    return bar ? rtti_pointer_cast<CInventory>(bar->GetSelf()) : nullptr;
}

bool CInventorySlot::HasItem() { return m_Item.lock() != nullptr; }

std::shared_ptr<CWidget> CInventorySlot::GetItem() { return GetSlotItem(); }

bool CInventorySlot::PutItem(const std::shared_ptr<CItem>& item) {
    // A slot holds one item: another one is refused, the same one is kept.
    if (std::shared_ptr<CItem> held = m_Item.lock()) return held == item;
    m_Item = item;
    if (!item) return true;
    SetDisplayTexture(item->GetSlotIconImage());
    item->SetOwnerSlot(rtti_pointer_cast<CHierarchyObject2D>(GetSelf()));
    item->SetObjectState(EItemObjectState::InInventory);
    if (std::shared_ptr<CPanel> panel = GetDisplayPanel()) panel->SetColor(item->GetColor());
    RefreshCounterLabel();
    return true;
}

std::shared_ptr<CItem> CInventorySlot::RemoveItem(bool notify) {
    std::shared_ptr<CItem> item = m_Item.lock();
    m_Item = nullptr;
    if (item) item->SetOwnerSlot(nullptr);
    SetDisplayTexture(std::string());
    if (m_CounterText) {
        m_CounterText->SetText(std::string());
        m_CounterText->SetVisible(false);
    }
    if (m_CounterBackground) m_CounterBackground->SetVisible(false);
    UpdateCompItemIndicator();
    // The bar's own step after a removal it hears of belongs to the item in
    // hand's handling; the slot itself is done here either way.
    (void)notify;
    return item;
}

bool CInventorySlot::SwapItems(CInventorySlot* other, const std::shared_ptr<CRttiClass>&) {
    if (!other) return false;
    if (other == this || (!HasItem() && !other->HasItem())) return true;
    // Either slot may be empty: the swap then moves the one item over.
    std::shared_ptr<CItem> mine = RemoveItem(false);
    std::shared_ptr<CItem> theirs = other->RemoveItem(false);
    PutItem(theirs);
    other->PutItem(mine);
    return true;
}

void CInventorySlot::EnterCounterDrawables() {
    std::shared_ptr<CInventory> bar = GetInventory();
    const bool holds = HasItem();
    if (!m_CounterText) m_CounterText = CreateText2D();
    if (m_CounterText) {
        const color labelColor = bar ? bar->m_LabelColor : color{1.0f, 1.0f, 1.0f, 1.0f};
        m_CounterText->SetColor(GetColorAbsolute() * labelColor);
        m_CounterText->SetOrder(static_cast<uint32_t>(GetRenderOrder()));
        m_CounterText->SetVisible(holds);
        m_CounterText->SetText("1/1");
    }
    const std::string background = bar ? bar->m_LabelBackgroundTexture : std::string();
    if (background.empty()) return;
    if (!m_CounterBackground) m_CounterBackground = AddImage2D();
    if (!m_CounterBackground) return;
    m_CounterBackground->SetColor(GetColorAbsolute());
    m_CounterBackground->SetOrder(static_cast<uint32_t>(GetRenderOrder()));
    m_CounterBackground->SetVisible(holds);
    m_CounterBackground->SetTextureName(background);
    m_CounterBackground->SetAlphaMode(kAlphaBlended);
}

void CInventorySlot::EnterLocation() {
    CSlotBase::EnterLocation();
    EnterCounterDrawables();
    LayoutCounter();
    RefreshCounterLabel();
    std::shared_ptr<CItem> item = m_Item.lock();
    if (item && !item->GetOwnerSlotObject()) {
        LogWarning(__FILE__, __LINE__, "zk::CInventorySlot::EnterLocation", 1,
                   "Item %s not aware of being in inventory slot. Fixing.", item->GetName().c_str());
        item->SetOwnerSlot(rtti_pointer_cast<CHierarchyObject2D>(GetSelf()));
    }
    RefreshDisplay();
    UpdateCompItemIndicator();
}

void CInventorySlot::Update(float timeStep) {
    CSlotBase::Update(timeStep);
    // A slot under way takes no input until it has arrived.
    const bool moving = IsMoving();
    if (IsEnabled() && moving)
        SetEnabled(false);
    else if (!IsEnabled() && !moving)
        SetEnabled(true);
    std::shared_ptr<CPanel> panel = GetDisplayPanel();
    if (panel || m_CounterText) {
        std::shared_ptr<CItem> item = m_Item.lock();
        const bool visible = IsVisible() && item;
        if (panel) panel->SetVisible(visible && item->IsTakeable());
        const bool counter = visible && item->IsCounterShown();
        if (m_CounterText) m_CounterText->SetVisible(counter);
        if (m_CounterBackground) m_CounterBackground->SetVisible(counter);
    }
    if (m_LayoutPending) {
        RefreshCounterLabel();
        m_LayoutPending = false;
    }
    if (!m_RefreshActionIndicator) return;
    m_RefreshActionIndicator = false;
    if (std::shared_ptr<CItem> item = m_Item.lock()) {
        if (std::shared_ptr<CInventorySlot> owner = item->GetOwnerSlot()) owner->UpdateCompItemIndicator();
        RefreshDisplay();
    }
}

void CInventorySlot::RefreshDisplay() {
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!item) return;
    SetDisplayTexture(item->GetSlotIconImage());
    if (std::shared_ptr<CPanel> panel = GetDisplayPanel()) {
        panel->SetColor(item->GetColor());
        panel->SetLooped(true);
        panel->Play();
    }
    RefreshCounterLabel();
}

void CInventorySlot::RefreshCounterLabel() {
    std::shared_ptr<CInventory> bar = GetInventory();
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!m_CounterText || !bar || !item) return;
    m_CounterText->SetFontName(bar->m_LabelFont);
    m_CounterText->SetText(item->GetCounterText());
    const color& tint = item->IsCollected() ? bar->m_LabelCompletedColor : bar->m_LabelColor;
    m_CounterText->SetColor(tint * GetColorAbsolute());
    LayoutCounter();
}

bool CInventorySlot::IsItemTakeable() {
    std::shared_ptr<CItem> item = m_Item.lock();
    return item && !item->IsFlying() && !IsMoving() && item->IsComplete();
}

bool CInventorySlot::IsItemTaken() {
    std::shared_ptr<CItem> item = m_Item.lock();
    return item && item->GetObjectState() == EItemObjectState::TakenOut;
}

void CInventorySlot::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    // Older files kept one margin for the counter, the horizontal one.
    if (group.empty() && name == "Counter margin") {
        m_CounterOffsetField = vec2{static_cast<float>(std::atoi(value.c_str())), 0.0f};
        return;
    }
    CSlotBase::LoadMissingField(name, group, value);
}

void CInventorySlot::OnVisibilityChange() {
    CSlotBase::OnVisibilityChange();
    std::shared_ptr<CItem> item = m_Item.lock();
    const bool counter = item && item->IsCounterShown() && IsVisible();
    if (m_CounterText) m_CounterText->SetVisible(counter);
    if (m_CounterBackground) m_CounterBackground->SetVisible(counter);
}

void CInventorySlot::UpdateGfxColor() {
    CSlotBase::UpdateGfxColor();
    RefreshCounterLabel();
}

}  // namespace zk
