#pragma once
// CRotor2: the carousel, a ring of picture cards on a turntable seen from the
// front. The current card faces the viewer; its neighbours stand to both
// sides, smaller, turned towards the centre, darker and fading out at the far
// ends. The elements come from JSON descriptors (Rotor2Descriptor.h), tags
// (Rotor2Tag.h) draw badges on the cards.
//
// Files: Rotor2.cpp (fields, life cycle, descriptors), Rotor2Layout.cpp
// (keyframes, slots, the perspective mapping, render order), Rotor2Motion.cpp
// (position, switches, drags, clicks, hover, labels and links).

#include "Core/Source/Widgets/RingGeometry.h"
#include "Core/Source/Widgets/Rotor2Descriptor.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CDynamicLabel;
class CRotor2Tag;
class IGfxImage2D;
class IGfxObject2D;

struct SRotor2TagGfx {
    std::shared_ptr<CRotor2Tag> tag;
    int part = 0;
    std::shared_ptr<IGfxObject2D> gfx;
};

// One card on the ring.
struct SRotor2Slot {
    std::shared_ptr<IGfxImage2D> glow;
    std::shared_ptr<IGfxImage2D> main;
    std::shared_ptr<IGfxImage2D> shadow;
    std::shared_ptr<IGfxImage2D> over;
    float ringDistance = 0.0f;
    int drawOrder = 0;
    vec2 quad[4];  // top-left, top-right, bottom-left, bottom-right, local space
    bool hovered = false;
    std::string link;
    std::string title;
    std::string subtitle;
    std::string priceDrop;
    std::vector<SRotor2TagGfx> tags;
};

// Whether the quad (strip order) holds the point: two triangles, edges in
// one winding, a zero cross product counting as not negative.
bool PointInQuad(const vec2& point, const vec2& q0, const vec2& q1, const vec2& q2, const vec2& q3);

class CRotor2 : public CWidget {
    ZK_RTTI_CLASS(CRotor2)

public:
    // Rows beyond this are refused from files and edits: each row adds four
    // drawables per card on both sides of the ring.
    static constexpr uint32_t kMaxInactiveRows = 64;
    // The option naming the checksum salt of outside descriptors.
    static const char* const kChecksumSaltOption;
    // The option naming the cross-promotion service's base address.
    static const char* const kServiceAddressOption;

    CRotor2() noexcept = default;

    bool BuildKeyframes();
    bool RebuildElements();
    float GetRingDistance(size_t slot) const;
    bool UpdateLayout();
    void PlaceElement(float distance, SRotor2Slot& slot);
    void ApplyElementState(const SRingKeyframe& from, const SRingKeyframe& to, float factor, float side,
                           SRotor2Slot& slot);
    void ApplyStartingAnimation(float progress);
    std::string GetImageFileName(const SRotor2ElementRecord& record) const;

    // Descriptors.
    bool LoadDescriptor();
    bool LoadDescriptorFile(const std::string& path, bool remote);
    bool ParseSourceElements(const std::string& text, bool remote);
    bool ValidateJson(const std::string& text) const;
    bool RefreshRemoteDescriptor();
    void OnRemoteDescriptorReceived(bool ok, const std::string& text);
    bool PrepareImages();

    // Motion.
    void SetCurrentPosition(float position);
    bool SwitchToElement(int slot);
    void StartStartingAnimation(float moveTime, float delayTime);
    void UpdateElementWidgets();
    bool HitTestElements(const vec2& point, size_t& slot) const;
    void UpdateOverHighlight();
    void ShowOverImage(size_t slot);
    void HideOverImages();
    void OnClickNext();
    void OnClickPrev();
    void OnClickElementButton();

    // State, for the editor's inspection and for checks.
    const std::vector<SRotor2Slot>& GetSlots() const { return m_Slots; }
    const std::vector<SRingKeyframe>& GetKeyframes() const { return m_Keyframes; }
    const SRingKeyframe& GetStartKeyframe() const { return m_StartKeyframe; }
    const std::vector<SRotor2ElementRecord>& GetRecords() const { return m_Records; }
    unsigned GetVisibleCount() const { return m_VisibleCount; }
    const std::map<std::string, std::string>& GetPictureMap() const { return m_Pictures; }
    uint32_t GetInactiveRows() const { return m_InactiveElementsRows; }
    float GetCurrentPosition() const { return m_Position; }
    float GetLastSnap() const { return m_LastSnap; }
    bool IsAnimating() const { return m_Animating; }
    int GetAnimationMode() const { return m_AnimationMode; }
    float GetAnimationTarget() const { return m_TargetPosition; }
    float GetAnimationDuration() const { return m_Duration; }
    bool IsDragging() const { return m_Dragging; }
    bool IsLoaded() const { return m_Loaded; }

    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void EnterLocation() override;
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

private:
    void RemoveSlotGfx();
    std::map<std::string, std::shared_ptr<CRotor2Tag>> CollectTags();
    void BuildSlotTags(const SRotor2ElementRecord& record,
                       const std::map<std::string, std::shared_ptr<CRotor2Tag>>& tags, bool visible, SRotor2Slot& slot);
    void PlaceTagGfx(const SRotor2TagGfx& entry, float angle, float scale, const vec2& centre, const color& tint);
    void ClampInactiveRows();
    void Relayout();
    void StopAnimation();
    void StartFling(int slots);
    void OpenLink(const std::string& link);
    SRotor2ParseContext MakeParseContext() const;
    // The request address; game and store receive the looked-up identifiers.
    std::string MakeRemoteAddress(std::string& game, std::string& store) const;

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
    bool m_ElementButtonEnabled = true;                 // "Element Button Enabled"
    vec2 m_ElementImageSize{100.0f, 200.0f};            // "Element Image Size"
    vec2 m_OverImageSize{110.0f, 200.0f};               // "Over Image Size"
    vec2 m_ElementActiveSize{100.0f, 200.0f};           // "Element Active Size"
    vec2 m_ElementGlowSize{0.0f, 0.0f};                 // "Element Glow Size"
    vec2 m_ElementShadowSize{0.0f, 0.0f};               // "Element Shadow Size"
    std::string m_GlowImage;                            // "Glow Image"
    std::string m_ShadowImage;                          // "Shadow Image"
    std::string m_DefaultDescriptor;                    // "Default Descriptor"
    std::string m_RemoteDescriptor;                     // "Remote Descriptor"
    std::string m_ImagesDescriptor;                     // "Images Descriptor"
    std::string m_DynamicTitleCharset;                  // "Dynamic Title Charset"
    reference_ptr<CDynamicLabel> m_TitleLabel;          // "Title Label"
    reference_ptr<CDynamicLabel> m_SubtitleLabel;       // "Subtitle Label"
    reference_ptr<CWidget> m_ElementWidget;             // "Element Widget"
    reference_ptr<CDynamicLabel> m_ElementWidgetLabel;  // "Element Widget Label"
    reference_ptr<CWidget> m_NextElementWidget;         // "Next Element Widget"
    reference_ptr<CWidget> m_PrevElementWidget;         // "Prev Element Widget"
    std::string m_ButtonText;                           // "Button Text"
    std::string m_OverImage;                            // "Over Image"
    color m_OverColor{0.0f, 0.0f, 0.0f, 0.0f};          // "Over Color"

    bool m_Loaded = false;
    std::vector<SRotor2ElementRecord> m_Records;
    unsigned m_VisibleCount = 0;
    unsigned m_LargestTagCount = 0;
    std::map<std::string, std::string> m_Pictures;
    std::string m_RemoteText;
    bool m_RemoteUpdated = false;
    std::vector<SRotor2Slot> m_Slots;
    std::vector<SRingKeyframe> m_Keyframes;
    SRingKeyframe m_StartKeyframe;

    float m_Position = 0.0f;
    float m_LastSnap = -1.0f;
    bool m_Animating = false;
    int m_AnimationMode = 0;  // 0 switch, 1 starting animation, 2 fling
    float m_Duration = 0.0f;
    float m_StartDelay = 0.0f;
    float m_Elapsed = 0.0f;
    float m_StartPosition = 0.0f;
    float m_TargetPosition = 0.0f;
    float m_IdleTime = 0.0f;
    bool m_Dragging = false;
    bool m_Hover = false;
    CRingDragSpeed m_DragSpeed;
    vec2 m_HoverPoint;
};

}  // namespace zk
