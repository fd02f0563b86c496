#pragma once
// CSlider: a panel with a fixed number of discrete states laid out along its
// height, and a knob (the CSliderElement named in "Slider panel", a child of
// the slider) that travels a straight line or a sine curve between them. A
// click picks the state of its band; a released drag takes the nearer of two
// candidate states; either way the knob glides there at "Slider speed" value
// units a second, and on arrival the slider runs its "OnSliderValueChanged"
// actions and plays "Set sound".
//
// Values run from 0 at the top to 1 at the bottom; state k of N sits at
// k / (N - 1). Files: Slider.cpp (class definition, loading, property
// changes, the glide), SliderInput.cpp (clicks and drags).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace zk {

class CSliderElement;
struct SDragGestureEventInfo;

class CSlider : public CPanel {
    ZK_RTTI_CLASS(CSlider)

public:
    // Paths of the knob ("Slider type"); any other value keeps it at (0, 0).
    static constexpr int32_t kStraightPath = 0;
    static constexpr int32_t kHalfSinePath = 1;
    static constexpr int32_t kFullSinePath = 2;
    // A glide closer than this to its target counts as arrived (clicks and
    // new drags wait for it).
    static constexpr float kArrivalTolerance = 0.0001f;

    CSlider() noexcept = default;
    ~CSlider() override;

    // --- Operations added by the class, in their order ---
    // The knob's drag triggers are connected to these; each takes the drag
    // record (the pointer in absolute coordinates).
    virtual void DoDragStart(SDragGestureEventInfo* info);
    virtual void DoDragUpdate(SDragGestureEventInfo* info);
    virtual void DoDragEnd(SDragGestureEventInfo* info);
    virtual void DoDragCancel(SDragGestureEventInfo* info);

    // --- Path and states ---
    // 0 below state 0, 1 from state N on, k / (N - 1) between (0 when N <= 1).
    float GetStateValue(int32_t state) const;
    // The knob's offset for a value: x in pixels, y in slider heights.
    vec2 GetKnobOffset(float value) const;
    // The knob, when "Slider panel" resolves to one.
    std::shared_ptr<CSliderElement> GetKnob() const;
    // Through the object's property, so that the change is reported (the
    // next update jumps the knob there).
    void SetCurrentState(int32_t state);

    int32_t GetSliderType() const { return m_SliderType; }
    int32_t GetStatesCount() const { return m_StatesCount; }
    int32_t GetCurrentState() const { return m_CurrentState; }
    int32_t GetSettledState() const { return m_SettledState; }
    float GetRemaining() const { return m_Remaining; }
    float GetValue() const { return m_Value; }
    float GetSliderSpeed() const { return m_SliderSpeed; }
    float GetSliderRadius() const { return m_SliderRadius; }
    bool IsDragging() const { return m_Dragging; }
    bool NeedsUpdate() const { return m_NeedsUpdate; }
    const std::string& GetSetSound() const { return m_SetSound; }
    // A glide is under way: clicks and new drags are ignored.
    bool IsGliding() const;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // Any click kind; the widget's click events are not fired.
    void MouseClick(int32_t kind, const vec2& position) override;
    // Dragging the slider itself works as dragging the knob.
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GetExpectedGestures(std::set<int>& kinds) override;

    static std::shared_ptr<CClassField> GetCurrentStateField();

private:
    // The travel parameter of an absolute point: its local y (from the
    // slider's corner) over the height. False, with one warning per slider,
    // when the slider has no height to divide by.
    bool TravelAt(const vec2& point, float& t);
    // Moves the knob to the path position of the value.
    void PlaceKnob(float value);
    // The knob arrives: actions, then the sound.
    void NotifyArrival();
    // One step of the glide toward the target (Update's second half).
    void StepGlide(float timeStep);

    int32_t m_SliderType = kStraightPath;         // "Slider type"
    int32_t m_StatesCount = 3;                    // "States count"
    reference_ptr<CSliderElement> m_SliderPanel;  // "Slider panel"
    float m_Remaining = 0.0f;                     // value still to travel: current - target
    int32_t m_CurrentState = 0;                   // "Current state": the target
    int32_t m_SettledState = 0;                   // the state the glide refers to
    float m_SliderSpeed = 1.2f;                   // "Slider speed"
    bool m_Dragging = false;
    float m_SliderRadius = 1.0f;  // "Slider radius"
    float m_Value = 0.0f;         // the knob's current value
    bool m_NeedsUpdate = false;
    std::string m_SetSound;  // "Set sound"
    bool m_WarnedNoHeight = false;
};

}  // namespace zk
