// CInventorySlot: the counter text and its label image laid out from the
// bar's item label settings, the composite-item action indicator, the draw
// order of the three, the gamepad selection and the slot reset, and the
// player's input on the slot: hover, click, gestures and item use.
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdint>

namespace zk {

namespace {

// The cursor request the slot's hover owns, and the layers its counter
// moves between: on top while the slot is selected, back to the usual one.
constexpr int kSlotHoverCursorRequest = 11;
constexpr uint32_t kSelectedCounterLayer = 13;
constexpr uint32_t kUsualCounterLayer = 7;
// The cursor-state value that leaves the item cursor as it is.
constexpr int kKeepCursorState = 5;
constexpr int kSelectCursorState = 4;
constexpr int kGrabCursorState = 1;
constexpr int kAnchoredCursorState = 3;

}  // namespace

vec2 CInventorySlot::GetLabelMargin() {
    std::shared_ptr<CInventory> bar = GetInventory();
    return bar ? bar->m_LabelMargin : vec2{0.0f, 0.0f};
}

vec2 CInventorySlot::GetCounterOffset() {
    // One offset for every slot of the bar, unless the bar leaves it at
    // (0, 0): then each slot's own applies.
    std::shared_ptr<CInventory> bar = GetInventory();
    if (!bar || bar->m_LabelOffset == vec2{0.0f, 0.0f}) return m_CounterOffsetField;
    return bar->m_LabelOffset;
}

void CInventorySlot::LayoutCounter() {
    std::shared_ptr<CInventory> bar = GetInventory();
    if (!m_CounterText || !bar) return;
    const vec2 offset = GetCounterOffset();
    const vec2 margin = GetLabelMargin();
    const float textWidth = m_CounterText->GetTextWidth();
    const float textHeight = m_CounterText->GetTextHeight();
    const float x0 = bar->m_AlignLabelToLeft ? 0.0f : GetWidth() - textWidth;
    m_CounterText->SetTransform(Matrix4::MakeTranslation(x0 - offset.x, GetHeight() - textHeight - offset.y, 0.0f));
    if (!m_CounterBackground) return;
    m_CounterBackground->SetSize(textWidth + 2.0f * margin.x, textHeight + 2.0f * margin.y);
    m_CounterBackground->SetTransform(
        Matrix4::MakeTranslation(x0 - margin.x - offset.x, GetHeight() - textHeight - margin.y - offset.y, 0.0f));
}

void CInventorySlot::UpdateCompItemIndicator() {
    std::shared_ptr<CInventory> bar = GetInventory();
    const std::string active = bar ? bar->m_ActiveIndicatorTexture : std::string();
    const std::string inactive = bar ? bar->m_InactiveIndicatorTexture : std::string();
    std::shared_ptr<CItem> item = m_Item.lock();
    // A composite item that has been assembled is an ordinary item from now
    // on, and loses its indicator.
    if (item && item->GetType() == EItemType::Composite && item->IsCollected()) item->SetType(EItemType::Normal);
    if (!item || item->GetType() != EItemType::Composite) {
        if (m_CompositeIndicator) RemoveImage2D(m_CompositeIndicator);
        m_CompositeIndicator.reset();
        return;
    }
    if (inactive.empty() || active.empty())
        LogWarning(__FILE__, __LINE__, "zk::CInventorySlot::UpdateCompItemIndicator", 1, "%s",
                   kIndicatorTexturesMissing);
    if (!m_CompositeIndicator) m_CompositeIndicator = AddImage2D();
    if (!m_CompositeIndicator) return;
    const std::string& texture = item->IsActionIndicatorActive() ? active : inactive;
    m_CompositeIndicator->SetColor(GetColorAbsolute());
    m_CompositeIndicator->SetOrder(static_cast<uint32_t>(GetRenderOrder()));
    m_CompositeIndicator->SetVisible(IsVisible());
    m_CompositeIndicator->SetTextureName(texture);
    m_CompositeIndicator->SetAlphaMode(kAlphaBlended);
    m_CompositeIndicator->SetAnimationLooped(true);
    IMorl* root = GetCore();
    int32_t width = 0;
    int32_t height = 0;
    if (!root || !root->GetTextureSize(texture, width, height)) return;
    vec2 anchor = bar ? bar->m_ActionIndicatorPosition : vec2{0.0f, 0.0f};
    if (item->GetOverrideActionIndicatorPosition()) {
        anchor = item->GetActionIndicator();
        // The item's anchor is given on the item's own picture.
        if (item->GetWidth() > 0.0f && item->GetHeight() > 0.0f)
            anchor = vec2{anchor.x * GetWidth() / item->GetWidth(), anchor.y * GetHeight() / item->GetHeight()};
    }
    const vec2 size{static_cast<float>(width), static_cast<float>(height)};
    m_CompositeIndicator->SetSize(size.x, size.y);
    m_CompositeIndicator->SetTransform(
        Matrix4::MakeTranslation(anchor.x - size.x / 2.0f, anchor.y - size.y / 2.0f, 0.0f));
}

// The game's bar refreshes its slots; a slot outside it has no indicator
// textures to share and refreshes itself.
void CInventorySlot::UpdateAllCompItemIndicators() {
    if (std::shared_ptr<CInventory> inventory = GetInventory())
        inventory->UpdateAllCompItemIndicators();
    else
        UpdateCompItemIndicator();
}

void CInventorySlot::PreRender() {
    CSlotBase::PreRender();
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    // After the slot's images and its display panel: background, counter,
    // indicator, in that order.
    if (m_CounterText && m_CounterBackground)
        m_CounterBackground->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
    if (m_CounterText) m_CounterText->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
    if (m_CompositeIndicator) m_CompositeIndicator->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CInventorySlot::SetCounterRenderGroup(uint32_t group) {
    if (m_CounterText) m_CounterText->SetRenderGroup(group);
    if (m_CounterBackground) m_CounterBackground->SetRenderGroup(group);
}

void CInventorySlot::TakeItemIntoHand(const std::shared_ptr<CInventory>& bar, int cursorState) {
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!bar || !item) return;
    bar->TakeItemFromBar(item, cursorState);
}

void CInventorySlot::Select() {
    if (std::shared_ptr<CInventory> bar = GetInventory()) {
        TakeItemIntoHand(bar, kSelectCursorState);
        if (std::shared_ptr<CItem> held = bar->GetItemInHand()) {
            if (std::shared_ptr<CDynamicLabel> label = bar->m_ItemNameLabel.lock()) {
                label->SetCaption(held->GetDisplayName());
                label->Show();
            }
            if (std::shared_ptr<CWidget> label = bar->m_InventoryLabel.lock()) label->Hide();
        }
    }
    SetCounterRenderGroup(kSelectedCounterLayer);
}

void CInventorySlot::ResetSlotView() {
    if (std::shared_ptr<CInventory> bar = GetInventory()) {
        bar->DropItemInHand(true, false);
        bar->HideItemNameLabel();
    }
    SetCounterRenderGroup(kUsualCounterLayer);
}

void CInventorySlot::UseObject(bool) {
    std::shared_ptr<CItem> item = m_Item.lock();
    std::shared_ptr<CInventory> bar = GetInventory();
    if (!item || !item->IsTakeable() || !bar || bar->GetItemInHand()) return;
    TakeItemIntoHand(bar, kKeepCursorState);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextText(false);
}

void CInventorySlot::UseOnObject(const std::shared_ptr<CItem>& used) {
    std::shared_ptr<CInventory> bar = GetInventory();
    if (!used || !bar) return;
    std::shared_ptr<CItem> held = m_Item.lock();
    const bool same = held == used;
    if (held && !held->IsTakeable() && !same) return;
    if ((!held || same) && used->IsCollectable()) {
        bar->DropItemInHand(bar->GetItemCursorState() == kAnchoredCursorState, false);
        return;
    }
    if (bar->GetItemCursorState() == kGrabCursorState && held) TakeItemIntoHand(bar, kKeepCursorState);
}

void CInventorySlot::GetExpectedGestures(std::set<int>& kinds) {
    std::shared_ptr<CInventory> bar = GetInventory();
    if (!bar || !bar->IsOpen() || bar->IsLocked()) return;
    if (IsItemTakeable()) {
        kinds.insert(1);
        kinds.insert(2);
        return;
    }
    kinds.insert(0);
}

bool CInventorySlot::GrabsOnPress() { return IsItemTakeable(); }

void CInventorySlot::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CSlotBase::MouseEnter(previous, position);
    std::shared_ptr<CInventory> bar = GetInventory();
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!bar || !bar->IsOpen() || bar->IsLocked() || !item || !item->IsTakeable() || bar->GetItemInHand()) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kSlotHoverCursorRequest, "Hand");
    if (std::shared_ptr<CHUD> hud = GetActiveHUD())
        hud->ShowCursorContextTextPlain(item->GetDisplayName(), color{1.0f, 1.0f, 1.0f, 1.0f}, std::string());
}

void CInventorySlot::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CSlotBase::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kSlotHoverCursorRequest, std::string());
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextTextPlain();
}

void CInventorySlot::MouseClick(int32_t kind, const vec2& position) {
    CSlotBase::MouseClick(kind, position);
    std::shared_ptr<CItem> item = m_Item.lock();
    if (item && item->GetType() == EItemType::Composite) item->OpenCompositeView();
}

// The drag and grab gestures go to the inventory's handling of the item in
// hand: the start with the slot and its item (none while it cannot be
// taken).
void CInventorySlot::DragStart(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemDragStart(info, rtti_pointer_cast<CWidget>(GetSelf()),
                                 IsItemTakeable() ? GetSlotItem() : nullptr);
}
void CInventorySlot::DragUpdate(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragUpdate(info);
}
void CInventorySlot::DragEnd(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragEnd(info);
}
void CInventorySlot::DragCancel(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragCancel(info);
}
void CInventorySlot::GrabStart(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabStart(info, rtti_pointer_cast<CWidget>(GetSelf()),
                                 IsItemTakeable() ? GetSlotItem() : nullptr);
}
void CInventorySlot::GrabUpdate(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabUpdate(info, rtti_pointer_cast<CWidget>(GetSelf()));
}
void CInventorySlot::GrabEnd(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabEnd(info, rtti_pointer_cast<CWidget>(GetSelf()));
}
void CInventorySlot::GrabCancel(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemGrabCancel(info);
}

}  // namespace zk
