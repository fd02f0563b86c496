// CMinigameSwitcher: its glimmering bit, the close-up cursor it fixes on
// creation and load, its glimmering test and the glimmering it turns off
// after the visit.

#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameSwitcher, CHierarchySwitcher, 0)

namespace {

constexpr int kMinigameSwitcherCloseUpCursorType = 7;

void SetMinigameSwitcherCloseUpCursor(CHierarchySwitcher& switcher) {
    if (std::shared_ptr<IProperty> cursor = switcher.FindProperty("Cursor", std::string()))
        cursor->SetString(GetCursorTypeName(kMinigameSwitcherCloseUpCursorType));
}

}  // namespace

bool CMinigameSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMinigameSwitcher;
    FieldTable<C> fields(type);
    fields.Bit("Turn off glimmering after visit", &C::m_BoolFields, kTurnOffGlimmeringAfterVisitBit);
    return true;
}

void CMinigameSwitcher::OnCreate(bool loading) {
    CHierarchySwitcher::OnCreate(loading);
    if (!loading) SetMinigameSwitcherCloseUpCursor(*this);
}

void CMinigameSwitcher::OnLoad() {
    CHierarchySwitcher::OnLoad();
    // Once: a switcher saved with the flag keeps the cursor it was given.
    if (IsFixedSwitcher()) return;
    SetMinigameSwitcherCloseUpCursor(*this);
    m_BoolFields |= kFixedSwitcherBit;
}

bool CMinigameSwitcher::CanGlimmer() { return IsActive() && IsGlimmeringEnabled(); }

void CMinigameSwitcher::DoSwitchTarget() {
    CHierarchySwitcher::DoSwitchTarget();
    if (IsTurnOffGlimmeringAfterVisit()) SetGlimmeringEnabled(false);
}

}  // namespace zk
