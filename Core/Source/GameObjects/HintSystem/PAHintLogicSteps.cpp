// CPAHintLogic: the ten search steps, the hidden-object step and the
// close-zoom step. Each step that finds a hint makes its record, appends it,
// writes its line while logging is on and, in stop-at-first mode, ends at
// once.

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

constexpr char kItemOnObjectLine[] = "Found Hint Item on Object: %s(%s) on %s";
constexpr char kUseObjectLine[] = "Found Hint Use Object: %s";
constexpr char kPickItemObjectLine[] = "Found Hint Pick ItemObject : %s(%s)";

// Whether firing the object's use (in fake-fire mode) reaches a
// game-progression action.
template <class Use>
bool ReachesProgression(Use&& use) {
    CActionLogic::ResetFakeFireState();
    use();
    return CActionLogic::WasGameProgressionActionFired();
}

}  // namespace

// --- Hooks ---

bool CPAHintLogic::SearchFor_CustomHint(int32_t priority, bool stopAtFirst) {
    bool found = SearchHookItemV2(priority, stopAtFirst);
    if (found && stopAtFirst) return true;
    found |= SearchHookItems(priority, stopAtFirst);
    if (found && stopAtFirst) return true;
    found |= SearchHookUse(priority, stopAtFirst);
    return found;
}

bool CPAHintLogic::SearchHookItemV2(int32_t priority, bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CHintLogicObjectHook>& hook : m_Hooks) {
        if (hook->GetItemV2HintPriority() != priority) continue;
        for (const std::shared_ptr<CItemV2Instance>& entry : m_ItemV2Entries) {
            if (!ReachesProgression([&] { hook->TryItemV2(entry->GetObjectSelf()); })) continue;
            auto hint = std::make_shared<SHintData>(SHintData::HookItemV2);
            hint->hook = hook;
            hint->itemV2 = entry;
            hint->target = hook;
            AddHint(hint);
            if (m_LogFoundHints)
                LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_CustomHint", 0, kItemOnObjectLine,
                           entry->GetName().c_str(), entry->GetItemName().c_str(), hook->GetHookName().c_str());
            found = true;
            if (stopAtFirst) return true;
        }
    }
    return found;
}

bool CPAHintLogic::SearchHookItems(int32_t priority, bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CHintLogicObjectHook>& hook : m_Hooks) {
        if (hook->GetItemHintPriority() != priority) continue;
        for (const std::shared_ptr<CItem>& item : m_Items) {
            if (!IsUsableItem(item)) continue;
            PutInHand(item);
            CActionLogic::ResetFakeFireState();
            if (!hook->CheckItemHint(item)) continue;
            auto hint = std::make_shared<SHintData>(SHintData::HookItem);
            hint->hook = hook;
            hint->item = item;
            hint->target = hook;
            AddHint(hint);
            if (m_LogFoundHints)
                LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_CustomHint", 0, kItemOnObjectLine,
                           item->GetName().c_str(), item->GetDisplayName().c_str(), hook->GetHookName().c_str());
            found = true;
            if (stopAtFirst) break;
        }
        PutInHand(nullptr);
        if (found && stopAtFirst) return true;
    }
    return found;
}

bool CPAHintLogic::SearchHookUse(int32_t priority, bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CHintLogicObjectHook>& hook : m_Hooks) {
        if (hook->GetUseHintPriority() != priority) continue;
        CActionLogic::ResetFakeFireState();
        if (!hook->CheckUseHint()) continue;
        auto hint = std::make_shared<SHintData>(SHintData::HookUse);
        hint->hook = hook;
        hint->target = hook;
        AddHint(hint);
        if (m_LogFoundHints)
            LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_CustomHint", 0, kUseObjectLine,
                       hook->GetHookName().c_str());
        found = true;
        if (stopAtFirst) return true;
    }
    return found;
}

// --- Minigames ---

bool CPAHintLogic::SearchFor_MinigameHint(bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CGameObject>& object : m_GameObjects) {
        std::shared_ptr<CBaseMinigame> minigame = rtti_pointer_cast<CBaseMinigame>(object);
        if (!minigame || !minigame->WantsHint()) continue;
        auto hint = std::make_shared<SHintData>(SHintData::Minigame);
        hint->minigame = minigame;
        hint->target = minigame;
        AddHint(hint);
        if (m_LogFoundHints)
            LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_MinigameHint", 0, "Found Hint On Minigame: %s",
                       minigame->GetName().c_str());
        found = true;
        if (stopAtFirst) return true;
    }
    return found;
}

// --- Items on objects ---

bool CPAHintLogic::SearchFor_UseItemV2OnObjectHint(bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CGameObject>& object : m_GameObjects) {
        if (rtti_pointer_cast<CZoomSwitcher>(object)) continue;
        for (const std::shared_ptr<CItemV2Instance>& entry : m_ItemV2Entries) {
            // The box question is about whatever is in hand; nothing is put there.
            const bool taken = object->IsItemBoxReady() || ReachesProgression([&] {
                                   std::shared_ptr<CItemV2Widget> widget = entry->GetWidget(false);
                                   if (widget) object->UseItem(widget);
                               });
            if (!taken) continue;
            auto hint = std::make_shared<SHintData>(SHintData::UseItemV2OnObject);
            hint->object = object;
            hint->target = object;
            hint->itemV2 = entry;
            AddHint(hint);
            if (m_LogFoundHints)
                LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_UseItemV2OnObjectHint", 0,
                           kItemOnObjectLine, entry->GetName().c_str(), entry->GetItemName().c_str(),
                           object->GetName().c_str());
            found = true;
            if (stopAtFirst) return true;
        }
    }
    return found;
}

bool CPAHintLogic::SearchFor_UseItemOnObjectHint(bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CGameObject>& object : m_GameObjects) {
        for (const std::shared_ptr<CItem>& item : m_Items) {
            if (!IsUsableItem(item)) continue;
            PutInHand(item);
            // A box that takes the item is the hint without a simulated drop.
            if (!object->IsItemBoxReady() && !ReachesProgression([&] { object->UseItemInHand(); })) continue;
            auto hint = std::make_shared<SHintData>(SHintData::UseItemOnObject);
            hint->object = object;
            hint->target = object;
            hint->item = item;
            AddHint(hint);
            if (m_LogFoundHints)
                LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_UseItemOnObjectHint", 0, kItemOnObjectLine,
                           item->GetName().c_str(), item->GetDisplayName().c_str(), object->GetName().c_str());
            found = true;
            if (stopAtFirst) break;
        }
        PutInHand(nullptr);
        if (found && stopAtFirst) return true;
    }
    return found;
}

// --- Using and collecting ---

bool CPAHintLogic::SearchFor_UseHint(bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CGameObject>& object : m_GameObjects) {
        if (!object->IsSolvedState() && !ReachesProgression([&] { object->FireUseActions(); })) continue;
        auto hint = std::make_shared<SHintData>(SHintData::UseObject);
        hint->object = object;
        hint->target = object;
        AddHint(hint);
        if (m_LogFoundHints)
            LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_UseHint", 0, kUseObjectLine,
                       object->GetName().c_str());
        found = true;
        if (stopAtFirst) return true;
    }
    return found;
}

bool CPAHintLogic::SearchFor_CollectObject(bool stopAtFirst) {
    bool found = SearchPickObjects(stopAtFirst);
    if (found && stopAtFirst) return true;
    found |= SearchItemV2Pickups(stopAtFirst);
    return found;
}

bool CPAHintLogic::SearchPickObjects(bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CGameObject>& object : m_GameObjects) {
        if (!object->HasCustomHint()) continue;
        auto hint = std::make_shared<SHintData>(SHintData::CollectObject);
        hint->pickObject = object;
        hint->target = object;
        AddHint(hint);
        if (m_LogFoundHints) {
            if (std::shared_ptr<CItemObject> itemObject = rtti_pointer_cast<CItemObject>(object)) {
                std::shared_ptr<CItem> item = itemObject->GetInventoryItem();
                LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_CollectObject", 0, kPickItemObjectLine,
                           object->GetName().c_str(), item ? item->GetName().c_str() : "");
            } else {
                LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_CollectObject", 0,
                           "Found Hint on Collectable GameObject: %s", object->GetName().c_str());
            }
        }
        found = true;
        if (stopAtFirst) return true;
    }
    return found;
}

bool CPAHintLogic::SearchItemV2Pickups(bool stopAtFirst) {
    bool found = false;
    for (const std::shared_ptr<CItemV2Pickup>& pickup : m_ItemV2Pickups) {
        if (!IsCollectablePickup(*pickup)) continue;
        std::shared_ptr<CItemV2Instance> entry = pickup->GetItemInstance();
        auto hint = std::make_shared<SHintData>(SHintData::CollectItemV2);
        hint->itemV2 = entry;
        hint->target = pickup;
        AddHint(hint);
        if (m_LogFoundHints)
            LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_CollectObject", 0, kPickItemObjectLine,
                       pickup->GetName().c_str(), entry ? entry->GetItemName().c_str() : "");
        found = true;
        if (stopAtFirst) return true;
    }
    return found;
}

// --- The hidden-object game ---

std::shared_ptr<CHOInstance> CPAHintLogic::ChooseHoInstance(const std::shared_ptr<CHierarchyObject>& scene) {
    // An instance lies in the scene when it shares its hierarchy and its
    // zoom content is the scene object, or it has none.
    auto liesInScene = [&scene](const std::shared_ptr<CHOInstance>& instance) {
        if (!instance || instance->GetHierarchyRaw() != scene->GetHierarchyRaw()) return false;
        std::shared_ptr<CZoomContent> zoom = instance->FindZoomContent();
        return !zoom || zoom.get() == scene.get();
    };
    if (std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory())
        if (std::shared_ptr<CHOInstance> current = inventory->GetCurrentHoInstance(); liesInScene(current))
            return current;
    for (CHOInstance* registered : CHOInstance::GetAllInstances()) {
        std::shared_ptr<CHOInstance> instance =
            registered ? rtti_pointer_cast<CHOInstance>(registered->GetSelf()) : nullptr;
        if (liesInScene(instance) && instance->IsLaunchedAutomatically()) return instance;
    }
    return nullptr;
}

bool CPAHintLogic::SearchFor_HoInstanceHint(const std::shared_ptr<CHierarchyObject>& scene) {
    if (!scene) return false;
    std::shared_ptr<CHOInstance> instance = ChooseHoInstance(scene);
    if (!instance) return false;
    std::shared_ptr<CHOItemBase> item;
    if (instance->IsActive() && !instance->IsPlayedAsMinigame()) {
        item = instance->GetHintItem(scene);
        if (!item) return false;
    }
    auto hint = std::make_shared<SHintData>(SHintData::HoInstance);
    hint->hoInstance = instance;
    hint->hoItem = item;
    hint->target = item;
    AddHint(hint);
    if (m_LogFoundHints) {
        if (item)
            LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_HoInstanceHint", 0, "Found hint on Ho Item: %s",
                       item->GetDisplayName().c_str());
        else
            LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchFor_HoInstanceHint", 0,
                       "Found hint on Ho Instance: %s", instance->GetPath().c_str());
    }
    return true;
}

// --- The open zoom ---

bool CPAHintLogic::SearchHintOnCloseZoom() {
    if (m_CloseZoomStepOff || !CZoomScene::IsAnyZoomSceneVisible()) return false;
    AddHint(std::make_shared<SHintData>(SHintData::CloseZoom));
    if (m_LogFoundHints) {
        std::shared_ptr<CZoomContent> content = CZoomScene::GetOpenedZoomContent();
        LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchHintOnCloseZoom", 0, "Found Hint On Close zoom: %s",
                   content ? content->GetName().c_str() : "");
    }
    return true;
}

}  // namespace zk
