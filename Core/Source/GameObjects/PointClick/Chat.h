#pragma once
// CChat: a branching conversation laid out as data. It names its starting
// state; the one chat panel of the game shows the states and reports the
// player's choices back through ChooseOption. The chat keeps no running
// state of its own: the panel holds the running chat.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CChatOption;
class CChatState;

class CChat : public CHierarchyObject {
    ZK_RTTI_CLASS(CChat)

public:
    CChat() noexcept = default;
    ~CChat() override;

    // Starts the chat on the chat panel at "Starting State"; true when the
    // panel accepted it, after which "OnStart" has fired.
    bool Invoke();
    std::shared_ptr<CChatState> GetStartingState();
    // The state to show after the player picked the option; empty when the
    // chat ends ("OnEnd" has then fired) or no option was given.
    std::shared_ptr<CChatState> ChooseOption(const std::shared_ptr<CChatOption>& option);
    void FireOnEnd();

    // The header and option texts of every state reachable from the start,
    // with the panel's label fonts.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

private:
    reference_ptr<CChatState> m_StartingState;  // "Starting State"
};

}  // namespace zk
