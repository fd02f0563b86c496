#pragma once
// CHintLogicObjectHook: an object through which a scene part that the
// built-in hint search cannot judge performs its own hint. The base does
// nothing and answers false; hooks of the game's objects override it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CHintLogicObjectHook : public CHierarchyObject {
    ZK_RTTI_CLASS(CHintLogicObjectHook)
public:
    CHintLogicObjectHook() = default;

    virtual bool ExecuteHint() { return false; }
    virtual bool ExecuteHintWith(const HierarchyObjectPtr& /*object*/) { return false; }
    virtual bool ExecuteHintOn(const HierarchyObjectPtr& /*object*/) { return false; }
};

}  // namespace zk
