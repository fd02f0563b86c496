// The slider knob's class definition, its drag events and its glow while
// dragged.

#include "Core/Source/Widgets/SliderElement.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSliderElement, CPanel, 0)

namespace {

using SliderElementDragEvent = void (*)(SDragGestureEventInfo*);

const char* const kSliderElementDragStart = "OnSliderDragStart";
const char* const kSliderElementDragUpdate = "OnSliderDragUpdate";
const char* const kSliderElementDragEnd = "OnSliderDragEnd";
const char* const kSliderElementDragCancel = "OnSliderDragCancel";

}  // namespace

bool CSliderElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSliderElement;
    FieldTable<C> fields(type);
    fields.Field("Use Widget Highlighter", &C::m_UseWidgetHighlighter)
        .Description("Set this if you want this element to be highlighted during dragging");
    for (const char* name :
         {kSliderElementDragStart, kSliderElementDragUpdate, kSliderElementDragEnd, kSliderElementDragCancel})
        DeclareTrigger<SliderElementDragEvent>(type, name);
    DeclareFunction(type, "StartHighlight", &C::StartHighlight);
    DeclareFunction(type, "EndHighlight", &C::EndHighlight);
    return true;
}

CSliderElement::~CSliderElement() = default;

void CSliderElement::StartHighlight() { StartHighlighter(false); }

void CSliderElement::EndHighlight() { EndHighlighter(false); }

void CSliderElement::DragStart(SDragGestureEventInfo* info) {
    FireTriggerWith<SliderElementDragEvent>(*this, kSliderElementDragStart, info);
}

void CSliderElement::DragUpdate(SDragGestureEventInfo* info) {
    FireTriggerWith<SliderElementDragEvent>(*this, kSliderElementDragUpdate, info);
}

void CSliderElement::DragEnd(SDragGestureEventInfo* info) {
    FireTriggerWith<SliderElementDragEvent>(*this, kSliderElementDragEnd, info);
}

void CSliderElement::DragCancel(SDragGestureEventInfo* info) {
    FireTriggerWith<SliderElementDragEvent>(*this, kSliderElementDragCancel, info);
}

void CSliderElement::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
}

void CSliderElement::OnLoad() {
    CPanel::OnLoad();
    if (!m_UseWidgetHighlighter || IsEditorMode()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    ConnectUniqueTriggerTo(kSliderElementDragStart, self, "StartHighlight");
    ConnectUniqueTriggerTo(kSliderElementDragEnd, self, "EndHighlight");
    ConnectUniqueTriggerTo(kSliderElementDragCancel, self, "EndHighlight");
}

}  // namespace zk
