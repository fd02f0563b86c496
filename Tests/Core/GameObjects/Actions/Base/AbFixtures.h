#pragma once
// Fixture classes of the action-base and condition tests. Each writes what
// happens to it as a message line of the real logger, so a test reads the
// order of events from the captured log.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace abtest {

// Writes the text as one message line (never as a format).
void Note(const std::string& text);

// An object with event lists and a condition list of its own.
class CAbOwner : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CAbOwner)
public:
    CAbOwner() = default;
};

// An action that notes "fire <name>" or "fake <name>" and answers "Result";
// "Progression" is its own progression answer, dropped by a real firing
// when "Progress Until Fired" is set.
class CAbAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CAbAction)
public:
    CAbAction() = default;

    bool IsGameProgressionAction() override { return m_Progression; }
    using zk::CActionLogic::DoFakeFireAction;
    using zk::CActionLogic::DoFireAction;

    bool m_Result = true;
    bool m_Progression = false;
    bool m_ProgressUntilFired = false;
    zk::reference_ptr<zk::CWidget> m_Target;

protected:
    bool DoFireAction() override;
    bool DoFakeFireAction() override;
};

// An action that overrides nothing.
class CAbBareAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CAbBareAction)
public:
    CAbBareAction() = default;
};

// A condition that notes "ask <name>" and answers "Answer", with "Status"
// as its progression status.
class CAbCondition : public zk::CCondition {
    ZK_RTTI_CLASS(CAbCondition)
public:
    CAbCondition() = default;

    bool CheckCondition() override;
    int GetGameProgressionStatus() override { return m_Status; }

    bool m_Answer = true;
    int m_Status = 0;
};

// Notes "heard <name>" when a trigger connected to "Hear" fires.
class CAbEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CAbEar)
public:
    CAbEar() = default;
    void Hear() { Note("heard " + GetName()); }
};

// Notes "prerender <name>" when asked to prepare drawing.
class CAbDrawProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CAbDrawProbe)
public:
    CAbDrawProbe() = default;
    void PreRender() override { Note("prerender " + GetName()); }
};

}  // namespace abtest
