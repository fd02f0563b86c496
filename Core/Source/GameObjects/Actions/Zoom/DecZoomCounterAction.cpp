// CDecZoomCounterAction: declarations, the views it finds, the timed
// decrement and its fake form.

#include "Core/Source/GameObjects/Actions/Zoom/DecZoomCounterAction.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/FullscreenZoomLogic.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDecZoomCounterAction, CActionLogic, 0)

bool CDecZoomCounterAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDecZoomCounterAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target)
        .Description(
            "Zoom content object targeted by this action.\nFullscreen zooms are detected automatically and this "
            "property should remain blank.");
    fields.Field("Time To Decrement Expired", &C::m_TimeToDecrementExpired)
        .Description("Time after which decrement of zoom conten will occur after executing this action.");
    DeclareFunction(type, "ExecuteDecrement", &C::ExecuteDecrement);
    DeclareFunction(type, "ExecuteFakeDecrement", &C::ExecuteFakeDecrement);
    return true;
}

std::shared_ptr<CZoomContent> CDecZoomCounterAction::GetTargetZoomContent() {
    if (!m_Target.IsEmpty()) return m_Target.lock();
    return FindZoomContent();
}

std::shared_ptr<CFullscreenZoomLogic> CDecZoomCounterAction::GetFullscreenZoomLogic() {
    CHierarchyObject* logic = CHierarchyObject::From(FindAncestor(CFullscreenZoomLogic::GetStaticTypeInfo()));
    return logic ? rtti_pointer_cast<CFullscreenZoomLogic>(logic->GetSelf()) : nullptr;
}

bool CDecZoomCounterAction::DoFireAction() {
    constexpr const char* kFunction = "zk::CDecZoomCounterAction::DoFireAction";
    const double delay = m_TimeToDecrementExpired;
    if (std::shared_ptr<CZoomContent> content = GetTargetZoomContent()) {
        LogMessage(__FILE__, __LINE__, kFunction, 0,
                   "Decrementing zoom counter in action CDecZoomCounterAction after %f seconds", delay);
        SetTimer(content->GetName(), "ExecuteDecrement", m_TimeToDecrementExpired, true, false, false);
        return true;
    }
    if (std::shared_ptr<CFullscreenZoomLogic> logic = GetFullscreenZoomLogic()) {
        LogMessage(__FILE__, __LINE__, kFunction, 0,
                   "Decrementing fullscreen zoom counter in action CDecZoomCounterAction after %f seconds", delay);
        SetTimer(logic->GetName(), "ExecuteDecrement", m_TimeToDecrementExpired, true, false, false);
        return true;
    }
    return false;
}

bool CDecZoomCounterAction::DoFakeFireAction() {
    ExecuteFakeDecrement();
    return true;
}

void CDecZoomCounterAction::ExecuteDecrement() {
    constexpr const char* kFunction = "zk::CDecZoomCounterAction::ExecuteDecrement";
    if (std::shared_ptr<CZoomContent> content = GetTargetZoomContent()) {
        LogMessage(__FILE__, __LINE__, kFunction, 0, "Decrementing zoom counter in action CDecZoomCounterAction");
        content->DecExpiredCounter();
    } else if (std::shared_ptr<CFullscreenZoomLogic> logic = GetFullscreenZoomLogic()) {
        LogMessage(__FILE__, __LINE__, kFunction, 0,
                   "Decrementing fullscreen zoom counter in action CDecZoomCounterAction");
        logic->DecExpiredCounter();
    }
}

void CDecZoomCounterAction::ExecuteFakeDecrement() {
    constexpr const char* kFunction = "zk::CDecZoomCounterAction::ExecuteFakeDecrement";
    if (std::shared_ptr<CZoomContent> content = GetTargetZoomContent()) {
        LogMessage(__FILE__, __LINE__, kFunction, 0, "Fake decrementing zoom counter in action CDecZoomCounterAction");
        content->FakeDecExpiredCounter();
    } else if (std::shared_ptr<CFullscreenZoomLogic> logic = GetFullscreenZoomLogic()) {
        LogMessage(__FILE__, __LINE__, kFunction, 0,
                   "Fake decrementing fullscreen zoom counter in action CDecZoomCounterAction");
        logic->FakeDecExpiredCounter();
    }
}

}  // namespace zk
