#pragma once
// Classes: CProgressControler, CScenarioProgressControler, CColorProgressControler
// Progress controllers turn a progress value between 0 and 1, driven by
// their owner (the game map while it shows or hides, say), into something
// visible: a point on a scenario's timeline or a colour between two colours
// on a target object. They keep no progress of their own; the owner asks
// GetDuration for how long its transition takes. "Active" is read by the
// owners, not by the controllers.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>

namespace zk {

class CScenario;

class CProgressControler : public CHierarchyObject {
    ZK_RTTI_CLASS(CProgressControler)

public:
    CProgressControler() = default;

    // Seconds the owner should give the transition.
    virtual float GetDuration() { return 1.0f; }
    // Shows the progress (clamped to [0, 1]) on the target or the
    // controller's own object.
    virtual void SetProgress(float, const HierarchyObjectPtr&) {}

    bool m_Active = true;  // "Active"
};

class CScenarioProgressControler : public CProgressControler {
    ZK_RTTI_CLASS(CScenarioProgressControler)

public:
    CScenarioProgressControler() = default;

    // The scenario's duration, computed from its tracks when it is 0; 0
    // without a scenario.
    float GetDuration() override;
    // Seeks the scenario to the progress without starting it; the target
    // is not used.
    void SetProgress(float progress, const HierarchyObjectPtr& target) override;

    reference_ptr<CScenario> m_Scenario;  // "Scenario"
};

class CColorProgressControler : public CProgressControler {
    ZK_RTTI_CLASS(CColorProgressControler)

public:
    CColorProgressControler() = default;

    float GetDuration() override { return m_Time; }
    // A 2D target takes the blend of "Start" and "End"; other targets stay.
    void SetProgress(float progress, const HierarchyObjectPtr& target) override;

    float m_Time = 1.0f;  // "Time"
    color m_Start;        // "Start", opaque white
    color m_End;          // "End", opaque white
};

}  // namespace zk
