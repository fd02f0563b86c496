// CMinigameSwitcher: its glimmering bit, the close-up cursor it fixes on
// creation and load, and the glimmering it turns off after the visit.

#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"

#include "Core/Source/GameObjects/Switchers/SwitcherNames.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameSwitcher, CHierarchySwitcher, 0)

bool CMinigameSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMinigameSwitcher;
    FieldTable<C> fields(type);
    fields.Bit(switcher_names::kTurnOffGlimmeringAfterVisit, &C::m_BoolFields, kTurnOffGlimmeringAfterVisitBit);
    return true;
}

void CMinigameSwitcher::OnCreate(bool loading) {
    CHierarchySwitcher::OnCreate(loading);
    if (!loading) SetCloseUpCursor();
}

void CMinigameSwitcher::OnLoad() {
    CHierarchySwitcher::OnLoad();
    FixCloseUpCursorOnLoad();
}

void CMinigameSwitcher::DoSwitchTarget() {
    CHierarchySwitcher::DoSwitchTarget();
    if (IsTurnOffGlimmeringAfterVisit()) SetGlimmeringEnabled(false);
}

}  // namespace zk
