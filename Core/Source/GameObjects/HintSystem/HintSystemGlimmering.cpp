// CHintSystem: glimmering. Between hint requests one object at a time
// glimmers to draw the player's eye to something useful: the timer, the
// queue of candidates with the rules that fill and prune it, and the list of
// blockers (the shown travel map, a playing cut-scene) that suspends it.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/GlimmerableWrapper.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace zk {

namespace {

using GlimmerQueue = std::vector<std::shared_ptr<CGlimmerableWrapper>>;
using ObjectList = std::vector<std::shared_ptr<CHierarchyObject>>;

template <class T>
bool IsA(CGlimmerableWrapper& entry) {
    return entry.IsKindOf(T::GetStaticTypeInfo().get());
}

template <class T>
std::shared_ptr<T> ObjectAs(CGlimmerableWrapper& entry) {
    std::shared_ptr<CHierarchyObject> object = entry.GetObject();
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// Switchers lead elsewhere, so they are candidates even when they cannot
// glimmer themselves; back switchers only return to where the player was.
bool IsGlimmerSwitcher(CGlimmerableWrapper& entry) {
    return (IsA<CHierarchySwitcher>(entry) || IsA<CZoomSwitcher>(entry)) && !IsA<CBackSwitcher>(entry);
}

// A test search that shows nothing: a hint is found and it is not the one
// that closes the open zoom.
bool FindsHintBeyond(CPAHintLogic& logic, const std::shared_ptr<CHierarchyObject>& scene,
                     const std::shared_ptr<CHierarchyObject>& excludedScene) {
    CPAHintLogic::HintList found;
    if (!logic.SearchHint(scene, true, found, false, true, excludedScene) || found.empty()) return false;
    return found.front() && found.front()->kind != SHintData::CloseZoom;
}

std::shared_ptr<CHierarchyObject> RootOf(const std::shared_ptr<CHierarchy>& hierarchy) {
    return hierarchy ? HierarchyObjectAs<CHierarchyObject>(hierarchy->GetExistingRoot()) : nullptr;
}

// A hierarchy switcher stays when the scene behind it holds a hint.
bool HierarchySwitcherLeadsToHint(CHintSystem& hints, CHierarchySwitcher& switcher) {
    if (!switcher.GetTarget()) {
        LogWarning(__FILE__, __LINE__, "zk::CHintSystem::FindGlimmeringGameObjects", 0,
                   "Hierachy switcher '%s' has not target set. Will not glimmer.", switcher.GetName().c_str());
        return false;
    }
    // The target node is live while the game holds its hierarchy loaded.
    std::shared_ptr<CHierarchyObject> sceneRoot = RootOf(switcher.GetTargetHierarchy());
    std::shared_ptr<CPAHintLogic> logic = hints.GetSearchLogic();
    if (!sceneRoot || !logic) return false;
    return FindsHintBeyond(*logic, sceneRoot, RootOf(hints.GetOwnerHierarchy()));
}

// A zoom switcher stays when it may open and its zoom holds a hint.
bool ZoomSwitcherLeadsToHint(CHintSystem& hints, CZoomSwitcher& switcher) {
    if (!switcher.IsActive()) return false;
    std::shared_ptr<CZoomContent> content = switcher.GetTarget().lock();
    std::shared_ptr<CPAHintLogic> logic = hints.GetSearchLogic();
    if (!content || !logic) return false;
    return FindsHintBeyond(*logic, content, nullptr);
}

// First pass: every game object, item-v2 owner and hook of the hierarchy,
// from the last to the first. Once an object of the open zoom is met only
// the open zoom's objects are candidates.
void CollectGlimmerCandidates(CHierarchy& hierarchy, GlimmerQueue& queue) {
    std::shared_ptr<IHierarchyObjectCollection> objects =
        hierarchy.GetObjectsOfClasses({CGameObject::GetStaticTypeInfo(), CItemV2Owner::GetStaticTypeInfo(),
                                       CHintLogicObjectHook::GetStaticTypeInfo()});
    bool openZoomOnly = false;
    for (int i = objects ? objects->GetCount() - 1 : -1; i >= 0; --i) {
        std::shared_ptr<CGlimmerableWrapper> entry =
            MakeGlimmerableWrapper(HierarchyObjectAs<CHierarchyObject>(objects->GetObject(i)));
        if (!entry) continue;
        const bool switcher = IsGlimmerSwitcher(*entry);
        const bool inOpenZoom = entry->IsInOpenedZoom();
        if (inOpenZoom && !openZoomOnly) {
            queue.clear();
            openZoomOnly = true;
        }
        if (openZoomOnly && !inOpenZoom) continue;
        if (entry->CanGlimmer() || switcher) queue.push_back(entry);
    }
}

// Second pass: fresh candidates stay; used ones and switchers stay only
// where a test search finds something to do. Used objects that can glimmer
// wait in setAside for the search's verdict on them.
void KeepHelpfulCandidates(CHintSystem& hints, GlimmerQueue& queue, GlimmerQueue& setAside, ObjectList& used) {
    GlimmerQueue kept;
    for (const std::shared_ptr<CGlimmerableWrapper>& entry : queue) {
        const bool canGlimmer = entry->CanGlimmer();
        const bool hasBeenUsed = entry->HasBeenUsed();
        if (!hasBeenUsed && canGlimmer) {
            kept.push_back(entry);
        } else if (std::shared_ptr<CHierarchySwitcher> switcher = ObjectAs<CHierarchySwitcher>(*entry)) {
            if (HierarchySwitcherLeadsToHint(hints, *switcher)) kept.push_back(entry);
        } else if (std::shared_ptr<CZoomSwitcher> zoomSwitcher = ObjectAs<CZoomSwitcher>(*entry)) {
            if (ZoomSwitcherLeadsToHint(hints, *zoomSwitcher)) kept.push_back(entry);
        } else if (hasBeenUsed && canGlimmer) {
            setAside.push_back(entry);
            used.push_back(entry->GetObject());
        }
    }
    queue.swap(kept);
}

// Third pass: location and back switchers leave the queue for the travel
// list (a full-screen zoom switcher is a location switcher but opens a zoom,
// so it stays).
void MoveTravelSwitchers(GlimmerQueue& queue, GlimmerQueue& travel) {
    GlimmerQueue kept;
    for (const std::shared_ptr<CGlimmerableWrapper>& entry : queue) {
        const bool fullscreenZoom = IsA<CFullscreenZoomSwitcher>(*entry);
        if (!fullscreenZoom && (IsA<CLocationSwitcher>(*entry) || IsA<CBackSwitcher>(*entry)))
            travel.push_back(entry);
        else
            kept.push_back(entry);
    }
    queue.swap(kept);
}

// Used objects come back, in the order of the hints found on them, when the
// search still finds a hint on them.
void ReturnRelevantUsedObjects(CHintSystem& hints, const ObjectList& used, GlimmerQueue& setAside,
                               GlimmerQueue& queue) {
    std::shared_ptr<CPAHintLogic> logic = hints.GetSearchLogic();
    if (used.empty() || !logic) return;
    ObjectList relevant;
    logic->CheckHintFor(used, relevant);
    for (const std::shared_ptr<CHierarchyObject>& object : relevant) {
        auto found = std::find_if(
            setAside.begin(), setAside.end(),
            [&](const std::shared_ptr<CGlimmerableWrapper>& entry) { return object && entry->GetObject() == object; });
        if (found == setAside.end()) continue;
        queue.push_back(*found);
        setAside.erase(found);
    }
}

void RebuildGlimmerQueue(CHintSystem& hints, GlimmerQueue& queue) {
    queue.clear();
    std::shared_ptr<CHierarchy> hierarchy = hints.GetOwnerHierarchy();
    if (!hierarchy) return;
    CollectGlimmerCandidates(*hierarchy, queue);
    GlimmerQueue setAside;
    ObjectList used;
    if (!queue.empty()) KeepHelpfulCandidates(hints, queue, setAside, used);
    GlimmerQueue travel;
    MoveTravelSwitchers(queue, travel);
    ReturnRelevantUsedObjects(hints, used, setAside, queue);
    // Location and back switchers glimmer only when nothing else can.
    if (queue.empty()) queue.swap(travel);
}

// Drops, from the back, entries that are gone, cannot glimmer now, or lie
// outside the zoom that is open.
void PruneGlimmerQueue(GlimmerQueue& queue) {
    const bool zoomVisible = CZoomScene::IsAnyZoomSceneVisible();
    for (size_t i = queue.size(); i-- > 0;) {
        CGlimmerableWrapper& entry = *queue[i];
        if (!entry.GetWidget() || !entry.CanGlimmer() || (zoomVisible && !entry.IsInOpenedZoom()))
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void CHintSystem::UpdateGlimmeringBlocker(bool remove, const std::shared_ptr<CHierarchyObject>& object) {
    for (auto entry = m_GlimmeringBlocker.begin(); entry != m_GlimmeringBlocker.end();) {
        std::shared_ptr<CHierarchyObject> blocker = entry->lock();
        if (!blocker) {
            entry = m_GlimmeringBlocker.erase(entry);
        } else if (object && blocker == object) {
            if (!remove) return;
            entry = m_GlimmeringBlocker.erase(entry);
        } else {
            ++entry;
        }
    }
    if (remove || !object) return;
    // An object outside any hierarchy cannot be referred to; an empty entry
    // would keep glimmering suspended for nothing.
    reference_ptr<CHierarchyObject> reference(object->GetSelf());
    if (!reference.IsEmpty()) m_GlimmeringBlocker.push_back(reference);
}

bool CHintSystem::IsGlimmeringUnblocked() const { return m_GlimmeringBlocker.empty(); }

void CHintSystem::UpdateGlimmering(float timeStep) {
    if (!m_HintSystemEnabled || !m_GlimmeringBlocker.empty()) return;
    // The player just made progress: the next glimmer waits a full interval.
    if (CActionLogic::WasGameProgressionActionFired()) {
        m_GlimmerTimer = 0.0f;
        CActionLogic::ResetFakeFireState();
        return;
    }
    m_GlimmerTimer += timeStep;
    if (m_GlimmerTimer >= m_GlimmeringInterval) {
        m_GlimmerTimer = 0.0f;
        InvokeGlimmering();
    }
}

void CHintSystem::InvokeGlimmering() {
    if (!m_GlimmeringEnabled) return;
    FindGlimmeringGameObjects();
    if (m_GlimmerQueue.empty()) return;
    const size_t index = RandIndex(m_GlimmerQueue.size());
    const std::shared_ptr<CGlimmerableWrapper> entry = m_GlimmerQueue[index];
    m_GlimmerQueue.erase(m_GlimmerQueue.begin() + static_cast<std::ptrdiff_t>(index));
    std::shared_ptr<CWidget> widget = entry ? entry->GetWidget() : nullptr;
    if (!widget) return;
    LogMessage(__FILE__, __LINE__, "zk::CHintSystem::InvokeGlimmering", 1, "%s is glimmering",
               widget->GetPath().c_str());
    m_HintEffects.ShowGlimmering(widget);
}

void CHintSystem::FindGlimmeringGameObjects() {
    if (!m_GlimmerQueue.empty()) {
        PruneGlimmerQueue(m_GlimmerQueue);
        if (!m_GlimmerQueue.empty()) return;
    }
    RebuildGlimmerQueue(*this, m_GlimmerQueue);
}

}  // namespace zk
