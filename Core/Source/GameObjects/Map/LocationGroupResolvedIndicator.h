#pragma once
// CLocationGroupResolvedIndicator: a panel that knows groups of locations
// (each direct child is a group; the "Target" of each hierarchy pointer
// below a group names one of its locations). Once a second of game time it
// asks the hint system whether any location of the group holding the
// current location still has something to do, and runs "OnActionsFound" or
// "OnNoActionsFound" when that answer turns; "indicate" is the answer that
// fires next and is kept with the game save.

#include "Core/Source/Widgets/Panel.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CProject_Hierarchy;

class CLocationGroupResolvedIndicator : public CPanel {
    ZK_RTTI_CLASS(CLocationGroupResolvedIndicator)

public:
    using Group = std::vector<std::shared_ptr<CProject_Hierarchy>>;

    // Seconds of game time between two evaluations.
    static constexpr float kEvaluationInterval = 1.0f;

    CLocationGroupResolvedIndicator() noexcept = default;

    // The panel's load, then the groups built from the children.
    void OnLoad() override;
    // The panel's update; the evaluation when the countdown has run out.
    void Update(float timeStep) override;
    // The base operation, then the groups are emptied.
    void Uninitialize() override;

    // One evaluation: the current group's answer, and the event when it
    // equals "indicate".
    void Evaluate();
    // The first group with a location whose loaded hierarchy is this
    // indicator's own; null when none.
    const Group* FindCurrentGroup() const;
    // Whether the hint system finds something to do in a loaded location of
    // the group (false without a hint system).
    static bool GroupHasHint(const Group& group);

    const std::vector<Group>& GetGroups() const { return m_Groups; }
    float GetCountdown() const { return m_Countdown; }

    bool m_Indicate = true;  // "indicate"

private:
    std::vector<Group> m_Groups;
    float m_Countdown = 0.0f;
};

// The hierarchy the project of the node has loaded for it; empty when the
// node lies in no project or its location is not loaded.
std::shared_ptr<CHierarchy> LoadedHierarchyOfNode(const std::shared_ptr<CProject_Hierarchy>& node);

}  // namespace zk
