#pragma once
// CWidget: the base of every interactive 2D object (panels, buttons, labels,
// game objects). It adds to the 2D object the input flags "Enabled" and
// "No Input" with the "OnAccessChanged" event, the hit test (the rectangle
// widened by "Active Area Offset", made pixel-accurate by the hit map of
// "Hitmap file"), the pointer and gesture hooks with their events, the item,
// gamepad and typed-character hooks, fading and highlighting, and the
// "FitWidescreen" rescale at load.
//
// Files: Widget.cpp (class definition, life cycle, inherited operations),
// WidgetInput.cpp (pointer hooks and the processing of gestures),
// WidgetAccess.cpp (input flags and visibility), WidgetHitTest.cpp (hit test,
// hit map, touch area), WidgetFading.cpp and WidgetHighlighting.cpp.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CHitMap;
class CWidgetFader;
class CWidgetHighlighter;
struct SDragGestureEventInfo;
struct SGestureEventInfo;
struct SGrabGestureEventInfo;
struct SHighlighterSettings;
struct SPinchGestureEventInfo;
struct SRotationGestureEventInfo;
struct SZoomShowParams;

// A widget's text and icon texture for one of its gamepad actions.
struct SGamepadActionTexts {
    std::string text;
    std::string icon;
};

// One typed character, as the key dispatch hands it to widgets.
struct SKeyboardChar {
    uint32_t character = 0;
};

class CWidget : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CWidget)

public:
    // Bits of the object's flag word (the 2D object keeps 0x1 to 0x4).
    static constexpr uint32_t kEnabledBit = 0x8;
    static constexpr uint32_t kNoInputBit = 0x10;
    static constexpr uint32_t kFitWidescreenBit = 0x800000;

    // noexcept: the reflected factories create widgets with a plain new.
    // Both out of line: the fader and highlighter types are complete only
    // in Widget.cpp. A fresh widget's flag word is 0x9.
    CWidget() noexcept;
    ~CWidget() override;

    // --- Operations added by the class, in their order ---
    // Gesture hooks. The updates and ends of drags and grabs carry the
    // widget: absolute position = pointer position + grab offset.
    virtual void DragStart(SDragGestureEventInfo*) {}
    virtual void DragUpdate(SDragGestureEventInfo* info);
    virtual void DragEnd(SDragGestureEventInfo* info);
    virtual void DragCancel(SDragGestureEventInfo*) {}
    virtual void GrabStart(SGrabGestureEventInfo*) {}
    virtual void GrabUpdate(SGrabGestureEventInfo* info);
    virtual void GrabEnd(SGrabGestureEventInfo* info);
    virtual void GrabCancel(SGrabGestureEventInfo*) {}
    virtual void RotateStart(SRotationGestureEventInfo*) {}
    // Absolute rotation = the rotation at the start + the gesture's angle.
    virtual void RotateUpdate(SRotationGestureEventInfo* info);
    virtual void RotateEnd(SRotationGestureEventInfo*) {}
    virtual void RotateCancel(SRotationGestureEventInfo*) {}
    virtual void ZoomStart(SPinchGestureEventInfo*) {}
    // Scale = the scale at the start × the gesture's factor, both axes.
    virtual void ZoomUpdate(SPinchGestureEventInfo* info);
    virtual void ZoomEnd(SPinchGestureEventInfo*) {}
    virtual void ZoomCancel(SPinchGestureEventInfo*) {}
    virtual void GestureStart(SGestureEventInfo*) {}
    virtual void GestureUpdate(SGestureEventInfo*) {}
    virtual void GestureEnd(SGestureEventInfo*) {}
    virtual void GestureCancel(SGestureEventInfo*) {}
    virtual void FirstTouch(SGestureEventInfo*) {}
    // The global point lies on the widget: strictly inside its rectangle
    // widened by "Active Area Offset" (no offset in edit mode) and, unless
    // the offset exceeds 0.1 on an axis, on a set pixel of its hit map.
    virtual bool HitTest(const vec2& point);
    // "Enabled" does not count here.
    virtual bool IsInputEnabled() { return !IsNoInput(); }
    // A zoom content opened from the widget hands it its show parameters.
    virtual void OnPopupAnchorMoved(SZoomShowParams&) {}
    // Pointer hooks, called once per transition. Button codes: 1 left,
    // 2 right, 3 middle. Click kinds: 0 left, 1 right, 2 middle, 3 touch.
    virtual void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position);
    virtual void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{});
    virtual void MouseMoveOver(const vec2& position);
    virtual void MouseButtonDown(int32_t button);
    virtual void MouseButtonUp(int32_t button);
    virtual void MouseClick(int32_t kind, const vec2& position);
    virtual void OnClickHandled(float, int32_t) {}
    // What a pointer sequence on the widget may recognise: the tap only.
    virtual void GetExpectedGestures(std::set<int>& kinds) { kinds.insert(0); }
    virtual bool IsFastGrabBlocked() { return false; }
    // Whether a press on the widget starts its grab at once (a static item
    // or a takeable slot), asked by the input at a mouse press.
    virtual bool GrabsOnPress() { return false; }
    virtual bool AcceptsDroppedItem() { return false; }
    // Gamepad play: the gamepad actions (EGamepadInputAction values) the
    // widget supports, and performing one (true when handled). The base
    // supports none.
    virtual void GetSupportedGamepadActions(std::vector<int32_t>&) {}
    // A text of the widget by kind (1: its cursor-context text); the base
    // has none and leaves the text alone.
    virtual void GetDisplayText(int32_t, std::string&) {}
    virtual bool OnGamepadAction(int32_t) { return false; }
    // What the input delivery calls: each runs its hook and fires the event
    // of the same name (the grab end fires first, so that its handlers see
    // the widget where the grab left it before the drop moves it).
    virtual void ProcessDragStart(SDragGestureEventInfo* info);
    virtual void ProcessDragUpdate(SDragGestureEventInfo* info);
    virtual void ProcessDragEnd(SDragGestureEventInfo* info);
    virtual void ProcessDragCancel(SDragGestureEventInfo* info);
    virtual void ProcessGrabStart(SGrabGestureEventInfo* info);
    virtual void ProcessGrabUpdate(SGrabGestureEventInfo* info);
    virtual void ProcessGrabEnd(SGrabGestureEventInfo* info);
    virtual void ProcessGrabCancel(SGrabGestureEventInfo* info);
    virtual void ProcessRotateStart(SRotationGestureEventInfo* info);
    virtual void ProcessRotateUpdate(SRotationGestureEventInfo* info);
    virtual void ProcessRotateEnd(SRotationGestureEventInfo* info);
    virtual void ProcessRotateCancel(SRotationGestureEventInfo* info);
    virtual void ProcessZoomStart(SPinchGestureEventInfo* info);
    virtual void ProcessZoomUpdate(SPinchGestureEventInfo* info);
    virtual void ProcessZoomEnd(SPinchGestureEventInfo* info);
    virtual void ProcessZoomCancel(SPinchGestureEventInfo* info);
    virtual void ProcessGestureStart(SGestureEventInfo* info) { GestureStart(info); }
    virtual void ProcessGestureUpdate(SGestureEventInfo* info) { GestureUpdate(info); }
    virtual void ProcessGestureEnd(SGestureEventInfo* info) { GestureEnd(info); }
    virtual void ProcessGestureCancel(SGestureEventInfo* info) { GestureCancel(info); }
    virtual void ProcessFirstTouch(SGestureEventInfo* info) { FirstTouch(info); }
    // A dragged or grabbed widget (the item) moving over this one.
    virtual void OnItemDragEnter(const std::shared_ptr<CWidget>&, SDragGestureEventInfo*) {}
    virtual void OnItemDragOver(const std::shared_ptr<CWidget>&, SDragGestureEventInfo*) {}
    virtual void OnItemDragLeave(const std::shared_ptr<CWidget>&, SDragGestureEventInfo*) {}
    virtual void OnItemDropped(const std::shared_ptr<CWidget>&, SDragGestureEventInfo*) {}
    virtual void OnItemGrabEnter(const std::shared_ptr<CWidget>&, SGrabGestureEventInfo*) {}
    virtual void OnItemGrabOver(const std::shared_ptr<CWidget>&, SGrabGestureEventInfo*) {}
    virtual void OnItemGrabLeave(const std::shared_ptr<CWidget>&, SGrabGestureEventInfo*) {}
    virtual void OnItemGrabDropped(const std::shared_ptr<CWidget>&, SGrabGestureEventInfo*) {}
    // A typed character; true when the widget used it.
    virtual bool KeyboardChar(const SKeyboardChar&) { return false; }
    virtual bool HasItem() { return false; }
    virtual std::shared_ptr<CWidget> GetItem() { return nullptr; }
    // Stores the offset; a different one is reported as the field's change.
    virtual void SetActiveAreaOffset(const vec2& offset);
    virtual bool UseItem(const std::shared_ptr<CWidget>&) { return false; }
    virtual bool IsPickable() { return true; }
    // Whether the widget is being dragged as an item (an item widget
    // answers it; a zoom's background stays open under one). No by default.
    virtual bool IsDragged() { return false; }

    // --- Added for later callers ---
    virtual void MouseWheelScroll(float, int32_t) {}
    virtual bool IsTouchGrabbedByProxy() { return false; }
    // The widget's text and icon for one of its gamepad actions.
    virtual void GetGamepadActionTexts(int32_t, SGamepadActionTexts&) {}

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    // The hierarchy's point test: a "No Input" widget covers every point
    // outside edit mode (it swallows presses); otherwise HitTest.
    bool CanHaveChildren(const vec2& point) override;
    void LoadResources() override;
    void Update(float timeStep) override;
    void log(const std::string& prefix) override;
    // A parent's change reaches every widget below it.
    void OnParentStateChanged() override;
    void Initialize(CHierarchy* hierarchy) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool IsEnabled() override { return (m_BoolFields & kEnabledBit) != 0; }
    // The 2D object's handling, then "OnAccessChanged".
    void OnVisibilityChange() override;
    void UpdateFromScene() override;

    // --- Input flags ---
    bool IsNoInput() const { return (m_BoolFields & kNoInputBit) != 0; }
    bool IsFitWidescreen() const { return (m_BoolFields & kFitWidescreenBit) != 0; }
    // A change of the bit is reported as the field's change and fires
    // "OnAccessChanged"; the current value changes nothing.
    void SetEnabled(bool enabled);
    void SetNoInput(bool noInput);

    // --- Hit test ---
    const std::string& GetHitmapFile() const { return m_HitmapFile; }
    void SetHitmapFile(const std::string& name) { m_HitmapFile = name; }
    // Drops the hit map and takes the shared one of "Hitmap file" when the
    // file exists; a missing file leaves none (tried again at the next hit
    // test).
    void LoadHitmap();
    const std::shared_ptr<CHitMap>& GetHitmap() const { return m_HitMap; }
    const vec2& GetActiveAreaOffset() const { return m_ActiveAreaOffset; }
    // HitTest with a given offset; forceHitmap consults the hit map even
    // when the offset exceeds 0.1.
    bool HitTestWithOffset(const vec2& point, const vec2& offset, bool forceHitmap);
    // The offset per side, in local units, that gives the widget an
    // on-screen hit area of at least centimetres in both directions.
    vec2 GetTouchAreaExtension(float centimetres);

    // Whether the object is a widget (of this class or a derived one).
    static CWidget* From(IHierarchyObject* object);
    // The same as a shared pointer (sharing the object's ownership).
    static std::shared_ptr<CWidget> Cast(const HierarchyObjectPtr& object);

    // The registered fields and events (empty before registration).
    static std::shared_ptr<CClassField> GetNoInputField();
    static std::shared_ptr<CClassField> GetEnabledField();
    static std::shared_ptr<CClassField> GetFitWidescreenField();
    static std::shared_ptr<CClassField> GetActiveAreaOffsetField();
    static std::shared_ptr<CClassField> GetHitmapFileField();
    static std::shared_ptr<CClassField> GetWidgetComponentsField();
    static std::shared_ptr<CTriggerDef> GetOnAccessChangedTrigger();

    // Fading and highlighting.
    virtual void FadeOut(float seconds);
    void FadeIn(float seconds);
    bool IsFading() const;           // a fader exists and runs
    void FinishFade();               // completes a running fade now and deletes the fader
    void ReleaseFader();             // deletes the fader, dropping its callbacks
    CWidgetFader* GetFader() const;  // the running fader, for completion callbacks
    virtual void StartHighlighter(bool transform);
    virtual void StartHighlighter(const SHighlighterSettings& settings);
    void EndHighlighter(bool immediately);
    bool HasHighlighter() const;
    float GetHighlighterRemainingTime() const;
    virtual void HighlighterEnded();
    virtual void OnFadeInFinished() {}
    virtual void OnFadeOutFinished() {}

protected:
    // The fade and highlight step of Update (fader update and its deletion when it
    // stopped, then the highlighter's update).
    void StepFadeAndHighlight(float dt);
    // Keeps one of the widget's own state images in step with its texture
    // name: an empty name removes the image; a new one is created with the
    // blend mode, the tint, the widget's size and draw order. True when it
    // created the image.
    bool UpdateStateImage(std::shared_ptr<IGfxImage2D>& image, const std::string& textureName, uint32_t alphaMode,
                          const color& tint);

private:
    // Sets or clears a bit of the flag word; on a change reports the field
    // and fires "OnAccessChanged".
    void ChangeAccessBit(uint32_t bit, bool on, const std::shared_ptr<CClassField>& field);
    // The loaded hit map's answer at (u, v), each in [0, 1].
    bool TestHitmapAt(float u, float v) const;
    // The "FitWidescreen" rescale of OnLoad, when the platform asks for it.
    void ApplyFitWidescreen();

    std::shared_ptr<CHitMap> m_HitMap;
    std::string m_HitmapFile;   // "Hitmap file"
    vec2 m_ActiveAreaOffset{};  // "Active Area Offset"

    // Fading and highlighting.
    std::unique_ptr<CWidgetFader> m_Fader;
    std::unique_ptr<CWidgetHighlighter> m_Highlighter;
};

// The widget's "FitWidescreen" scale for a screen aspect ratio (width over
// height): k = aspect / (4/3), at most 1.2499999; the x scale becomes |k|
// with the sign of sx, the y scale |sy·k/sx| with the sign of sy.
vec2 FitWidescreenScale(const vec2& scale, float aspect);

}  // namespace zk
