#pragma once
// Compares the active profile's progress in a game content with a reference
// value. Old data named the content by an integer type; it is migrated to the
// content reference once, on the first load.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CProject_GameContent;

class CGameProgressCondition : public CCondition {
    ZK_RTTI_CLASS(CGameProgressCondition)

public:
    CGameProgressCondition() = default;

    bool CheckCondition() override;
    void OnLoad() override;

private:
    int32_t m_CompareMethod = 0;                        // "Compare Method"
    reference_ptr<CProject_GameContent> m_ContentName;  // "Content Name"
    int32_t m_ContentType = 0;                          // "Content Type"
    int32_t m_ReferenceValue = 0;                       // "Reference Value"
    bool m_MigratedToNewContent = false;                // "Migrated To New Content"
};

}  // namespace zk
