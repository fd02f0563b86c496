#pragma once
// Classes: CEBEar, CEBJournalAction
// Reflected helpers of the edit box tests, both writing to one journal: an
// ear connected to a trigger, and an action that notes its firing.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CWidget;
}  // namespace zk

namespace editboxtest {

// "trigger OnAccept", "action OnAccept_1"...
std::vector<std::string>& EBJournal();

// Hears the trigger it is named after.
class CEBEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CEBEar)

public:
    void Hear(const zk::SEventCallInfo& info);
};

class CEBJournalAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CEBJournalAction)

protected:
    bool DoFireAction() override;
};

// Connects a new ear to the widget's trigger.
bool ListenTo(const std::shared_ptr<zk::CWidget>& widget, const std::string& trigger);

}  // namespace editboxtest
