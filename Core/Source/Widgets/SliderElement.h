#pragma once
// CSliderElement: the knob of a slider (CSlider). Its drag hooks fire the
// events "OnSliderDragStart", "OnSliderDragUpdate", "OnSliderDragEnd" and
// "OnSliderDragCancel" with the drag record; the slider connects them to its
// own drag functions when it loads. With "Use Widget Highlighter" the knob
// glows while it is dragged.

#include "Core/Source/Widgets/Panel.h"

#include <memory>
#include <set>

namespace zk {

struct SDragGestureEventInfo;

class CSliderElement : public CPanel {
    ZK_RTTI_CLASS(CSliderElement)

public:
    CSliderElement() noexcept = default;
    ~CSliderElement() override;

    // The reflected "StartHighlight" and "EndHighlight": the glow starts,
    // and shrinks and ends after its remaining time.
    void StartHighlight();
    void EndHighlight();
    bool UsesWidgetHighlighter() const { return m_UseWidgetHighlighter; }

    // --- Inherited operations ---
    // The knob does not move itself: each hook only fires its event, and
    // the slider places the knob on its path.
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void OnLoad() override;

private:
    bool m_UseWidgetHighlighter = false;  // "Use Widget Highlighter"
};

}  // namespace zk
