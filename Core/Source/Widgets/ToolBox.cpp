// The tool box's class definition, its loading, the events it listens to,
// its arrival notifications and the stacking of its slot roots.

#include "Core/Source/Widgets/ToolBox.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CToolBox, CPanel, 0)

namespace {

const char* const kToolBoxShowEvent = "OnToolBoxShow";
const char* const kToolBoxHideEvent = "OnToolBoxHide";
const char* const kToolBoxSlotChangedMethod = "OnSlotChanged";

// The handle's events and the box functions they reach.
const char* const kToolBoxHandleTriggers[] = {"OnClick", "OnDragStart", "OnDragUpdate", "OnDragEnd", "OnDragCancel"};
const char* const kToolBoxHandleMethods[] = {"OnWidgetClick", "OnWidgetDragStart", "OnWidgetDragUpdate",
                                             "OnWidgetDragEnd", "OnWidgetDragCancel"};

}  // namespace

bool CToolBox::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CToolBox;
    FieldTable<C> fields(type);
    fields.Field("Drag Widget", &C::m_DragWidget);
    fields.Field("Drag Widget Root", &C::m_DragWidgetRoot);
    fields.Field("Slot Roots", &C::m_SlotRoots);
    fields.Field("Show On Slot Activated", &C::m_ShowOnSlotActivated);
    fields.Field("Show Anim Time", &C::m_ShowAnimTime);
    fields.Field("Hide Anim Time", &C::m_HideAnimTime);
    fields.Field("ShowRatio", &C::m_ShowRatio, kFieldFlag1);
    for (const char* event : {kToolBoxShowEvent, kToolBoxHideEvent})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");

    DeclareTrigger<void (*)()>(type, kToolBoxShowEvent);
    DeclareTrigger<void (*)()>(type, kToolBoxHideEvent);

    DeclareFunction(type, "OnWidgetDragStart", &C::OnWidgetDragStart);
    DeclareFunction(type, "OnWidgetDragUpdate", &C::OnWidgetDragUpdate);
    DeclareFunction(type, "OnWidgetDragEnd", &C::OnWidgetDragEnd);
    DeclareFunction(type, "OnWidgetDragCancel", &C::OnWidgetDragCancel);
    DeclareFunction(type, "OnWidgetClick", &C::OnWidgetClick);
    DeclareFunction(type, kToolBoxSlotChangedMethod, &C::OnSlotChanged);
    return true;
}

CToolBox::~CToolBox() = default;

std::shared_ptr<CDragWidget> CToolBox::GetDragWidget() const { return m_DragWidget.lock(); }

void CToolBox::OnLoad() {
    CPanel::OnLoad();
    RegisterWidgetEvents();
    ComputeShowHidePositions();
    ArrangeSlots();
    if (IsEditorMode()) return;
    // Every tool box starts closed, whatever ratio it was saved with.
    PlaceAtEnd(false);
    NotifyHidden();
}

void CToolBox::RegisterWidgetEvents() {
    if (IsEditorMode()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (const std::shared_ptr<CDragWidget> handle = GetDragWidget())
        for (size_t i = 0; i < std::size(kToolBoxHandleTriggers); ++i)
            handle->ConnectUniqueTriggerTo(kToolBoxHandleTriggers[i], self, kToolBoxHandleMethods[i]);
    const HierarchyObjectPtr box = GetObjectSelf();
    for (size_t i = 0; i < m_SlotRoots.size(); ++i) {
        const std::shared_ptr<CHierarchyObject2D> slot = m_SlotRoots[i].lock();
        if (!slot) continue;
        // Reported for the level designer, but the slot still drives the
        // box: its stacking works wherever it lives.
        if (!slot->IsDescendantOf(box))
            LogError(__FILE__, __LINE__, "zk::CToolBox::RegisterWidgetEvents", 1, "ToolBox Slot %d is not child of %s",
                     static_cast<int>(i), GetPath().c_str());
        slot->ConnectUniqueTriggerTo("OnShow", self, kToolBoxSlotChangedMethod);
        slot->ConnectUniqueTriggerTo("OnHide", self, kToolBoxSlotChangedMethod);
    }
}

void CToolBox::ComputeShowHidePositions() {
    const float height = GetHeight();
    if (m_ShowRatio > 0.5f) {
        m_ShownPosition = GetPosition();
        m_HiddenPosition = vec2{m_ShownPosition.x, m_ShownPosition.y - height};
    } else {
        m_HiddenPosition = GetPosition();
        m_ShownPosition = vec2{m_HiddenPosition.x, m_HiddenPosition.y + height};
    }
    if (const std::shared_ptr<CDragWidget> handle = GetDragWidget())
        m_DragWidgetRest = GlobalToLocal(handle->GetPositionAbsolute(), false);
}

void CToolBox::OnSlotChanged() { ArrangeSlots(); }

void CToolBox::StackAt(CHierarchyObject2D& object, float y) {
    const vec2 global = LocalToGlobal(vec2{0.0f, y}, true);
    const vec2 inParent = object.GlobalToParent(global, false);
    object.SetPosition(vec2{object.GetPosition().x, inParent.y});
}

void CToolBox::ArrangeSlots() {
    if (m_SlotRoots.empty() || IsEditorMode()) return;
    SnapToEnd(false);
    float total = 0.0f;
    int active = 0;
    for (const reference_ptr<CHierarchyObject2D>& root : m_SlotRoots) {
        const std::shared_ptr<CHierarchyObject2D> slot = root.lock();
        if (!slot || !slot->IsVisible()) continue;
        ++active;
        const vec2 height = GlobalToLocalVector(slot->LocalToGlobalVector(vec2{0.0f, slot->GetHeight()}));
        StackAt(*slot, total);
        total += height.y;
    }
    if (const std::shared_ptr<CHierarchyObject2D> handleRoot = m_DragWidgetRoot.lock()) StackAt(*handleRoot, total);
    if (m_ShowRatio <= 0.5f) {
        // Closed: the box grows or shrinks about its bottom edge, so that it
        // stays out of sight.
        const float dy = total - GetHeight();
        const float angle = GetRotationAbsolute();
        SetPosition(GetPosition() + vec2{std::sin(angle) * dy, -std::cos(angle) * dy});
    }
    SetHeight(total);
    ComputeShowHidePositions();
    const bool grew = active > m_VisibleSlotCount;
    m_VisibleSlotCount = static_cast<uint8_t>(std::min(active, 255));
    m_AnimTimeFactor = 1.0f;
    if (active > 0) m_AnimTimeFactor = static_cast<float>(active) / static_cast<float>(m_SlotRoots.size());
    if (grew && m_ShowOnSlotActivated && m_ShowRatio < 1.0f) StartOpening();
}

void CToolBox::NotifyShown() {
    RegisterTouchListener();
    FireTrigger(kToolBoxShowEvent);
    FireActions(kToolBoxShowEvent);
}

void CToolBox::NotifyHidden() {
    FireTrigger(kToolBoxHideEvent);
    FireActions(kToolBoxHideEvent);
}

bool CToolBox::IsBusy(float& remainingTime) {
    if (m_ShowRatio > 0.0f) return true;
    return CPanel::IsBusy(remainingTime);
}

void CToolBox::FastForward() {
    CPanel::FastForward();
    if (m_ShowRatio <= 0.0f) return;
    PlaceAtEnd(false);
    NotifyHidden();
}

}  // namespace zk
