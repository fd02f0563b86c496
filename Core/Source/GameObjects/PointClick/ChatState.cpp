// CChatState: its fields, its options and its events.

#include "Core/Source/GameObjects/PointClick/ChatState.h"

#include "Core/Source/GameObjects/PointClick/ChatOption.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChatState, CHierarchyObject, 0)

CChatState::~CChatState() = default;

bool CChatState::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChatState;
    FieldTable<C> fields(type);
    fields.Field("Header Text", &C::m_HeaderText);
    fields.Field("Options", &C::m_Options);
    fields.Field("Reached", &C::m_Reached).Flags(kFieldFlag1);
    fields.Category("Events");
    for (const char* event : {"OnShow", "OnFirstShow"}) {
        DeclareTrigger<void (*)()>(type, event);
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    }
    fields.Category("");
    return true;
}

std::shared_ptr<CChatOption> CChatState::GetOption(int index) {
    if (index < 0 || index >= GetOptionCount()) return nullptr;
    return m_Options[static_cast<size_t>(index)].lock();
}

void CChatState::FireOnShow() {
    FireTrigger("OnShow");
    FireActions("OnShow");
}

void CChatState::FireOnFirstShow() {
    FireTrigger("OnFirstShow");
    FireActions("OnFirstShow");
}

}  // namespace zk
