#pragma once
// CInvokeCutsceneAction: starts a cut-scene. A scenario plays between the
// active HUD's black bars (which go when it ends), a hierarchy switcher
// switches, and a cut-scene invoker starts together with its movie panel.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPanel;

class CInvokeCutsceneAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeCutsceneAction)

public:
    CInvokeCutsceneAction() = default;

    // Only a "Target" that resolves to a live object: the hint system must
    // not point at an action whose cut-scene is gone.
    bool IsGameProgressionAction() override;
    // "Movie" when it resolves, else "Target" when it is a panel.
    std::shared_ptr<CPanel> GetMoviePanel() const;

    reference_ptr<CHierarchyObject> m_Target;  // "Target": a scenario, a switcher or an invoker
    reference_ptr<CPanel> m_Movie;             // "Movie"
    // "Treat as full screen element": stored for the invoker that lists the
    // action; the firing does not read it.
    bool m_TreatAsFullScreenElement = false;

protected:
    // True for a scenario or a switcher; an invoker and its movie start but
    // the answer is false, so "OnFired" stays quiet for them.
    bool DoFireAction() override;
};

}  // namespace zk
