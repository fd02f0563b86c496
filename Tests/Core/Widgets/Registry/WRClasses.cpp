#include "Tests/Core/Widgets/Registry/WRClasses.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cstdio>

namespace wrtest {

ZK_RTTI_IMPLEMENT(CWRListener, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWROther, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CWRProbeWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWRAbstractWidget, CWidget, kClassAbstract)

CFieldRef CWRProbeWidget::s_CountField;

namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CWRListener::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CWRListener::Hear);
    DeclareFunction(type, "HearPosition", &CWRListener::HearPosition);
    DeclareFunction(type, "HearState", &CWRListener::HearState);
    DeclareFunction(type, "HearDrag", &CWRListener::HearDrag);
    DeclareFunction(type, "HearSender", &CWRListener::HearSender);
    return true;
}

std::function<void(CWRListener&)>& CWRListener::OnHear() {
    static std::function<void(CWRListener&)> hook;
    return hook;
}

void CWRListener::Hear() {
    Journal().push_back(GetName() + ".Hear");
    if (OnHear()) OnHear()(*this);
}

void CWRListener::HearPosition(vec2 position) {
    Journal().push_back(GetName() + ".HearPosition " + Number(position.x) + "," + Number(position.y));
}

void CWRListener::HearState(bool state) { Journal().push_back(GetName() + ".HearState " + (state ? "1" : "0")); }

void CWRListener::HearDrag(SDragGestureEventInfo* info) {
    Journal().push_back(GetName() + ".HearDrag " + (info ? Number(info->Position.x) : std::string("-")));
}

void CWRListener::HearSender(const SEventCallInfo& info) {
    m_LastCall = info;
    Journal().push_back(GetName() + ".HearSender " + (info.sender ? info.sender->GetName() : std::string("-")));
}

bool CWRProbeWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWRProbeWidget> fields(type);
    if (CClassField* count = fields.Field("WR Count", &CWRProbeWidget::m_Count).Get())
        s_CountField.Assign(count->GetSelf());
    DeclareTrigger<void (*)(bool)>(type, "OnWRToggled");
    return true;
}

bool CWRProbeWidget::IsEnabled() {
    ++m_EnabledQueries;
    return CWidget::IsEnabled();
}

void CWRProbeWidget::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    m_MissingFields.push_back(group + "|" + name + "|" + value);
    CWidget::LoadMissingField(name, group, value);
}

}  // namespace wrtest
