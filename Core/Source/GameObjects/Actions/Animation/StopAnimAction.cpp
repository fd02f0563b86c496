// CStopAnimAction's fields and firing.

#include "Core/Source/GameObjects/Actions/Animation/StopAnimAction.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CStopAnimAction, CActionLogic, 0)

bool CStopAnimAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStopAnimAction> fields(type);
    fields.Field("Scenario", &CStopAnimAction::m_Scenario)
        .Description("Select a Scenario to be stopped by this action.");
    fields.Field("Jump To End", &CStopAnimAction::m_JumpToEnd);
    return true;
}

bool CStopAnimAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Scenario.lock();
    if (!target) return false;
    if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(target)) {
        if (m_JumpToEnd) {
            // A looping scenario would start its next round instead of
            // ending; the loop setting comes back afterwards.
            const bool looped = scenario->SetLooped(false);
            scenario->FastForward();
            scenario->SetLooped(looped);
        }
        scenario->Stop();
        return true;
    }
    if (std::shared_ptr<CPanel> panel = rtti_pointer_cast<CPanel>(target)) {
        panel->Stop();
        if (m_JumpToEnd) {
            panel->SetCurrentFrame(std::max(0, panel->GetFrameCount() - 1));
            panel->OnAnimationEnd();
        }
        return true;
    }
    return false;
}

}  // namespace zk
