// CInventory: how the item in hand is shown: the input narrowed to the
// classes that can take an item, the drag item panel, the picture by
// item-cursor state (at the pointer, as a small icon, or anchored on its
// slot), the item cursor request, and where the item in hand stands.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Inventory/GrabbedItemIcon.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"

#include <algorithm>

namespace zk {
namespace {

// The panel that shows the item in hand, its icon child in cursor state 1,
// and the render layer both are drawn on (above the scene and the bar).
constexpr const char kHandViewPanelName[] = "drag_item_panel";
constexpr const char kHandViewIconName[] = "item_icon";
constexpr uint8_t kHandViewRenderLayer = 12;
// Where the item in hand stands when nothing places it.
const vec2 kHandViewDefaultPoint{0.0f, 0.0f};
// Where a collect flight pauses, and where a delivery starts, when the bar
// names no object for it.
const vec2 kHandViewDefaultPause{512.0f, 384.0f};

std::shared_ptr<IInput> HandViewInput(const CInventory& bar) {
    IMorl* core = bar.GetCore();
    std::shared_ptr<IInput> input = core ? core->GetInput() : std::shared_ptr<IInput>();
    return input ? input : GetInput();
}

IActiveWidgetsFilter* HandViewInputFilter(const CInventory& bar) {
    std::shared_ptr<IInput> input = HandViewInput(bar);
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

vec2 HandViewPointer(const CInventory& bar) {
    std::shared_ptr<IInput> input = HandViewInput(bar);
    return input ? input->GetPointerPosition() : kHandViewDefaultPoint;
}

void HandViewRemoveItemCursor() {
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(CInventory::kItemCursorLayer);
}

bool HandViewOverridesDeformation(CHierarchyObject& object) {
    CHierarchyObject* reached = CHierarchyObject::From(object.GetProject());
    std::shared_ptr<CHierarchyRoot> project = reached ? rtti_pointer_cast<CHierarchyRoot>(reached->GetSelf()) : nullptr;
    return project && project->GetOverrideSceneDeformation();
}

// The size the item has in its scene: its own scale under its ancestors'.
vec2 HandViewSceneScale(CItem& item) {
    const vec2 parents = GetParentScaleProduct(rtti_pointer_cast<CHierarchyObject>(item.GetSelf()));
    return vec2{parents.x * item.GetScale().x, parents.y * item.GetScale().y};
}

vec2 HandViewAbsoluteOr(const reference_ptr<CHierarchyObject2D>& reference, const vec2& fallback) {
    std::shared_ptr<CHierarchyObject2D> object = reference.lock();
    return object ? object->GetPositionAbsolute() : fallback;
}

void HandViewRemoveIcon(CPanel& panel) {
    HierarchyObjectPtr icon = panel.FindChild(kHandViewIconName);
    std::shared_ptr<CHierarchy> hierarchy = panel.GetOwnerHierarchy();
    if (icon && hierarchy) hierarchy->DestroyObject(icon);
}

}  // namespace

const std::vector<std::string>& CInventory::ItemInputClasses() {
    static const std::vector<std::string> kClasses = {
        "CWidget",   "CItem",           "CActiveElement",  "CInventorySlot",          "CInventory", "CPassiveElement",
        "CItemBox",  "CMinigameObject", "CZoomSwitcher",   "CFullscreenZoomSwitcher", "CHighLight", "CHighLightEx",
        "CEvidence", "CZoomContent",    "CZoomBackground", "CZoomCloseButton"};
    return kClasses;
}

// --- The input narrowing ---

void CInventory::SetItemInputFilter() {
    ClearItemInputFilter();
    IActiveWidgetsFilter* filter = HandViewInputFilter(*this);
    if (!filter) return;
    // The layer's classes that take part in an item use are its active
    // classes, and the zoom scene its blocked one: the other way round
    // every widget would be blocked (the list starts with the widget base
    // class), the drop targets under the pointer included.
    for (const std::string& name : ItemInputClasses()) filter->AddActiveClass(name, FilterInvItem);
    filter->AddBlockedClass(kItemInputSecondClass, FilterInvItem);
}

void CInventory::ClearItemInputFilter() {
    if (IActiveWidgetsFilter* filter = HandViewInputFilter(*this)) filter->ClearFilter(FilterInvItem);
}

// --- The drag item panel ---

void CInventory::EnsureDragItemPanel() {
    if (m_DragPanel) return;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    // Beside the grabbed-item icon when the interface has one, so that the
    // picture is drawn where the icon is; else beside the bar.
    HierarchyObjectPtr container;
    if (std::shared_ptr<CGrabbedItemIcon> icon = CGrabbedItemIcon::GetInstance()) container = icon->GetObjectSelf();
    if (!container) container = GetObjectSelf();
    HierarchyObjectPtr parent = container ? container->GetParent() : nullptr;
    if (!parent) parent = GetObjectSelf();
    // An icon of another map (the interface's) gets the panel from its own
    // hierarchy: objects are made by the hierarchy they live in.
    if (CHierarchyObject* holder = CHierarchyObject::From(parent))
        if (std::shared_ptr<CHierarchy> own = holder->GetOwnerHierarchy()) hierarchy = own;
    CHierarchyObject* made = CHierarchyObject::From(hierarchy->CreateObject("CPanel", kHandViewPanelName, parent));
    std::shared_ptr<CPanel> panel = made ? rtti_pointer_cast<CPanel>(made->GetSelf()) : nullptr;
    if (!panel) return;
    m_DragPanel = panel;
    panel->SetNoInput(true);
    panel->Hide();
    panel->SetAlphaMode(1);
    panel->SetTreeRenderLayer(kHandViewRenderLayer);
}

bool CInventory::ShowItemPicture(CItem& item, const vec2& scale) {
    EnsureDragItemPanel();
    if (!m_DragPanel) return false;
    CPanel& panel = *m_DragPanel;
    HandViewRemoveIcon(panel);
    panel.SetTextureName(item.GetIconImage());
    panel.FitToFrame();
    panel.SetScale(scale);
    const vec2& hotspot = item.GetHotspotOffset();
    panel.SetPivot(vec2{panel.GetWidth() / 2.0f + hotspot.x, panel.GetHeight() / 2.0f + hotspot.y});
    panel.SetColor(item.GetColor());
    panel.Show();
    return true;
}

// --- The picture by item-cursor state ---

void CInventory::ShowItemInHand() {
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!item) {
        HideItemInHand();
        if (m_DragPanel) HandViewRemoveIcon(*m_DragPanel);
        return;
    }
    const int state = m_CursorState;
    if (state == kCursorMouseGrab && m_ItemCursorsEnabled) {
        ShowItemIcon(*item);
        return;
    }
    if (state == kCursorAnchored || state == kCursorGamepadSlot) {
        ShowAnchoredItem(*item);
        return;
    }
    if (state != kCursorMouseDrag && state != kCursorMouseGrab && state != kCursorOtherDrag) return;
    // A grab keeps whatever the cursor shows; a drag shows the item alone.
    if (state != kCursorOtherDrag) HandViewRemoveItemCursor();
    const bool scaled = !item->IsCollectable() && !HandViewOverridesDeformation(*this);
    if (!ShowItemPicture(*item, scaled ? HandViewSceneScale(*item) : vec2{1.0f, 1.0f})) return;
    m_DragPanel->SetPositionAbsolute(HandViewPointer(*this) + CInventory::GetPointerOffset());
    m_DragPanel->EndHighlighter(true);
}

void CInventory::ShowItemIcon(CItem& item) {
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetCursorType(CInventory::kItemCursorLayer, item.IsCollectable() ? CInventory::kCursorTypeStaticItem
                                                                                 : CInventory::kCursorTypeInvItem);
    EnsureDragItemPanel();
    std::shared_ptr<CHierarchy> hierarchy = m_DragPanel ? m_DragPanel->GetOwnerHierarchy() : nullptr;
    if (!hierarchy) return;
    const vec2 pointer = HandViewPointer(*this);
    m_DragPanel->SetTextureName(std::string());
    m_DragPanel->SetWidth(0.0f);
    m_DragPanel->SetHeight(0.0f);
    m_DragPanel->SetScale(vec2{1.0f, 1.0f});
    m_DragPanel->SetPivot(vec2{0.0f, 0.0f});
    m_DragPanel->SetPositionAbsolute(pointer);
    m_DragPanel->Show();
    HierarchyObjectPtr found = m_DragPanel->FindChild(kHandViewIconName);
    if (!found) found = hierarchy->CreateObject("CPanel", kHandViewIconName, m_DragPanel->GetObjectSelf());
    CHierarchyObject* object = CHierarchyObject::From(found);
    std::shared_ptr<CPanel> icon = object ? rtti_pointer_cast<CPanel>(object->GetSelf()) : nullptr;
    if (!icon) return;
    icon->SetNoInput(true);
    icon->SetAlphaMode(1);
    icon->SetTextureName(item.GetIconImage());
    icon->FitToFrame();
    const float width = icon->GetWidth();
    const float height = icon->GetHeight();
    icon->SetPivot(vec2{width / 2.0f, height / 2.0f});
    icon->SetColor(item.GetColor());
    icon->SetTreeRenderLayer(kHandViewRenderLayer);
    icon->Show();
    // Fitted by its larger side; a picture without size keeps scale 1.
    const float larger = std::max(width, height);
    const float side = width >= height ? m_ItemCursorsIconSize.x : m_ItemCursorsIconSize.y;
    const float scale = larger > 0.0f ? side / larger : 1.0f;
    m_IconCenter =
        vec2{width * scale / 2.0f + m_ItemCursorsIconOffset.x, height * scale / 2.0f + m_ItemCursorsIconOffset.y};
    const std::shared_ptr<CHierarchyObject2D> holder = item.GetHolder();
    const vec2 start = holder ? holder->GetPositionAbsolute() : pointer;
    const vec2 end = pointer + m_IconCenter;
    icon->SetScale(vec2{1.0f, 1.0f});
    if (m_ItemCursorsGrabTime > 0.0f && icon->FlyTo(start, end, m_ItemCursorsGrabTime, true, kFlightByTime)) {
        icon->ScaleTo(vec2{scale, scale}, m_ItemCursorsGrabTime);
        return;
    }
    icon->SetPositionAbsolute(end);
    icon->SetScale(vec2{scale, scale});
}

void CInventory::ShowAnchoredItem(CItem& item) {
    if (m_CursorAnchor.expired() && item.IsCollectable()) Open();
    HandViewRemoveItemCursor();
    const bool scaled = !item.IsCollectable() && !HandViewOverridesDeformation(*this);
    if (!ShowItemPicture(item, scaled ? HandViewSceneScale(item) : vec2{1.0f, 1.0f})) return;
    CPanel& panel = *m_DragPanel;
    const vec2& offset = item.GetDropAndSelectOffset();
    panel.SetPivot(vec2{panel.GetWidth() / 2.0f + offset.x, panel.GetHeight() / 2.0f + offset.y});
    // On the slot the item was taken from; a scene item where it lies.
    std::shared_ptr<CHierarchyObject2D> place = item.GetOwnerSlot();
    if (!place) place = item.GetHolder();
    if (place) panel.SetPositionAbsolute(place->GetPositionAbsolute());
    SHighlighterSettings settings;
    if (m_CursorState == kCursorGamepadSlot && IsGamepadViewMode()) {
        settings.BaseAlpha = 0.0f;
        settings.ScaleLimit = 1.1f;
    }
    // While the bar is still opening, the highlight grows no faster than
    // the bar comes into view.
    if (GetOpenProgress() < 0.5f) {
        float longest = 0.0f;
        for (const std::shared_ptr<CInvOpenBehavior>& behavior : GetOpenBehaviors())
            if (behavior) longest = std::max(longest, behavior->GetDuration());
        settings.RampTime = std::max(settings.RampTime, longest + 0.1f);
    }
    panel.StartHighlighter(settings);
    m_CursorAnchor = m_DragPanel;
}

void CInventory::HideItemInHand() {
    if (std::shared_ptr<CHierarchyObject2D> anchor = m_CursorAnchor.lock())
        if (CWidget* widget = CWidget::From(anchor.get())) widget->EndHighlighter(false);
    m_CursorAnchor.reset();
    HandViewRemoveItemCursor();
    if (!m_DragPanel) return;
    m_DragPanel->EndHighlighter(true);
    m_DragPanel->Hide();
}

void CInventory::SetDraggedItemVisible(bool visible) {
    if (!visible) {
        HideItemInHand();
        return;
    }
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!item || m_CursorState < kCursorMouseDrag || m_CursorState > kCursorAnchored) return;
    const bool keepSize = item->IsCollectable() && HandViewOverridesDeformation(*this);
    if (!ShowItemPicture(*item, keepSize ? vec2{1.0f, 1.0f} : HandViewSceneScale(*item))) return;
    if (m_CursorState != kCursorAnchored) return;
    CPanel& panel = *m_DragPanel;
    const vec2& offset = item->GetDropAndSelectOffset();
    panel.SetPivot(vec2{panel.GetWidth() / 2.0f + offset.x, panel.GetHeight() / 2.0f + offset.y});
    panel.StartHighlighter(SHighlighterSettings{});
    m_CursorAnchor = m_DragPanel;
}

// --- Where the item in hand stands ---

vec2 CInventory::ItemCursorPosition() {
    std::shared_ptr<CItem> item = GetItemInHand();
    switch (m_CursorState) {
        case kCursorMouseGrab:
            if (m_ItemCursorsEnabled) return HandViewPointer(*this) + m_IconCenter;
            [[fallthrough]];
        case kCursorMouseDrag: {
            const vec2 hotspot = item ? item->GetHotspotOffset() : vec2{0.0f, 0.0f};
            return HandViewPointer(*this) + CInventory::GetPointerOffset() - hotspot;
        }
        case kCursorOtherDrag:
            return m_DragPanel ? m_DragPanel->GetPositionAbsolute() : kHandViewDefaultPoint;
        case kCursorAnchored:
        case kCursorGamepadSlot: {
            std::shared_ptr<CHierarchyObject2D> anchor = m_CursorAnchor.lock();
            return anchor ? anchor->GetPositionAbsolute() : kHandViewDefaultPoint;
        }
        default:
            return kHandViewDefaultPoint;
    }
}

vec2 CInventory::GetPausePosition() { return HandViewAbsoluteOr(m_PausePosition, kHandViewDefaultPause); }

vec2 CInventory::GetPanelStartPosition() { return HandViewAbsoluteOr(m_PanelStartPosition, kHandViewDefaultPause); }

void CInventory::KeepDraggedItemOnScreen() {
    if (!m_DragPanel || !m_DragPanel->IsVisible()) return;
    CPanel& panel = *m_DragPanel;
    const vec2 a = panel.LocalToGlobal(vec2{0.0f, 0.0f}, true);
    const vec2 b = panel.LocalToGlobal(vec2{panel.GetWidth(), panel.GetHeight()}, true);
    // Absolute positions are the screen's: the view matrix is in them.
    const SViewRect view = SViewRect::FromOffsetSize(vec2{0.0f, 0.0f}, CBaseScene2D::GetScreenSize());
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // A picture larger than the view keeps its top left corner in view.
    vec2 shift{0.0f, 0.0f};
    if (right > view.Right) shift.x = view.Right - right;
    if (left + shift.x < view.Left) shift.x = view.Left - left;
    if (bottom > view.Bottom) shift.y = view.Bottom - bottom;
    if (top + shift.y < view.Top) shift.y = view.Top - top;
    if (shift.x != 0.0f || shift.y != 0.0f) panel.SetPositionAbsolute(panel.GetPositionAbsolute() + shift);
}

vec2 CInventory::GetPointerOffset() {
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    return porting ? porting->GetDragOffset() : vec2{0.0f, 0.0f};
}

}  // namespace zk
