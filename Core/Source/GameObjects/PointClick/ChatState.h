#pragma once
// CChatState: one step of a chat, a header text and the answers offered
// there. "Reached" is set the first time the chat panel shows the state and
// is saved with the game, so conditions can ask about it later.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CChatOption;

class CChatState : public CHierarchyObject {
    ZK_RTTI_CLASS(CChatState)

public:
    CChatState() noexcept = default;
    ~CChatState() override;

    // The entry of "Options" at the index resolved; empty past the end or
    // when the entry does not resolve.
    std::shared_ptr<CChatOption> GetOption(int index);
    int GetOptionCount() const { return static_cast<int>(m_Options.size()); }
    const std::string& GetHeaderText() const { return m_HeaderText; }
    bool IsReached() const { return m_Reached; }
    void SetReached(bool reached) { m_Reached = reached; }

    void FireOnShow();
    void FireOnFirstShow();

private:
    bool m_Reached = false;                           // "Reached"
    std::string m_HeaderText;                         // "Header Text"
    std::vector<reference_ptr<CChatOption>> m_Options;  // "Options"
};

}  // namespace zk
