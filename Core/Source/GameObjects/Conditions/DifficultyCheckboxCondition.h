#pragma once
// One flag of the active profile's difficulty parameters, by index: 0
// glimmering, 1 the hidden-object switcher's glints, 2 tutorials, 3 available
// actions shown, 4 hint and skip, 5 hidden-object punishment. Without an
// active profile, or for another index: true.

#include "Core/Source/GameObjects/Conditions/Condition.h"

#include <cstdint>

namespace zk {

class CDifficultyCheckboxCondition : public CCondition {
    ZK_RTTI_CLASS(CDifficultyCheckboxCondition)

public:
    CDifficultyCheckboxCondition() = default;

    bool CheckCondition() override;

private:
    int32_t m_Checkbox = 0;  // "Checkbox:"
};

}  // namespace zk
