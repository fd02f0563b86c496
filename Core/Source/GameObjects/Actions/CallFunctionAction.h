#pragma once
// CCallFunctionAction: calls the reflected method "Function" of "Object".
// Only a method without declared arguments is called (it would otherwise read
// arguments nobody gave); anything else answers false, so no "OnFired".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CCallFunctionAction : public CActionLogic {
    ZK_RTTI_CLASS(CCallFunctionAction)

public:
    static constexpr uint32_t kReportAsProgressBit = 0x20;

    CCallFunctionAction() = default;

    // The editor marks the calls that advance the game.
    bool IsGameProgressionAction() override { return (m_BoolFields & kReportAsProgressBit) != 0; }

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CHierarchyObject> m_Object;
    std::string m_Function;
};

}  // namespace zk
