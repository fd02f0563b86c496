// CSkipIntroSwitcher: its two targets and the choice between them by
// whether the game was played on this installation.

#include "Core/Source/GameObjects/Switchers/SkipIntroSwitcher.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSkipIntroSwitcher, CHierarchySwitcher, 0)

bool CSkipIntroSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSkipIntroSwitcher;
    FieldTable<C> fields(type);
    fields.Field("Base Target", &C::m_BaseTarget).Description("Intro Hierarchy");
    fields.Field("Skip Target", &C::m_SkipTarget).Description("Main menu Hierarchy");
    return true;
}

void CSkipIntroSwitcher::SwitchToTarget() {
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    const bool played = profiles && profiles->WasGamePlayed();
    // An empty choice leaves "Target" as it is.
    SetTarget((played ? m_SkipTarget : m_BaseTarget).lock());
    CHierarchySwitcher::SwitchToTarget();
}

}  // namespace zk
