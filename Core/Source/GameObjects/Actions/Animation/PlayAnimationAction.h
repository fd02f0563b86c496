#pragma once
// CPlayAnimationAction: plays whatever animated thing its "Target" is (an
// animation object, a scenario, an animated panel or a flight), after giving
// an animation object or a scenario the direction and the duration it asks
// for. Its simulated firing fires the events the play would fire.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CFieldRef;

class CPlayAnimationAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayAnimationAction)

public:
    // Bits of the flag word.
    static constexpr uint32_t kSetDirectionBit = 0x400000;
    static constexpr uint32_t kBackwardBit = 0x800000;
    static constexpr uint32_t kSetTimeBit = 0x1000000;

    CPlayAnimationAction() = default;

    // The editor command "Fill Time" on a scenario target copies the
    // scenario's duration into "Time".
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool IsSetDirection() const { return (m_BoolFields & kSetDirectionBit) != 0; }
    bool IsBackward() const { return (m_BoolFields & kBackwardBit) != 0; }
    bool IsSetTime() const { return (m_BoolFields & kSetTimeBit) != 0; }

    reference_ptr<CHierarchyObject> m_Target;  // "Target"
    float m_Time = 0.0f;                       // "Time"

protected:
    // By the target's class, first match: animation object, scenario,
    // panel, flight; false for anything else.
    bool DoFireAction() override;
    // The same settings, then the fake play of an animation object, a
    // scenario or a panel; true whenever the target resolved.
    bool DoFakeFireAction() override;

private:
    // Direction and duration on an animation object or a scenario; true
    // when the target is one of them.
    bool PrepareTimeline(const std::shared_ptr<CHierarchyObject>& target, bool fake);

    static CFieldRef s_FillTimeField;
};

}  // namespace zk
