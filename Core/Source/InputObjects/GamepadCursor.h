#pragma once
// Classes: CGamepadCursor, CGamepadCursorFollowWidgetInput
// Selectors without neighbours. CGamepadCursor is a free cursor: the sticks
// move its cursor widget (optionally inside a bounds widget), the widget
// under it is selected every frame and the project's active element is
// carried along; in "Aiming" mode the cursor widget's area is sampled for a
// widget offering one of the cursor's own widget actions.
// CGamepadCursorFollowWidgetInput selects the project's active element so
// that the widget actions work on it.

#include "Core/Source/InputObjects/GamepadSelector.h"

#include <memory>

namespace zk {

class CGamepadCursor : public CGamepadSelector {
    ZK_RTTI_CLASS(CGamepadCursor)

public:
    CGamepadCursor() = default;

    void DeactivateGamepadInput() override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;
    void Update(float timeStep) override;

    // The widget to select for the cursor widget; may be empty.
    std::shared_ptr<CWidget> FindWidgetUnderCursor(const std::shared_ptr<CWidget>& cursor);

    const vec2& GetVelocity() const { return m_Velocity; }
    void SetSpeeds(float left, float right) {
        m_LeftSpeed = left;
        m_RightSpeed = right;
    }
    void SetAiming(bool on) { m_Aiming = on; }
    void SetFollowWidget(const std::shared_ptr<CRttiClass>& widget) { m_FollowWidget = widget; }
    void SetBoundsArea(const std::shared_ptr<CRttiClass>& widget) { m_BoundsArea = widget; }

private:
    std::shared_ptr<CWidget> FindByAiming(const std::shared_ptr<CWidget>& cursor);

    reference_ptr<CWidget> m_FollowWidget;  // "Follow Widget"
    reference_ptr<CWidget> m_BoundsArea;    // "Bounds Area"
    float m_LeftSpeed = 200.0f;             // "Left Speed"
    float m_RightSpeed = 800.0f;            // "Right Speed"
    bool m_Aiming = false;                  // "Aiming"
    vec2 m_Velocity{};
};

class CGamepadCursorFollowWidgetInput : public CGamepadSelector {
    ZK_RTTI_CLASS(CGamepadCursorFollowWidgetInput)

public:
    CGamepadCursorFollowWidgetInput() = default;

    void ActivateGamepadInput() override;
    void OnActionInvoked(std::shared_ptr<CHierarchyObject> action) override;
    void OnActiveElementChanged() override;
    bool IsSelectActionEnabled() override { return false; }
};

}  // namespace zk
