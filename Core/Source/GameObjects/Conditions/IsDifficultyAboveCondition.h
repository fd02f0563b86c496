#pragma once
// No longer supported: the active profile's difficulty level above a value.

#include "Core/Source/GameObjects/Conditions/Condition.h"

#include <cstdint>

namespace zk {

class CIsDifficultyAboveCondition : public CCondition {
    ZK_RTTI_CLASS(CIsDifficultyAboveCondition)

public:
    CIsDifficultyAboveCondition() = default;

    bool CheckCondition() override;

private:
    int32_t m_DifficultyLevel = 0;  // "Difficulty Level"
};

}  // namespace zk
