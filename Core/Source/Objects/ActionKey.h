#pragma once
// CActionKey: the common base of the elements a scenario track holds, its
// keyframes (CKey) and its keyed value actions (CAction). The track orders
// and times its elements through the operations declared here.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CActionKey : public CHierarchyObject {
    ZK_RTTI_CLASS(CActionKey)

public:
    CActionKey() = default;

    virtual bool IsAction() const { return false; }
    virtual bool IsKey() const { return false; }
    // Seconds; -1 for elements without a duration or offset of their own.
    virtual float GetDuration() const { return -1.0f; }
    virtual float GetTimeOffset() const { return -1.0f; }
    virtual void SetDuration(float) {}
    virtual void SetTimeOffset(float) {}
};

}  // namespace zk
