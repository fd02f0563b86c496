#pragma once
// CTapIndicator: the 2D object that shows feedback where the player tapped.
// The project copies the HUD's "TapIndicator" template under the top scene,
// names the copy after the tap's event, places it at the tap and fires its
// "OnPlay" actions. The indicator itself only manages its end: on load it
// listens to its end source ("OnEnd", else "OnStop") and, once that has
// fired, takes itself out of its hierarchy in its next update. Without a
// usable end source it goes on its first update; in an editor hierarchy it
// never goes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CTapIndicator : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CTapIndicator)

public:
    CTapIndicator() = default;

    void Update(float timeStep) override;
    void OnLoad() override;
    // Bound method "OnTargetEnd": the end source has finished.
    void OnTargetEnd();

    bool IsEnded() const { return m_Ended; }

    reference_ptr<CHierarchyObject> m_EndEventSource;  // "End event source"

private:
    bool m_Ended = false;
};

}  // namespace zk
