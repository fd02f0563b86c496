// The IHOS item slot: an inventory slot of a hidden-object scene's list that
// takes only an IHOS item of its listed definition, shows that item's help
// image while it waits, counts any IHOS item dropped on it as used, flies
// items at the IHOS inventory's speeds and forgets its definition once the
// item leaves or is destroyed.

#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSItemSlot, CItemV2InvSlot, 0)

namespace {

// The appearance kind of the help image of an empty IHOS slot.
constexpr int32_t kIHOSHelpAppearance = 3;
// Every owner's flight speed, kept without an IHOS inventory.
constexpr float kIHOSSlotDefaultSpeed = 10.0f;
// The colour of the waiting item's name beside the cursor.
const color kIHOSSlotNameColour{1.0f, 1.0f, 1.0f, 1.0f};

std::shared_ptr<CIHOSInventory> RegisteredIHOSInventory() {
    return rtti_pointer_cast<CIHOSInventory>(CItemV2Inventory::GetInstance(CItemV2Inventory::kIHOSKind));
}

// The factor that stretches a side of the copy over the slot's; a copy
// without extent keeps its scale.
float IHOSHelpScale(float slotSide, float copySide) { return copySide == 0.0f ? 1.0f : slotSide / copySide; }

}  // namespace

bool CIHOSItemSlot::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CIHOSItemSlot;
    FieldTable<C> fields(type);
    fields.Field("Definition", &C::m_Definition);
    fields.Field("Help Appearance", &C::m_HelpAppearance);
    return true;
}

std::shared_ptr<CIHOSItemDef> CIHOSItemSlot::GetDefinition() const { return m_Definition.lock(); }

std::shared_ptr<CItemV2Appearance> CIHOSItemSlot::GetHelpAppearance() const { return m_HelpAppearance.lock(); }

void CIHOSItemSlot::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CItemV2InvSlot::MouseEnter(previous, position);
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud || HasItemInstance()) return;
    if (std::shared_ptr<CIHOSItemDef> definition = GetDefinition())
        hud->ShowCursorContextTextPlain(definition->GetItemName(), kIHOSSlotNameColour, std::string());
}

void CIHOSItemSlot::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CItemV2InvSlot::MouseLeave(next, position);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextTextPlain();
}

// Only an IHOS item of the listed definition (or, while the slot lists
// nothing, one without a definition).
bool CIHOSItemSlot::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem,
                                  bool ignoreItemOwner) {
    if (!rtti_pointer_cast<CIHOSItemInstance>(item)) return false;
    const std::shared_ptr<CItemV2Def> wanted = GetDefinition();
    if (item->GetDefinition() != wanted) return false;
    return CItemV2InvSlot::CanAcceptItem(item, ignoreHeldItem, ignoreItemOwner);
}

bool CIHOSItemSlot::CanInsertItem(const std::shared_ptr<CItemV2Instance>& item) {
    if (!rtti_pointer_cast<CIHOSItemInstance>(item)) return false;
    return CItemV2InvSlot::CanInsertItem(item);
}

bool CIHOSItemSlot::AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& item) { return CanInsertItem(item); }

// Any IHOS item dropped here counts as used, whatever its definition; other
// items get the inventory slot's answer.
bool CIHOSItemSlot::UseItem(const std::shared_ptr<CWidget>& item) {
    std::shared_ptr<CItemV2Widget> widget = rtti_pointer_cast<CItemV2Widget>(item);
    std::shared_ptr<CIHOSItemInstance> found =
        rtti_pointer_cast<CIHOSItemInstance>(widget ? widget->GetInstance() : nullptr);
    if (!found) return CItemV2InvSlot::UseItem(item);
    found->MarkUsed();
    return true;
}

bool CIHOSItemSlot::Redefine(const std::shared_ptr<CItemV2Def>& definition) {
    std::shared_ptr<CIHOSItemDef> listed = rtti_pointer_cast<CIHOSItemDef>(definition);
    if (!listed) return false;
    const reference_ptr<CIHOSItemDef> previous = m_Definition;
    m_Definition = listed;
    const bool redefined = CItemV2InvSlot::Redefine(definition);
    if (!redefined) m_Definition = previous;
    return redefined;
}

bool CIHOSItemSlot::InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    return CItemV2InvSlot::InsertItem(item, animate);
}

bool CIHOSItemSlot::TransferItem(const std::shared_ptr<CItemV2Instance>& item,
                                 const std::shared_ptr<CItemV2Owner>& target, bool animate, bool allowSwap) {
    if (!CItemV2InvSlot::TransferItem(item, target, animate, allowSwap)) return false;
    // The item has gone: the slot waits for nothing until it is given a
    // definition again.
    m_Definition.reset();
    return true;
}

void CIHOSItemSlot::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item || item != GetItemInstance()) return;
    m_Definition.reset();
    ClearItemWidget();
    RemoveHelpAppearance();
    CItemV2InvSlot::OnItemDestroyed(item);
    // The freed slot may take another listed item of the scene.
    if (std::shared_ptr<CIHOSInventory> inventory = rtti_pointer_cast<CIHOSInventory>(item->GetInventory()))
        inventory->FillIHOSList();
}

void CIHOSItemSlot::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2InvSlot::OnItemWidgetAnimationEnd(widget);
    // The item has arrived: it stands where its help image was.
    RemoveHelpAppearance();
}

float CIHOSItemSlot::GetInsertFlightSpeed() {
    std::shared_ptr<CIHOSInventory> inventory = RegisteredIHOSInventory();
    return inventory ? inventory->GetInsertFlightSpeed() : kIHOSSlotDefaultSpeed;
}

float CIHOSItemSlot::GetDropFlightSpeed() {
    std::shared_ptr<CIHOSInventory> inventory = RegisteredIHOSInventory();
    return inventory ? inventory->GetDropFlightSpeed() : kIHOSSlotDefaultSpeed;
}

void CIHOSItemSlot::RemoveHelpAppearance() {
    if (std::shared_ptr<CItemV2Appearance> help = GetHelpAppearance())
        if (CHierarchy* hierarchy = help->GetHierarchyRaw()) hierarchy->DestroyObject(help->GetObjectSelf());
    m_HelpAppearance.reset();
}

// The help image is a copy of the definition's help look (its default look
// when it has none) laid over the whole slot.
void CIHOSItemSlot::SetDefinition(const std::shared_ptr<CIHOSItemDef>& definition) {
    m_Definition = definition;
    RemoveHelpAppearance();
    if (!definition) return;
    std::shared_ptr<CItemV2Appearance> look = definition->GetAppearance(kIHOSHelpAppearance, true);
    if (!look) return;
    // The copy is made straight under the slot.
    std::shared_ptr<CItemV2Appearance> help = CloneObject<CItemV2Appearance>(look, GetObjectSelf());
    if (!help) return;
    m_HelpAppearance = help;
    help->SetPosition(vec2{0.0f, 0.0f});
    help->SetVisible(true);
    help->SetScale(vec2{IHOSHelpScale(GetWidth(), help->GetWidth()), IHOSHelpScale(GetHeight(), help->GetHeight())});
}

}  // namespace zk
