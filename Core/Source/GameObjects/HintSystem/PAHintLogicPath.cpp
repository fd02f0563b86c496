// CPAHintLogic: the breadth-first walk through the switchers that lead to
// other scenes. Starting at the current scene, every scene a switcher leads
// to is searched once, nearest first; the first one with a hint (or with an
// interactive HO scene waiting to be played) makes the hint point at the
// switcher of the current scene that begins the way there.

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {

namespace {

using SwitcherList = std::vector<std::shared_ptr<CSwitcherHolder>>;

// The log lines of found hints carry no category number.
constexpr int kLogCategory = 0;

// The item of the inventory slot that holds the composite-item zoom
// switcher; empty when the switcher is no composite one, does not sit in a
// slot or the slot is empty.
std::shared_ptr<CItem> SlotItemOf(const std::shared_ptr<CZoomSwitcher>& switcher) {
    if (!rtti_pointer_cast<CCompositeItemZoomSwitcher>(switcher)) return nullptr;
    CHierarchyObject* parent = switcher->GetParentRaw();
    std::shared_ptr<CInventorySlot> slot = parent ? rtti_pointer_cast<CInventorySlot>(parent->GetSelf()) : nullptr;
    return slot ? slot->GetSlotItem() : nullptr;
}

// A zoom switcher is walked while active; an inactive one only when it is
// the composite-item switcher of a slot holding a composite item (its zoom
// is reached from the bar, not from the scene).
bool TakesZoomSwitcher(const std::shared_ptr<CZoomSwitcher>& switcher) {
    if (switcher->IsActive()) return true;
    std::shared_ptr<CItem> item = SlotItemOf(switcher);
    return item && item->GetType() == EItemType::Composite;
}

// The HO and full-screen zoom switchers stand for places of the same
// location and go to the front with the zooms.
bool IsNearHierarchySwitcher(const CHierarchySwitcher& switcher) {
    return rtti_is_kind_of<CHOSwitcher>(&switcher) || rtti_is_kind_of<CFullscreenZoomSwitcher>(&switcher);
}

std::shared_ptr<CSwitcherHolder> MakeEntry(std::shared_ptr<CHierarchyObject> hierarchySwitcher,
                                           std::shared_ptr<CHierarchyObject> zoomSwitcher) {
    auto entry = std::make_shared<CSwitcherHolder>();
    entry->first = std::move(hierarchySwitcher);
    entry->second = std::move(zoomSwitcher);
    return entry;
}

// The switcher object an entry holds (whichever of its pointers is set).
std::shared_ptr<CHierarchyObject> SwitcherOf(const CSwitcherHolder& entry) {
    return entry.first ? entry.first : entry.second;
}

// The walk: the switcher object of the start scene that begins the way to
// the nearest scene with a hint, or empty when no scene behind the
// switchers has one.
std::shared_ptr<CHierarchyObject> WalkSwitchers(CPAHintLogic& logic, const std::shared_ptr<CHierarchyObject>& scene,
                                                bool filterMapSwitchers,
                                                const std::shared_ptr<CHierarchyObject>& excludedScene) {
    SwitcherList queue{MakeEntry(scene, nullptr)};
    // The scenes of the queue's nodes, for the once-only test.
    std::set<const CHierarchyObject*> queued{scene.get()};
    SwitcherList switchers;
    for (size_t index = 0; index < queue.size(); ++index) {
        const std::shared_ptr<CSwitcherHolder> node = queue[index];
        switchers.clear();
        logic.CollectSwitchers(node->first, filterMapSwitchers, switchers);
        for (const std::shared_ptr<CSwitcherHolder>& entry : switchers) {
            std::shared_ptr<CHierarchyObject> target = logic.GetSwitcherTarget(*entry);
            if (!target || queued.count(target.get()) != 0 || target == excludedScene) continue;
            std::shared_ptr<CHierarchyObject> firstHop = node->second ? node->second : SwitcherOf(*entry);
            if (logic.SearchScene(target, true) || logic.HasOpenIhosInstanceIn(target)) return firstHop;
            queued.insert(target.get());
            queue.push_back(MakeEntry(target, firstHop));
        }
    }
    return nullptr;
}

std::string TargetPathOf(const CHierarchySwitcher& switcher) {
    std::shared_ptr<CProject_Hierarchy> target = switcher.GetTarget();
    return target ? target->GetPath() : std::string();
}

std::string TargetPathOf(const CZoomSwitcher& switcher) {
    std::shared_ptr<CZoomContent> target = switcher.GetTarget().lock();
    return target ? target->GetPath() : std::string();
}

// The record of the switcher that begins the way, with its kind.
std::shared_ptr<SHintData> MakeSwitcherRecord(const std::shared_ptr<CHierarchySwitcher>& hierarchySwitcher,
                                              const std::shared_ptr<CZoomSwitcher>& zoomSwitcher) {
    int32_t kind = SHintData::ZoomSwitcher;
    if (hierarchySwitcher)
        kind = rtti_is_kind_of<CMinigameSwitcher>(hierarchySwitcher.get()) ? SHintData::MinigameSwitcher
                                                                           : SHintData::HierarchySwitcher;
    auto record = std::make_shared<SHintData>(kind);
    record->zoomSwitcher = zoomSwitcher;
    record->hierarchySwitcher = hierarchySwitcher;
    if (zoomSwitcher)
        record->target = zoomSwitcher;
    else
        record->target = hierarchySwitcher;
    return record;
}

}  // namespace

bool CPAHintLogic::SearchHintOnLocationSwitchers(const std::shared_ptr<CHierarchyObject>& scene,
                                                 bool filterMapSwitchers,
                                                 const std::shared_ptr<CHierarchyObject>& excludedScene) {
    if (!scene) return false;
    std::shared_ptr<CHierarchyObject> firstHop = WalkSwitchers(*this, scene, filterMapSwitchers, excludedScene);
    if (!firstHop) return false;
    std::shared_ptr<CHierarchySwitcher> hierarchySwitcher = rtti_pointer_cast<CHierarchySwitcher>(firstHop);
    std::shared_ptr<CZoomSwitcher> zoomSwitcher =
        hierarchySwitcher ? nullptr : rtti_pointer_cast<CZoomSwitcher>(firstHop);
    // A composite item's zoom is opened from the bar: the bar shows the
    // item's slot before the hint points there.
    if (zoomSwitcher)
        if (std::shared_ptr<CItem> item = SlotItemOf(zoomSwitcher))
            if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->ShowItemSlot(item);
    AddHint(MakeSwitcherRecord(hierarchySwitcher, zoomSwitcher));
    if (!IsLoggingFoundHints()) return true;
    if (hierarchySwitcher)
        LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchHintOnLocationSwitchers", kLogCategory,
                   "Found Hint on Location switcher: %s, target: %s", hierarchySwitcher->GetName().c_str(),
                   TargetPathOf(*hierarchySwitcher).c_str());
    else if (zoomSwitcher)
        LogMessage(__FILE__, __LINE__, "zk::CPAHintLogic::SearchHintOnLocationSwitchers", kLogCategory,
                   "Found Hint on Zoom switcher: %s, target: %s", zoomSwitcher->GetName().c_str(),
                   TargetPathOf(*zoomSwitcher).c_str());
    return true;
}

void CPAHintLogic::CollectSwitchers(const std::shared_ptr<CHierarchyObject>& scene, bool filterMapSwitchers,
                                    std::vector<std::shared_ptr<CSwitcherHolder>>& out) {
    if (!scene) return;
    // Switchers of a closed zoom are judged as if the zoom were open.
    const CAssumedOpenZoom open(scene);
    const std::shared_ptr<ObjectList> objects = GetSceneGameObjects(scene);
    size_t appended = 0;
    for (size_t index = 0; objects && index < objects->size(); ++index) {
        const std::shared_ptr<CGameObject>& object = (*objects)[index];
        if (std::shared_ptr<CZoomSwitcher> zoomSwitcher = rtti_pointer_cast<CZoomSwitcher>(object)) {
            if (TakesZoomSwitcher(zoomSwitcher)) out.insert(out.begin(), MakeEntry(nullptr, zoomSwitcher));
            continue;
        }
        std::shared_ptr<CHierarchySwitcher> switcher = rtti_pointer_cast<CHierarchySwitcher>(object);
        if (!switcher || !switcher->IsActive()) continue;
        if (filterMapSwitchers && switcher->IsOnDiaryMap()) continue;
        if (IsNearHierarchySwitcher(*switcher)) {
            out.insert(out.begin(), MakeEntry(switcher, nullptr));
        } else {
            out.push_back(MakeEntry(switcher, nullptr));
            ++appended;
        }
    }
    // Only the other locations' order is left to chance: the near places
    // keep theirs.
    if (IsShuffling() && appended > 1) {
        const auto first = out.end() - static_cast<std::ptrdiff_t>(appended);
        SwitcherList back(std::make_move_iterator(first), std::make_move_iterator(out.end()));
        Shuffle(back);
        std::move(back.begin(), back.end(), first);
    }
}

std::shared_ptr<CHierarchyObject> CPAHintLogic::GetSwitcherTarget(const CSwitcherHolder& entry) {
    if (std::shared_ptr<CZoomSwitcher> zoomSwitcher = rtti_pointer_cast<CZoomSwitcher>(entry.second))
        return zoomSwitcher->GetTarget().lock();
    std::shared_ptr<CHierarchySwitcher> switcher = rtti_pointer_cast<CHierarchySwitcher>(entry.first);
    if (!switcher) return nullptr;
    if (std::shared_ptr<CHierarchy> hierarchy = switcher->GetTargetHierarchy())
        return HierarchyObjectAs<CHierarchyObject>(hierarchy->GetExistingRoot());
    if (std::shared_ptr<CHOSwitcher> hoSwitcher = rtti_pointer_cast<CHOSwitcher>(switcher))
        return hoSwitcher->GetMiniHoZoom();
    return nullptr;
}

bool CPAHintLogic::HasOpenIhosInstanceIn(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return false;
    const std::shared_ptr<CHierarchy> hierarchy = object->GetOwnerHierarchy();
    const unsigned count = CIHOSInstance::GetInstanceCount();
    for (unsigned index = 0; index < count; ++index) {
        std::shared_ptr<CIHOSInstance> instance = CIHOSInstance::GetInstanceAt(index);
        if (!instance || !instance->IsIHOSEnabled() || instance->IsFinished()) continue;
        if (instance->GetOwnerHierarchy() != hierarchy) continue;
        for (const CHierarchyObject* above = instance.get(); above; above = above->GetParentRaw())
            if (above == object.get()) return true;
    }
    return false;
}

}  // namespace zk
