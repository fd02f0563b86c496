#pragma once
// Class: CUnlockGameContentAction
// Adds a game content to the active player's unlocked contents.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CProject_GameContent;

class CUnlockGameContentAction : public CActionLogic {
    ZK_RTTI_CLASS(CUnlockGameContentAction)
public:
    CUnlockGameContentAction() = default;

    reference_ptr<CProject_GameContent> m_GameContentName;  // "Game Content Name"

protected:
    // False without an active profile or when the content does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk
