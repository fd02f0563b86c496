#pragma once
// CLevelActions: fires its trigger "On level enter" when its location is
// entered, on the first enter only or on every one. The mark of the first
// enter is saved with the object, so "once" holds for the whole game.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CLevelActions : public CHierarchyObject {
    ZK_RTTI_CLASS(CLevelActions)

public:
    CLevelActions() noexcept = default;

    void EnterLocation() override;

    bool m_OnEnterOnlyOnce = true;         // "On enter only once"
    bool m_OnEnterAlreadyInvoked = false;  // "OnEnterAlreadyInvoked" (run-time state)
};

}  // namespace zk
