// CHighLight: the flashlight. The spot follows the pointer, touch drag or
// gamepad cursor, glides to taps and to the point the hint logic names, and
// reports reaching and leaving the target; the right button (key 2) and an
// item picked from the inventory drop it.

#include "Core/Source/GameObjects/Highlight/HighLight.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/InputObjects/GamepadSelector.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/PortingManager.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

// The one pending flashlight target of the program: the hint logic writes
// it, the first active highlight to step takes it.
vec2 g_HighlightPendingPoint{};
bool g_HighlightPointPending = false;

std::shared_ptr<CWidgetsInputManager> HighlightWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

bool IsZoomContentOpen() { return CZoomScene::GetVisibleZoomScene() && CZoomScene::GetOpenedZoomContent(); }

// The active gamepad controller's cursor, when it has one.
bool GamepadCursor(vec2& cursor, bool& gamepadInput) {
    std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
    gamepadInput = gamepad != nullptr;
    if (!gamepad) return false;
    std::shared_ptr<CGamepadSelector> selector = rtti_pointer_cast<CGamepadSelector>(gamepad->FindActiveController());
    if (!selector) return false;
    cursor = selector->GetCursorPosition();
    return true;
}

}  // namespace

void CHighLight::PointFlashlightAt(const vec2& global) {
    g_HighlightPendingPoint = global;
    g_HighlightPointPending = true;
}

bool CHighLight::IsFlashlightPointPending() { return g_HighlightPointPending; }

bool CHighLight::TakePendingFlashlightPoint(vec2& point) {
    if (!g_HighlightPointPending) return false;
    point = g_HighlightPendingPoint;
    g_HighlightPointPending = false;
    return true;
}

vec2 CHighLight::GetPointerOffset() {
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    if (!porting) return vec2{};
    const vec2 offset = porting->GetDragOffset();
    return vec2{-offset.x, -offset.y};
}

vec2 CHighLight::PointerWithDragOffset() {
    std::shared_ptr<IInput> input = GetInput();
    const vec2 pointer = input && !m_PointerFromGesture ? input->GetPointerPosition() : m_PointerPosition;
    return pointer - GetPointerOffset();
}

void CHighLight::SetFlashlightTarget(const vec2& global) { m_FlashlightTarget = GlobalToLocal(global, false); }

void CHighLight::PlaceFlashlightAtPointer() {
    SetFlashlightTarget(PointerWithDragOffset());
    m_SpotCenter = LocalToGlobal(m_FlashlightTarget, false);
    SetFlashlightSpotCenter(m_SpotCenter);
}

void CHighLight::RegisterFlashlightInput() {
    std::shared_ptr<CWidgetsInputManager> widgets = HighlightWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    // Registered once over a show, however often it is invoked again.
    if (m_InputRegistered) widgets->RemoveInputListener(self);
    widgets->AddInputListener(self, {EGestureType::Drag, EGestureType::FirstTouch});
    m_InputRegistered = true;
}

void CHighLight::UnregisterFlashlightInput() {
    std::shared_ptr<CWidgetsInputManager> widgets = HighlightWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    m_InputRegistered = false;
    if (widgets && self) widgets->RemoveInputListener(self);
}

vec2 CHighLight::GetSpotCenter() {
    if (!m_FollowTheCursor) {
        std::shared_ptr<CWidget> target = m_Target.lock();
        return target ? target->GetPositionAbsolute() : vec2{kLostTargetX, kLostTargetY};
    }
    vec2 cursor;
    bool gamepadInput = false;
    const bool hasCursor = GamepadCursor(cursor, gamepadInput);
    if (gamepadInput) {
        if (hasCursor) {
            m_PointerPosition = cursor;
            SetFlashlightTarget(cursor);
            m_SpotCenter = LocalToGlobal(m_FlashlightTarget, false);
            SetFlashlightSpotCenter(m_SpotCenter);
        }
        return m_PointerPosition;
    }
    if (std::shared_ptr<CHierarchyObject2D> spot = m_FlashlightSpot.lock()) return spot->GetPositionAbsolute();
    std::shared_ptr<IInput> input = GetInput();
    if (input) m_PointerPosition = input->GetPointerPosition();
    return m_PointerPosition - GetPointerOffset();
}

void CHighLight::SetFlashlightSpotCenter(const vec2& global) {
    if (!m_HLActive || !m_FollowTheCursor) return;
    std::shared_ptr<CHierarchyObject2D> spot = m_FlashlightSpot.lock();
    if (!spot) return;
    spot->SetPositionAbsolute(global);
    TestReach(global);
}

void CHighLight::TestReach(const vec2& point) {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    if (!m_InReach) {
        CHierarchy* hierarchy = GetHierarchyRaw();
        HierarchyObjectPtr under = hierarchy ? hierarchy->GetWidgetAt(point, false) : nullptr;
        if (under && CHierarchyObject::From(under) == target.get()) {
            m_InReach = true;
            FireActions("OnFlashlightReachTarget");
            LogMessage(__FILE__, __LINE__, "zk::CHighLight::SetFlashlightSpotCenter", 0, "Highlight in reach");
        }
        return;
    }
    const float reach = Vec2::Length(target->LocalToGlobalVector(vec2{m_Radius, 0.0f}));
    if (Vec2::Length(point - target->GetPositionAbsolute()) > reach) {
        m_InReach = false;
        FireActions("OnFlashlightTargetOutOfReach");
        LogMessage(__FILE__, __LINE__, "zk::CHighLight::SetFlashlightSpotCenter", 0, "Highlight out of reach");
    }
}

bool CHighLight::GlideStep(float dt) {
    const float scale = m_ScaleReference != 0.0f ? GlobalToLocal(vec2{100.0f, 1.0f}, false).x / m_ScaleReference : 1.0f;
    const float step = LocalToGlobalVector(vec2{m_FlashlightFollowSpeed * scale, 0.0f}).x * dt;
    const vec2 goal = LocalToGlobal(m_FlashlightTarget, false);
    const vec2 d = goal - m_SpotCenter;
    const float distance = Vec2::Length(d);
    if (step >= distance)
        m_SpotCenter = goal;
    else
        m_SpotCenter = m_SpotCenter + (distance > 0.0f ? Vec2::Normalized(d) * step : d);
    if (m_SpotCenter == goal) m_Gliding = false;
    return true;
}

void CHighLight::OnPointerMove(const std::shared_ptr<CWidget>&, const vec2& position, int32_t) {
    if (IsZoomContentOpen()) return;
    m_PointerPosition = position;
    m_PointerFromGesture = false;
    SetFlashlightTarget(position - GetPointerOffset());
    m_FollowDirectPending = true;
}

void CHighLight::OnGestureUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!info) return;
    m_FollowDirect = info->GestureType != EGestureType::Pinch;
    if (!m_FollowDirect) return;
    m_PointerPosition = info->Position;
    m_PointerFromGesture = true;
    if (!IsZoomContentOpen()) SetFlashlightTarget(info->Position - GetPointerOffset());
}

void CHighLight::OnGestureEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!info || info->GestureType == EGestureType::Pinch) return;
    m_FollowDirect = false;
    if (!IsZoomContentOpen()) SetFlashlightTarget(info->Position - GetPointerOffset());
}

void CHighLight::OnGestureCancel(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) {
    OnGestureEnd(widget, info);
}

void CHighLight::OnGesturePerformed(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::FirstTouch) return;
    m_FollowDirect = false;
    // A tap on the HUD is the HUD's, not a place to glide to.
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    CHierarchy* hierarchy = GetHierarchyRaw();
    HierarchyObjectPtr under = hierarchy ? hierarchy->GetWidgetAt(info->Position, false) : nullptr;
    if (hud && under) {
        CHierarchyObject2D* object = dynamic_cast<CHierarchyObject2D*>(CHierarchyObject::From(under));
        std::shared_ptr<CBaseScene2D> underScene = object ? object->FindParentScene() : nullptr;
        if (underScene && underScene == hud->FindParentScene()) return;
    }
    if (!IsZoomContentOpen()) SetFlashlightTarget(info->Position - GetPointerOffset());
    m_Gliding = true;
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) {
        const vec2 centre = scene->GetViewOffset() + scene->GetViewSize() * 0.5f;
        scene->ScrollTowardsPoint(centre);
    }
}

bool CHighLight::KeyboardKeyDown(int32_t key) {
    if (CLogicObject::KeyboardKeyDown(key)) return true;
    if (!IsActive() || !IsFlashlight() || key != kDropFlashlightKey) return false;
    LogMessage(__FILE__, __LINE__, "zk::CHighLight::KeyboardKeyDown", 1, "%s: HL Call On Show Drop Flashlight",
               GetPath().c_str());
    FireActions("OnDropFlashlight");
    return true;
}

void CHighLight::OnAnyItemSelected() {
    if (!IsFlashlight() || !IsActive()) return;
    LogMessage(__FILE__, __LINE__, "zk::CHighLight::OnAnyItemSelected", 1, "%s: HL Call DoFlashlightDrop actions",
               GetPath().c_str());
    FireActions("DoFlashlightDrop");
}

}  // namespace zk
