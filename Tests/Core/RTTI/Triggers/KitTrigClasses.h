#pragma once
// Scene classes for the trigger tests: an object with the four simple-touch
// events of a minigame object and one event of every other signature the
// engine's classes declare, a handler whose methods note each call in a
// journal, the two classes whose "OnEnd" events carry them, and a class one
// of whose events cannot be declared. The handler is compiled a second time
// without "Farewell" (KITTRIG_WITHOUT_FAREWELL) for the program that loads
// files saved while the method existed.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
struct SDragGestureEventInfo;
struct SGestureEventInfo;
struct SGrabGestureEventInfo;
}  // namespace zk

namespace kittrig {

using namespace zk;

// Every handler call in order, as "<handler name>.<method>[ <value>]".
std::vector<std::string>& Journal();

class KitTrigAnimationTemplate : public CHierarchyObject {
    ZK_RTTI_CLASS(KitTrigAnimationTemplate)
};

class KitTrigTransition : public CHierarchyObject {
    ZK_RTTI_CLASS(KitTrigTransition)
};

class KitTrigTouchObject : public CHierarchyObject {
    ZK_RTTI_CLASS(KitTrigTouchObject)
};

class KitTrigHandler : public CHierarchyObject {
    ZK_RTTI_CLASS(KitTrigHandler)

public:
    void Touch(SGestureEventInfo* gesture);
    void Poke();
    void Tick(float step);
    // Wants more than a touch event gives.
    void TouchAndTick(SGestureEventInfo* gesture, float step);
    void Resized(const vec2i& size);
    void Clicked(vec2 position);
    void Dragged(SDragGestureEventInfo* gesture);
    void Grabbed(SGrabGestureEventInfo* gesture);
    void Toggled(bool on);
    void AnimationEnded(std::shared_ptr<KitTrigAnimationTemplate> animation);
    void TransitionEnded(std::shared_ptr<KitTrigTransition> transition);
#ifndef KITTRIG_WITHOUT_FAREWELL
    void Farewell();
#endif

    // Run by Poke and Touch after noting the call, while set.
    std::function<void(KitTrigHandler&)> m_Action;

private:
    void Note(const std::string& text);
};

// Registration refused (its base routine fails): no signature can name it.
class KitTrigRefused : public CHierarchyObject {
    ZK_RTTI_CLASS(KitTrigRefused)
};

// "OnBroken" carries a KitTrigRefused and cannot be declared; "OnKept" can.
class KitTrigBrokenEvents : public CHierarchyObject {
    ZK_RTTI_CLASS(KitTrigBrokenEvents)
};

}  // namespace kittrig
