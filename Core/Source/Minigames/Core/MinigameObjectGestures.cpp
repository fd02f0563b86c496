// The minigame piece's gestures: which kinds it expects, drags (moved by the
// piece itself, with the device offset and the default render group when
// asked), grabs (the cursor hidden while held), rotation, simple and first
// touches, and the gamepad's select, deselect and press.

#include "Core/Source/Minigames/Core/MinigameObject.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/RTTI/TriggerFire.h"

namespace zk {

namespace {

using GestureEvent = void (*)(SGestureEventInfo*);

// The render group a dragged piece keeps with "Drag default rendergroup".
constexpr int32_t kDefaultDragRenderGroup = 7;

vec2 Sum(const vec2& a, const vec2& b) { return vec2{a.x + b.x, a.y + b.y}; }

}  // namespace

void CMinigameObject::GetExpectedGestures(std::set<int>& kinds) {
    // Connected functions may still change the switches.
    if (std::shared_ptr<CTriggerDef> trigger = GetExpectedGesturesTrigger()) FireTrigger(trigger);
    if (m_AllowTap) kinds.insert(EGestureType::Tap);
    if (m_AllowDrag) kinds.insert(EGestureType::Drag);
    if (m_AllowGrab) kinds.insert(EGestureType::Grab);
    if (m_RotationAllowed) kinds.insert(EGestureType::Rotation);
    if (m_FirstTouchAllowed) kinds.insert(EGestureType::FirstTouch);
    if (m_AllowSimpleTouch) kinds.insert(EGestureType::SimpleTouch);
}

// --- Drag ---

void CMinigameObject::DragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    if (m_DragWithOffset) {
        std::shared_ptr<CPortingManager> porting = GetPortingManager();
        info->Offset = porting ? porting->GetDragOffset() : vec2{0.0f, 0.0f};
    }
    // The input manager applies whatever group the record holds afterwards.
    if (m_DragDefaultRenderGroup) info->RenderLayer = kDefaultDragRenderGroup;
    m_InputPosition = info->Position;
}

void CMinigameObject::DragUpdate(SDragGestureEventInfo* info) {
    if (!info) return;
    m_InputPosition = info->Position;
    if (m_MoveWithDrag) SetPositionAbsolute(Sum(Sum(info->Position, info->Offset), m_DragPositionOffset));
}

void CMinigameObject::DragEnd(SDragGestureEventInfo* info) {
    if (!info) return;
    m_InputPosition = info->Position;
    m_DropTarget = info->TargetWidget;
    // The drag position offset only applies while the piece moves.
    if (m_MoveWithDrag) SetPositionAbsolute(Sum(info->Position, info->Offset));
    if (m_AutoMoveOnTop)
        while (MoveDown()) {
        }
}

void CMinigameObject::DragCancel(SDragGestureEventInfo*) { m_DropTarget.reset(); }

// --- Grab ---

void CMinigameObject::GrabStart(SGrabGestureEventInfo*) {
    if (!m_HideCursorOnGrab) return;
    if (std::shared_ptr<ICursor> cursor = PieceCursor()) cursor->SetCursorVisible(kHeldCursorLayer, false);
}

void CMinigameObject::GrabUpdate(SGrabGestureEventInfo* info) {
    if (info && m_MoveWithGrab) SetPositionAbsolute(Sum(info->Position, info->Offset));
}

void CMinigameObject::GrabEnd(SGrabGestureEventInfo* info) {
    if (!info) return;
    // A performed end keeps the piece grabbed, and the cursor hidden.
    if (info->State == EGestureState::Performed) {
        info->KeepGrab = true;
        return;
    }
    if (!m_HideCursorOnGrab || info->KeepGrab) return;
    if (std::shared_ptr<ICursor> cursor = PieceCursor()) cursor->RemoveCursor(kHeldCursorLayer);
}

void CMinigameObject::GrabCancel(SGrabGestureEventInfo*) {
    if (!m_HideCursorOnGrab) return;
    if (std::shared_ptr<ICursor> cursor = PieceCursor()) cursor->RemoveCursor(kHeldCursorLayer);
}

// --- Rotation ---

void CMinigameObject::RotateUpdate(SRotationGestureEventInfo* info) {
    // The rotation at the start plus the angle turned since.
    if (info && m_RotationAllowed) SetRotation(info->WidgetRotation + info->Angle);
}

void CMinigameObject::RotateEnd(SRotationGestureEventInfo*) {
    if (m_RotationAllowed) FireTrigger("OnRotationEnd");
}

void CMinigameObject::RotateCancel(SRotationGestureEventInfo* info) { RotateEnd(info); }

// --- Simple touch and first touch ---

void CMinigameObject::GestureStart(SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::SimpleTouch) return;
    m_InputPosition = info->Position;
    FireTriggerWith<GestureEvent>(*this, "OnSimpleTouchStart", info);
}

void CMinigameObject::GestureUpdate(SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::SimpleTouch) return;
    m_InputPosition = info->Position;
    FireTriggerWith<GestureEvent>(*this, "OnSimpleTouchUpdate", info);
}

void CMinigameObject::GestureEnd(SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::SimpleTouch) return;
    m_InputPosition = info->Position;
    FireTriggerWith<GestureEvent>(*this, "OnSimpleTouchEnd", info);
}

void CMinigameObject::GestureCancel(SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::SimpleTouch) return;
    FireTriggerWith<GestureEvent>(*this, "OnSimpleTouchCancel", info);
}

void CMinigameObject::FirstTouch(SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::FirstTouch) return;
    FireActions("OnFirstTouch");
    FireTrigger("OnFirstTouch");
}

// --- Gamepad ---

void CMinigameObject::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(EGamepadInputAction::Select);
    actions.push_back(EGamepadInputAction::Deselect);
    actions.push_back(EGamepadInputAction::Press);
}

bool CMinigameObject::OnGamepadAction(int32_t action) {
    switch (action) {
        case EGamepadInputAction::Select:
            StartHighlighter(false);
            return true;
        case EGamepadInputAction::Deselect:
            EndHighlighter(false);
            return true;
        case EGamepadInputAction::Press: {
            if (!IsInputEnabled()) return false;
            // Held: a click handler may take the piece out of its hierarchy.
            const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
            const vec2 at = GetPositionAbsolute();
            MouseClick(0, at);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zk
