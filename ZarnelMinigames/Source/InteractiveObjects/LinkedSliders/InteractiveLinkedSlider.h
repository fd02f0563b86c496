#pragma once
// CInteractiveLinkedSlider: one slider of the linked-sliders puzzle, a
// panel that runs on a straight track from "Top Position" (progress 0) to
// "Bottom Position" (progress 1), both in its parent's space. The player
// drags it, or clicks beside it, along the track; each move carries the
// sliders of "Linked Sliders" the same distance the same way and those of
// "Reverse Linked Sliders" the other way, wrapping round the ends of their
// own tracks. The slider is in place within "Tolerance in pixels" of the
// point at "Correct Progress" and fires its position events on changes.
// While held it shows its two texture panels, hiding the one beyond which
// the drag pushes. "SolutionProgress" is the signed progress still to go,
// which the hint reads. It acts only inside a running, unfinished
// CInteractiveLinkedSlidersContainer above it.
//
// Files: InteractiveLinkedSlider.cpp (fields, container, position checks,
// linked moves, the hint vector, the texture panels),
// InteractiveLinkedSliderInput.cpp (drag, click, hover cursor),
// InteractiveLinkedSliderOverlay.cpp (the track drawn in editor
// hierarchies).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CInteractiveLinkedSlidersContainer;

class CInteractiveLinkedSlider : public CPanel {
    ZK_RTTI_CLASS(CInteractiveLinkedSlider)

public:
    // The cursor layer of the hover cursor.
    static constexpr int kHoverCursorLayer = 8;

    CInteractiveLinkedSlider() noexcept = default;
    ~CInteractiveLinkedSlider() override;

    // --- Inherited operations ---
    // The panel's step, then the track's construction lines in editor
    // hierarchies.
    void PreRender() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    // The same as a drop.
    void DragCancel(SDragGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    // Drags and taps.
    void GetExpectedGestures(std::set<int>& kinds) override;

    // --- Operations of the slider ---
    // The container above the slider: the remembered one while it lives,
    // else the nearest ancestor of the class (then remembered).
    std::shared_ptr<CInteractiveLinkedSlidersContainer> GetContainer();
    // Compares the position with the correct one; fires "OnCorrectPosition"
    // or "OnIncorrectPosition" when that changed, and lets the remembered
    // container test the solution when it checks on every move.
    void CheckPositionAndFireEvents();
    // The move, in parent units, from the position to the point the
    // slider should reach by "SolutionProgress"; (0, 0) when shorter than
    // the tolerance.
    vec2 GetSolutionHint();
    // A click at the point of the parent's space: the slider moves to the
    // click's height, clamped to the track.
    void ClickAt(const vec2& point);
    // The point of the segment from top to bottom nearest to the point;
    // shows or hides the texture panels by the side it falls beyond.
    vec2 ProjectOnTrack(const vec2& point, const vec2& top, const vec2& bottom);
    // Moves the linked sliders by the distance (parent units): towards top
    // moves "Linked Sliders" backward and "Reverse Linked Sliders" forward,
    // otherwise the other way round.
    void MoveLinkedSliders(float distance, bool towardsTop);
    // The slider moved by the distance towards its bottom (forward) or top
    // (backward), wrapping round the ends; then its position check.
    void MoveForward(float distance);
    void MoveBackward(float distance);
    // "top", "bottom" or "both" of the texture panels shown or hidden.
    void SetTexturePanelsVisible(bool visible, const std::string& which);
    void SetTexturePanelsHighlight(bool on);
    // A held slider is let go without its drop events: its texture panels
    // hide (and end their highlight).
    void ReleaseHold();

    // --- The track ---
    // |B - T|.
    float GetTrackLength() const;
    // T + (B - T) * progress.
    vec2 GetPointAt(float progress) const;
    vec2 GetCorrectPosition() const { return GetPointAt(m_CorrectProgress); }
    // The position lies within the tolerance of the correct one now.
    bool IsAtCorrectPosition();
    // The result of the last position check.
    bool IsInPlace() const { return m_InPlace; }
    bool IsDragging() const { return m_Dragging; }
    std::shared_ptr<CPanel> GetTopTexturePanel() const { return m_TopTexturePanel.lock(); }
    std::shared_ptr<CPanel> GetBottomTexturePanel() const { return m_BottomTexturePanel.lock(); }

    // --- Fields ---
    std::vector<reference_ptr<CInteractiveLinkedSlider>> m_LinkedSliders;         // "Linked Sliders"
    std::vector<reference_ptr<CInteractiveLinkedSlider>> m_ReverseLinkedSliders;  // "Reverse Linked Sliders"
    vec2 m_TopPosition{};                                                         // "Top Position"
    vec2 m_BottomPosition{};                                                      // "Bottom Position"
    float m_StartProgress = 0.0f;                                                 // "Start Progress"
    float m_CorrectProgress = 1.0f;                                               // "Correct Progress"
    float m_CorrectSlide = 0.0f;                                                  // "Correct Slide"
    float m_TolerancePixels = 50.0f;                                              // "Tolerance in pixels"
    float m_ClickSlide = 0.1f;                                                    // "Click Slide"
    // Set by the container's first Initialize; 0 before it.
    float m_SolutionProgress = 0.0f;             // "SolutionProgress"
    int32_t m_Cursor = 0;                        // "Cursor"
    reference_ptr<CPanel> m_TopTexturePanel;     // "Top Texture Panel"
    reference_ptr<CPanel> m_BottomTexturePanel;  // "Bottom Texture Panel"

private:
    // The slider moved to progress r of its track, the position check after.
    void MoveToProgress(float progress);
    // The container, while it is active.
    std::shared_ptr<CInteractiveLinkedSlidersContainer> ActiveContainer();
    // The rest of a move the player made, by the distance (parent units):
    // "SolutionProgress" up towards the top or down towards the bottom by
    // the distance over max(L, 1), the linked sliders, the position check.
    void ApplyPlayerMove(float distance, bool towardsTop);

    bool m_Dragging = false;
    bool m_InPlace = false;
    vec2 m_DragOffset{};
    bool m_DragOffsetReady = false;
    std::weak_ptr<CInteractiveLinkedSlidersContainer> m_Container;
};

}  // namespace zk
