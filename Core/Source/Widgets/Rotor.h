#pragma once
// CRotor: a ring of picture cards (one per shown CRotorElement child) drawn
// in a pseudo-3D arc. The current card stands in the middle at full size, the
// others stand turned and smaller to its left and right, fading out towards
// the edges. The ring turns by dragging (with a fling), by the next and
// previous buttons, by a click on a side card, and by itself after a pause;
// the current element's texts go to labels and its button fires the
// element's "OnElementClick" actions.
//
// The ring position is a float in element units: 3.5 lies half-way between
// slots 3 and 4. Files: Rotor.cpp (class definition, life cycle, property
// changes), RotorLayout.cpp (keyframes, slots, placing and drawing the
// cards), RotorMotion.cpp (switching, dragging, clicks, hover, labels and
// the starting animation).

#include "Core/Source/Widgets/RingGeometry.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CDynamicLabel;
class CRotorElement;
class IGfxImage2D;

// One visible card.
struct SRotorSlot {
    std::shared_ptr<IGfxImage2D> glow;
    std::shared_ptr<IGfxImage2D> card;
    std::shared_ptr<IGfxImage2D> shadow;
    std::shared_ptr<IGfxImage2D> over;
    std::shared_ptr<CRotorElement> element;
    float relativePosition = 0.0f;
    int32_t drawOrder = 0;
    vec2 quad[4]{};
    uint8_t over_ = 0;
};

class CRotor : public CWidget {
    ZK_RTTI_CLASS(CRotor)

public:
    // Switch modes: eased by a smoothstep, the starting animation, the
    // ease-out after a fling.
    static constexpr uint8_t kSwitchSmooth = 0;
    static constexpr uint8_t kSwitchStarting = 1;
    static constexpr uint8_t kSwitchFling = 2;
    // More side positions than this would only build an enormous ring of
    // invisible cards; files asking for more are clamped.
    static constexpr uint32_t kMaxInactiveRows = 64;

    CRotor() noexcept = default;
    ~CRotor() override;

    // --- Layout and drawing ---
    void BuildKeyframes();
    bool RebuildElements();
    void UpdateLayout();
    void SetCurrentPosition(float position);
    float GetRingDistance(int32_t slot) const;
    std::shared_ptr<CRotorElement> GetCurrentElement() const;
    void PlaceElement(float distance, SRotorSlot& slot);
    void ApplyElementState(const SRingKeyframe& a, const SRingKeyframe& b, float t, float side, SRotorSlot& slot);

    // --- Motion and input ---
    void SwitchToElement(int32_t slot);
    void UpdateElementWidgets();
    void UpdateOverHighlight();
    bool HitTestElements(const vec2& local, int32_t& hit) const;
    void ShowOverImage(int32_t slot);
    void HideOverImages();
    void ApplyStartingAnimation(float progress);
    // The starting animation's start (the action's firing).
    void StartStartingAnimation(float moveTime, float delayTime);
    void OnClickNext();
    void OnClickPrev();
    void OnClickElementButton();

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseMoveOver(const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;

    // --- State, for callers and checks ---
    bool IsLoaded() const { return m_Loaded; }
    bool IsDragging() const { return m_Dragging; }
    bool IsHovered() const { return m_Hover; }
    bool IsSwitching() const { return m_Switching; }
    uint8_t GetSwitchMode() const { return m_SwitchMode; }
    float GetSwitchDuration() const { return m_SwitchDuration; }
    float GetSwitchDelay() const { return m_SwitchDelay; }
    float GetSwitchStart() const { return m_SwitchStart; }
    float GetSwitchTarget() const { return m_SwitchTarget; }
    float GetIdleTime() const { return m_IdleTime; }
    float GetDragVelocity() const { return m_DragSpeed.GetVelocity(); }
    float GetCurrentPosition() const { return m_CurrentPosition; }
    const std::vector<SRotorSlot>& GetSlots() const { return m_Slots; }
    const std::vector<SRingKeyframe>& GetKeyframes() const { return m_Keyframes; }
    const SRingKeyframe& GetStartKeyframe() const { return m_StartKeyframe; }
    uint32_t GetInactiveElementsRows() const { return m_InactiveElementsRows; }
    float GetElementSwitchTime() const { return m_ElementSwitchTime; }
    static std::shared_ptr<CClassField> GetElementsField();

private:
    // The rows the layout uses: the field, clamped once with a warning.
    uint32_t Rows();
    int32_t SlotCount() const { return static_cast<int32_t>(m_Slots.size()); }
    void DropSwitch();
    void ClearDrag();
    // A drag needs slots to turn and a width to measure the pointer on.
    bool CanDrag();
    void StepSwitch(float timeStep);
    void SetSlotVisibility(bool visible);
    void RebuildAll();
    // Sort orders of the cards' pictures from their draw orders.
    void ApplySortOrders();

    float m_RotorRadius = 100.0f;                       // "Rotor Radius"
    float m_ElementDeviation = 10.0f;                   // "Element Deviation"
    float m_OffsetFromCenter = 0.0f;                    // "Offset From Center"
    float m_FarElementSizePercentage = 30.0f;           // "Far Element Size Percentage"
    float m_FarElementOverPercentage = 50.0f;           // "Far Element Over Percentage"
    float m_FarElementShadowPercentage = 30.0f;         // "Far Element Shadow Percentage"
    float m_ElementSwitchTime = 0.3f;                   // "Element Switch Time"
    float m_ElementButtonFadeTime = 0.1f;               // "Element Button Fade Time"
    float m_AutoScrollDelay = 5.0f;                     // "Auto Scroll Delay"
    uint32_t m_InactiveElementsRows = 2;                // "Inactive Elements Rows"
    bool m_AutoScrollEnabled = true;                    // "Auto Scroll Enabled"
    vec2 m_ElementImageSize{100.0f, 200.0f};            // "Element Image Size"
    vec2 m_OverImageSize{110.0f, 200.0f};               // "Over Image Size"
    vec2 m_ElementActiveSize{100.0f, 200.0f};           // "Element Active Size"
    vec2 m_ElementGlowSize{0.0f, 0.0f};                 // "Element Glow Size"
    vec2 m_ElementShadowSize{0.0f, 0.0f};               // "Element Shadow Size"
    std::string m_GlowImage;                            // "Glow Image"
    std::string m_ShadowImage;                          // "Shadow Image"
    reference_ptr<CDynamicLabel> m_TitleLabel;          // "Title Label"
    reference_ptr<CDynamicLabel> m_SubtitleLabel;       // "Subtitle Label"
    reference_ptr<CWidget> m_ElementWidget;             // "Element Widget"
    reference_ptr<CDynamicLabel> m_ElementWidgetLabel;  // "Element Widget Label"
    reference_ptr<CWidget> m_NextElementWidget;         // "Next Element Widget"
    reference_ptr<CWidget> m_PrevElementWidget;         // "Prev Element Widget"

    bool m_Loaded = false;
    bool m_Dragging = false;
    bool m_Hover = false;
    bool m_Switching = false;
    uint8_t m_SwitchMode = kSwitchSmooth;
    float m_SwitchDuration = 0.0f;
    float m_SwitchDelay = 0.0f;
    float m_SwitchElapsed = 0.0f;
    float m_SwitchStart = 0.0f;
    float m_SwitchTarget = 0.0f;
    float m_IdleTime = 0.0f;
    CRingDragSpeed m_DragSpeed;
    float m_CurrentPosition = 0.0f;
    vec2 m_PointerPosition{};
    std::vector<SRotorSlot> m_Slots;
    std::vector<SRingKeyframe> m_Keyframes;
    SRingKeyframe m_StartKeyframe;
    // The last starting-animation frame, applied again on colour changes.
    float m_StartingProgress = 0.0f;
    bool m_WarnedRows = false;
    uint32_t m_SortBase = 0;
};

}  // namespace zk
