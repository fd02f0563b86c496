// CDragWidget: the class definition, the light state and its actions.

#include "Core/Source/Widgets/DragWidget.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDragWidget, CWidget, 0)

namespace {

const char* const kDragWidgetLightUpEvent = "OnLightUp";
const char* const kDragWidgetTurnOffEvent = "OnTurnOff";

bool IsPressGestureOf(const SGestureEventInfo* info) { return info && info->GestureType == EGestureType::Press; }

}  // namespace

bool CDragWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDragWidget> fields(type);
    for (const char* event : {kDragWidgetLightUpEvent, kDragWidgetTurnOffEvent})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

void CDragWidget::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Press);
    kinds.insert(EGestureType::Drag);
}

void CDragWidget::DragStart(SDragGestureEventInfo*) { m_Dragging = true; }

void CDragWidget::DragEnd(SDragGestureEventInfo* info) {
    CWidget::DragEnd(info);
    m_Dragging = false;
}

void CDragWidget::DragCancel(SDragGestureEventInfo*) { m_Dragging = false; }

void CDragWidget::GestureStart(SGestureEventInfo* info) {
    if (IsPressGestureOf(info)) m_Pressed = true;
}

void CDragWidget::GestureEnd(SGestureEventInfo* info) {
    if (IsPressGestureOf(info)) m_Pressed = false;
}

void CDragWidget::GestureCancel(SGestureEventInfo* info) {
    if (IsPressGestureOf(info)) m_Pressed = false;
}

void CDragWidget::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    m_PointerOver = true;
}

void CDragWidget::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    m_PointerOver = false;
}

void CDragWidget::Update(float timeStep) {
    CWidget::Update(timeStep);
    const bool wanted = m_PointerOver || m_Pressed || m_Dragging;
    if (wanted == m_Lit) return;
    // The state changes before the actions fire, so an action that asks the
    // widget sees the new state, and a change made by an action waits for
    // the next update.
    m_Lit = wanted;
    FireActions(wanted ? kDragWidgetLightUpEvent : kDragWidgetTurnOffEvent);
}

}  // namespace zk
