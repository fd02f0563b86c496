#pragma once
// CCustomAction: a named block of actions ("OnTrigger") placed anywhere in a
// hierarchy and run by trigger actions. Not an action itself: no conditions,
// no "OnFired". With "Only Once" its first real run marks it executed (saved
// with the object), and from then on it never runs again.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CCustomAction : public CHierarchyObject {
    ZK_RTTI_CLASS(CCustomAction)

public:
    static constexpr uint32_t kOnlyOnceBit = 0x400;
    static constexpr uint32_t kWasExecutedBit = 0x800;

    CCustomAction() = default;

    // Fires "OnTrigger"; true when at least one of its actions fired. A
    // simulated run (fakeFire) never marks the block executed.
    virtual bool Trigger(bool fakeFire);

    bool IsOnlyOnce() const { return (m_BoolFields & kOnlyOnceBit) != 0; }
    bool WasExecuted() const { return (m_BoolFields & kWasExecutedBit) != 0; }
};

}  // namespace zk
