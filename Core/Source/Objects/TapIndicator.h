#pragma once
// CTapIndicator: the 2D object that shows feedback where the player tapped.
// The project clones it from the "TapIndicator" template at the tap and
// fires its "OnPlay" actions; the indicator then waits for its end source
// ("OnEnd", else "OnStop") and takes itself out of its hierarchy on the next
// update after that. Without a usable end source it goes on its first
// update; in an editing hierarchy it never goes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CTapIndicator : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CTapIndicator)

public:
    CTapIndicator() = default;

    void OnLoad() override;
    void Update(float timeStep) override;
    // Bound method: the end source has finished.
    void OnTargetEnd();

    bool IsEnded() const { return m_Ended; }

    reference_ptr<CHierarchyObject> m_EndEventSource;  // "End event source"

private:
    bool m_Ended = false;
};

}  // namespace zk
