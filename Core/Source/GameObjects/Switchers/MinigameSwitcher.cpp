#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameSwitcher, CHierarchySwitcher, 0)

bool CMinigameSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CMinigameSwitcher::OnCreate(bool /*loading*/) {  }
void CMinigameSwitcher::OnLoad() {  }
bool CMinigameSwitcher::CanGlimmer() { return false; }
void CMinigameSwitcher::DoSwitchTarget() {  }

}  // namespace zk
