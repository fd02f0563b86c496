// The lock-pick stage's input: the element following a simple touch around
// it, the click step, and the rotate sound repeated while the drag goes on.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStage.h"

#include <cmath>

namespace zk {

float CInteractiveLockPickStage::PointerAngle(const vec2& pointer, const vec2& centre) {
    return std::atan2(-(pointer.y - centre.y), pointer.x - centre.x);
}

void CInteractiveLockPickStage::DragStart(SGestureEventInfo* info) {
    if (!info) return;
    m_Dragging = true;
    m_StartPosition = info->Position;
    m_Moved = false;
    m_SoundRunning = false;
    if (const std::shared_ptr<CWidget> element = GetRotatedElement()) m_StartRotation = element->GetRotation();
    FireActions("OnDragStart");
}

void CInteractiveLockPickStage::DragUpdate(SGestureEventInfo* info) {
    if (!info || !m_Dragging) return;
    if (const std::shared_ptr<CWidget> element = GetRotatedElement()) {
        const vec2 centre = element->GetPositionAbsolute();
        const float turned = PointerAngle(info->Position, centre) - PointerAngle(m_StartPosition, centre);
        // The pointer's angle grows anticlockwise on the screen, the
        // rotation clockwise (y pointing down): the element follows it.
        element->SetRotation(WrapAngle(m_StartRotation - turned));
        if (std::fabs(turned) > kMovedAngle) m_Moved = true;
    }
    if (!m_SoundRunning) {
        m_SoundRunning = true;
        PlayDragRotateSound();
    }
    SetTimer("drag_moving", "DragMoveStop", kDragMoveStopDelay, true, false, false);
    if (!m_StageActive || !IsInTargetAngle()) return;
    m_Dragging = false;
    EndStage();
    FireActions("OnDragEnd");
    DragMoveStop();
}

void CInteractiveLockPickStage::DragEnd(SGestureEventInfo* info) {
    DragUpdate(info);
    if (!m_Dragging) return;
    m_Dragging = false;
    FireActions("OnDragEnd");
    DragMoveStop();
}

void CInteractiveLockPickStage::DragMoveStop() {
    m_SoundRunning = false;
    // A sound already playing plays on.
    KillTimer("play_drag_rotate_sound");
}

void CInteractiveLockPickStage::PlayDragRotateSound() {
    if (!m_Dragging) return;
    if (m_RotateSoundInstance.expired()) {
        IMorl* root = GetCore();
        const std::shared_ptr<CSoundManager> sounds = root ? root->GetSoundManager() : CSoundManager::GetInstance();
        // The manager keeps the instance while it plays; the stage only
        // watches it.
        if (sounds) m_RotateSoundInstance = sounds->Play(m_RotateSound, false);
    }
    SetTimer("play_drag_rotate_sound", "PlayDragRotateSound", m_RotateSoundLength, true, false, false);
}

void CInteractiveLockPickStage::Click() {
    if (m_Dragging && m_Moved) return;
    if (const std::shared_ptr<CWidget> element = GetRotatedElement()) {
        const float rotation = element->GetRotation();
        const float ahead = AngleDifference(rotation, m_TargetAngle);
        // Always the positive direction: onto a target at most one step
        // ahead, else one full step.
        const float angle = ahead > 0.0f && ahead <= m_ClickAngle ? m_TargetAngle : WrapAngle(rotation + m_ClickAngle);
        element->RotateTo(angle, m_ClickRotationTime);
    }
    SetTimer("click_anim", "ClickAnimEnd", m_ClickRotationTime, true, false, false);
    FireActions("OnClick");
}

void CInteractiveLockPickStage::ClickAnimEnd() {
    if (m_StageActive && IsInTargetAngle()) EndStage();
}

}  // namespace zk
