#pragma once
// CChatOption: one answer of a chat state: the label text, the conditions
// that decide whether it is offered, and the state it leads to (none ends
// the chat). The option has no behaviour; the chat panel filters and shows
// it and the chat follows "Next State".

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CChatState;

class CChatOption : public CHierarchyObject {
    ZK_RTTI_CLASS(CChatOption)

public:
    // Flag word bit "All conditions must be true".
    static constexpr uint32_t kAllConditionsBit = 0x20000000;

    CChatOption() noexcept = default;
    ~CChatOption() override;

    std::shared_ptr<CChatState> GetNextState();
    const std::string& GetText() const { return m_Text; }
    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }
    // "Conditions", all of them or one, by the flag; true without any.
    bool IsOffered() { return CheckConditions("Conditions", IsAllConditionsRequired()); }

private:
    std::string m_Text;                   // "Text"
    reference_ptr<CChatState> m_NextState;  // "Next State"
};

}  // namespace zk
