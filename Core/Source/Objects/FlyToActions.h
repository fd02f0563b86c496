#pragma once
// Classes: CFlyToAction, CFlyToSinAction
// The fly-to actions: fired, they fly "Target Object2D" from where it stands
// to where "End Position Object2D" stands at that moment, by duration or by
// speed ("Type", "Type Value"), on the scene or in the target's parent frame
// ("Absolute Flight"). CFlyToAction flies straight, CFlyToSinAction along a
// sine wave. The flight belongs to the target: firing again while it flies
// starts a new flight from where it is. Actions of other parts of the game
// derive from CFlyToAction for its fields and its flight factory.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHierarchyObject2D;
class CObject2DFlight;
template <class C>
class FieldTable;

class CFlyToAction : public CActionLogic {
    ZK_RTTI_CLASS(CFlyToAction)

public:
    CFlyToAction() = default;

    // A new flight for one firing (straight here); empty refuses the firing.
    virtual std::shared_ptr<CObject2DFlight> CreateFlightObject();

    void SetTargetObject(const std::shared_ptr<CHierarchyObject2D>& target);
    void SetEndPosition(const std::shared_ptr<CHierarchyObject2D>& end);

protected:
    // Logs and answers false when the target, the end object or the flight
    // is missing; else starts the flight and answers true, also when the
    // target refuses it (a bad "Type" or a speed of 0 or less).
    bool DoFireAction() override;

    template <class C>
    friend void DeclareFlyToFields(FieldTable<C>& fields);

    reference_ptr<CHierarchyObject2D> m_TargetObject;       // "Target Object2D"
    reference_ptr<CHierarchyObject2D> m_EndPositionObject;  // "End Position Object2D"
    int32_t m_Type = 0;                                     // "Type": 0 duration, 1 speed
    float m_TypeValue = 1.0f;                               // "Type Value"
    bool m_AbsoluteFlight = true;                           // "Absolute Flight"
};

class CFlyToSinAction : public CFlyToAction {
    ZK_RTTI_CLASS(CFlyToSinAction)

public:
    CFlyToSinAction() = default;

    // A sine flight of "Amplitude" and "Repetitions", built as they are even
    // when fewer than one repetition is logged as an error.
    std::shared_ptr<CObject2DFlight> CreateFlightObject() override;

protected:
    float m_Amplitude = 10.0f;  // "Amplitude", scene units
    int32_t m_Repetitions = 1;  // "Repetitions", half waves
};

}  // namespace zk
