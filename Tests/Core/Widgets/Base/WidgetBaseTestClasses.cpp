#include "Tests/Core/Widgets/Base/WidgetBaseTestClasses.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <map>

namespace widgetbase {

ZK_RTTI_IMPLEMENT(CWBEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWBClickAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWBDragWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWBTouchGrabWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT(CWBDerivedWidget, CWidget, 0)

namespace {

std::map<std::string, vec2>& HeardPositions() {
    static std::map<std::string, vec2> positions;
    return positions;
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

vec2 PositionHeardBy(const std::string& ear) { return HeardPositions()[ear]; }

bool CWBEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CWBEar::Hear);
    DeclareFunction(type, "HearPosition", &CWBEar::HearPosition);
    return true;
}

void CWBEar::Hear(const SEventCallInfo& info) {
    Journal().push_back(GetName());
    CWidget* sender = CWidget::From(dynamic_cast<IHierarchyObject*>(info.sender.get()));
    if (sender) HeardPositions()[GetName()] = sender->GetPositionAbsolute();
}

void CWBEar::HearPosition(vec2 position) {
    Journal().push_back(GetName() + " " + std::to_string(static_cast<int>(position.x)) + "," +
                        std::to_string(static_cast<int>(position.y)));
}

bool CWBClickAction::DoFireAction() {
    Journal().push_back("action " + GetName());
    return true;
}

bool CWBDerivedWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWBDerivedWidget> fields(type);
    fields.Field("Extra", &CWBDerivedWidget::m_Extra);
    return true;
}

void CWBDerivedWidget::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (field) Journal().push_back("property " + field->GetFullName());
}

bool ListenTo(const std::shared_ptr<CWidget>& widget, const std::string& event) {
    CHierarchy* hierarchy = widget ? widget->GetHierarchyRaw() : nullptr;
    if (!hierarchy) return false;
    HierarchyObjectPtr ear = hierarchy->CreateObject("CWBEar", event, nullptr);
    if (!ear) return false;
    return widget->ConnectTriggerTo(event, std::static_pointer_cast<CRttiClass>(ear),
                                    event == "OnClick" ? "HearPosition" : "Hear");
}

bool AddClickAction(const std::shared_ptr<CWidget>& widget, const std::string& name) {
    CHierarchy* hierarchy = widget ? widget->GetHierarchyRaw() : nullptr;
    return hierarchy && hierarchy->CreateObject("CWBClickAction", name, widget) != nullptr;
}

}  // namespace widgetbase
