#pragma once
// CToggleGlimmeringAction: switches a game object's glimmering on or off.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CGameObject;

class CToggleGlimmeringAction : public CActionLogic {
    ZK_RTTI_CLASS(CToggleGlimmeringAction)

public:
    CToggleGlimmeringAction() = default;

    bool m_EnableGlimmering = false;            // "Enable Glimmering"
    reference_ptr<CGameObject> m_TargetObject;  // "Target Object"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
