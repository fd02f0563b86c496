#pragma once
// What the zoom's widgets (the zoom switcher, the zoom background and its
// close button) do with an inventory item dragged over them: whether the
// dragged object counts as an item (an inventory slot, an item box, an item
// object or an item widget of the second item system), the update filter
// (a move beyond 0.4 cm at the device's DPI or another touch force), and the
// pressure feedback: a clone of the project's "3DTouch Scenario" object
// under the widget, scrubbed by the touch force, whose "3DTouch invoke
// force" acts on the widget.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>

namespace zk {

class CHierarchyObject;
class CProject_TapSettings;
class CScenario;
class CWidget;

class CZoomItemDrag {
public:
    // The distance a drag must move before an update counts: 0.4 cm in
    // pixels at the device's DPI (96 when it gives none).
    static float GetMoveThreshold();
    // The dragged object is one of the four item classes, tested in the
    // order above by their registered classes.
    static bool IsItemClass(const CWidget& dragged);
    static bool IsItemV2Widget(const CWidget& dragged);
    // The tap settings of the widget's project; empty without them.
    static std::shared_ptr<CProject_TapSettings> FindTapSettings(const CWidget& owner);

    // An accepted drag entered: the item is over the widget at the position.
    void Begin(const vec2& position);
    // Leaving or dropping: the flag clears and the feedback goes.
    void End();
    bool IsItemOver() const { return m_ItemOver; }
    // The update passes the filter: an item is over the widget and it moved
    // beyond the threshold or its force changed.
    bool PassesFilter(const vec2& position, float force) const;
    void Store(const vec2& position, float force);

    // Clones the "3DTouch Scenario" object under the owner at the position
    // and rewinds its first scenario to time 0 (nothing without tap
    // settings or scenario).
    void PrepareFeedback(CWidget& owner, const vec2& position);
    // The pressure step at the stored position and force: the feedback is
    // scrubbed to force × duration once the start force is reached (or it
    // started); answers whether the force reaches "3DTouch invoke force"
    // (false without tap settings).
    bool ApplyPressure(CWidget& owner);
    void DestroyFeedback();

    const vec2& GetLastPosition() const { return m_LastPosition; }
    float GetLastForce() const { return m_LastForce; }
    const std::shared_ptr<CHierarchyObject>& GetFeedbackObject() const { return m_FeedbackObject; }
    const std::shared_ptr<CScenario>& GetFeedbackScenario() const { return m_FeedbackScenario; }
    bool IsFeedbackStarted() const { return m_FeedbackStarted; }

private:
    bool m_ItemOver = false;
    vec2 m_LastPosition{0.0f, 0.0f};
    std::shared_ptr<CHierarchyObject> m_FeedbackObject;
    std::shared_ptr<CScenario> m_FeedbackScenario;
    bool m_FeedbackStarted = false;
    float m_LastForce = 0.0f;
};

}  // namespace zk
