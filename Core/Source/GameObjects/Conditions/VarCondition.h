#pragma once
// A value of "game.json": set or not, or read as a boolean and compared.

#include "Core/Source/GameObjects/Conditions/Condition.h"

#include <string>

namespace zk {

class CVarCondition : public CCondition {
    ZK_RTTI_CLASS(CVarCondition)

public:
    CVarCondition() = default;

    bool CheckCondition() override;

private:
    std::string m_VarName;           // "Var name"
    bool m_CheckIfVarIsSet = false;  // "Check if var is set"
    bool m_Value = true;             // "Value"
};

}  // namespace zk
