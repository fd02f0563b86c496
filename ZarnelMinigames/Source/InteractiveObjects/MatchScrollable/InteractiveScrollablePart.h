#pragma once
// CInteractiveScrollablePart: one strip of a scrollable-parts puzzle. Its
// picture scrolls vertically by whole pixels and wraps around, like the drum
// of a combination lock: "Current Offset" lies in [0, "Total height") and
// the strip shows its texture shifted up by offset / "Total height" of its
// height, in two extra images (the part above the wrap and the part below).
// A drag scrolls it (and, through its container's links, other strips);
// while it glides home after a drag it takes no input. The strip never
// moves with the pointer.
//
// Files: InteractiveScrollablePart.cpp.

#include "Core/Source/Minigames/Core/MinigameObject.h"

#include <cstdint>
#include <memory>
#include <set>

namespace zk {

class CInteractiveScrollablePartsContainer;
class IGfxImage2D;

class CInteractiveScrollablePart : public CMinigameObject {
    ZK_RTTI_CLASS(CInteractiveScrollablePart)

public:
    // The offset every strip must come back to.
    static constexpr int32_t kTargetOffset = 0;
    // Seconds of the glide home.
    static constexpr float kGlideTime = 0.3f;
    // The render group a dragged strip keeps.
    static constexpr int32_t kDragRenderGroup = 7;

    CInteractiveScrollablePart() noexcept = default;
    // Lets go of the container and both extra images.
    ~CInteractiveScrollablePart() override;

    // --- Inherited operations ---
    // The piece's update, then the glide while snapping.
    void Update(float timeStep) override;
    // Both extra images removed, then the base's step.
    void Uninitialize() override;
    // The piece's step, then both extra images on the panel's texture.
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    // Every strip glides home when all lie within the tolerance.
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    // The drag only.
    void GetExpectedGestures(std::set<int>& kinds) override;

    // --- Operations added by the class ---
    // The container the strip belongs to (the nearest ancestor of that
    // class, cached); empty outside one.
    std::shared_ptr<CInteractiveScrollablePartsContainer> GetContainer();
    // Moves the offset by the amount rounded away from zero, wrapping;
    // nothing for a strip whose "Total height" is below 1.
    void Scroll(float amount);
    // The two extra images show the texture shifted by the offset.
    void UpdateImages();

    // --- Offsets ---
    // ((x mod T) + T) mod T for the strip's T = "Total height" (T above 0).
    int32_t Wrap(int64_t offset) const;
    // The smallest pixel distance from the offset to the target, either way
    // round; 0 for a strip whose "Total height" is 0 or less.
    int32_t CircularDistance() const;
    // The change of offset that brings the strip to the target the shorter
    // way (the glide's choice on a tie); 0 for a strip that does not scroll.
    int32_t ShortestCorrection() const;
    // The amount as whole pixels, rounded away from zero.
    static int64_t RoundAwayFromZero(float amount);
    // The amount as whole pixels, truncated.
    static int64_t RoundTowardZero(float amount);
    // The representative of the target nearest to the start offset, as the
    // glide home chooses it: the target, or one period above or below it.
    static int64_t GlideGoal(int64_t start, int64_t period);
    // Starts the glide home: input off, the glide from the current offset.
    void StartSnapping();
    bool IsSnapping() const { return m_ScrollToCorrectOffset; }
    // Gives the offset, wrapped, and refreshes the images (no link moves).
    void SetCurrentOffset(int64_t offset);
    int32_t GetCurrentOffset() const { return m_CurrentOffset; }
    int32_t GetTotalHeight() const { return m_TotalHeight; }
    int32_t GetStartScroll() const { return m_StartScroll; }
    int32_t GetSolutionScroll() const { return m_SolutionScroll; }
    // Adds to "Solution Scroll", wrapped; nothing for a strip that does
    // not scroll.
    void AddSolutionScroll(int64_t amount);
    const std::shared_ptr<IGfxImage2D>& GetUpperImage() const { return m_UpperImage; }
    const std::shared_ptr<IGfxImage2D>& GetLowerImage() const { return m_LowerImage; }

    // --- Fields, in registration order ---
    int32_t m_VisiblePartHeight = 50;                  // "Visible part height"
    int32_t m_TotalHeight = 100;                       // "Total height"
    int32_t m_StartScroll = 0;                         // "Start Scroll"
    bool m_ScrollToCorrectOffset = false;              // "h ScrollToCorrectOffset"
    float m_TimeOfScrollToCorrectOffset = 0.0f;        // "h TimeOfScrollToCorrectOffset"
    int32_t m_OffsetAtScrollToCorrectOffsetStart = 0;  // "h OffsetAtScrollToCorrectOffsetStart"
    int32_t m_CurrentOffset = 0;                       // "Current Offset"
    int32_t m_SolutionScroll = 0;                      // "Solution Scroll"

private:
    // A whole number of pixels kept to a range no sum overflows.
    static int64_t ClampPixels(double whole);
    // One frame of the glide home.
    void Glide(float timeStep);
    // The glide's end: the strip at home and, once its container runs, the
    // snap over and the solution checked.
    void EndGlide();

    bool m_SkipNextUpdate = false;
    std::shared_ptr<IGfxImage2D> m_UpperImage;
    std::shared_ptr<IGfxImage2D> m_LowerImage;
    std::weak_ptr<CInteractiveScrollablePartsContainer> m_Container;
};

}  // namespace zk
