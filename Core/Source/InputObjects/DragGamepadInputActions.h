#pragma once
// Classes: CSimulationDragGamepadInputAction, CSpringDragGamepadInputAction, CRotateDragGamepadInputAction
// Gamepad drags: the stick (and, for turning, the triggers) feed the selected
// widget the drag hooks a pointer drag would, with the drag point a fixed
// distance ahead of the widget. CSimulationDragGamepadInputAction chooses the
// target and starts and ends drags; CSpringDragGamepadInputAction drags the
// target along the stick; CRotateDragGamepadInputAction turns the drag point
// around the target so that a widget following it rotates.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"

#include <memory>
#include <string>

namespace zk {

class CWidget;

class CSimulationDragGamepadInputAction : public CGamepadInputAction {
    ZK_RTTI_CLASS(CSimulationDragGamepadInputAction)

public:
    CSimulationDragGamepadInputAction() = default;

    virtual void BeginDrag(float, float) {}
    virtual void UpdateDrag() {}
    virtual void EndDrag() {}

    void OnWidgetSelected(std::shared_ptr<CHierarchyObject> widget) override;
    void OnWidgetDeselected(std::shared_ptr<CHierarchyObject> widget) override;
    void Invoke() override;
    void Update(float timeStep) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;

    std::shared_ptr<CWidget> GetTarget() const { return m_Target.lock(); }
    bool IsDragging() const { return m_Dragging; }
    const SDragGestureEventInfo& GetDragInfo() const { return m_DragInfo; }
    float GetForce() const { return m_Force; }
    float GetMinimumShift() const { return m_MinimumShift; }
    void SetForce(float force) { m_Force = force; }
    void SetMinimumShift(float shift) { m_MinimumShift = shift; }

protected:
    // The target's absolute position plus "Force" (in the target's local
    // scale) times v.
    vec2 DragPoint(CWidget& target, const vec2& v);
    void SetDragging(bool on) { m_Dragging = on; }

    SDragGestureEventInfo m_DragInfo;
    std::weak_ptr<CWidget> m_Target;
    bool m_Dragging = false;
    float m_Force = 50.0f;  // "Force"
    vec2 m_LastStick{};
    float m_MinimumShift = 0.0f;  // "Minimum shift"
};

class CSpringDragGamepadInputAction : public CSimulationDragGamepadInputAction {
    ZK_RTTI_CLASS(CSpringDragGamepadInputAction)

public:
    CSpringDragGamepadInputAction() = default;

    void BeginDrag(float x, float y) override;
    void UpdateDrag() override;
    void EndDrag() override;
    std::string GetDebugDescription() override;
};

class CRotateDragGamepadInputAction : public CSimulationDragGamepadInputAction {
    ZK_RTTI_CLASS(CRotateDragGamepadInputAction)

public:
    CRotateDragGamepadInputAction() = default;

    void BeginDrag(float x, float y) override;
    void UpdateDrag() override;
    void EndDrag() override;
    std::string GetDebugDescription() override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;
    void OnGamepadTrigger(int32_t pad, int32_t index, float value) override;

    void SetRotateOffset(float radians) { m_RotateOffset = radians; }
    void SetAllowRotateOnTriggers(bool on) { m_AllowRotateOnTriggers = on; }
    const vec2& GetDragVector() const { return m_DragVector; }

private:
    // The hook of the drag's gesture type: drag (1) or simple touch (9).
    void SendStart();
    void SendUpdate();
    void SendEnd();

    float m_RotateOffset = 1.0f;  // "Rotate offset"
    vec2 m_DragVector{1.0f, 1.0f};
    int32_t m_StartDirection = EStickDirection::None;
    bool m_AllowRotateOnTriggers = false;  // "Allow Rotate On Triggers"
    int32_t m_ActiveTrigger = 0;
    float m_TriggerValue = 0.0f;
    int32_t m_OtherTrigger = 0;
};

}  // namespace zk
