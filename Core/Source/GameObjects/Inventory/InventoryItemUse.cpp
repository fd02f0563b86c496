// CInventory: using the item in hand on objects: the judgement of a good
// use and its report, a game object's own use of an item, the automatic
// use over the item's targets, the hint's pointing at an item and the
// bar's frame update (the cheat key, the anchor, the automatic-use clock).
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/CheatMode.h"
#include "Include/Reference/ReferencePtr.h"

#include <algorithm>

namespace zk {

namespace {

// The tester's key that hands over every item the location still asks for.
constexpr int kCheatCollectKey = 83;

bool IsCheatCollectKeyPressed() {
    std::shared_ptr<IInput> input = GetInput();
    return input && input->WasKeyPressed(kCheatCollectKey);
}

// The item a reference field of the object names; the item-picked
// condition and the use-item action belong to wings above this one, so
// they are read through their reflected fields.
std::shared_ptr<CItem> ItemOfField(CRttiClass& object, const char* fieldName) {
    std::shared_ptr<IProperty> field = object.FindProperty(fieldName, "");
    if (!field) return nullptr;
    MORL_GUID guid;
    field->GetGuid(guid);
    reference_ptr<CItem> reference;
    reference.SetGuid(guid);
    return reference.lock();
}

struct SCheatItemClasses {
    ClassTypeInfoPtr itemPicked = CRTTISystem::FindType("CItemPickedCondition", false);
    ClassTypeInfoPtr useItem = CRTTISystem::FindType("CUseItemAction", false);
};

// The items the hierarchy still asks for: those of its item-picked
// conditions that do not hold yet and those of its use-item actions, each
// once, in the order the walk meets them.
void GatherCheatItems(CHierarchyObject& object, const SCheatItemClasses& classes,
                      std::vector<std::shared_ptr<CItem>>& items) {
    std::shared_ptr<CItem> item;
    if (classes.itemPicked && object.IsKindOf(classes.itemPicked.get())) {
        if (!static_cast<CCondition&>(object).IsFulfilled()) item = ItemOfField(object, "Item");
    } else if (classes.useItem && object.IsKindOf(classes.useItem.get())) {
        item = ItemOfField(object, "Target");
    }
    if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(std::move(item));
    for (CHierarchyObject* child : object.GetChildren())
        if (child) GatherCheatItems(*child, classes, items);
}

}  // namespace

void CInventory::Update(float timeStep) {
    CInventoryBase::Update(timeStep);
    if (IsEditorMode()) return;
    if (AreCheatsEnabled() && IsCheatCollectKeyPressed()) CollectCheatItems();
    // The gamepad's marker of the item in hand stays on the item's slot
    // while the row slides.
    std::shared_ptr<CHierarchyObject2D> anchor = m_CursorAnchor.lock();
    std::shared_ptr<CItem> item = GetItemInHand();
    if (anchor && item)
        if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot())
            anchor->SetPositionAbsolute(slot->GetPositionAbsolute());
    m_CursorAnimationStarted = false;
    if (m_AutoUseArmed && m_OverTarget) {
        m_HoverTime += timeStep;
        if (m_HoverTime > m_HoverLimit) AutoUseItem();
    }
}

void CInventory::CollectCheatItems() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    CHierarchyObject* root = hierarchy ? CHierarchyObject::From(hierarchy->GetRoot()) : nullptr;
    if (!root) return;
    static const SCheatItemClasses classes;
    std::vector<std::shared_ptr<CItem>> items;
    GatherCheatItems(*root, classes, items);
    // Many items at once: the row is not slid for each of them.
    const bool scroll = m_ScrollOnCollect;
    m_ScrollOnCollect = false;
    for (const std::shared_ptr<CItem>& item : items) item->CheatCollect();
    m_ScrollOnCollect = scroll;
}

bool CInventory::IsGoodItemUse(const std::shared_ptr<CGameObject>& target, const std::shared_ptr<CItem>& item) {
    if (!target) return false;
    // The simulated use may run actions that delete the target.
    const std::shared_ptr<CRttiClass> keepAlive = target->GetSelf();
    CActionLogic::SetFakeFireMode(true);
    bool good = target->IsItemBoxReady();
    if (!good) {
        CActionLogic::ResetFakeFireState();
        target->UseItem(item);
        good = CActionLogic::WasGameProgressionActionFired();
    }
    CActionLogic::SetFakeFireMode(false);
    NotifyAchievementResult(GetObjectSelf(), EAchievementEvent::Use,
                            good ? EAchievementEventAttribute::Good : EAchievementEventAttribute::Wrong,
                            EAchievementCategory::Item, item ? item->GetObjectSelf() : nullptr, -1.0f);
    if (good) {
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) {
            const CHierarchy* hierarchy = GetHierarchyRaw();
            reporter->ReportItemGoodUse(item ? item->GetPath() : std::string(),
                                        hierarchy ? hierarchy->GetName() : std::string(), m_CursorState);
        }
    }
    return good;
}

void CInventory::RunUseOnObject(const std::shared_ptr<CGameObject>& target, const std::shared_ptr<CWidget>& item) {
    // Restored rather than cleared: a use may start another one.
    const bool wasInProgress = m_ItemUseInProgress;
    m_ItemUseInProgress = true;
    target->UseOnObject(item);
    m_ItemUseInProgress = wasInProgress;
}

bool CInventory::UseItemOnTarget(const std::shared_ptr<CWidget>& widget, const std::shared_ptr<CGameObject>& target) {
    if (!widget || !target) return false;
    const std::shared_ptr<CRttiClass> keepAlive = target->GetSelf();
    std::shared_ptr<CItem> item = rtti_pointer_cast<CItem>(std::static_pointer_cast<CRttiClass>(widget));
    if (!item) {
        // Not an inventory item: the target's own use of it.
        RunUseOnObject(target, widget);
        return true;
    }
    if (GetItemInHand() != item) {
        if (item->IsCollectable()) {
            // An item of the bar comes into the hand first; the use follows
            // when the player lets it go over the target.
            if (item->GetObjectState() != EItemObjectState::TakenOut) TakeItemFromBar(item, kCursorNone);
            return GetItemInHand() == item;
        }
        std::shared_ptr<CItemObject> owner = item->GetItemObject();
        if (!owner) return false;
        owner->MouseClick(0, vec2{0.0f, 0.0f});
        return true;
    }
    const bool good = IsGoodItemUse(target, item);
    RunUseOnObject(target, item);
    if (!good && !item->IsCollectable() && CItemLogicSettings::GetDropItemOnWrongMove() && GetItemInHand() == item)
        DropItemInHand(false, false);
    return true;
}

void CInventory::AutoUseItem() {
    m_HoverTime = 0.0f;
    std::shared_ptr<CActiveElement> target = m_AutoUseTarget;
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!target || !item) return;
    // As a release over the target would: judged, used, clicked; a target
    // without "UseOnObject" is neither judged nor clicked.
    JudgeUseOn(target, item);
    if (UseOnTarget(target, item)) FireClickOf(target);
}

void CInventory::ArmAutoUse() {
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!item || item->IsCollectable() || !item->GetItemObject()) return;
    m_AutoUseTargets.clear();
    for (const reference_ptr<CActiveElement>& entry : item->m_Targets)
        if (std::shared_ptr<CActiveElement> target = entry.lock()) m_AutoUseTargets.push_back(std::move(target));
    m_HoverLimit = m_AutoUseDelay;
    m_HoverTime = 0.0f;
    m_AutoUseArmed = !m_AutoUseTargets.empty();
}

void CInventory::DisarmAutoUse() {
    m_AutoUseArmed = false;
    m_AutoUseTargets.clear();
    m_OverTarget = false;
    m_HoverTime = 0.0f;
    m_HoverLimit = 0.0f;
    m_AutoUseTarget.reset();
}

void CInventory::SetHoverTarget(const std::shared_ptr<CHierarchyObject>& object) {
    if (!GetItemInHand() || !m_AutoUseArmed) return;
    std::shared_ptr<CGameObject> hovered =
        object ? rtti_pointer_cast<CGameObject>(std::static_pointer_cast<CRttiClass>(object)) : nullptr;
    if (hovered && m_AutoUseTarget && hovered.get() == static_cast<CGameObject*>(m_AutoUseTarget.get())) return;
    m_HoverTime = 0.0f;
    auto found = std::find_if(m_AutoUseTargets.begin(), m_AutoUseTargets.end(),
                              [&](const std::shared_ptr<CActiveElement>& target) {
                                  return hovered && static_cast<CGameObject*>(target.get()) == hovered.get();
                              });
    if (found != m_AutoUseTargets.end()) {
        m_AutoUseTarget = *found;
        m_OverTarget = true;
    } else {
        // Forgotten with the hover, so that coming back to it counts again.
        m_OverTarget = false;
        m_AutoUseTarget.reset();
    }
}

void CInventory::OnHint(const std::shared_ptr<CItem>& item) {
    ShowItemSlot(item);
    TimedOpen();
    FireActions("OnHint");
}

void CInventory::ShowItemSlot(const std::shared_ptr<CItem>& item) {
    if (!item) return;
    if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot()) ShowSlot(slot, m_InvUpTimeAfterHint);
}

}  // namespace zk

namespace zk {

bool CInventory::IsItemCollectable(const std::shared_ptr<CItem>& item) { return item && item->IsCollectable(); }

std::shared_ptr<CHierarchyObject> CInventory::GetItemObjectOf(const std::shared_ptr<CItem>& item) {
    return item ? std::shared_ptr<CHierarchyObject>(item->GetItemObject()) : nullptr;
}

}  // namespace zk
