#pragma once
// CHierarchyRoot: the object at the top of every tree. It answers the name of
// its hierarchy and turns entering and leaving the location into events, with
// a separate event for the very first entry.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CHierarchyRoot : public CHierarchyObject {
    ZK_RTTI_CLASS(CHierarchyRoot)

public:
    // Bits of the flag word.
    static constexpr uint32_t kFirstEnterBit = 0x1;
    static constexpr uint32_t kFirstEnterPassedBit = 0x2;

    CHierarchyRoot() { m_BoolFields |= kFirstEnterBit; }

    // The hierarchy's name when the root belongs to one that has a name.
    const std::string& GetName() const override;
    void EnterLocation() override;
    void LeaveLocation() override;
    // A root takes no parent: a non-empty one is logged, then stored.
    void SetParent(const HierarchyObjectPtr& parent) override;

    bool IsFirstEnterSet() const { return (m_BoolFields & kFirstEnterBit) != 0; }
    bool IsFirstEnterPassed() const { return (m_BoolFields & kFirstEnterPassedBit) != 0; }
};

}  // namespace zk
