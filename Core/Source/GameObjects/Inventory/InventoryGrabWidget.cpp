// CInventoryGrabWidget: the class definition, the bar's functions bound by
// name at load, and the handle's click and drag. The handle knows the bar
// only by its registered functions, so any object that offers them can be
// driven by it.
#include "Core/Source/GameObjects/Inventory/InventoryGrabWidget.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionObject.h"

namespace zk {

namespace {

using GrabWidgetCall = void (*)();
using GrabWidgetProgress = float (*)();
using GrabWidgetDrag = void (*)(SDragGestureEventInfo*, const std::shared_ptr<CWidget>&);

}  // namespace

// The bar's six functions, each unbound until the load finds it.
struct CInventoryGrabWidget::SCallers {
    Function<GrabWidgetCall> open;
    Function<GrabWidgetCall> close;
    Function<GrabWidgetProgress> progress;
    Function<GrabWidgetDrag> dragStart;
    Function<GrabWidgetDrag> dragUpdate;
    Function<GrabWidgetDrag> dragEnd;
};

ZK_RTTI_IMPLEMENT(CInventoryGrabWidget, CWidget, 0)

bool CInventoryGrabWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventoryGrabWidget> fields(type);
    fields.Field("Inventory", &CInventoryGrabWidget::m_Inventory);
    return true;
}

CInventoryGrabWidget::CInventoryGrabWidget() noexcept : m_Callers(std::make_unique<SCallers>()) {}

CInventoryGrabWidget::~CInventoryGrabWidget() = default;

void CInventoryGrabWidget::OnLoad() {
    CWidget::OnLoad();
    if (!m_Callers) return;
    // A load binds afresh: functions of a bar no longer named stay unbound.
    for (FunctionBase* call :
         {static_cast<FunctionBase*>(&m_Callers->open), static_cast<FunctionBase*>(&m_Callers->close),
          static_cast<FunctionBase*>(&m_Callers->progress), static_cast<FunctionBase*>(&m_Callers->dragStart),
          static_cast<FunctionBase*>(&m_Callers->dragUpdate), static_cast<FunctionBase*>(&m_Callers->dragEnd)})
        call->Reset();
    std::shared_ptr<CHierarchyObject> inventory = m_Inventory.lock();
    if (!inventory) return;
    // A function the bar does not offer leaves its caller unbound; the
    // handle then skips that step.
    inventory->BindFunction("TimedOpen", &m_Callers->open);
    inventory->BindFunction("Close", &m_Callers->close);
    inventory->BindFunction("GetOpenProgress", &m_Callers->progress);
    inventory->BindFunction("RemoteDragStart", &m_Callers->dragStart);
    inventory->BindFunction("RemoteDragUpdate", &m_Callers->dragUpdate);
    inventory->BindFunction("RemoteDragEnd", &m_Callers->dragEnd);
}

void CInventoryGrabWidget::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (!m_Callers) return;
    const SEventCallInfo info{GetSelf()};
    // A bar half open counts as open: the click pushes it shut.
    if (m_Callers->progress.IsValid() && m_Callers->progress(info) >= 0.5f) {
        if (m_Callers->close.IsValid()) m_Callers->close(info);
        return;
    }
    if (m_Callers->open.IsValid()) m_Callers->open(info);
}

void CInventoryGrabWidget::ForwardDrag(int step, SDragGestureEventInfo* info) {
    if (!m_Callers) return;
    Function<GrabWidgetDrag>& call =
        step == 0 ? m_Callers->dragStart : (step == 1 ? m_Callers->dragUpdate : m_Callers->dragEnd);
    if (!call.IsValid()) return;
    std::shared_ptr<CWidget> self = rtti_pointer_cast<CWidget>(GetSelf());
    call(SEventCallInfo{GetSelf()}, info, self);
}

void CInventoryGrabWidget::DragStart(SDragGestureEventInfo* info) { ForwardDrag(0, info); }
void CInventoryGrabWidget::DragUpdate(SDragGestureEventInfo* info) { ForwardDrag(1, info); }
void CInventoryGrabWidget::DragEnd(SDragGestureEventInfo* info) { ForwardDrag(2, info); }
// A cancelled drag still lets the bar settle open or shut.
void CInventoryGrabWidget::DragCancel(SDragGestureEventInfo* info) { ForwardDrag(2, info); }

void CInventoryGrabWidget::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
}

bool CInventoryGrabWidget::IsBound() const {
    return m_Callers && m_Callers->open.IsValid() && m_Callers->close.IsValid() && m_Callers->progress.IsValid() &&
           m_Callers->dragStart.IsValid() && m_Callers->dragUpdate.IsValid() && m_Callers->dragEnd.IsValid();
}

}  // namespace zk
