// The item widget under the pointer and the gamepad: hover feedback (the
// owner's cursor in the owners' cursor layer, the item's name beside the
// cursor, the look's enter and leave actions), the gestures it offers, the
// click it reports to its owner, and the gamepad's Pick, Select and
// Deselect.

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/Services.h"

namespace zk {

namespace {

// The colour of the item's name beside the cursor.
const color kItemV2HoverTextColour{1.0f, 1.0f, 1.0f, 1.0f};

bool OffersItemV2Interaction(const std::shared_ptr<CItemV2Owner>& owner) {
    return owner && (owner->IsClickable() || owner->CanCollect());
}

}  // namespace

void CItemV2Widget::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    m_HoverWanted = true;
    std::shared_ptr<CItemV2Owner> owner = GetOwner();
    if (OffersItemV2Interaction(owner)) ShowHover(owner);
}

void CItemV2Widget::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    m_HoverWanted = false;
    HideHover(nullptr);
}

void CItemV2Widget::ApplyHover() {
    if (m_HoverWanted == m_HoverShown) return;
    if (m_HoverWanted)
        ShowHover(GetOwner());
    else
        HideHover(GetOwner());
}

void CItemV2Widget::ShowHover(const std::shared_ptr<CItemV2Owner>& owner) {
    if (owner) {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorType(kCursorLayer, owner->GetOverCursor());
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        std::shared_ptr<CItemV2Instance> item = GetInstance();
        // The label has no show effect of its own yet: the plain form is
        // what the effect amounts to.
        if (hud && item && owner->GetShowCursorContext())
            hud->ShowCursorContextTextPlain(item->GetItemName(), kItemV2HoverTextColour, std::string());
    }
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->FireActions("OnMouseEnter");
    m_HoverShown = true;
}

void CItemV2Widget::HideHover(const std::shared_ptr<CItemV2Owner>& /*owner*/) {
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kCursorLayer);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextText(true);
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->FireActions("OnMouseLeave");
    m_HoverShown = false;
}

// "Allow Click" plays no part: a tap is always offered while the owner
// takes part.
void CItemV2Widget::GetExpectedGestures(std::set<int>& kinds) {
    if (!OffersItemV2Interaction(GetOwner())) return;
    if (m_AllowDrag) kinds.insert(EGestureType::Drag);
    if (m_AllowGrab) kinds.insert(EGestureType::Grab);
    kinds.insert(EGestureType::Tap);
}

void CItemV2Widget::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (std::shared_ptr<CItemV2Owner> owner = GetOwner())
        owner->OnItemWidgetClicked(rtti_pointer_cast<CItemV2Widget>(GetSelf()));
}

void CItemV2Widget::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    std::shared_ptr<CItemV2Owner> owner = GetOwner();
    if (!owner) return;
    if (owner->CanCollect()) {
        actions.push_back(EGamepadInputAction::Pick);
    } else if (owner->IsClickable()) {
        actions.push_back(EGamepadInputAction::Select);
        actions.push_back(EGamepadInputAction::Deselect);
    }
}

// Select and Deselect change the look and the held item but leave the
// action to the controller (false); only a Pick is consumed.
bool CItemV2Widget::OnGamepadAction(int32_t action) {
    switch (action) {
        case EGamepadInputAction::Pick: {
            std::shared_ptr<CItemV2Owner> owner = GetOwner();
            if (!owner || !owner->CanCollect()) return false;
            owner->Collect(true);
            return true;
        }
        case EGamepadInputAction::Select:
            SelectAppearance(kHeldAppearance, false);
            if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->StartHighlighter(true);
            CItemV2Instance::SetGrabbedInstance(GetInstance());
            return false;
        case EGamepadInputAction::Deselect:
            SelectAppearance(kSlotAppearance, false);
            if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->EndHighlighter(false);
            CItemV2Instance::SetGrabbedInstance(nullptr);
            return false;
        default:
            return false;
    }
}

}  // namespace zk
