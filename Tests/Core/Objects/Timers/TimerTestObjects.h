#pragma once
// Objects the timer tests place beside real timers: a probe whose reflected
// functions, connected to a timer's triggers, write one journal in firing
// order, and a 2D dial with a text field besides its transformation and
// colour, for property modifiers.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <string>
#include <vector>

namespace zk {
class CTimer;
}

namespace timerstest {

class CTimerProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CTimerProbe)

public:
    CTimerProbe() = default;

    void Started() { journal.push_back("OnStart"); }
    void Stopped() { journal.push_back("OnStop"); }
    void Fired() { journal.push_back("OnTimer"); }
    void Updated(float progress);
    void ActionFired() { journal.push_back("OnFired"); }

    // Connects "OnStart", "OnStop", "OnTimer" and "OnUpdated" of the timer.
    bool Listen(zk::CTimer& timer);
    // Connects "OnFired" of an action.
    bool ListenToAction(zk::CHierarchyObject& action);
    int Count(const std::string& entry) const;
    void Clear() {
        journal.clear();
        progress.clear();
    }

    // Trigger names in firing order; "OnUpdated" for each progress report.
    std::vector<std::string> journal;
    std::vector<float> progress;
};

class CTimerDial : public zk::CHierarchyObject2D {
    ZK_RTTI_CLASS(CTimerDial)

public:
    CTimerDial() = default;

    // Keeps every rotation written through a property, in order.
    void OnPropertyChange(const std::shared_ptr<zk::CClassField>& field) override;

    std::string m_Caption = "dial";  // "Caption"
    std::vector<float> rotations;
};

}  // namespace timerstest
