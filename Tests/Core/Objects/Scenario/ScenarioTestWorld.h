#pragma once
// Building scenarios for the tests: objects made by class in a hierarchy,
// tracks bound to a property, keys at a time with a blend mode and a value,
// and actions that log a text when an event fires them; and the journal of
// what a scenario fired and warned, read from a log capture.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace scenariotest {

using namespace zk;
using zk::TestSupport::LogCapture;

// An object of T under the parent (any hierarchy object; the root when
// empty).
template <class T, class P>
std::shared_ptr<T> Make(CHierarchy& hierarchy, const std::string& name, const std::shared_ptr<P>& parent) {
    HierarchyObjectPtr owner;
    if (parent) owner = parent->GetObjectSelf();
    CHierarchyObject* object = CHierarchyObject::From(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, owner ? owner : hierarchy.GetRoot()));
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// A track of the class under the scenario, animating the property ("Name"
// or "Group.Name") of the target.
template <class T = CTrack>
std::shared_ptr<T> AddTrack(CHierarchy& hierarchy, const std::shared_ptr<CHierarchyObject>& scenario,
                            const std::string& name, const std::shared_ptr<CHierarchyObject>& target,
                            const std::string& property) {
    std::shared_ptr<T> track = Make<T>(hierarchy, name, scenario);
    if (!track) return nullptr;
    if (target) track->SetObject(*target->GetGuid());
    track->FindProperty("Property", "")->SetString(property);
    return track;
}

// A key of the class at the time with the blend mode, named after its index.
template <class K>
std::shared_ptr<K> AddKey(CHierarchy& hierarchy, const std::shared_ptr<CTrack>& track, float time, int32_t mode = 1) {
    std::shared_ptr<K> key = Make<K>(hierarchy, "Key_" + std::to_string(track->GetChildCount()), track);
    if (!key) return nullptr;
    key->SetTimeOffset(time);
    key->SetBlendMode(mode);
    return key;
}

// A value field of a key (or any object) through its property.
inline void SetValue(CRttiClass& object, const std::string& field, float value) {
    object.FindProperty(field, "")->SetFloat(value);
}
inline void SetValue(CRttiClass& object, const std::string& field, bool value) {
    object.FindProperty(field, "")->SetBool(value);
}
inline void SetValue(CRttiClass& object, const std::string& field, const std::string& value) {
    object.FindProperty(field, "")->SetString(value);
}
inline void SetValue(CRttiClass& object, const std::string& field, const vec2& value) {
    object.FindProperty(field, "")->SetVec2(value);
}
inline void SetValue(CRttiClass& object, const std::string& field, const vec3& value) {
    object.FindProperty(field, "")->SetVec3(value);
}
inline void SetValue(CRttiClass& object, const std::string& field, const color& value) {
    object.FindProperty(field, "")->SetColor(value);
}

// An action under the owner's event ("<event>_Note") that logs the text
// when the event fires it.
void NoteEvent(CHierarchy& hierarchy, const std::shared_ptr<CHierarchyObject>& owner, const std::string& event,
               const std::string& text);
// Notes "actions <event>" for each of the scenario's four events and
// connects "OnEnd" and "OnLoop" to a new witness under the root, which logs
// "trigger <event>".
void NoteScenarioEvents(CHierarchy& hierarchy, const std::shared_ptr<CHierarchyObject>& scenario);
// A new game hierarchy loaded from the map file (its binary twin when one
// lies beside it).
std::shared_ptr<CHierarchy> LoadMap(const std::string& path);
// What was noted, in order: the texts of notes and witnesses, and every
// warning as "warning: <text>".
std::vector<std::string> Journal(const LogCapture& log);

}  // namespace scenariotest
