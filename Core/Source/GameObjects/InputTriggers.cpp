// Classes: CKeyTrigger, CBackButtonTrigger
// The class definitions of the key triggers and their key handling.

#include "Core/Source/GameObjects/InputTriggers.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CKeyTrigger, CWidget, 0)
ZK_RTTI_IMPLEMENT(CBackButtonTrigger, CWidget, 0)

namespace {

bool IsConsoleOpen() {
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    return console && console->IsActive();
}

}  // namespace

bool CKeyTrigger::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CKeyTrigger;
    FieldTable<C> fields(type);
    fields.Field("Character", &C::m_Character).Flags(kFieldNamedValues);
    fields.Field("Debug mode only", &C::m_DebugModeOnly);
    fields.Plain("Events", "OnKeyPressed", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

void CKeyTrigger::Update(float timeStep) { CWidget::Update(timeStep); }

bool CKeyTrigger::KeyboardChar(const SKeyboardChar& character) { return CWidget::KeyboardChar(character); }

bool CKeyTrigger::KeyboardKeyUp(int32_t key) {
    if (IsConsoleOpen()) return false;
    if (CWidget::KeyboardKeyUp(key)) return true;
    if (key != m_Character) return false;
    if (m_DebugModeOnly && !m_DebugModeMark) return false;
    FireActions("OnKeyPressed");
    return true;
}

bool CBackButtonTrigger::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBackButtonTrigger> fields(type);
    fields.Plain("Events", "OnBackButtonKeyPressed", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description("");
    return true;
}

bool CBackButtonTrigger::KeyboardKeyUp(int32_t key) {
    if (IsConsoleOpen()) return false;
    if (CWidget::KeyboardKeyUp(key)) return true;
    if (key != kBackKey) return false;
    FireActions("OnBackButtonKeyPressed");
    return true;
}

}  // namespace zk
