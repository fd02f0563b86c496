#pragma once
// Fixture classes of the multi-flight tests: an action that notes its name
// when fired, and probe flights that record what the flight reports to
// their subclasses.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Objects/CurveCircleMultiFlight.h"
#include "Core/Source/Objects/CurveMultiFlight.h"
#include "Core/Source/Objects/MultiFlight.h"

#include <memory>

#include <string>
#include <vector>

namespace zk {
class CAnimationTemplate;
class CTransition;
}  // namespace zk

namespace mftest {

// What the note actions and probes did, in order.
std::vector<std::string>& MfJournal();

class CMfNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CMfNoteAction)

public:
    CMfNoteAction() = default;

protected:
    bool DoFireAction() override;
};

// A multi-flight that keeps moving (its step never ends the flight) and
// records the changes reported to it.
class CMfProbeFlight : public zk::CMultiFlight {
    ZK_RTTI_CLASS(CMfProbeFlight)

public:
    CMfProbeFlight() = default;
    bool UpdateFlight(float) override { return !m_StopNow; }
    void OnReferencePointsChanged(int32_t count) override { m_Changes.push_back(count); }

    std::vector<int32_t> m_Changes;
    bool m_StopNow = false;
};

// The scenario flight with its point hooks recorded.
class CMfScenarioFlight : public zk::CCurveScenarioMultiFlight {
    ZK_RTTI_CLASS(CMfScenarioFlight)

public:
    CMfScenarioFlight() = default;
    void OnReferencePointReached(uint32_t count) override;
    void OnReferencePointLeft(uint32_t count) override;
};

// Hears the ends of templates and transitions: "<function> <copy name>" (or
// "(none)") in the journal.
class CMfListener : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CMfListener)

public:
    CMfListener() = default;
    void PickAnimEnded(std::shared_ptr<zk::CAnimationTemplate> copy);
    void TransitionEnded(std::shared_ptr<zk::CTransition> copy);

    std::shared_ptr<zk::CAnimationTemplate> m_LastTemplate;
    std::shared_ptr<zk::CTransition> m_LastTransition;
};

// A listener whose own trigger "Finished" carries a template's end.
class CMfRelay : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CMfRelay)

public:
    CMfRelay() = default;
};

}  // namespace mftest
