#pragma once
// CHintLogicObjectHook: an object through which a scene part that the
// built-in hint search cannot judge performs its own hint. The base does
// nothing and answers false; hooks of the game's objects override it. This
// form carries the operations the hooks built so far answer; the search
// that asks them comes with the hint system.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <string>

namespace zk {

class CHintLogicObjectHook : public CHierarchyObject {
    ZK_RTTI_CLASS(CHintLogicObjectHook)
public:
    CHintLogicObjectHook() = default;

    // The object the hint points at, its name and its path: the hook
    // itself in the base.
    virtual HierarchyObjectPtr GetHookedObject() { return GetSelf(); }
    virtual std::string GetHookName() { return GetName(); }
    virtual std::string GetHookPath() { return GetPath(); }
    // Whether the hook has a use hint to give, and its priority among the
    // hint kinds the search compares.
    virtual bool CheckUseHint() { return false; }
    virtual int32_t GetUseHintPriority() { return 4; }
    virtual bool ExecuteHint() { return false; }
    virtual bool ExecuteHintWith(const HierarchyObjectPtr& /*object*/) { return false; }
    virtual bool ExecuteHintOn(const HierarchyObjectPtr& /*object*/) { return false; }
    // Shows the use hint itself; false when it does not.
    virtual bool ShowUseHint() { return false; }
};

}  // namespace zk
