#include "Tests/Core/RTTI/Triggers/KitTrigClasses.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cstdio>

namespace kittrig {
namespace {

bool RefuseBase(const ClassTypeInfoPtr&) { return false; }

// Two numbers as "%g:%g", or one as "%g".
std::string Numbers(double a) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", a);
    return text;
}
std::string Numbers(double a, double b) { return Numbers(a) + ":" + Numbers(b); }

std::string PositionOf(const SGestureEventInfo* gesture) {
    return gesture ? Numbers(gesture->Position.x, gesture->Position.y) : "null";
}

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(KitTrigAnimationTemplate, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(KitTrigTransition, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(KitTrigTouchObject, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(KitTrigHandler, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_EX(KitTrigRefused, "KitTrigRefused", &RefuseBase, &DeclareNoFields, 0)
ZK_RTTI_IMPLEMENT(KitTrigBrokenEvents, CHierarchyObject, 0)

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool KitTrigTouchObject::DeclareFields(const ClassTypeInfoPtr& type) {
    for (const char* name : {"OnSimpleTouchStart", "OnSimpleTouchUpdate", "OnSimpleTouchEnd", "OnSimpleTouchCancel"})
        DeclareTrigger<void (*)(SGestureEventInfo*)>(type, name);
    DeclareTrigger<void (*)()>(type, "OnTap");
    DeclareTrigger<void (*)(const vec2i&)>(type, "OnWindowChanged");
    DeclareTrigger<void (*)(vec2)>(type, "OnClick");
    DeclareTrigger<void (*)(SDragGestureEventInfo*)>(type, "OnDragStart");
    DeclareTrigger<void (*)(SGrabGestureEventInfo*)>(type, "OnGrabStart");
    DeclareTrigger<void (*)(bool)>(type, "OnCheckboxToggled");
    DeclareTrigger<void (*)(float)>(type, "OnUpdated");
    DeclareTrigger<void (*)(std::shared_ptr<KitTrigAnimationTemplate>)>(type, "OnAnimationEnd");
    DeclareTrigger<void (*)(std::shared_ptr<KitTrigTransition>)>(type, "OnTransitionEnd");
    return true;
}

bool KitTrigHandler::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Touch", &KitTrigHandler::Touch);
    DeclareFunction(type, "Poke", &KitTrigHandler::Poke);
    DeclareFunction(type, "Tick", &KitTrigHandler::Tick);
    DeclareFunction(type, "TouchAndTick", &KitTrigHandler::TouchAndTick);
    DeclareFunction(type, "Resized", &KitTrigHandler::Resized);
    DeclareFunction(type, "Clicked", &KitTrigHandler::Clicked);
    DeclareFunction(type, "Dragged", &KitTrigHandler::Dragged);
    DeclareFunction(type, "Grabbed", &KitTrigHandler::Grabbed);
    DeclareFunction(type, "Toggled", &KitTrigHandler::Toggled);
    DeclareFunction(type, "AnimationEnded", &KitTrigHandler::AnimationEnded);
    DeclareFunction(type, "TransitionEnded", &KitTrigHandler::TransitionEnded);
#ifndef KITTRIG_WITHOUT_FAREWELL
    DeclareFunction(type, "Farewell", &KitTrigHandler::Farewell);
#endif
    return true;
}

bool KitTrigBrokenEvents::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)(std::shared_ptr<KitTrigRefused>)>(type, "OnBroken");
    DeclareTrigger<void (*)()>(type, "OnKept");
    return true;
}

void KitTrigHandler::Note(const std::string& text) { Journal().push_back(GetName() + "." + text); }

void KitTrigHandler::Touch(SGestureEventInfo* gesture) {
    Note("Touch " + PositionOf(gesture));
    if (m_Action) m_Action(*this);
}

void KitTrigHandler::Poke() {
    Note("Poke");
    if (m_Action) m_Action(*this);
}

void KitTrigHandler::Tick(float step) { Note("Tick " + Numbers(step)); }

void KitTrigHandler::TouchAndTick(SGestureEventInfo* gesture, float step) {
    Note("TouchAndTick " + PositionOf(gesture) + " " + Numbers(step));
}

void KitTrigHandler::Resized(const vec2i& size) { Note("Resized " + Numbers(size.x, size.y)); }

void KitTrigHandler::Clicked(vec2 position) { Note("Clicked " + Numbers(position.x, position.y)); }

void KitTrigHandler::Dragged(SDragGestureEventInfo* gesture) { Note("Dragged " + PositionOf(gesture)); }

void KitTrigHandler::Grabbed(SGrabGestureEventInfo* gesture) { Note("Grabbed " + PositionOf(gesture)); }

void KitTrigHandler::Toggled(bool on) { Note(on ? "Toggled on" : "Toggled off"); }

void KitTrigHandler::AnimationEnded(std::shared_ptr<KitTrigAnimationTemplate> animation) {
    Note("AnimationEnded " + (animation ? animation->GetName() : std::string("null")));
}

void KitTrigHandler::TransitionEnded(std::shared_ptr<KitTrigTransition> transition) {
    Note("TransitionEnded " + (transition ? transition->GetName() : std::string("null")));
}

#ifndef KITTRIG_WITHOUT_FAREWELL
void KitTrigHandler::Farewell() { Note("Farewell"); }
#endif

}  // namespace kittrig
