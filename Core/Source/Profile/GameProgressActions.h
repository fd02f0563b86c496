#pragma once
// Classes: CPlayerFinishedGameAction, CResetGameAction
// Logic actions that change the active player's progress: finishing the
// current game content, and starting a content over by deleting its save.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/ProjectObjects/ProjectReferenceTargets.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

// Unlocks what the editor asks for, marks the current content finished and
// deletes its save.
class CPlayerFinishedGameAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayerFinishedGameAction)
public:
    CPlayerFinishedGameAction() = default;
    ~CPlayerFinishedGameAction() override = default;

    bool m_EnableCEContent = false;
    bool m_EnableExtras = false;

protected:
    // False without an active player or a current content. The answer is
    // the save deletion's: false when no save of the content was mounted.
    bool DoFireAction() override;
};

// Deletes the active player's save of the chosen content; only allowed from
// the menus, never while a content runs.
class CResetGameAction : public CActionLogic {
    ZK_RTTI_CLASS(CResetGameAction)
public:
    CResetGameAction() = default;
    ~CResetGameAction() override = default;

    reference_ptr<CProject_GameContent> m_ContentName;

protected:
    bool DoFireAction() override;
};

}  // namespace zk
