#pragma once
// CMoveHLSpotAction: flies the widget an extended highlight's spot sits on,
// as a fly-to action does (its fields come first), so the spot follows it;
// with a "Target radius" above 0 the spot also grows or shrinks on the way,
// reaching that radius when the flight ends.

#include "Core/Source/Objects/FlyToActions.h"

namespace zk {

class CHighLightSpot;

class CMoveHLSpotAction : public CFlyToAction {
    ZK_RTTI_CLASS(CMoveHLSpotAction)

public:
    CMoveHLSpotAction() = default;

    // Bound to the flown widget's flight triggers while it flies: the radius
    // follows the flight's progress, and is the target radius at its end.
    void OnFlightUpdate();
    void OnFlightEnd();

    float GetStartRadius() const { return m_StartRadius; }

    reference_ptr<CHighLightSpot> m_HighlightSpot;  // "Highlight spot"
    float m_TargetRadius = -1.0f;                   // "Target radius": 0 or less leaves the radius alone

protected:
    // Flies the spot's "Target" widget; false without spot or widget, else
    // what the fly-to firing answers.
    bool DoFireAction() override;

private:
    float m_StartRadius = -1.0f;  // the spot's radius when the flight started
};

}  // namespace zk
