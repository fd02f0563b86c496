// CSuddenZoom: its fields, starting and holding the camera, and the end of
// the zoom when its scenario ends.

#include "Core/Source/GameObjects/Visual/SuddenZoom.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSuddenZoom, CHierarchyObject, 0)

namespace {

std::weak_ptr<CTriggerDef> g_suddenZoomOnEnd;

}  // namespace

bool CSuddenZoom::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSuddenZoom;
    FieldTable<C> fields(type);
    fields.Category("");
    fields.Field("Zooming Point", &C::m_ZoomingPoint);
    fields.Field("Magnification", &C::m_Magnification);
    fields.Field("Sudden Zoom Scenario", &C::m_Scenario);
    fields.Category("Events");
    fields.Plain("Events", "OnEnd", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "OnScenarioEnd", &C::OnScenarioEnd);
    g_suddenZoomOnEnd = DeclareTrigger<void (*)()>(type, "OnEnd");
    return true;
}

void CSuddenZoom::SetScenario(const std::shared_ptr<CScenario>& scenario) {
    m_Scenario = std::static_pointer_cast<CRttiClass>(scenario);
}

std::shared_ptr<CBaseScene2D> CSuddenZoom::FindScene() {
    for (CHierarchyObject* ancestor = GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(CBaseScene2D::s_classTypeInfoRaw))
            return rtti_pointer_cast<CBaseScene2D>(ancestor->GetSelf());
    return nullptr;
}

bool CSuddenZoom::StartSuddenZoom() {
    static const char* const kWhere = "zk::CSuddenZoom::StartSuddenZoom";
    const std::string path = GetPath();
    if (m_Started) {
        LogError(__FILE__, __LINE__, kWhere, 0, "SuddenZoom %s already started!", path.c_str());
        return false;
    }
    std::shared_ptr<CBaseScene2D> scene = FindScene();
    if (!scene) {
        LogError(__FILE__, __LINE__, kWhere, 0, "SuddenZoom %s can not find scene!", path.c_str());
        return false;
    }
    std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    if (!scenario) {
        LogError(__FILE__, __LINE__, kWhere, 0, "SuddenZoom %s hasn't scenario!", path.c_str());
        return false;
    }
    // The held view is the base view divided by the magnification: 0 or
    // less would give an infinite or mirrored view.
    if (!(m_Magnification > 0.0f)) {
        LogError(__FILE__, __LINE__, kWhere, 0, "SuddenZoom %s has a magnification of %f!", path.c_str(),
                 static_cast<double>(m_Magnification));
        return false;
    }
    scenario->TryConnectUniqueTriggerTo("OnEnd", GetSelf(), "OnScenarioEnd");
    scenario->Play();
    m_SavedViewOffset = scene->GetViewOffset();
    m_SavedViewSize = scene->GetViewSize();
    m_Started = true;
    m_Scene = scene;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorVisible(kCursorRequestKey, false);
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->AddBlockedClass("CWidget", kInputBlockId);
    return true;
}

void CSuddenZoom::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!m_Started) return;
    if (std::shared_ptr<CBaseScene2D> scene = m_Scene.lock())
        scene->ZoomAroundPoint(m_ZoomingPoint, 0.0f, m_Magnification, false);
}

void CSuddenZoom::OnScenarioEnd() {
    // The handlers of "OnEnd" may delete the zoom.
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    if (std::shared_ptr<CScenario> scenario = m_Scenario.lock())
        scenario->DisconnectTrigger("OnEnd", keepAlive, "OnScenarioEnd");
    if (std::shared_ptr<CBaseScene2D> scene = m_Scene.lock()) {
        scene->SetViewOffset(m_SavedViewOffset);
        scene->SetViewSize(m_SavedViewSize);
    }
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kCursorRequestKey);
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearFilter(kInputBlockId);
    m_Started = false;
    OnEnd();
}

void CSuddenZoom::OnEnd() {
    FireTrigger(g_suddenZoomOnEnd.lock());
    FireActions("OnEnd");
}

}  // namespace zk
