#pragma once
// CScrollBar: a value between "Min Value" and "Max Value" shown as a slider
// travelling along a track between two arrows, vertical by default or
// horizontal. The player drags the slider, clicks the track or an arrow, or
// slides with the gamepad; the value can snap to a grid of "Step" at once or
// glide there after the player lets go. A linked dynamic label shows the
// value and a bar image fills the track up to the slider. Scroll areas drive
// and follow a bar; dialogs use bars as sliders.
//
// Along the bar's axis (L its length): the first arrow covers [0, A1], the
// second [L - A2, L], and the slider of length S starts at A1 + f * T, where
// T = L - A1 - A2 - S is the travel and f the value's fraction of the range.
//
// Files: ScrollBar.cpp (class definition, value, life cycle, glide),
// ScrollBarImages.cpp (the nine images, their layout, visibility and drawing
// order), ScrollBarInput.cpp (pointer mapping, clicks, drags, hover and
// gamepad).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDynamicLabel;
class IGfxImage2D;

class CScrollBar : public CWidget {
    ZK_RTTI_CLASS(CScrollBar)

public:
    // "Snap Type".
    static constexpr int32_t kSnapNone = 0;
    static constexpr int32_t kSnapInstant = 1;
    static constexpr int32_t kSnapAnimated = 2;

    // The nine images, in the order Initialize creates them.
    enum EImage : size_t {
        kBackgroundImage = 0,
        kBarImage,
        kTopArrowImage,
        kBottomArrowImage,
        kTopArrowOverImage,
        kBottomArrowOverImage,
        kSliderImage,
        kSliderOverImage,
        kForegroundImage,
        kImageCount
    };

    // Every character a value caption can hold, for the label's glyphs.
    static constexpr const char* kValueCharacters = "0123456789+-,.eE";
    // After a gamepad slide the drag-end sound waits this long, so that a
    // held slide plays it once.
    static constexpr float kGamepadSoundDelay = 0.3f;

    CScrollBar() noexcept;
    ~CScrollBar() override;

    // --- Operations of the class ---
    float GetValue() const { return m_Value; }
    // Animated: the value glides to v in Update (input is not blocked);
    // otherwise "Value" is set through its property.
    void SetValue(float value);
    // "Min Value", then "Max Value", through their properties.
    void SetRange(float minimum, float maximum);
    void SetStep(float step);
    // The field alone, without a property report (game code that turns a
    // bar's glide on).
    void SetSnapType(int32_t type) { m_SnapType = type; }
    // Maps a global pointer position to the value. Settings the mapping
    // cannot divide by (equal bounds, no step, no travel) leave the value as
    // it is, with one warning per bar.
    virtual void SetValueFromPosition(const vec2& point);

    // --- Inherited operations ---
    // True exactly while the value glides.
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void EnterLocation() override;
    void Initialize(CHierarchy* hierarchy) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureUpdate(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void MouseMoveOver(const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    // Tap (0), Drag (1) and Press (8).
    void GetExpectedGestures(std::set<int>& kinds) override;
    // Select (1), Deselect (2), SlideLeft (4) and SlideRight (5).
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    // --- Fields and state, for callers and checks ---
    float GetMinValue() const { return m_MinValue; }
    float GetMaxValue() const { return m_MaxValue; }
    float GetStep() const { return m_Step; }
    int32_t GetSnapType() const { return m_SnapType; }
    bool IsHorizontal() const { return m_HorizontalScrollbar; }
    bool IsDragging() const { return m_Dragging; }
    bool IsAnimating() const { return m_Animating; }
    float GetTargetValue() const { return m_TargetValue; }
    bool IsLayoutDirty() const { return m_LayoutDirty; }
    bool IsOverTopArrow() const { return m_OverTopArrow; }
    bool IsOverBottomArrow() const { return m_OverBottomArrow; }
    bool IsSliderSelected() const { return m_SliderSelected; }
    bool IsSoundPending() const { return m_SoundPending; }
    float GetSoundCountdown() const { return m_SoundCountdown; }
    const std::string& GetSoundOnDragEnd() const { return m_SoundOnDragEnd; }
    std::shared_ptr<CDynamicLabel> GetValueLabel() const;
    const std::shared_ptr<IGfxImage2D>& GetImage(EImage which) const { return m_Images[which]; }
    // Length along the axis (L), the travel (T) and the value's fraction of
    // the range (f; 0 when the bounds are equal).
    float GetAxisLength();
    float GetTravel();
    float GetFraction() const;
    // The value label's caption from "Value".
    void RefreshValueLabel();
    // Runs the layout now when it is dirty.
    void UpdateLayout();

private:
    // The image fields by image, in image order.
    const std::string& SourceOf(EImage which) const;
    // A changed image field: its image takes the texture (the foreground and
    // the bar also refresh the visibility); false for other fields.
    bool OnImageSourceChanged(const std::string& name);
    // Textures, blend modes and visibility of every image (OnLoad's step).
    void ApplyImages();
    void ApplyVisibility();
    // The m_Gfx list follows the drawing order, since the pre-render walk
    // numbers drawables in list order every frame.
    void ArrangeDrawOrder();
    // The layout's sizes, texture rectangle and transforms.
    void LayoutImages();
    // The glide's step of Update, and its end.
    void StepGlide(float timeStep);
    void EndGlide();
    // Start of the glide after the player let go (click or drag end).
    void StartGlideAfterInput();
    // "Value" written through its property.
    void SetValueProperty(float value);
    // The value an arrow or slide leads to, clamped to the bound.
    float SteppedDown() const;
    float SteppedUp() const;
    void PlayDragEndSound();
    // Axis and cross coordinates of a local point.
    float Along(const vec2& local) const { return m_HorizontalScrollbar ? local.x : local.y; }
    float Across(const vec2& local) const { return m_HorizontalScrollbar ? local.y : local.x; }
    // Sets the arrow hover flags from a global point.
    void UpdateArrowHover(const vec2& point);
    void ClearArrowHover();
    // Whether the pointer mapping can divide by its settings; logs once.
    bool CanMapPointer();

    float m_MinValue = 0.0f;                                   // "Min Value"
    float m_MaxValue = 1.0f;                                   // "Max Value"
    float m_Step = 0.1f;                                       // "Step"
    int32_t m_SnapType = kSnapNone;                            // "Snap Type"
    float m_SliderAnimationSpeed = 1.0f;                       // "Slider Animation Speed"
    float m_Value = 0.0f;                                      // "Value"
    float m_TopArrowHeight = 17.0f;                            // "Top Arrow Height"
    float m_BottomArrowHeight = 17.0f;                         // "Bottom Arrow Height"
    float m_SliderHeight = 17.0f;                              // "Slider Height"
    bool m_FlipBottomArrow = true;                             // "Flip Bottom Arrow"
    bool m_HorizontalScrollbar = false;                        // "Horizontal Scrollbar"
    bool m_SliderOverForeground = false;                       // "Slider Over Foreground"
    bool m_WrapBarUV = false;                                  // "Wrap Bar UV"
    std::string m_TopArrowSource = "scroll_arrow.png";         // "Top Arrow Source"
    std::string m_TopArrowOverSource;                          // "Top Arrow Over Source"
    std::string m_BottomArrowSource = "scroll_arrow.png";      // "Bottom Arrow Source"
    std::string m_BottomArrowOverSource;                       // "Bottom Arrow Over Source"
    std::string m_SliderSource = "scroll_slider.png";          // "Slider Source"
    std::string m_SliderOverSource;                            // "Slider Over Source"
    std::string m_BackgroundSource = "scroll_background.png";  // "Background Source"
    std::string m_ForegroundSource;                            // "Foreground Source"
    std::string m_SoundOnDragEnd;                              // "Sound on drag end"
    uint32_t m_ArrowOverAlphaBlendMode = 1;                    // "Arrow Over Alpha Blend Mode"
    std::string m_BarSource;                                   // "Bar Source"
    reference_ptr<CDynamicLabel> m_ValueLabel;                 // "Value label"
    bool m_IgnoreSliderOnDrag = false;                         // "Ignore slider on drag"

    float m_TargetValue = 0.0f;
    bool m_Animating = false;
    bool m_LayoutDirty = true;
    std::array<std::shared_ptr<IGfxImage2D>, kImageCount> m_Images;
    bool m_OverTopArrow = false;
    bool m_OverBottomArrow = false;
    bool m_SliderSelected = false;
    bool m_Dragging = false;
    bool m_InputWasEnabled = true;
    float m_SoundCountdown = 0.0f;
    bool m_SoundPending = false;
    bool m_WarnedUnmappable = false;
};

}  // namespace zk
