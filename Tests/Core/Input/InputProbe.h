#pragma once
// Reflected probes for the delivery tests: a widget that records every input
// hook it hears and a hierarchy object that records every listener hook,
// both into one shared journal ("A enter -", "L pointerdown A 1", ...); and a
// scene of three probe widgets A, B, C side by side (100 x 100 each) and a
// listener L, written to a map file in a temporary folder and loaded back.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/CoreTestSupport.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

std::vector<std::string>& ProbeJournal();

class CInputProbe : public CWidget {
    ZK_RTTI_CLASS(CInputProbe)

public:
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseMoveOver(const vec2& position) override;
    void MouseButtonDown(int32_t key) override;
    void MouseButtonUp(int32_t key) override;
    void MouseClick(int32_t clickType, const vec2& position) override;
    void MouseWheelScroll(float delta, int32_t modifiers) override;
    bool KeyboardChar(const SKeyboardChar& character) override;
    void GetExpectedGestures(std::set<int>& kinds) override { kinds.insert(expected.begin(), expected.end()); }
    bool IsFastGrabBlocked() override { return fastGrabBlocked; }
    bool GrabsOnPress() override { return grabsOnPress; }
    void ProcessDragStart(SDragGestureEventInfo* info) override;
    void ProcessDragUpdate(SDragGestureEventInfo* info) override;
    void ProcessDragEnd(SDragGestureEventInfo* info) override;
    void ProcessDragCancel(SDragGestureEventInfo* info) override;
    void ProcessGrabStart(SGrabGestureEventInfo* info) override;
    void ProcessGrabUpdate(SGrabGestureEventInfo* info) override;
    void ProcessGrabEnd(SGrabGestureEventInfo* info) override;
    void ProcessGrabCancel(SGrabGestureEventInfo* info) override;
    void ProcessZoomStart(SPinchGestureEventInfo* info) override;
    void ProcessZoomUpdate(SPinchGestureEventInfo* info) override;
    void ProcessZoomEnd(SPinchGestureEventInfo* info) override;
    void ProcessZoomCancel(SPinchGestureEventInfo* info) override;
    void ProcessRotateStart(SRotationGestureEventInfo* info) override;
    void ProcessRotateUpdate(SRotationGestureEventInfo* info) override;
    void ProcessRotateEnd(SRotationGestureEventInfo* info) override;
    void ProcessRotateCancel(SRotationGestureEventInfo* info) override;
    void ProcessGestureStart(SGestureEventInfo* info) override;
    void ProcessGestureUpdate(SGestureEventInfo* info) override;
    void ProcessGestureEnd(SGestureEventInfo* info) override;
    void ProcessGestureCancel(SGestureEventInfo* info) override;
    void ProcessFirstTouch(SGestureEventInfo* info) override;
    void OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragOver(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragLeave(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemGrabEnter(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;
    void OnItemGrabOver(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;
    void OnItemGrabLeave(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;
    void OnItemGrabDropped(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;

    std::set<int> expected{0};
    bool fastGrabBlocked = false;
    bool grabsOnPress = false;
    bool keepGrab = false;
    int dragLayer = 13;  // what the drag start handler leaves in RenderLayer
    int layerSeenAtDragStart = -1;
    bool lastFastGrab = false;

private:
    void Note(const std::string& text);
};

class CListenerProbe : public CHierarchyObject {
    ZK_RTTI_CLASS(CListenerProbe)

public:
    void OnKeyDown(int32_t key, int32_t modifiers, bool handled) override;
    void OnKeyUp(int32_t key, int32_t modifiers, bool handled) override;
    void OnTextInput(int32_t code, bool handled) override;
    void OnPointerDown(const std::shared_ptr<CWidget>& w, const vec2& p, int32_t key, int32_t m) override;
    void OnPointerUp(const std::shared_ptr<CWidget>& w, const vec2& p, int32_t key, int32_t m) override;
    void OnPointerMove(const std::shared_ptr<CWidget>& w, const vec2& p, int32_t m) override;
    void OnMouseWheel(const std::shared_ptr<CWidget>& w, float delta, int32_t m) override;
    void OnPointerClick(const std::shared_ptr<CWidget>& w, const vec2& p, int32_t key, int32_t m) override;
    void OnTap(const std::shared_ptr<CWidget>& w, const vec2& p) override;
    void OnGestureStart(const std::shared_ptr<CWidget>& w, SGestureEventInfo* info) override;
    void OnGestureUpdate(const std::shared_ptr<CWidget>& w, SGestureEventInfo* info) override;
    void OnGestureEnd(const std::shared_ptr<CWidget>& w, SGestureEventInfo* info) override;
    void OnGestureCancel(const std::shared_ptr<CWidget>& w, SGestureEventInfo* info) override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& w, SGestureEventInfo* info) override;
    void OnGamepadConnected(int32_t pad) override;
    void OnGamepadDisconnected(int32_t pad) override;
    void OnGamepadButtonDown(int32_t pad, int32_t button) override;
    void OnGamepadButtonUp(int32_t pad, int32_t button) override;
    void OnGamepadTrigger(int32_t pad, int32_t index, float value) override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;

    bool recordMoves = true;

private:
    void Note(const std::string& text);
};

}  // namespace zk

namespace inputtest {

class ProbeScene {
public:
    ProbeScene();
    ~ProbeScene();
    std::shared_ptr<zk::CInputProbe> Probe(const std::string& name) const;
    std::shared_ptr<zk::CListenerProbe> Listener() const;

    reftest::TempFolder folder;
    std::shared_ptr<zk::CHierarchy> hierarchy;
    bool loaded = false;
};

// The journal entries that start with the prefix ("A " for probe A's).
std::vector<std::string> JournalOf(const std::string& prefix);

}  // namespace inputtest
