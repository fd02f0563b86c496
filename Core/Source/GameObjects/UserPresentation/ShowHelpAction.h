#pragma once
// CXliveShowHelpAction: the place of the platform's help screen, which this
// engine has none of; it does nothing and never counts as fired.
//
// Classes: CXliveShowHelpAction

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CXliveShowHelpAction : public CActionLogic {
    ZK_RTTI_CLASS(CXliveShowHelpAction)

public:
    CXliveShowHelpAction() = default;

protected:
    bool DoFireAction() override;
};

}  // namespace zk
