#pragma once
// CScrollImage: a horizontal strip of pictures the size of the widget that
// wraps round endlessly and shows one page at a time, with a row of dots
// marking the current page. A slow swipe springs back to the nearest page, a
// fast one turns one page in its direction; with "Auto Scroll" the strip
// turns to the next page by itself.
//
// The position p counts pages: 0 is the first page exactly in place, and it
// is fractional while the strip moves. Files: ScrollImage.cpp (fields,
// life cycle, turns), ScrollImageStrip.cpp (drawables and their layout),
// ScrollImageInput.cpp (drags and presses).

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class IGfxImage2D;
class IGfxWideImage2D;

class CScrollImage : public CWidget {
    ZK_RTTI_CLASS(CScrollImage)

public:
    static constexpr uint32_t kAutoScrollBit = 0x80;
    // A drag released faster than this (local units per second) turns a page;
    // a slower one springs to the nearest page.
    static constexpr float kTurnSpeed = 400.0f;

    CScrollImage() noexcept = default;

    // Makes the drawables match "Images" and the dot settings.
    void RebuildStrip();
    // Places and shows the one or two pages that the position covers.
    void LayoutStrip();
    // Gives each dot its texture: the used one marks the current page.
    void UpdateDots();
    // Start a page turn; nothing happens while the strip has no page.
    void TurnToNext();
    void TurnToPrevious();
    void SpringToNearestPage();

    bool IsAutoScroll() const { return (m_BoolFields & kAutoScrollBit) != 0; }
    // Through the object's property, so that the change is reported.
    void SetAutoScroll(bool on);

    // State, for the editor's inspection and for checks.
    float GetScrollPosition() const { return m_ScrollPosition; }
    uint32_t GetPageCount() const { return static_cast<uint32_t>(m_Images.size()); }
    bool IsTurning() const { return m_Turn.running; }
    float GetTurnTarget() const { return m_Turn.target; }
    float GetTurnDuration() const { return m_Turn.duration; }
    bool IsDragging() const { return m_Dragging; }
    bool IsPressed() const { return m_Pressed; }
    float GetDragMotion() const { return m_DragMotion; }
    float GetAutoTurnCountdown() const { return m_AutoTurnCountdown; }
    const std::vector<std::shared_ptr<IGfxWideImage2D>>& GetPageImages() const { return m_Pages; }
    const std::vector<std::shared_ptr<IGfxImage2D>>& GetDotImages() const { return m_Dots; }

    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    // The dots take their textures' natural size, known once loaded.
    void LoadResources() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void GetExpectedGestures(std::set<int>& kinds) override;

    // The easing of a page turn at progress t in [0, 1]: the Catmull-Rom
    // segment through the control values 0, 0, 1, 1.
    static float Ease(float t);

private:
    struct STurn {
        bool running = false;
        float start = 0.0f;
        float target = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    void StartTurn(float target);
    void StepTurn(float timeStep);
    void CountDownAutoTurn(float timeStep);
    void ClearDrag();
    // Size and place of every dot, from its texture's natural size.
    void PlaceDots();
    // A page or dot index (truncated toward zero) wrapped into [0, page
    // count); the count must not be 0.
    int WrapPage(double index) const;

    float m_AutoScrollTime = 2.0f;               // "Auto Scroll Time"
    float m_AutoScrollAnimationTime = 0.5f;      // "Auto Scroll Animation Time"
    vec2 m_DotsPositionInPercent{50.0f, 85.0f};  // "Dots Position In Percent"
    std::string m_UsedDotFilename;               // "Used Dot Filename"
    std::string m_UnusedDotFilename;             // "Unused Dot Filename"
    std::vector<std::string> m_Images;           // "Images"

    std::vector<std::shared_ptr<IGfxWideImage2D>> m_Pages;
    std::vector<std::shared_ptr<IGfxImage2D>> m_Dots;
    float m_ScrollPosition = 0.0f;
    STurn m_Turn;
    bool m_Dragging = false;
    vec2 m_DragStartPoint;
    float m_DragStartPosition = 0.0f;
    float m_DragMotion = 0.0f;
    bool m_Pressed = false;
    float m_AutoTurnCountdown = 2.0f;
};

}  // namespace zk
