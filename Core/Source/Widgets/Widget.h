#pragma once
// CWidget: the base of the interactive 2D objects (panels, buttons, labels).
// This is the part the scene graph and the input delivery rely on: the
// "Enabled" flag, the input switch, the point test used by hit testing, the
// pointer, click, drag, grab and gesture hooks, the item hooks of a widget
// that something is dragged over, and the typed-character hook.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CWidgetFader;
class CWidgetHighlighter;
struct SDragGestureEventInfo;
struct SGestureEventInfo;
struct SGrabGestureEventInfo;
struct SHighlighterSettings;
struct SPinchGestureEventInfo;
struct SRotationGestureEventInfo;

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
    // Bits of the widget's flag word.
    static constexpr uint32_t kEnabledBit = 0x1;
    static constexpr uint32_t kInputDisabledBit = 0x10;

    // noexcept: the reflected factories create widgets with a plain new.
    // Both out of line: the fader and highlighter types are complete only
    // in Widget.cpp.
    CWidget() noexcept;
    ~CWidget() override;

    bool IsEnabled() override { return (m_WidgetFlags & kEnabledBit) != 0; }
    void SetEnabled(bool enabled);
    bool IsInputEnabled() const { return (m_WidgetFlags & kInputDisabledBit) == 0; }
    void SetInputEnabled(bool enabled);

    // With input switched off the widget covers every point (outside the
    // editor), so that it swallows presses; otherwise its own hit test.
    bool CanHaveChildren(const vec2& position) override;
    // The widget's own shape test; the base uses the 2D bounds.
    virtual bool HitTest(float x, float y);
    // Pointer hooks, called once per transition. Key codes: 1 left, 2 right,
    // 3 middle button. Click types: 0 left, 1 right, 2 middle, 3 touch.
    virtual void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position);
    virtual void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{});
    virtual void MouseMoveOver(const vec2& position);
    virtual void MouseButtonDown(int32_t key);
    virtual void MouseButtonUp(int32_t key);
    virtual void MouseClick(int32_t clickType, const vec2& position);
    virtual void MouseWheelScroll(float, int32_t) {}
    // A typed character; true when the widget used it.
    virtual bool KeyboardChar(const SKeyboardChar&) { return false; }

    // What a pointer sequence on the widget may recognise: the tap only.
    virtual void GetExpectedGestures(std::set<int>& kinds) { kinds.insert(0); }
    virtual bool IsFastGrabBlocked() { return false; }
    virtual bool IsTouchGrabbedByProxy() { return false; }

    // Gesture hooks. The updates and ends of drags and grabs follow the
    // pointer: absolute position = pointer position + offset.
    virtual void DragStart(SDragGestureEventInfo*) {}
    virtual void DragUpdate(SDragGestureEventInfo* info);
    virtual void DragEnd(SDragGestureEventInfo* info);
    virtual void DragCancel(SDragGestureEventInfo*) {}
    virtual void GrabStart(SGrabGestureEventInfo*) {}
    virtual void GrabUpdate(SGrabGestureEventInfo* info);
    virtual void GrabEnd(SGrabGestureEventInfo* info);
    virtual void GrabCancel(SGrabGestureEventInfo*) {}
    virtual void RotateStart(SRotationGestureEventInfo*) {}
    virtual void RotateUpdate(SRotationGestureEventInfo*) {}
    virtual void RotateEnd(SRotationGestureEventInfo*) {}
    virtual void RotateCancel(SRotationGestureEventInfo*) {}
    virtual void ZoomStart(SPinchGestureEventInfo*) {}
    virtual void ZoomUpdate(SPinchGestureEventInfo*) {}
    virtual void ZoomEnd(SPinchGestureEventInfo*) {}
    virtual void ZoomCancel(SPinchGestureEventInfo*) {}
    virtual void GestureStart(SGestureEventInfo*) {}
    virtual void GestureUpdate(SGestureEventInfo*) {}
    virtual void GestureEnd(SGestureEventInfo*) {}
    virtual void GestureCancel(SGestureEventInfo*) {}
    virtual void FirstTouch(SGestureEventInfo*) {}

    // What the input delivery calls: each runs its hook (and, for rotation
    // and zoom, fires the matching trigger).
    virtual void ProcessDragStart(SDragGestureEventInfo* info) { DragStart(info); }
    virtual void ProcessDragUpdate(SDragGestureEventInfo* info) { DragUpdate(info); }
    virtual void ProcessDragEnd(SDragGestureEventInfo* info) { DragEnd(info); }
    virtual void ProcessDragCancel(SDragGestureEventInfo* info) { DragCancel(info); }
    virtual void ProcessGrabStart(SGrabGestureEventInfo* info) { GrabStart(info); }
    virtual void ProcessGrabUpdate(SGrabGestureEventInfo* info) { GrabUpdate(info); }
    virtual void ProcessGrabEnd(SGrabGestureEventInfo* info) { GrabEnd(info); }
    virtual void ProcessGrabCancel(SGrabGestureEventInfo* info) { GrabCancel(info); }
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

    // Gamepad play: the gamepad actions (EGamepadInputAction values) the
    // widget supports, its text and icon for one of them, and performing one
    // (true when handled). The base supports none.
    virtual void GetGamepadActions(std::vector<int32_t>&) {}
    virtual void GetGamepadActionTexts(int32_t, SGamepadActionTexts&) {}
    virtual bool HandleGamepadAction(int32_t) { return false; }
    // Showing or hiding a widget changes whether it can be used: "OnAccessChanged".
    void SetVisible(bool visible) override;

    // Whether the object is a widget (of this class or a derived one).
    static CWidget* From(IHierarchyObject* object);
    // The same as a shared pointer (sharing the object's ownership).
    static std::shared_ptr<CWidget> Cast(const HierarchyObjectPtr& object);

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

private:
    uint32_t m_WidgetFlags = 0;

    // Fading and highlighting.
    std::unique_ptr<CWidgetFader> m_Fader;
    std::unique_ptr<CWidgetHighlighter> m_Highlighter;
};

}  // namespace zk
