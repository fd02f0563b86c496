#pragma once
// Classes: CTGEar, CTGRecordAction
// Reflected helpers of the toggle tests, writing to one journal in firing
// order: an ear for triggers (with or without the toggled state) and an
// action that notes its firing. Both live in hierarchy files, so that what
// fires while a hierarchy loads is heard too.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <memory>
#include <string>
#include <vector>

namespace toggletest {

using namespace zk;

// Everything heard, in order: "First.OnButtonToggled",
// "First.OnCheckboxToggled(false)", "action OnPressedOut_1"...
std::vector<std::string>& Journal();

// Named "<object>.<trigger>" after what it hears.
class CTGEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CTGEar)

public:
    void Hear(const SEventCallInfo& info);
    void HearState(bool state);
};

class CTGRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CTGRecordAction)

protected:
    bool DoFireAction() override;
};

// Connects the object's trigger to a new ear named "<object>.<trigger>" in
// the object's hierarchy; the bool triggers go to HearState.
bool ListenTo(const std::shared_ptr<CHierarchyObject>& object, const std::string& trigger);
// Adds a recording action "<event>_<object>" under the object.
bool AddRecordAction(const std::shared_ptr<CHierarchyObject>& object, const std::string& event);

}  // namespace toggletest
