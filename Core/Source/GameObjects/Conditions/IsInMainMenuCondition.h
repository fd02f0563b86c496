#pragma once
// Fulfilled while the current map is the one marked "Is Main Menu" (and of
// no other kind). Without a project it is never fulfilled.

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CIsInMainMenuCondition : public CCondition {
    ZK_RTTI_CLASS(CIsInMainMenuCondition)

public:
    CIsInMainMenuCondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk
