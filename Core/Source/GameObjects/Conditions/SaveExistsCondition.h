#pragma once
// Fulfilled while the active player has a save of a game content, or its
// backup. Old data named the content by an integer type, read from the field
// "Content Type" the class no longer has.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CProject_GameContent;

class CSaveExistsCondition : public CCondition {
    ZK_RTTI_CLASS(CSaveExistsCondition)

public:
    CSaveExistsCondition() = default;

    bool CheckCondition() override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void OnLoad() override;

private:
    reference_ptr<CProject_GameContent> m_GameContentName;  // "Game Content Name"
};

}  // namespace zk
