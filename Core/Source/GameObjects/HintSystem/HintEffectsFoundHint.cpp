// CHintEffects: a found hint shown by its kind. Each kind picks its cue (a
// multi-flight, else a scenario flown or played in place, or the object's
// own hint display), points the highlight at it, comments it, and names
// what is brought into view afterwards.

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

namespace {

const std::string& HintTextOf(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CGameObject> game = HierarchyObjectAs<CGameObject>(object);
    return game ? game->GetHintText() : CGameObject::EmptyText();
}

// The entry's hint object: its widget's "Hint Target", else the widget.
std::shared_ptr<CHierarchyObject> HintObjectOf(const std::shared_ptr<CItemV2Instance>& entry) {
    return entry ? entry->GetHintTarget() : nullptr;
}

std::shared_ptr<CHierarchyObject> WidgetOf(const std::shared_ptr<CItemV2Instance>& entry) {
    return entry ? entry->GetWidget(false) : nullptr;
}

// The entry goes to the owner holding it, which shows what it likes.
void HandOverToOwner(const std::shared_ptr<CItemV2Instance>& entry) {
    std::shared_ptr<CItemV2Owner> owner = entry ? entry->GetOwner() : nullptr;
    if (owner) owner->OnItemHinted(entry);
}

}  // namespace

void CHintEffects::ShowFoundHint(const std::vector<std::shared_ptr<SHintData>>& results,
                                 const std::shared_ptr<CHierarchyObject>& source) {
    if (results.empty() || !results.back()) return;
    const SFocus focus = ShowRecord(*results.back(), results, source);
    if (focus.object) BringIntoView(focus);
}

CHintEffects::SFocus CHintEffects::ShowRecord(const SHintData& hint, const Results& results,
                                              const std::shared_ptr<CHierarchyObject>& source) {
    switch (hint.kind) {
        case SHintData::CollectObject:
            return ShowCollectObject(hint, source);
        case SHintData::UseObject:
            return ShowUseObject(hint, source);
        case SHintData::UseItemOnObject:
            return ShowUseItemOnObject(hint, source);
        case SHintData::Minigame:
            if (hint.minigame) hint.minigame->RefreshHintState();
            return SFocus{hint.minigame, nullptr};
        case SHintData::HoInstance:
            return ShowHoInstance(hint, source);
        case SHintData::HierarchySwitcher:
            return ShowHierarchySwitcher(hint, results, source);
        case SHintData::ZoomSwitcher:
            RecordTarget(hint.zoomSwitcher);
            ShowSwitcherCue(hint.zoomSwitcher, source);
            return SFocus{hint.zoomSwitcher, nullptr};
        case SHintData::MinigameSwitcher:
            return ShowMinigameSwitcher(hint, source);
        case SHintData::CloseZoom:
            ShowCloseZoom(source);
            return SFocus{};
        case SHintData::GameMap:
            ShowGameMap(hint);
            return SFocus{};
        case SHintData::UseItemV2OnObject:
            return ShowUseItemV2OnObject(hint, source);
        case SHintData::HookItem:
        case SHintData::HookItemV2:
        case SHintData::HookUse:
            ShowHookHint(hint);
            return SFocus{};
        case SHintData::CollectItemV2:
            return ShowCollectItemV2(hint, source);
        default:
            return SFocus{};
    }
}

CHintEffects::SFocus CHintEffects::ShowCollectObject(const SHintData& hint,
                                                     const std::shared_ptr<CHierarchyObject>& source) {
    const std::shared_ptr<CHierarchyObject>& pick = hint.pickObject;
    RecordTarget(pick);
    if (!Flight(m_ItemFlight, {source, pick})) ShowScenarioEx(m_ItemHintScenario.lock(), pick, source);
    if (std::shared_ptr<CGameObject> game = HierarchyObjectAs<CGameObject>(pick)) Comment(game->GetPickUpHintText());
    return SFocus{pick, nullptr};
}

CHintEffects::SFocus CHintEffects::ShowUseObject(const SHintData& hint,
                                                 const std::shared_ptr<CHierarchyObject>& source) {
    const std::shared_ptr<CHierarchyObject>& object = hint.object;
    std::shared_ptr<CGameObject> game = HierarchyObjectAs<CGameObject>(object);
    if (game && game->HasHintToShow())
        game->RefreshHintState();
    else if (!Flight(m_AEFlight, {source, object}))
        ShowScenarioEx(m_AEHintScenario.lock(), object, source);
    RecordTarget(object);
    Comment(HintTextOf(object));
    return SFocus{object, nullptr};
}

CHintEffects::SFocus CHintEffects::ShowUseItemOnObject(const SHintData& hint,
                                                       const std::shared_ptr<CHierarchyObject>& source) {
    const std::shared_ptr<CHierarchyObject>& object = hint.object;
    const std::shared_ptr<CItem>& item = hint.item;
    // The item's on-screen object: its slot in the bar, else its object in
    // the scene. An item lying in the scene holds its item object as its
    // "Owner Slot": only a real slot puts it in the bar.
    const std::shared_ptr<CHierarchyObject> onScreen = item ? item->GetHolder() : nullptr;
    if (item && item->IsInSlot()) {
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->OnHint(item);
        if (!Flight(m_ItemInInventoryFlight, {source, onScreen, object}))
            FlyItemThenUse(m_ItemInInvHintScenario, onScreen, object, source);
    } else if (!Flight(m_ItemFlight, {source, onScreen, object})) {
        FlyItemThenUse(m_ItemHintScenario, onScreen, object, source);
    }
    RecordTarget(object);
    Comment(HintTextOf(object));
    return SFocus{onScreen, object};
}

void CHintEffects::FlyItemThenUse(const reference_ptr<CHierarchyObject>& itemScenario,
                                  const std::shared_ptr<CHierarchyObject>& item,
                                  const std::shared_ptr<CHierarchyObject>& object,
                                  const std::shared_ptr<CHierarchyObject>& source) {
    const float arrival = ShowScenarioEx(itemScenario.lock(), item, source);
    ShowScenarioEx(m_AEHintScenario.lock(), object, item, arrival);
}

CHintEffects::SFocus CHintEffects::ShowHoInstance(const SHintData& hint,
                                                  const std::shared_ptr<CHierarchyObject>& source) {
    const std::shared_ptr<CHierarchyObject>& item = hint.hoItem;
    if (std::shared_ptr<CHOItemBase> hoItem = HierarchyObjectAs<CHOItemBase>(item))
        CHighLight::PointFlashlightAt(hoItem->GetHintPoint());
    else if (item)
        RecordTarget(item);
    const std::shared_ptr<CHOInstance>& instance = hint.hoInstance;
    if (instance && instance->IsPlayedAsMinigame()) {
        // The game that plays the instance shows the hint: the replacement
        // game, else the HO minigame when it takes hints; without either the
        // instance's own object is told.
        std::shared_ptr<CHoMinigameBase> hoMinigame = instance->GetHoMinigameBase();
        if (std::shared_ptr<CBaseMinigame> minigame = instance->GetHoMinigame())
            minigame->RefreshHintState();
        else if (hoMinigame && hoMinigame->SupportsHints())
            hoMinigame->ShowHintEffect();
        else
            instance->OnContentChanged();
    } else if (!Flight(m_HOItemFlight, {source, item})) {
        ShowScenarioEx(m_HOHintScenario.lock(), item, source);
    }
    return SFocus{item, nullptr};
}

CHintEffects::SFocus CHintEffects::ShowHierarchySwitcher(const SHintData& hint, const Results& results,
                                                         const std::shared_ptr<CHierarchyObject>& source) {
    const std::shared_ptr<CHierarchySwitcher>& switcher = hint.hierarchySwitcher;
    std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
    if (gamepad && switcher && switcher->IsBackSwitcher()) {
        // The pad's switch-back icon shows the way; without it nothing is
        // shown, but the switcher still comes into view.
        if (std::shared_ptr<CWidget> icon = gamepad->GetSwitchBackActionWidget()) {
            RecordTarget(icon);
            Flight(m_SwitchBackScenario, {source, icon});
        }
        return SFocus{switcher, nullptr};
    }
    RecordTarget(switcher);
    ShowSwitcherCue(switcher, source);
    ShowPathComment(results);
    return SFocus{switcher, nullptr};
}

CHintEffects::SFocus CHintEffects::ShowMinigameSwitcher(const SHintData& hint,
                                                        const std::shared_ptr<CHierarchyObject>& source) {
    const std::shared_ptr<CHierarchyObject> switcher = hint.hierarchySwitcher;
    RecordTarget(switcher);
    if (!Flight(m_MGSwitcherFlight, {source, switcher}))
        ShowScenarioEx(m_MGSwitcherHintScenario.lock(), switcher, source);
    return SFocus{switcher, nullptr};
}

void CHintEffects::ShowCloseZoom(const std::shared_ptr<CHierarchyObject>& source) {
    if (std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance()) {
        Flight(m_CloseZoomScenario, {source, gamepad->GetCloseUpActionWidget()});
        return;
    }
    std::shared_ptr<CZoomContent> content = CZoomScene::GetOpenedZoomContent();
    std::shared_ptr<CWidget> button = content ? content->GetCloseButton() : nullptr;
    if (!button) return;
    if (!Flight(m_ZoomSwitcherFlight, {source, button}))
        ShowScenarioEx(m_ZoomSwitcherHintScenario.lock(), button, source);
}

void CHintEffects::ShowGameMap(const SHintData& hint) {
    // The map lives in a wing above this one: its participant shows it.
    std::shared_ptr<CProject> project = m_Owner.GetHintProject();
    if (!project || !hint.gameMap) return;
    CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.ShowMapHint(*project, hint.gameMap, *this); });
}

CHintEffects::SFocus CHintEffects::ShowUseItemV2OnObject(const SHintData& hint,
                                                         const std::shared_ptr<CHierarchyObject>& source) {
    std::shared_ptr<CItemV2Instance> entry = HierarchyObjectAs<CItemV2Instance>(hint.itemV2);
    const std::shared_ptr<CHierarchyObject> hintObject = HintObjectOf(entry);
    if (!hintObject) return SFocus{};
    const std::shared_ptr<CHierarchyObject>& object = hint.object;
    if (!Flight(m_ItemFlight, {source, hintObject, object}))
        FlyItemThenUse(m_ItemHintScenario, hintObject, object, source);
    RecordTarget(object);
    Comment(HintTextOf(object));
    HandOverToOwner(entry);
    return SFocus{WidgetOf(entry), object};
}

CHintEffects::SFocus CHintEffects::ShowCollectItemV2(const SHintData& hint,
                                                     const std::shared_ptr<CHierarchyObject>& source) {
    std::shared_ptr<CItemV2Instance> entry = HierarchyObjectAs<CItemV2Instance>(hint.itemV2);
    const std::shared_ptr<CHierarchyObject> hintObject = HintObjectOf(entry);
    if (!hintObject) return SFocus{};
    RecordTarget(hintObject);
    if (!Flight(m_ItemFlight, {source, hintObject})) ShowScenarioEx(m_ItemHintScenario.lock(), hintObject, source);
    HandOverToOwner(entry);
    return SFocus{WidgetOf(entry), nullptr};
}

void CHintEffects::ShowHookHint(const SHintData& hint) {
    if (!hint.hook) return;
    if (hint.kind == SHintData::HookItem)
        hint.hook->ShowItemHint(hint.item);
    else if (hint.kind == SHintData::HookItemV2)
        hint.hook->ShowItemV2Hint(hint.itemV2);
    else
        hint.hook->ShowUseHint();
}

bool CHintEffects::Flight(const reference_ptr<CMultiFlight>& multiFlight, const Objects& objects) {
    return InvokeMultiFlight(multiFlight.lock(), objects) != nullptr;
}

void CHintEffects::RecordTarget(const std::shared_ptr<CHierarchyObject>& object) {
    CHierarchyObject2D* placed = object ? object->GetObject2DLink() : nullptr;
    if (placed) CHighLight::PointFlashlightAt(placed->GetPositionAbsolute());
}

void CHintEffects::Comment(const std::string& text) {
    if (text.empty()) return;
    ShowMinorComment(text, m_CommentShowTime, m_Owner.GetOwnerHierarchy(), true, true);
}

}  // namespace zk
