#pragma once
// CHOGameItem: a findable object of the second-generation hidden-object
// game. Least form: "Is active", "Found" and "Instance" with the activation
// pair and the pending test that the activate and deactivate actions use;
// the game, its list and picking come with that game's own issue (which also
// narrows "Instance" to the game instance class).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CHOGameItem : public CPanel {
    ZK_RTTI_CLASS(CHOGameItem)

public:
    CHOGameItem() noexcept = default;

    // Input on and "Is active" set; Deactivate the reverse.
    virtual void Activate();
    virtual void Deactivate();
    // Assigned to an instance and not found yet: activating it still counts
    // as progress.
    bool IsPending() const { return !m_Instance.IsEmpty() && !m_Found; }
    bool IsItemActive() const { return m_IsActive; }

    bool m_IsActive = true;                      // "Is active"
    bool m_Found = false;                        // "Found"
    reference_ptr<CHierarchyObject> m_Instance;  // "Instance"
};

}  // namespace zk
