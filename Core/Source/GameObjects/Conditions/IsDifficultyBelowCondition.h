#pragma once
// No longer supported: the active profile's difficulty level below a value.

#include "Core/Source/GameObjects/Conditions/Condition.h"

#include <cstdint>

namespace zk {

class CIsDifficultyBelowCondition : public CCondition {
    ZK_RTTI_CLASS(CIsDifficultyBelowCondition)

public:
    CIsDifficultyBelowCondition() = default;

    bool CheckCondition() override;

private:
    int32_t m_DifficultyLevel = 0;  // "Difficulty Level"
};

}  // namespace zk
