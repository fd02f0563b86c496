// The probe and the dial of the timer tests.

#include "Tests/Core/Objects/Timers/TimerTestObjects.h"

#include "Core/Source/Objects/Timer.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace timerstest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CTimerProbe, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CTimerDial, CHierarchyObject2D, 0)

bool CTimerProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Started", &CTimerProbe::Started);
    DeclareFunction(type, "Stopped", &CTimerProbe::Stopped);
    DeclareFunction(type, "Fired", &CTimerProbe::Fired);
    DeclareFunction(type, "Updated", &CTimerProbe::Updated);
    DeclareFunction(type, "ActionFired", &CTimerProbe::ActionFired);
    return true;
}

void CTimerProbe::Updated(float value) {
    journal.push_back("OnUpdated");
    progress.push_back(value);
}

bool CTimerProbe::Listen(CTimer& timer) {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    return timer.ConnectTriggerTo("OnStart", self, "Started") && timer.ConnectTriggerTo("OnStop", self, "Stopped") &&
           timer.ConnectTriggerTo("OnTimer", self, "Fired") && timer.ConnectTriggerTo("OnUpdated", self, "Updated");
}

bool CTimerProbe::ListenToAction(CHierarchyObject& action) {
    return action.ConnectTriggerTo("OnFired", GetSelf(), "ActionFired");
}

int CTimerProbe::Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

bool CTimerDial::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTimerDial> fields(type);
    fields.Field("Caption", &CTimerDial::m_Caption);
    return true;
}

void CTimerDial::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject2D::OnPropertyChange(field);
    if (field && field->GetName() == "Rotation") rotations.push_back(GetRotation());
}

}  // namespace timerstest
