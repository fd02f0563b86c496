#pragma once
// CPlayCharacterAnimationAction: keeps a character, a node and an animation
// name for the data that lists it; the character has no such animation to
// play, so firing resolves the references and reports failure.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CGraphCharacter;
class CGraphNode;

class CPlayCharacterAnimationAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayCharacterAnimationAction)

public:
    CPlayCharacterAnimationAction() = default;

    reference_ptr<CGraphCharacter> m_TargetCharacter;  // "Target Character"
    reference_ptr<CGraphNode> m_TargetNode;            // "Target Node"
    std::string m_Animation;                           // "Animation"

protected:
    // Always false: "OnFired" never fires.
    bool DoFireAction() override;
};

}  // namespace zk
