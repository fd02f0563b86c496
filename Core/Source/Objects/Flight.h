#pragma once
// CFlight: a named flight "animation" that other objects play on demand. It
// flies "Target Object2D" from where it stands to where "End Position
// Object2D" stands when it starts, with the fields of the fly-to action. The
// one who starts it may ask to hear the landing: the target's
// "OnFlightFinished" is connected to a function of its choice. Animation
// templates set the end object before they play it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchyObject2D;
class CObject2DFlight;
template <class C>
class FieldTable;

class CFlight : public CHierarchyObject {
    ZK_RTTI_CLASS(CFlight)

public:
    CFlight() = default;

    // Starts the flight as the fly-to action fires. With a receiver and a
    // function name, the target's "OnFlightFinished" is connected to that
    // function (the connection stays after the flight). Logs and answers
    // false when the target, the end object or the flight is missing; else
    // true, also when the target refuses the flight.
    virtual bool StartAnimation(const std::shared_ptr<CHierarchyObject>& receiver, const std::string& functionName);
    // A new straight flight for one start; empty refuses the start.
    virtual std::shared_ptr<CObject2DFlight> CreateFlightObject();

    void SetEndPosition(const std::shared_ptr<CHierarchyObject2D>& end);

protected:
    template <class C>
    friend void DeclareFlyToFields(FieldTable<C>& fields);

    reference_ptr<CHierarchyObject2D> m_TargetObject;       // "Target Object2D"
    reference_ptr<CHierarchyObject2D> m_EndPositionObject;  // "End Position Object2D"
    int32_t m_Type = 0;                                     // "Type": 0 duration, 1 speed
    float m_TypeValue = 1.0f;                               // "Type Value"
    bool m_AbsoluteFlight = true;                           // "Absolute Flight"
};

}  // namespace zk
