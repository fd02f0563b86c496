#include "Tests/Core/InputObjects/DragTestClasses.h"
#include "Tests/Support/Gamepad/GamepadTestClasses.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CDragProbeWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT(CGridProbeMinigame, CHierarchyObject, 0)

namespace {

void RecordDragProbe(CWidget& widget, const char* hook, const vec2& at) {
    GamepadJournal().push_back(widget.GetName() + " " + hook + " " + std::to_string(std::lround(at.x)) + "," +
                               std::to_string(std::lround(at.y)));
}

}  // namespace

bool CDragProbeWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDragProbeWidget> fields(type);
    fields.Field("Kinds", &CDragProbeWidget::m_Kinds);
    fields.Field("Supported", &CDragProbeWidget::m_Supported);
    fields.Field("Follow", &CDragProbeWidget::m_Follow);
    return true;
}

bool CDragProbeWidget::OnGamepadAction(int32_t action) {
    GamepadJournal().push_back(GetName() + " handle " + std::to_string(action));
    return true;
}

bool CDragProbeWidget::HitTest(const vec2& point) {
    const vec2 local = GlobalToLocal(point, true);
    return local.x >= 0 && local.y >= 0 && local.x <= GetWidth() && local.y <= GetHeight();
}

void CDragProbeWidget::DragStart(SDragGestureEventInfo* info) { RecordDragProbe(*this, "dragstart", info->Position); }

void CDragProbeWidget::DragUpdate(SDragGestureEventInfo* info) {
    RecordDragProbe(*this, "dragupdate", info->Position);
    if (m_Follow) CWidget::DragUpdate(info);
}

void CDragProbeWidget::DragEnd(SDragGestureEventInfo* info) { RecordDragProbe(*this, "dragend", info->Position); }

void CDragProbeWidget::GestureStart(SGestureEventInfo* info) { RecordDragProbe(*this, "gesturestart", info->Position); }

void CDragProbeWidget::GestureUpdate(SGestureEventInfo* info) {
    RecordDragProbe(*this, "gestureupdate", info->Position);
}

void CDragProbeWidget::GestureEnd(SGestureEventInfo* info) { RecordDragProbe(*this, "gestureend", info->Position); }

bool CGridProbeMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGridProbeMinigame> fields(type);
    fields.Field("Columns", &CGridProbeMinigame::m_Columns);
    fields.Field("Rows", &CGridProbeMinigame::m_Rows);
    fields.Field("Cell Size", &CGridProbeMinigame::m_CellSize);
    return true;
}

void CGridProbeMinigame::FillGamepadGrid(SObjectGrid& grid) {
    grid.Reset(m_Columns, m_Rows);
    for (CHierarchyObject* child : GetChildren()) {
        std::shared_ptr<CWidget> widget = CWidget::Cast(child->GetObjectSelf());
        if (!widget) continue;
        const vec2 at = widget->GetPosition();
        grid.SetCell(static_cast<int32_t>(std::lround(at.x / m_CellSize)),
                     static_cast<int32_t>(std::lround(at.y / m_CellSize)), widget);
    }
}

}  // namespace zk
