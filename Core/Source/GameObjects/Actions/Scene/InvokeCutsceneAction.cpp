// CInvokeCutsceneAction: its fields and the three ways a cut-scene starts.
#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeCutsceneAction, CActionLogic, 0)

bool CInvokeCutsceneAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeCutsceneAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Movie", &C::m_Movie);
    fields.Field("Treat as full screen element", &C::m_TreatAsFullScreenElement)
        .Description("When selected, no objects behind object will render.");
    return true;
}

bool CInvokeCutsceneAction::IsGameProgressionAction() { return m_Target.lock() != nullptr; }

std::shared_ptr<CPanel> CInvokeCutsceneAction::GetMoviePanel() const {
    if (std::shared_ptr<CPanel> movie = m_Movie.lock()) return movie;
    return rtti_pointer_cast<CPanel>(m_Target.lock());
}

bool CInvokeCutsceneAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return false;
    if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(target)) {
        scenario->Play();
        if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
            hud->ShowBlackbars();
            // Unique: a scenario started twice still hides the bars once.
            scenario->TryConnectUniqueTriggerTo("OnEnd", hud, "HideBlackbars");
        }
        return true;
    }
    if (std::shared_ptr<CHierarchySwitcher> switcher = rtti_pointer_cast<CHierarchySwitcher>(target)) {
        switcher->SwitchToTarget();
        return true;
    }
    if (std::shared_ptr<CCutsceneInvoker> invoker = rtti_pointer_cast<CCutsceneInvoker>(target))
        invoker->PlayCutscene();
    if (std::shared_ptr<CPanel> movie = GetMoviePanel()) movie->Play();
    return false;
}

}  // namespace zk
