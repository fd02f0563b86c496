// Classes: CHierarchySwitcher, CLocationSwitcher, CBackSwitcher, CExitGameSwitcher, CForceNewGameSwitcher,
//    CExtrasSwitcher

#include "Core/Source/Objects/HierarchySwitcher.h"

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchySwitcher, CPanel, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CLocationSwitcher, CHierarchySwitcher, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CBackSwitcher, CLocationSwitcher, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CExitGameSwitcher, CHierarchySwitcher, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CForceNewGameSwitcher, CHierarchySwitcher, 0)
ZK_RTTI_IMPLEMENT(CExtrasSwitcher, CHierarchySwitcher, 0)

bool CHierarchySwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHierarchySwitcher;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target).Description("The map the switcher leads to.");
    fields.Field("Active", &C::m_Active).Description("Set when the switcher was used; the game then switches.");
    fields.Field("NoFade", &C::m_NoFade).Description("Switch without fading out and in.");
    DeclareFunction(type, "SwitchToTarget", &C::SwitchToTarget);
    DeclareFunction(type, "SetSwitchOnSaveFlag", &C::SetSwitchOnSaveFlag);
    DeclareTrigger<void (*)()>(type, "AfterEnterTarget");
    return true;
}

bool CExtrasSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CExtrasSwitcher> fields(type);
    fields.Field("Show InGameMenu On Back", &CExtrasSwitcher::m_ShowInGameMenuOnBack)
        .Description("Coming back from the extras opens the in-game menu again.");
    return true;
}

void CHierarchySwitcher::MouseClick(int32_t clickType, const vec2& position) {
    CPanel::MouseClick(clickType, position);
    if (clickType == 0 || clickType == 3) SwitchToTarget();
}

void CHierarchySwitcher::SwitchToTarget() {
    m_Active = true;
    m_BoolFields &= ~kSwitchOnSaveBit;
}

void CHierarchySwitcher::SetSwitchOnSaveFlag() {
    if (m_Active) m_BoolFields |= kSwitchOnSaveBit;
}

std::shared_ptr<CProject_Hierarchy> CHierarchySwitcher::GetTarget() const { return m_Target.lock(); }

void CHierarchySwitcher::SetTarget(const std::shared_ptr<CProject_Hierarchy>& target) {
    m_Target = std::static_pointer_cast<CRttiClass>(target);
}

}  // namespace zk
