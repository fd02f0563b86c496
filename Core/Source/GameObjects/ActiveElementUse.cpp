// CActiveElement: use by click and with items, the wrong-use feedback, the
// uses simulated for hints, the gamepad's actions and the collectable-item
// test over the "OnUseItem" actions.

#include "Core/Source/GameObjects/ActiveElement.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Actions/TriggerAction.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Conditions/CheckCustomCondition.h"
#include "Core/Source/GameObjects/Conditions/CustomCondition.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <unordered_set>

namespace zk {

namespace {

IElementItemUse*& InstalledItemUse() {
    static IElementItemUse* use = nullptr;
    return use;
}

}  // namespace

IElementItemUse* GetElementItemUse() { return InstalledItemUse(); }
void SetElementItemUse(IElementItemUse* use) { InstalledItemUse() = use; }

void CActiveElement::MouseClick(int32_t kind, const vec2& position) {
    if (kind == 0 || kind == 3) {
        CComment::HideAll();
        UseObject(false);
    }
    CWidget::MouseClick(kind, position);
}

void CActiveElement::UseObject(bool) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();  // the actions may delete the element
    CComment::HideAll();
    PlayMechanicsSound("Close_up");
    FireActions("OnUse");
    FireActions("OnUseNoGPA");
    MarkAsUsed();
}

void CActiveElement::GiveWrongUseFeedback(bool withSound) {
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    std::shared_ptr<CCustomAction> action = hud ? hud->m_BadUseItemAction.lock() : nullptr;
    if (!action) return;
    action->Trigger(false);
    if (withSound) PlayMechanicsSound("Item_Wrong_Use");
}

void CActiveElement::ApplyItemInHand(bool quiet) {
    IElementItemUse* inventory = GetElementItemUse();
    if (!inventory || !inventory->GetItemInHand()) return;
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    const bool handled = FireActions("OnUseItem");
    if (handled || quiet) return;
    std::vector<std::shared_ptr<CActionLogic>> useItem;
    std::vector<std::shared_ptr<CActionLogic>> use;
    GetActionsForEvent("OnUseItem", useItem);
    GetActionsForEvent("OnUse", use);
    if (useItem.empty() && use.empty()) return;
    if (CActionLogic::IsFakeFireMode()) return;
    GiveWrongUseFeedback(true);
}

void CActiveElement::UseOnObject(const std::shared_ptr<CWidget>&) {
    CComment::HideAll();
    ApplyItemInHand(false);
}

bool CActiveElement::UseItem(const std::shared_ptr<CWidget>& item) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    if (CGameObject::UseItem(item)) return true;
    std::vector<std::shared_ptr<CActionLogic>> useItem;
    std::vector<std::shared_ptr<CActionLogic>> use;
    GetActionsForEvent("OnUseItem", useItem);
    GetActionsForEvent("OnUse", use);
    // A simulated use (the judgement of a use before it is made) gives no
    // feedback: the feedback action may fire only once, and the real use
    // that follows must still find it.
    if (CActionLogic::IsFakeFireMode()) return false;
    if (!useItem.empty() || !use.empty()) GiveWrongUseFeedback(true);
    return false;
}

void CActiveElement::FireUseActions() { FireActions("OnUse"); }

void CActiveElement::UseItemInHand() { ApplyItemInHand(true); }

// --- Gamepad ---

void CActiveElement::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    std::vector<std::shared_ptr<CActionLogic>> use, useNoGPA, useItem, click;
    GetActionsForEvent("OnUse", use);
    GetActionsForEvent("OnUseNoGPA", useNoGPA);
    GetActionsForEvent("OnUseItem", useItem);
    GetActionsForEvent("OnClick", click);
    if (!use.empty() || !useNoGPA.empty() || !click.empty())
        actions.push_back(m_CursorType == kSpeechCursorType ? EGamepadInputAction::Talk : EGamepadInputAction::Examine);
    if (!useItem.empty())
        if (IElementItemUse* inventory = GetElementItemUse()) inventory->OfferItemActions(*this, actions);
    if (IsInputEnabled()) actions.push_back(EGamepadInputAction::Select);
    actions.push_back(EGamepadInputAction::Deselect);
}

void CActiveElement::GetGamepadActionTexts(int32_t, SGamepadActionTexts& texts) {
    if (!m_CursorContext.empty()) texts.text = m_CursorContext;
}

bool CActiveElement::OnGamepadAction(int32_t action) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    IElementItemUse* inventory = GetElementItemUse();
    switch (action) {
        case EGamepadInputAction::Examine:
        case EGamepadInputAction::Talk:
            UseObject(false);
            FireActions("OnClick");
            return true;
        case EGamepadInputAction::UseItem:
            return inventory && inventory->UseItemByGamepad(*this);
        case EGamepadInputAction::UseItemV2:
            return inventory && inventory->UseHeldItemV2(*this);
        default:
            return false;
    }
}

// --- Collectable-item test ---

namespace {

// The classes of the walk by name: the item condition and the use-item
// action belong to the item features above this floor.
struct SItemUseClasses {
    ClassTypeInfoPtr itemPicked = CRTTISystem::FindType("CItemPickedCondition", false);
    ClassTypeInfoPtr useItem = CRTTISystem::FindType("CUseItemAction", false);
    ClassTypeInfoPtr item = CRTTISystem::FindType("CItem", false);
};

std::shared_ptr<CRttiClass> LockReferenceField(CRttiClass& object, const char* name) {
    std::shared_ptr<IProperty> field = object.FindProperty(name, "");
    if (!field) return nullptr;
    MORL_GUID guid;
    field->GetGuid(guid);
    base_reference_ptr reference;
    reference.SetGuid(guid);
    return reference.lock();
}

struct SItemUseWalk {
    const SItemUseClasses& classes;
    std::vector<std::shared_ptr<CRttiClass>>& items;
    std::vector<std::shared_ptr<CHierarchyObject>> work;
    std::unordered_set<const CHierarchyObject*> examined;

    void Look(CHierarchyObject& object) {
        if (classes.itemPicked && object.IsKindOf(classes.itemPicked.get()))
            items.push_back(LockReferenceField(object, "Item"));
        else if (classes.useItem && object.IsKindOf(classes.useItem.get()))
            items.push_back(LockReferenceField(object, "Target"));
        else if (object.IsKindOf(CTriggerAction::s_classTypeInfoRaw)) {
            if (auto custom = static_cast<CTriggerAction&>(object).GetCustomAction().lock()) work.push_back(custom);
        } else if (object.IsKindOf(CCheckCustomCondition::s_classTypeInfoRaw)) {
            if (auto custom = static_cast<CCheckCustomCondition&>(object).m_Target.lock()) work.push_back(custom);
        }
    }

    // The object before its children, children in order.
    void LookDepthFirst(CHierarchyObject& object) {
        Look(object);
        for (CHierarchyObject* child : object.GetChildren())
            if (child) LookDepthFirst(*child);
    }

    void Run() {
        for (size_t next = 0; next < work.size(); ++next) {
            const std::shared_ptr<CHierarchyObject> entry = work[next];  // a copy: the list may grow
            if (!entry || !examined.insert(entry.get()).second) continue;
            LookDepthFirst(*entry);
        }
    }
};

const SItemUseClasses& ItemUseClasses() {
    static const SItemUseClasses classes;
    return classes;
}

}  // namespace

void CActiveElement::CollectItemsForUse(std::vector<std::shared_ptr<CRttiClass>>& items) {
    std::vector<std::shared_ptr<CActionLogic>> actions;
    GetActionsForEvent("OnUseItem", actions);
    SItemUseWalk walk{ItemUseClasses(), items, {}, {}};
    walk.work.assign(actions.begin(), actions.end());
    walk.Run();
}

bool CActiveElement::HasCollectableItemForUse() {
    std::vector<std::shared_ptr<CRttiClass>> items;
    CollectItemsForUse(items);
    const ClassTypeInfoPtr& itemClass = ItemUseClasses().item;
    for (const std::shared_ptr<CRttiClass>& item : items) {
        if (!item || (itemClass && !item->IsKindOf(itemClass.get()))) continue;
        std::shared_ptr<IProperty> collectable = item->FindProperty("Collectable", "");
        bool value = false;
        if (collectable) collectable->GetBool(value);
        if (value) return true;
    }
    return false;
}

}  // namespace zk
