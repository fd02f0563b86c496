#pragma once
// Classes: CStartTimerAction, CStopTimerAction, CPauseTimerAction
// The logic actions that start (or resume), stop and pause the timer their
// "Target Timer" names. The reference is resolved when the action fires; one
// that names nothing, or an object that is not a timer, fails the action.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CTimer;

class CStartTimerAction : public CActionLogic {
    ZK_RTTI_CLASS(CStartTimerAction)

public:
    CStartTimerAction() = default;

protected:
    // Restarts the timer, or with "Force Reset Timer" off only resumes a
    // paused one; the timer's answer.
    bool DoFireAction() override;

private:
    reference_ptr<CTimer> m_TargetTimer;  // "Target Timer"
    bool m_ForceResetTimer = true;        // "Force Reset Timer"
};

class CStopTimerAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopTimerAction)

public:
    CStopTimerAction() = default;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CTimer> m_TargetTimer;  // "Target Timer"
};

class CPauseTimerAction : public CActionLogic {
    ZK_RTTI_CLASS(CPauseTimerAction)

public:
    CPauseTimerAction() = default;

protected:
    // Pauses a running timer; false, with nothing changed, for a stopped or
    // already paused one.
    bool DoFireAction() override;

private:
    reference_ptr<CTimer> m_TargetTimer;  // "Target Timer"
};

}  // namespace zk
