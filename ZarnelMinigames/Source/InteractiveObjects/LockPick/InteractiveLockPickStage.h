#pragma once
// CInteractiveLockPickStage: one stage of a lock pick. The player turns the
// "Rotated Element" by pressing on the "Drag Area" and moving the pointer
// around the element (the element follows the pointer's angle), or by
// clicking the drag area (a turn by "Click Angle" in the positive
// direction). When the element comes within "Target Angle Delta" of
// "Target Angle" while the stage is active, the stage ends: the element
// snaps onto the target, the latch scenario plays, and after it the owner
// lock pick moves on. While active the stage holds a "hint_hook" child
// (CInteractiveLockPickStageHintHook) through which the hint system shows
// and solves it. Every delay is a named timer of the stage.
//
// Files: InteractiveLockPickStage.cpp (fields, the target test, preparing,
// activating, ending and solving), InteractiveLockPickStageInput.cpp (the
// drag, the click and the rotate sound).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>

namespace zk {

class CMinigameObject;
class CScenario;
class CSoundInstance;
class CWidget;

class CInteractiveLockPickStage : public CHierarchyObject {
    ZK_RTTI_CLASS(CInteractiveLockPickStage)

public:
    // The name of the hint hook child of the active stage.
    static constexpr const char* kHintHookName = "hint_hook";
    // The snap onto the target at the end, and the least end delay (seconds).
    static constexpr float kEndTurnTime = 0.1f;
    // A drag with no update for this long stops restarting the rotate sound.
    static constexpr float kDragMoveStopDelay = 0.2f;
    // Beyond this turn (5 degrees, radians) a drag counts as moved, and the
    // click that ends its touch is ignored.
    static constexpr float kMovedAngle = 0.0872665f;

    CInteractiveLockPickStage() noexcept = default;
    ~CInteractiveLockPickStage() override;

    // An angle brought into [-pi, pi).
    static float WrapAngle(float angle);

    // --- The stage's steps ---
    // The element lies strictly within the tolerance of the target (true
    // when there is no element).
    bool IsInTargetAngle();
    // The drag area takes input again, simple touches and clicks connected
    // to the stage.
    void PrepareStage();
    // The stage becomes the current one; it ends at once when the element is
    // already in target, else it gets its hint hook.
    void ActivateStage();
    // The stage ends: no hint hook, no input, the element onto the target,
    // the latch scenario, and "StageEnded" after the end delay.
    void EndStage();
    // An active stage turns its element onto the target over "Click
    // Rotation Time" and then ends.
    void SolveStage();
    bool IsStageActive() const { return m_StageActive; }

    // --- Registered methods ---
    // Simple touches of the drag area, their positions global.
    void DragStart(SGestureEventInfo* info);
    void DragUpdate(SGestureEventInfo* info);
    // Also the cancel: the last update, then the end of the drag.
    void DragEnd(SGestureEventInfo* info);
    // No update came for a while: the rotate sound is no longer restarted.
    void DragMoveStop();
    // The drag area's click: a turn by "Click Angle" (or onto a target at
    // most that far ahead); ignored when it ends a drag that moved.
    void Click();
    // The end delay ran out: the owner lock pick moves on.
    void StageEnded();
    void ClickAnimEnd();
    void SolveStageEnd();
    // Starts "Rotate Sound" again when the previous one has ended, every
    // "Rotate Sound Length" seconds while the drag goes on.
    void PlayDragRotateSound();

    // --- Links and run-time state ---
    std::shared_ptr<CMinigameObject> GetDragArea() const;
    std::shared_ptr<CWidget> GetRotatedElement() const;
    std::shared_ptr<CScenario> GetLatchScenario() const;
    bool IsDragging() const { return m_Dragging; }
    bool IsMoved() const { return m_Moved; }
    bool IsSoundRunning() const { return m_SoundRunning; }
    std::shared_ptr<CSoundInstance> GetRotateSoundInstance() const { return m_RotateSoundInstance.lock(); }

    // --- Fields, in registration order ---
    reference_ptr<CMinigameObject> m_DragArea;  // "Drag Area"
    reference_ptr<CWidget> m_RotatedElement;    // "Rotated Element"
    float m_TargetAngle = 0.0f;                 // "Target Angle"
    float m_TargetAngleDelta = 0.5235988f;      // "Target Angle Delta" (30 degrees)
    float m_ClickAngle = 0.2617994f;            // "Click Angle" (15 degrees)
    float m_ClickRotationTime = 0.2f;           // "Click Rotation Time"
    reference_ptr<CScenario> m_LatchScenario;   // "Latch Scenario"
    std::string m_RotateSound;                  // "Rotate Sound"
    float m_RotateSoundLength = 0.5f;           // "Rotate Sound Length"
    bool m_StageActive = false;                 // "Stage Active"

private:
    // The five connections from the drag area's triggers to the stage's
    // methods, made or removed.
    void ConnectDragArea(CMinigameObject& area, bool connect);
    // The pointer's angle about the element's pivot (y pointing up).
    static float PointerAngle(const vec2& pointer, const vec2& centre);

    bool m_Dragging = false;
    bool m_Moved = false;
    bool m_SoundRunning = false;
    float m_StartRotation = 0.0f;
    vec2 m_StartPosition{0.0f, 0.0f};
    std::weak_ptr<CSoundInstance> m_RotateSoundInstance;
};

}  // namespace zk
