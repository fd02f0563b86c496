#pragma once
// CObjectFlightAction: moves one 2D object in a straight line at a constant
// speed to a destination (a position, or another object's current position,
// plus a shift) after an optional delay, fires "OnFinished" on arrival and
// can remove itself. Scenes place it as a scripted mover; movable panels
// make one for every move. "m_Flying" and "m_SavedPos" are saved, so a move
// under way goes on after loading.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHierarchyObject2D;

class CObjectFlightAction : public CHierarchyObject {
    ZK_RTTI_CLASS(CObjectFlightAction)

public:
    CObjectFlightAction() noexcept = default;

    // --- Operations added by the class, in their order ---
    // Halts the move where the target is; nothing fires.
    virtual void Stop();
    // Removes the action from its hierarchy.
    virtual void KillSelf();
    // With true and a live target: takes its position and starts the delay.
    virtual void Start(bool start);
    virtual void Start() { Start(true); }
    virtual void SetTargetObject(const std::shared_ptr<CHierarchyObject2D>& target);
    virtual void SetDestinationObject(const std::shared_ptr<CHierarchyObject2D>& destination);
    virtual void SetDestinationPos(const vec2& position) { m_DestinationPos = position; }
    virtual void SetDestroyOnFinish(bool destroy) { m_DestroyOnFinish = destroy; }
    virtual void SetDestinationShift(const vec2& shift) { m_DestinationShift = shift; }
    virtual void SetFlightSpeed(float speed) { m_FlightSpeed = speed; }
    virtual void SetAbsoluteMode(bool absolute) { m_AbsoluteMode = absolute; }

    // Puts the target on the destination, "OnFinished", and removes the
    // action when asked to. Nothing while idle.
    void Finish();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;

    bool IsFlying() const { return m_Flying; }
    const vec2& GetSavedPos() const { return m_SavedPos; }
    const vec2& GetDestinationPos() const { return m_DestinationPos; }

    // Reflected fields, in registration order.
    reference_ptr<CHierarchyObject2D> m_TargetObject;       // "Target Object"
    reference_ptr<CHierarchyObject2D> m_DestinationObject;  // "Destination Object"
    vec2 m_DestinationPos{0.0f, 0.0f};                      // "Destination Pos"
    vec2 m_DestinationShift{0.0f, 0.0f};                    // "Destination Shift"
    bool m_DestroyOnFinish = false;                         // "Destroy on finish"
    float m_FlightSpeed = 100.0f;                           // "Flight Speed"
    float m_Delay = 0.0f;                                   // "Delay"
    bool m_AbsoluteMode = true;                             // "Absolute mode"
    bool m_Flying = false;                                  // "m_Flying", a state field
    vec2 m_SavedPos{0.0f, 0.0f};                            // "m_SavedPos", a state field

private:
    // Reads "Destination Object" into "Destination Pos".
    void RefreshDestination();
    void PlaceTarget(const std::shared_ptr<CHierarchyObject2D>& target, const vec2& position);

    float m_DelayLeft = 0.0f;
};

}  // namespace zk
