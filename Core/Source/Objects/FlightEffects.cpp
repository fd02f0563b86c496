// The multi-flights' particle-effect calls: reflected functions found by
// name on the effect object, and its "Playing" flag read as a property.

#include "Core/Source/Objects/FlightEffects.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/Property.h"

#include <memory>

namespace zk {

namespace {

constexpr const char* kEffectPlayingFlag = "Playing";

// Calls a parameterless reflected function; false when the object has none.
bool CallEffectFunction(CHierarchyObject& object, const char* name) {
    const std::shared_ptr<CFunctionDef> function = object.FindFunction(name);
    if (!function || function->GetArgumentCount() != 0 || !function->IsCallableOn(&object)) return false;
    SEventCallInfo info{object.GetSelf()};
    void* table[1] = {&info};
    function->Invoke(1, table, &object);
    return true;
}

}  // namespace

bool IsParticleEffect(CHierarchyObject& object) {
    return object.FindFunction("StopEmitters") && object.FindFunction("StartEmitters") &&
           object.FindProperty(kEffectPlayingFlag, "");
}

bool IsEffectPlaying(CHierarchyObject& object) {
    const std::shared_ptr<IProperty> playing = object.FindProperty(kEffectPlayingFlag, "");
    return playing && playing->GetBool();
}

void StartEffect(CHierarchyObject2D& effect) {
    if (IsParticleEffect(effect) && !IsEffectPlaying(effect)) CallEffectFunction(effect, "Play");
}

void StopEffect(CHierarchyObject2D& effect) {
    if (IsParticleEffect(effect)) CallEffectFunction(effect, "Stop");
}

void StopEffectEmitting(CHierarchyObject2D& effect) {
    if (IsParticleEffect(effect)) CallEffectFunction(effect, "StopEmitters");
}

void ResumeEffectEmitting(CHierarchyObject2D& effect) {
    if (IsParticleEffect(effect)) CallEffectFunction(effect, "StartEmitters");
}

}  // namespace zk
