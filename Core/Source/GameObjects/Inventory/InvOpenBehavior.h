#pragma once
// CInvOpenBehavior: one way a bar shows its opening. A bar runs an open
// progress from 0 (closed) to 1 (open) and hands it, with itself, to each of
// its active behaviours whenever it changes; the longest behaviour decides
// how long a full opening takes. This base does nothing with the progress;
// the moving, colouring, scenario and item-blocking behaviours derive from
// it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <vector>

namespace zk {

class CClassField;
class CDropDownList;
class CWidget;

class CInvOpenBehavior : public CHierarchyObject {
    ZK_RTTI_CLASS(CInvOpenBehavior)

public:
    CInvOpenBehavior() noexcept = default;

    // The editor's choice for a bar's "Open Behavior": the classes derived
    // from this one.
    static std::shared_ptr<CDropDownList> CreateClassDropDown();
    // The active behaviours an owner's behaviour field refers to (its
    // objects and the children named after it), in order, into out (which
    // is emptied first); the largest duration among them, 0 without any.
    static float CollectActive(const HierarchyObjectPtr& owner, const std::shared_ptr<CClassField>& field,
                               std::vector<std::shared_ptr<CInvOpenBehavior>>& out);

    // --- Operations added by the class, in their order ---
    // Seconds a full opening takes for this behaviour.
    virtual float GetDuration() { return 1.0f; }
    // Shows the bar at that progress (0 closed, 1 open), clamped to 0..1.
    virtual void Apply(float progress, const std::shared_ptr<CWidget>& bar);

    bool IsOn() const { return m_Active; }

    bool m_Active = true;  // "Active"
};

}  // namespace zk
