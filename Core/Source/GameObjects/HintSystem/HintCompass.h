#pragma once
// CHintCompass: an on-screen compass whose arrow turns towards the object
// the last hint is about. The hint system hands it every hint it shows; the
// compass picks the hint's target by kind, turns its "Arrow panel" towards
// the target's position at "Rotation speed" full circles per second (the
// shorter way), stands still for "Stand still time" seconds (forever when
// negative) and then trembles at random until the next hint. It never shows
// or hides itself.
//
// Angles are radians measured from the screen's up direction (0, -1),
// positive clockwise, so an arrow picture pointing up at rotation 0 points
// at the target after the turn.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>

namespace zk {

class CHierarchyObject2D;
struct SHintData;

class CHintCompass : public CPanel {
    ZK_RTTI_CLASS(CHintCompass)

public:
    CHintCompass() noexcept = default;

    // --- Operations added by the class, in their order ---
    // Starts a turn of the arrow towards the position (screen pixels).
    // Nothing while "Arrow panel" does not resolve.
    virtual void PointAt(const vec2& position);
    // Points at the hint's target (chosen by its kind) when it has one.
    virtual void PointAtHint(const SHintData& hint);

    // --- Inherited operations ---
    // The panel's update, then one step of the arrow.
    void Update(float timeStep) override;

    // The object a hint of this kind points the arrow at; empty for kinds
    // without a target (9, 11, 12, 13 and unknown ones) or a target that is
    // gone.
    static std::shared_ptr<CHierarchyObject2D> GetHintTarget(const SHintData& hint);

    // The current turn: the rotation it began at, its signed angle, the time
    // spent in it and the time it takes; the stand-still time left after it.
    float GetStartAngle() const { return m_StartAngle; }
    float GetTurnAngle() const { return m_TurnAngle; }
    float GetElapsed() const { return m_Elapsed; }
    float GetTurnTime() const { return m_TurnTime; }
    float GetStandStillLeft() const { return m_StandStillLeft; }

    reference_ptr<CPanel> m_ArrowPanel;      // "Arrow panel"
    float m_RotationSpeed = 0.2f;            // "Rotation speed": full circles per second
    float m_StandStillTime = 1.0f;           // "Stand still time": seconds; negative: forever
    float m_ClockwiseTremble = 1.0f;         // "Clockwise tremble": radians per second
    float m_CounterclockwiseTremble = 1.0f;  // "Counterclockwise tremble": radians per second

private:
    // The arrow's step after the turn: standing still, else one tremble.
    void StandOrTremble(CPanel& arrow, float timeStep);

    float m_StartAngle = 0.0f;
    float m_TurnAngle = 0.0f;
    float m_Elapsed = 0.0f;
    float m_TurnTime = 0.0f;
    float m_StandStillLeft = 0.0f;
};

}  // namespace zk
