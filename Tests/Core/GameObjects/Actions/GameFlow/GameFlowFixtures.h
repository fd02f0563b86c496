#pragma once
// Fixture classes of the game-flow tests: a condition with a fixed answer
// and a profile listener that counts the difficulty changes it hears.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/Profile/ProfileMonitorBase.h"

#include <cstdint>
#include <vector>

namespace gfatest {

class CGfaFixedCondition : public zk::CCondition {
    ZK_RTTI_CLASS(CGfaFixedCondition)
public:
    CGfaFixedCondition() = default;
    bool CheckCondition() override { return m_Answer; }

    bool m_Answer = false;  // "Answer"
};

class DifficultyListener : public zk::CProfileMonitorBase {
public:
    void OnDifficultyChanged(const std::shared_ptr<zk::IProfile>&, int32_t difficulty) override {
        heard.push_back(difficulty);
    }
    std::vector<int32_t> heard;
};

}  // namespace gfatest
