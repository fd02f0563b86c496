// The tool slot: an inventory slot that takes only the item of its tool
// definition, forgets the tool once it leaves or is destroyed, can keep the
// tool hidden while it rests there and can mark it used after a use that
// moved the game on no further.

#include "Core/Source/GameObjects/Items/ToolItemSlot.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CToolItemSlot, CItemV2InvSlot, 0)

namespace {

// The colour of the waiting tool's name beside the cursor.
const color kToolSlotNameColour{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

bool CToolItemSlot::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CToolItemSlot;
    FieldTable<C> fields(type);
    fields.Field("Definition", &C::m_Definition);
    fields.Field("Hide If Not Picked", &C::m_HideIfNotPicked);
    fields.Field("Drop On Non GPA", &C::m_DropOnNonGPA);
    return true;
}

std::shared_ptr<CToolItemDef> CToolItemSlot::GetDefinition() const { return m_Definition.lock(); }

void CToolItemSlot::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CItemV2InvSlot::MouseEnter(previous, position);
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud || HasItemInstance()) return;
    if (std::shared_ptr<CToolItemDef> definition = GetDefinition())
        hud->ShowCursorContextTextPlain(definition->GetItemName(), kToolSlotNameColour, std::string());
}

void CToolItemSlot::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CItemV2InvSlot::MouseLeave(next, position);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextTextPlain();
}

// The slot waits for its tool alone: an item of any other definition (or
// one with a definition while the slot has none) is refused.
bool CToolItemSlot::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem,
                                  bool ignoreItemOwner) {
    if (!item) return false;
    const std::shared_ptr<CItemV2Def> wanted = GetDefinition();
    if (item->GetDefinition() != wanted) return false;
    return CItemV2InvSlot::CanAcceptItem(item, ignoreHeldItem, ignoreItemOwner);
}

// The owner's redefinition tests the temporary instance against the new
// "Definition"; a refusal leaves the slot waiting for the old one.
bool CToolItemSlot::Redefine(const std::shared_ptr<CItemV2Def>& definition) {
    std::shared_ptr<CToolItemDef> tool = rtti_pointer_cast<CToolItemDef>(definition);
    if (!tool) return false;
    const reference_ptr<CToolItemDef> previous = m_Definition;
    m_Definition = tool;
    const bool redefined = CItemV2InvSlot::Redefine(definition);
    if (!redefined) m_Definition = previous;
    return redefined;
}

bool CToolItemSlot::InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    return CItemV2InvSlot::InsertItem(item, animate);
}

bool CToolItemSlot::TransferItem(const std::shared_ptr<CItemV2Instance>& item,
                                 const std::shared_ptr<CItemV2Owner>& target, bool animate, bool allowSwap) {
    if (!CItemV2InvSlot::TransferItem(item, target, animate, allowSwap)) return false;
    // The tool has gone: the slot waits for nothing any more.
    m_Definition.reset();
    return true;
}

void CToolItemSlot::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item || item != GetItemInstance()) return;
    m_Definition.reset();
    ClearItemWidget();
    CItemV2InvSlot::OnItemDestroyed(item);
}

// A use that fired no game-progression action, good or bad, leaves the tool
// marked used when the slot asks for it (the drop then ends the drag).
void CToolItemSlot::OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) {
    CItemV2InvSlot::OnItemUsed(widget, success, gameProgression);
    if (!widget || !m_DropOnNonGPA || gameProgression) return;
    if (std::shared_ptr<CItemV2Instance> tool = widget->GetInstance()) tool->MarkUsed();
}

void CToolItemSlot::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2InvSlot::OnItemWidgetAnimationEnd(widget);
    // Hidden once landed; the widget shows it again when a drag starts.
    if (widget && m_HideIfNotPicked) widget->SetAppearanceVisible(false);
}

}  // namespace zk
