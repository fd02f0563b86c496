#pragma once
// CGamepadSnapCursor: a selector that jumps between widgets with the left
// stick or the D-pad. Candidates are the visible, input-enabled widgets of
// the controller's area that support Select; a push selects the best one in
// the push's direction within a cone; holding the stick repeats the jump.

#include "Core/Source/InputObjects/GamepadSelector.h"

#include <vector>

namespace zk {

class CGamepadSnapCursor : public CGamepadSelector {
    ZK_RTTI_CLASS(CGamepadSnapCursor)

public:
    CGamepadSnapCursor() = default;

    virtual void SelectInitial();
    virtual void AddExcludedWidget(const reference_ptr<CWidget>& widget) { m_ExcludedWidgets.push_back(widget); }
    // A widget the cursor may jump to even outside its controller's area.
    void AddSnapTarget(const reference_ptr<CWidget>& widget) { m_SnapTargets.push_back(widget); }
    const std::vector<reference_ptr<CWidget>>& GetSnapTargets() const { return m_SnapTargets; }
    virtual void MoveInDirection(const vec2& direction);
    virtual void CollectCandidates(std::vector<std::shared_ptr<CWidget>>& out);
    virtual std::shared_ptr<CWidget> FindNearest(const std::vector<std::shared_ptr<CWidget>>& candidates,
                                                 const vec2& point);
    virtual std::shared_ptr<CWidget> ChooseInDirection(const std::vector<std::shared_ptr<CWidget>>& candidates,
                                                       const vec2& from, const vec2& direction);

    void ActivateGamepadInput() override;
    void OnActionInvoked(std::shared_ptr<CHierarchyObject> action) override;
    void Pause() override;
    void UnPause() override;
    void OnGamepadButtonDown(int32_t pad, int32_t button) override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;
    void Update(float timeStep) override;

    void SetDetectAngle(float radians) { m_DetectAngle = radians; }
    void SetDpad(bool horizontal, bool vertical) {
        m_EnableHorizontalDpad = horizontal;
        m_EnableVerticalDpad = vertical;
    }
    void SetJumping(bool onHold, int32_t firstMs, int32_t nextMs) {
        m_EnableJumpingOnHold = onHold;
        m_FirstJumpTime = firstMs;
        m_JumpTime = nextMs;
    }
    void SetAutoSelect(bool on) { m_AutoSelect = on; }
    void SetStartPositionWidget(const std::shared_ptr<CRttiClass>& widget) { m_StartPositionWidget = widget; }

private:
    reference_ptr<CWidget> m_StartPositionWidget;           // "Start position widget"
    std::vector<reference_ptr<CWidget>> m_ExcludedWidgets;  // "Excluded Widgets"
    std::vector<reference_ptr<CWidget>> m_SnapTargets;
    bool m_StickDeflected = false;
    bool m_EnableHorizontalDpad = false;  // "Enable horizontal DPad"
    bool m_EnableVerticalDpad = false;    // "Enable vertical DPad"
    float m_DetectAngle = 1.0471976f;     // "Detect angle"
    bool m_AutoSelect = true;             // "Auto select"
    uint32_t m_NextJumpTime = 0;
    vec2 m_LastStick{};
    bool m_FirstJumpPending = true;
    int32_t m_FirstJumpTime = 250;       // "First jump time"
    int32_t m_JumpTime = 150;            // "Jump time"
    bool m_EnableJumpingOnHold = false;  // "Enable jumping on hold"
    std::weak_ptr<CWidget> m_PausedSelection;
};

}  // namespace zk
