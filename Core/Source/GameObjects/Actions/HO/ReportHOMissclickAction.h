#pragma once
// CReportHOMissclickAction: tells the running hidden-object scene that the
// player missed, so its misclick punishment counts one more miss.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CReportHOMissclickAction : public CActionLogic {
    ZK_RTTI_CLASS(CReportHOMissclickAction)

public:
    CReportHOMissclickAction() = default;

protected:
    // False without an active hidden-object inventory.
    bool DoFireAction() override;
};

}  // namespace zk
