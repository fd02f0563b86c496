#pragma once
// Fast-forward: the game plays itself, one hint action per frame, until its
// target's stop conditions hold, the hints run dry or a step limit is met;
// the report of what a run did; and the run past the maps a save must not
// start in, before a save. Main thread only.

#include <memory>

namespace zk {

class CHierarchyObject;
class CProject;
class CProjectMapSwitching;
class CProjectSwitchRequests;
struct SHintData;
struct SMapSwitchRequest;

class CProjectFastForward {
public:
    CProjectFastForward(CProject& project, CProjectSwitchRequests& requests, CProjectMapSwitching& switching);

    bool Start(std::shared_ptr<CHierarchyObject> target, bool withResources);
    // Runs one step on the next frame, then stops.
    void RequestSingleStep();
    void StartStepLimited(int steps);
    void Stop();
    // One frame's step; false when the run ended (or could not run).
    bool DoStep();
    void ExecuteStep(const SHintData& action);
    void Report();
    void BeforeSaveGame(int extraModes);

    bool IsRunning() const { return m_Running; }
    int GetStep() const { return m_Step; }
    int GetIdleSteps() const { return m_IdleSteps; }
    bool IsWithResources() const { return m_WithResources; }

private:
    // What a run did, by kind of step.
    struct SCounters {
        int collectedObjects = 0;
        int activeElements = 0;
        int minigames = 0;
        int hos = 0;
        int switchers = 0;
        int zooms = 0;
        int hintsOnMap = 0;
        int other = 0;
        int skipped = 0;
    };

    // Ends the run and loads the current map's resources again.
    void Halt();
    bool StopConditionMet();
    // No action found this frame: true while the run may wait for one.
    bool Idle();
    void ReturnFromExtras(int extraModes);
    void LeaveMapForSave(int extraModes);
    bool FirstSwitchForSave(SMapSwitchRequest& request, bool fromExtras);
    // Passes through the request's target; false when no round is due.
    bool PassMapForSave(const SMapSwitchRequest& request, int extraModes);

    CProject& m_Project;
    CProjectSwitchRequests& m_Requests;
    CProjectMapSwitching& m_Switching;
    bool m_Running = false;
    bool m_WithResources = true;
    bool m_SingleStep = false;
    bool m_StepLimited = false;
    int m_IdleSteps = 0;
    int m_Step = 0;
    int m_StepLimit = 0;
    std::weak_ptr<CHierarchyObject> m_Target;
    int m_FirstStep = 0;
    int m_LastStep = 0;
    SCounters m_Counters;
};

}  // namespace zk
