// The instance's item collections: which items lie under its roots and fit
// its kind, which of them it owns, the claiming of its own and its required
// items, and the random choices the hint, cheat and pick routines make.
#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <utility>

namespace zk {

namespace {

// The collections look the item class up by its registered name, so an item
// class registered by another module is found like the engine's own.
const CTypeInfo* HoItemTypeByName() {
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CHOItemBase", false);
    return type.get();
}

// Every descendant of the root that is an item, in the scene graph's
// pre-order; the root itself is a place to look in, not a candidate.
void CollectItemsBelow(CHierarchyObject* object, const CTypeInfo* type,
                       std::vector<std::shared_ptr<CHOItemBase>>& out) {
    const std::vector<CHierarchyObject*>& children = object->GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        CHierarchyObject* child = children[i];
        if (child->IsKindOf(type)) out.push_back(std::static_pointer_cast<CHOItemBase>(child->GetSelf()));
        CollectItemsBelow(child, type, out);
    }
}

// An index into a list of count entries from one draw of the engine's
// random source (0 to kRandMax), in single precision as the choice has
// always been made, so that a seed replays the same choice.
size_t RandomIndex(size_t count) {
    const float r = static_cast<float>(Rand()) / 32768.0f;
    const size_t index = static_cast<size_t>(static_cast<float>(count) * r);
    return index < count ? index : count - 1;
}

// Fisher-Yates over the engine's random source.
template <class T>
void ShuffleWithEngineRandom(std::vector<T>& list) {
    for (size_t i = list.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(Rand()) % i;
        std::swap(list[i - 1], list[j]);
    }
}

}  // namespace

void CHOInstance::FindHoItems(std::vector<std::shared_ptr<CHOItemBase>>& out) {
    std::vector<std::shared_ptr<CHOItemBase>> candidates;
    FindAllHoItems(candidates);
    for (std::shared_ptr<CHOItemBase>& item : candidates)
        if (item->GetInstanceOwner().get() == this) out.push_back(std::move(item));
}

void CHOInstance::FindAllHoItems(std::vector<std::shared_ptr<CHOItemBase>>& out) {
    ClaimRequiredItems();
    std::vector<std::shared_ptr<CHierarchyObject>> roots;
    if (m_ZoomRoots.empty()) {
        CHierarchy* hierarchy = GetHierarchyRaw();
        if (CHierarchyObject* root = hierarchy ? CHierarchyObject::From(hierarchy->GetExistingRoot()) : nullptr)
            roots.push_back(std::static_pointer_cast<CHierarchyObject>(root->GetSelf()));
    } else {
        roots.push_back(m_HOSceneRoot.lock());
        for (const reference_ptr<CHierarchyObject>& zoomRoot : m_ZoomRoots) roots.push_back(zoomRoot.lock());
    }
    const CTypeInfo* itemType = HoItemTypeByName();
    if (!itemType) return;
    std::vector<std::shared_ptr<CHOItemBase>> found;
    for (const std::shared_ptr<CHierarchyObject>& root : roots) {
        if (!root) continue;
        // The zoom a root lies in holds a hidden-object game from now on.
        if (std::shared_ptr<CZoomContent> zoom = root->FindZoomContent()) zoom->SetHOZoom(true);
        found.clear();
        CollectItemsBelow(root.get(), itemType, found);
        for (std::shared_ptr<CHOItemBase>& item : found)
            if (DoesItemMatch(item)) out.push_back(std::move(item));
    }
}

bool CHOInstance::DoesItemMatch(const std::shared_ptr<CHOItemBase>& item) const {
    if (!item) return false;
    if (m_SuperFrog || m_FrogInstance) {
        const std::shared_ptr<CFrogItem> frogItem = rtti_pointer_cast<CFrogItem>(item);
        const std::shared_ptr<CFrogElement> element = frogItem ? frogItem->GetFrogElement() : nullptr;
        return element && element->GetInstanceNumber() == m_OrderNumber;
    }
    return item->IsInMiniZoom() == m_MiniHOInstance && item->IsFrogItem() == m_FrogInstance;
}

void CHOInstance::ClaimRequiredItems() {
    if (!IsInCurrentContent()) return;
    const std::shared_ptr<CHOInstance> self = rtti_pointer_cast<CHOInstance>(GetSelf());
    for (const reference_ptr<CHOItemBase>& entry : m_RequiredItems) {
        const std::shared_ptr<CHOItemBase> item = entry.lock();
        if (item && item->GetInstanceOwner() != self) item->SetInstanceOwner(self);
    }
}

void CHOInstance::ClaimOwnItems() {
    if (!IsInCurrentContent()) return;
    const std::shared_ptr<CHOInstance> self = rtti_pointer_cast<CHOInstance>(GetSelf());
    const CTypeInfo* itemType = HoItemTypeByName();
    if (!self || !itemType) return;
    // An instance that owns an item already keeps what it has: the designer
    // or an earlier assignment made the choice.
    std::vector<std::shared_ptr<CHOItemBase>> inHierarchy;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (CHierarchyObject* root = hierarchy ? CHierarchyObject::From(hierarchy->GetExistingRoot()) : nullptr) {
        if (root->IsKindOf(itemType)) inHierarchy.push_back(std::static_pointer_cast<CHOItemBase>(root->GetSelf()));
        CollectItemsBelow(root, itemType, inHierarchy);
    }
    for (const std::shared_ptr<CHOItemBase>& item : inHierarchy)
        if (item->GetInstanceOwner() == self) return;
    for (const reference_ptr<CHOItemBase>& entry : m_RequiredItems) {
        const std::shared_ptr<CHOItemBase> item = entry.lock();
        if (item && item->GetInstanceOwner() == self) return;
    }
    for (CHierarchyObject* child : GetChildren()) {
        if (!child->IsKindOf(itemType)) continue;
        const std::shared_ptr<CHOItemBase> item = std::static_pointer_cast<CHOItemBase>(child->GetSelf());
        if (!item->GetInstanceOwner()) item->SetInstanceOwner(self);
    }
    for (const reference_ptr<CHOItemBase>& entry : m_RequiredItems) {
        const std::shared_ptr<CHOItemBase> item = entry.lock();
        if (item && !item->GetInstanceOwner()) item->SetInstanceOwner(self);
    }
}

std::shared_ptr<CHOItemBase> CHOInstance::ChooseRandomItemToFind(bool onlyActive,
                                                                 const std::shared_ptr<CHierarchyObject>& target,
                                                                 bool onScreen) {
    std::vector<std::shared_ptr<CHOItemBase>> items;
    FindHoItems(items);
    CHierarchy* hierarchy = GetHierarchyRaw();
    const HierarchyObjectPtr hierarchyRoot = hierarchy ? hierarchy->GetExistingRoot() : nullptr;
    std::vector<std::shared_ptr<CHOItemBase>> matching;
    for (std::shared_ptr<CHOItemBase>& item : items) {
        if (item->IsItemFound() || (onlyActive && !item->IsItemActive())) continue;
        if (target) {
            const std::shared_ptr<CZoomContent> zoom = item->FindZoomContent();
            const CHierarchyObject* place = zoom ? zoom.get() : CHierarchyObject::From(hierarchyRoot);
            if (place != target.get()) continue;
        }
        matching.push_back(std::move(item));
    }
    if (matching.empty()) return nullptr;
    std::shared_ptr<CHOItemBase> chosen = matching[RandomIndex(matching.size())];
    const std::shared_ptr<CBaseScene2D> scene = onScreen ? FindParentScene() : nullptr;
    if (!scene) return chosen;
    ShuffleWithEngineRandom(matching);
    const SViewRect view = scene->GetViewRect();
    for (const std::shared_ptr<CHOItemBase>& item : matching) {
        const vec2 position = item->GetPositionAbsolute();
        if (position.x >= view.Left && position.x <= view.Right && position.y >= view.Top && position.y <= view.Bottom)
            return item;
    }
    return chosen;
}

std::shared_ptr<CHOItemBase> CHOInstance::GetHintItem(const std::shared_ptr<CHierarchyObject>& scene) {
    if (std::shared_ptr<CHOItemBase> item = scene ? ChooseRandomItemToFind(true, scene, false) : nullptr) return item;
    return ChooseRandomItemToFind(true, nullptr, false);
}

std::shared_ptr<CHOItemBase> CHOInstance::PickRandomItem() {
    std::vector<std::shared_ptr<CHOItemBase>> items;
    FindHoItems(items);
    for (size_t i = items.size(); i > 0; --i)
        if (items[i - 1]->IsItemFound()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i - 1));
    if (items.empty()) return nullptr;
    std::shared_ptr<CHOItemBase> item = items[RandomIndex(items.size())];
    item->PickItem();
    return item;
}

}  // namespace zk
