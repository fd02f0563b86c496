#pragma once
// Fixture classes of the flow-action tests: an owner with an event to fire,
// a condition whose answer is a saved field, and a probe with reflected
// methods of several shapes that records how it was called.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>
#include <vector>

namespace zk {
struct SEventCallInfo;
}

namespace flowtest {

// Fires its "Events.OnGo" list on demand.
class CFaOwner : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CFaOwner)
public:
    CFaOwner() = default;
    bool Go() { return FireActions("OnGo"); }
};

// Answers its "Answer" field.
class CFaCondition : public zk::CCondition {
    ZK_RTTI_CLASS(CFaCondition)
public:
    CFaCondition() = default;
    bool CheckCondition() override { return m_Answer; }
    bool m_Answer = true;
};

// Counts its real and its simulated firings; the simulated ones also in a
// count shared by every instance.
class CFaCountingAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CFaCountingAction)
public:
    CFaCountingAction() = default;
    int fired = 0;
    int simulated = 0;
    static int s_Simulated;

protected:
    bool DoFireAction() override {
        ++fired;
        return true;
    }
    bool DoFakeFireAction() override {
        ++simulated;
        ++s_Simulated;
        return true;
    }
};

// Records "<method> from <sender>" for each reflected call.
class CFaProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CFaProbe)
public:
    CFaProbe() = default;
    void Ping(const zk::SEventCallInfo& info);
    void Bare();
    void Take(int value);
    void ReceiveCustomValue(const zk::SEventCallInfo& info, const std::string& value);
    void Pong(const zk::SEventCallInfo& info, int value);

    std::vector<std::string> calls;
};

}  // namespace flowtest
