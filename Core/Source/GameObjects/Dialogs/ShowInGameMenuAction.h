#pragma once
// CShowInGameMenuAction: opens the project's in-game menu at once, without a
// fade. Fired only when the project showed it; an action outside any project
// shows nothing.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CShowInGameMenuAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowInGameMenuAction)

public:
    CShowInGameMenuAction() = default;

protected:
    bool DoFireAction() override;
};

}  // namespace zk
