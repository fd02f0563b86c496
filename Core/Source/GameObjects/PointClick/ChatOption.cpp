// CChatOption: its fields and its next state.

#include "Core/Source/GameObjects/PointClick/ChatOption.h"

#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChatOption, CHierarchyObject, 0)

CChatOption::~CChatOption() = default;

bool CChatOption::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChatOption;
    FieldTable<C> fields(type);
    fields.Bit("All conditions must be true", &C::m_BoolFields, kAllConditionsBit)
        .Description("Indicates that all of the conditions must be true to fire the action.");
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    fields.Field("Text", &C::m_Text).Flags(kFieldDisplayedText);
    fields.Field("Next State", &C::m_NextState);
    return true;
}

std::shared_ptr<CChatState> CChatOption::GetNextState() { return m_NextState.lock(); }

}  // namespace zk
