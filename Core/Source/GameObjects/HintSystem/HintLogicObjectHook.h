#pragma once
// CHintLogicObjectHook: an object through which a scene part that the
// built-in hint search cannot judge (a book, a rope, a lock-pick stage, an
// interactive object, a hidden-object game) answers the search itself. The
// search asks the use, item and item-v2 questions by the hook's priorities;
// the hint effects ask the hook to show the hint it gave; glimmering wraps
// hooks like game objects. The base answers false everywhere and points at
// itself; hooks of the game's objects override it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CItem;

class CHintLogicObjectHook : public CHierarchyObject {
    ZK_RTTI_CLASS(CHintLogicObjectHook)
public:
    static constexpr int32_t kDefaultUseHintPriority = 4;
    static constexpr int32_t kDefaultItemHintPriority = 3;
    static constexpr int32_t kDefaultItemV2HintPriority = 2;

    CHintLogicObjectHook() = default;

    // The object the hint points at, its name and its path: the hook
    // itself in the base.
    virtual HierarchyObjectPtr GetHookedObject() { return GetSelf(); }
    virtual std::string GetHookName() { return GetName(); }
    virtual std::string GetHookPath() { return GetPath(); }
    // Whether using the hooked object is the next step.
    virtual bool CheckUseHint() { return false; }
    // The search step after which each question is asked (0 to 4; any
    // other value is never asked).
    virtual int32_t GetUseHintPriority() { return kDefaultUseHintPriority; }
    virtual int32_t GetItemHintPriority() { return kDefaultItemHintPriority; }
    virtual int32_t GetItemV2HintPriority() { return kDefaultItemV2HintPriority; }
    // A simulated use of the item-v2 entry on the hooked object (the
    // search's fake-fire mode is on); true when the hook took it.
    virtual bool TryItemV2(const HierarchyObjectPtr& /*entry*/) { return false; }
    // Whether using the inventory item (now in hand) on the hooked object is
    // the next step.
    virtual bool CheckItemHint(const std::shared_ptr<CItem>& /*item*/) { return false; }
    // The fast-forward performs the hook's hint: by itself, with an item,
    // on an object.
    virtual bool ExecuteHint() { return false; }
    virtual bool ExecuteHintWith(const HierarchyObjectPtr& /*object*/) { return false; }
    virtual bool ExecuteHintOn(const HierarchyObjectPtr& /*object*/) { return false; }
    // The hook shows the hint it gave itself; false when it does not.
    virtual bool ShowItemV2Hint(const HierarchyObjectPtr& /*entry*/) { return false; }
    virtual bool ShowItemHint(const std::shared_ptr<CItem>& /*item*/) { return false; }
    virtual bool ShowUseHint() { return false; }
    // Glimmering's questions; no hook glimmers in the base.
    virtual bool CanGlimmer() { return false; }
    virtual bool IsInOpenedZoom() { return false; }
    virtual bool HasBeenUsed() { return false; }
};

}  // namespace zk
