#pragma once
// Fulfilled while the active profile plays at difficulty level 2 or 3; never
// without an active profile.

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CIsExpertModeOn : public CCondition {
    ZK_RTTI_CLASS(CIsExpertModeOn)

public:
    CIsExpertModeOn() = default;

    bool CheckCondition() override;
};

}  // namespace zk
