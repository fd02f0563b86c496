#pragma once
// CCustomCondition: a named, reusable set of conditions, asked from any
// number of places through CCheckCustomCondition. It is not a condition
// itself: standing in a list of conditions it is passed over.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>

namespace zk {

class CCustomCondition : public CHierarchyObject {
    ZK_RTTI_CLASS(CCustomCondition)

public:
    // Flag word bit "All conditions must be true".
    static constexpr uint32_t kAllConditionsBit = 0x20000000;

    CCustomCondition() = default;
    ~CCustomCondition() override;

    // Its "Conditions", all or any by its flag; fulfilled when empty.
    virtual bool IsFulfilled();
    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }
};

}  // namespace zk
