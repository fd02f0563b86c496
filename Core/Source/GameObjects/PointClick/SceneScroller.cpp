// CSceneScroller: its registration, the sign-up for drag gestures and the
// gesture hooks that start, carry and end a drag.

#include "Core/Source/GameObjects/PointClick/SceneScroller.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CSceneScroller, CWidget, 0)

namespace {

// Created at start-up: the five field names and the event.
const std::string g_ScrollerTargetName = "Autocenter Target";
const std::string g_ScrollerDurationName = "Duration";
const std::string g_ScrollerMultiplierName = "Scroll Range Multiplier";
const std::string g_ScrollerEnableName = "Enable Scrolling";
const std::string g_ScrollerConstantName = "Constant Autocenter";
const std::string g_ScrollerFinishedEvent = "OnScrollFinished";

// Multipliers this close to 0 refuse new drags.
constexpr float kScrollerMinMultiplier = 0.001f;

std::shared_ptr<CWidgetsInputManager> ScrollerWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

}  // namespace

bool CSceneScroller::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSceneScroller;
    FieldTable<C> fields(type);
    fields.Field(g_ScrollerTargetName.c_str(), &C::m_AutocenterTarget)
        .Description(
            "If a value is provided, when finishing drag, the screen will center on selected Widget, instead of the "
            "point of origin.");
    fields.Field(g_ScrollerDurationName.c_str(), &C::m_Duration)
        .Description(
            "The approximate duration, in seconds, of autocenter/return animation. Can be insignificantly longer due "
            "to smoothing.");
    fields.Field(g_ScrollerMultiplierName.c_str(), &C::m_ScrollRangeMultiplier)
        .Description(
            "Bigger values will make screen scroll further for the same drag. Set ot 0 to disable. This property can "
            "be animated.");
    fields.Field(g_ScrollerEnableName.c_str(), &C::m_EnableScrolling)
        .Description("When selected, player will be able to scroll the scene manually.");
    fields.Field(g_ScrollerConstantName.c_str(), &C::m_ConstantAutocenter)
        .Description("When selected, the Scroller will try to keep Target in the center constantly.");
    fields.Plain("Events", g_ScrollerFinishedEvent.c_str(), kFieldDropDown)
        .Category("Events")
        .DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, g_ScrollerFinishedEvent.c_str());
    DeclareFunction(type, "AutocenterScreen", &C::AutocenterScreen);
    DeclareFunction(type, "DisableInput", &C::DisableInput);
    DeclareFunction(type, "EnableInput", &C::EnableInput);
    DeclareFunction(type, "DisableConstant", &C::DisableConstant);
    DeclareFunction(type, "EnableConstant", &C::EnableConstant);
    return true;
}

// --- Sign-up ---

void CSceneScroller::EnableGestures(bool skip) {
    if (skip || m_GesturesRegistered) return;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode()) return;
    std::shared_ptr<CWidgetsInputManager> widgets = ScrollerWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->AddInputListener(self, {EGestureType::Drag});
    m_GesturesRegistered = true;
}

void CSceneScroller::DisableGestures() {
    if (!m_GesturesRegistered) return;
    m_GesturesRegistered = false;
    std::shared_ptr<CWidgetsInputManager> widgets = ScrollerWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (widgets && self) widgets->RemoveInputListener(self);
}

void CSceneScroller::EnterLocation() {
    CWidget::EnterLocation();
    EnableGestures(!m_EnableScrolling);
}

void CSceneScroller::LeaveLocation() {
    CWidget::LeaveLocation();
    DisableGestures();
}

void CSceneScroller::DisableInput() { DisableGestures(); }

void CSceneScroller::EnableInput() { EnableGestures(false); }

void CSceneScroller::DisableConstant() { m_ConstantAutocenter = false; }

void CSceneScroller::EnableConstant() { m_ConstantAutocenter = true; }

// --- Gestures ---

void CSceneScroller::OnGestureStart(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::Drag) return;
    if (std::fabs(m_ScrollRangeMultiplier) <= kScrollerMinMultiplier) return;
    if (!m_GesturesRegistered) return;
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(*this);
    if (project && project->IsInGameMenuActive()) return;
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (inventory && inventory->CanHaveChildren(info->Position)) return;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (hud && widget && widget->FindParentScene() == hud->FindParentScene()) return;
    m_Dragging = true;
    if (!m_Animating) m_Destination = GetPositionAbsolute();
    m_LastDragPoint = info->Position;
}

void CSceneScroller::OnGestureUpdate(const std::shared_ptr<CWidget>& /*widget*/, SGestureEventInfo* info) {
    if (!m_Dragging || !info) return;
    if (FindParentScene()) DragScroll(info->Position.x, info->Position.y, m_ScrollRangeMultiplier,
                                      m_ScrollRangeMultiplier);
}

void CSceneScroller::OnGestureEnd(const std::shared_ptr<CWidget>& /*widget*/, SGestureEventInfo* /*info*/) {
    if (m_Dragging) AutocenterScreen();
}

void CSceneScroller::OnGestureCancel(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) {
    OnGestureEnd(widget, info);
}

}  // namespace zk
