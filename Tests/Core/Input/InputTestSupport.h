#pragma once
// Shared by the input tests: a scripted input source standing in for the
// platform's (cursor, window presence, dpi, capabilities, vibration log),
// a manager that records every listener call in order, and the input object
// installed as the root's for one test.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace inputtest {

class ScriptedSource : public zk::ILowLevelInputSource {
public:
    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> in) override { input = std::move(in); }
    int GetDeviceCapabilities() override { return capabilities; }
    void Update() override { ++updates; }
    void SetCursorPosition(const zk::vec2& p) override { cursor = p; }
    zk::vec2 GetCursorPosition() override { return cursor; }
    bool ShowVirtualKeyboard(int) override { return keyboardAnswer; }
    void HideVirtualKeyboard() override { ++hides; }
    bool IsPointInside(const zk::vec2&) override { return pointerInside; }
    bool IsPointerInWindow() override { return pointerInside; }
    zk::vec2 GetScreenSize() override { return {800, 600}; }
    float GetDpi() override { return dpi; }
    int GetPrimaryInputDevice() override { return primary; }
    void SetGamepadVibration(const zk::SGamepadVibration& v) override { vibrations.push_back(v); }

    std::shared_ptr<zk::ILowLevelInput> input;
    int capabilities = zk::CapabilityMouse | zk::CapabilityKeyboard;
    int updates = 0;
    int hides = 0;
    zk::vec2 cursor{};
    bool keyboardAnswer = false;
    bool pointerInside = true;
    float dpi = 96.0f;
    int primary = 1;
    std::vector<zk::SGamepadVibration> vibrations;
};

// Records listener calls as short text lines, e.g. "move 10,20 m0".
class RecordingManager : public zk::CWidgetsInputManager {
public:
    void OnKeyDown(int key, int m) override { Add("keydown " + std::to_string(key) + " m" + std::to_string(m)); }
    void OnKeyUp(int key, int m) override { Add("keyup " + std::to_string(key) + " m" + std::to_string(m)); }
    void OnChar(int code) override { Add("char " + std::to_string(code)); }
    void MouseButtonDown(const zk::vec2& p, int b, int) override { Add("down " + Pos(p) + " b" + std::to_string(b)); }
    void MouseButtonUp(const zk::vec2& p, int b, int) override { Add("up " + Pos(p) + " b" + std::to_string(b)); }
    void OnMouseMove(const zk::vec2& p, int) override { Add("move " + Pos(p)); }
    void OnMouseWheel(const zk::vec2& p, float d, int) override {
        Add("wheel " + Pos(p) + " " + std::to_string(int(d)));
    }
    void OnTap(int key, const zk::vec2* p) override { Add("tap " + std::to_string(key) + " " + Pos(*p)); }
    void OnGestureStart(int key, zk::SGestureEventInfo* i) override { Gesture("start", key, i); }
    void OnGestureUpdate(int key, zk::SGestureEventInfo* i) override { Gesture("update", key, i); }
    void OnGestureEnd(int key, zk::SGestureEventInfo* i) override { Gesture("end", key, i); }
    void OnGestureCancel(int key, zk::SGestureEventInfo* i) override { Gesture("cancel", key, i); }
    void OnGesturePerformed(int key, zk::SGestureEventInfo* i) override { Gesture("performed", key, i); }
    void OnGestureFailed(int key, zk::SGestureEventInfo* i) override { Gesture("failed", key, i); }
    void OnIdle(unsigned) override { Add("idle"); }
    void OnGamepadConnected(int pad) override { Add("padconnected " + std::to_string(pad)); }
    void OnGamepadDisconnected(int pad) override { Add("paddisconnected " + std::to_string(pad)); }
    void OnGamepadButtonDown(int pad, int b) override {
        Add("paddown " + std::to_string(pad) + " " + std::to_string(b));
    }
    void OnGamepadButtonUp(int pad, int b) override { Add("padup " + std::to_string(pad) + " " + std::to_string(b)); }
    void OnGamepadTrigger(int pad, int i, float) override {
        Add("trigger " + std::to_string(pad) + " " + std::to_string(i));
    }
    void OnGamepadStick(int pad, int i, const zk::vec2&) override {
        Add("stick " + std::to_string(pad) + " " + std::to_string(i));
    }
    void GetOwnerGestures(int, std::set<int>& kinds) override { kinds = gestures; }
    int FindGestureOwner(float x, float y, bool mouse, bool second) override {
        Add(std::string("owner ") + Pos({x, y}) + (mouse ? " mouse" : "") + (second ? " second" : ""));
        return CWidgetsInputManager::FindGestureOwner(x, y, mouse, second);
    }
    void ReleaseOwner(int key) override {
        Add("release " + std::to_string(key));
        CWidgetsInputManager::ReleaseOwner(key);
    }

    void Add(const std::string& line) { calls.push_back(line); }
    static std::string Pos(const zk::vec2& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    void Gesture(const char* what, int key, zk::SGestureEventInfo* i) {
        Add(std::string(what) + " " + std::to_string(key) + " k" + std::to_string(i->GestureType));
        lastPosition = i->Position;
        if (i->GestureType == 6) lastFlickVelocity = static_cast<zk::SFlickGestureEventInfo*>(i)->Velocity;
        if (i->GestureType == 2) static_cast<zk::SGrabGestureEventInfo*>(i)->KeepGrab = keepGrab;
    }

    std::set<int> gestures;
    std::vector<std::string> calls;
    zk::vec2 lastPosition{};
    zk::vec2 lastFlickVelocity{};
    bool keepGrab = false;  // what grab handlers answer
};

// A fresh input object with a recording manager, installed as the root's
// input for the scope of a test.
class ScopedInput {
public:
    ScopedInput();
    ~ScopedInput();
    zk::CNewInput& operator*() { return *input; }
    zk::CNewInput* operator->() { return input.get(); }

    std::shared_ptr<zk::CNewInput> input;
    std::shared_ptr<RecordingManager> manager;
    std::shared_ptr<ScriptedSource> source;
};

}  // namespace inputtest
