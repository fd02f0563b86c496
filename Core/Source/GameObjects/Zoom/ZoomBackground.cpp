// CZoomBackground: its registration, its load step, the clicks, the
// gamepad's press and the items used on it or dragged over it that close
// the zoom; at the end, the blurred picture of the location it shows.

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/ItemTypeDesc.h"
#include "Core/Source/GameObjects/Zoom/ZoomClose.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomBackground, CPanel, 0)

namespace {

// The item-cursor states in which an item used on the background leaves
// the zoom open: dragged by the mouse, dragged otherwise, held at an anchor.
constexpr int kMouseDragState = 0;
constexpr int kOtherDragState = 2;
constexpr int kAnchoredState = 3;
constexpr int32_t kLeftClick = 0;

std::shared_ptr<CWidget> SelfOf(CZoomBackground& background) {
    return rtti_pointer_cast<CWidget>(background.GetSelf());
}

}  // namespace

bool CZoomBackground::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomBackground;
    DeclareFunction(type, "UseOnObject", &C::UseOnObject);
    return true;
}

void CZoomBackground::UseOnObject(const std::shared_ptr<CItem>& /*item*/) {
    // A simulated use (the hint's question) changes nothing on screen.
    if (CActionLogic::IsFakeFireMode()) return;
    if (std::shared_ptr<IInventoryItemUse> inventory = FindWidgetInventory(*this)) {
        const int state = inventory->GetItemCursorState();
        if (state == kMouseDragState || state == kOtherDragState || state == kAnchoredState) return;
    }
    CloseWidgetZoom(SelfOf(*this));
}

void CZoomBackground::OnLoad() {
    CPanel::OnLoad();
    DiscardDesignerEvents(*this);
}

void CZoomBackground::MouseClick(int32_t kind, const vec2& position) {
    CPanel::MouseClick(kind, position);
    // A click that lets an item go is no request to close.
    std::shared_ptr<IInventoryItemUse> inventory = FindWidgetInventory(*this);
    if (!inventory || !inventory->GetItemInHand()) CloseWidgetZoom(SelfOf(*this));
}

void CZoomBackground::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(EGamepadInputAction::Press);
}

bool CZoomBackground::OnGamepadAction(int32_t action) {
    if (action != EGamepadInputAction::Press) return false;
    MouseClick(kLeftClick, GetPositionAbsolute());
    return true;
}

void CZoomBackground::OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) {
    if (!item || !info || !CZoomItemDrag::IsItemClass(*item)) return;
    // The stored position is the last accepted update's, not the entry's.
    m_Drag.Begin(m_Drag.GetLastPosition());
    m_Drag.PrepareFeedback(*this, info->Position);
}

void CZoomBackground::OnItemDragOver(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* info) {
    if (!info || !m_Drag.PassesFilter(info->Position, info->Pressure)) return;
    m_Drag.Store(info->Position, info->Pressure);
    if (!m_Drag.ApplyPressure(*this)) return;
    m_Drag.DestroyFeedback();
    CloseWidgetZoom(SelfOf(*this));
}

void CZoomBackground::OnItemDragLeave(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {
    m_Drag.End();
}

void CZoomBackground::OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) {
    OnItemDragLeave(item, info);
}

bool CZoomBackground::UseItem(const std::shared_ptr<CWidget>& item) {
    // An item widget dropped here while it is dragged keeps the zoom open;
    // a simulated use changes nothing.
    if (CActionLogic::IsFakeFireMode() || (item && item->IsDragged())) return false;
    CloseWidgetZoom(SelfOf(*this));
    return false;
}

// --- The blurred location ---

void CZoomBackground::SetBlurRenderElement(const std::shared_ptr<IGfxRenderTexture>& element) {
    const std::string* name = element ? element->GetName() : nullptr;
    // Kept only while the panel shows it: the zoom scene names the texture
    // first, then hands the element over.
    if (name && *name == GetTextureName())
        m_BlurRenderElement = element;
    else
        m_BlurRenderElement.reset();
}

void CZoomBackground::SetTextureName(const std::string& name) {
    CPanel::SetTextureName(name);
    if (!m_BlurRenderElement) return;
    const std::string* kept = m_BlurRenderElement->GetName();
    if (!kept || *kept != name) m_BlurRenderElement.reset();
}

void CZoomBackground::LeaveLocation() {
    CPanel::LeaveLocation();
    m_BlurRenderElement.reset();
}

}  // namespace zk
