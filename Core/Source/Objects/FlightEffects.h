#pragma once
// The particle effects that multi-flights start, swap and wait for, driven
// through the effect object's reflected functions ("Play", "Stop",
// "StopEmitters", "StartEmitters") and its "Playing" flag. Flights hold
// their effects as plain 2D objects, so they carry no compile-time tie to
// the effect classes; every call is skipped for an object that is not an
// effect.

namespace zk {

class CHierarchyObject;
class CHierarchyObject2D;

// The object offers the effect functions and the "Playing" flag.
bool IsParticleEffect(CHierarchyObject& object);
// The effect still plays (its live particles included).
bool IsEffectPlaying(CHierarchyObject& object);
// Starts the effect unless it plays already.
void StartEffect(CHierarchyObject2D& effect);
// Ends the effect at once.
void StopEffect(CHierarchyObject2D& effect);
// No new particles; the live ones play out.
void StopEffectEmitting(CHierarchyObject2D& effect);
// Emits again and plays.
void ResumeEffectEmitting(CHierarchyObject2D& effect);

}  // namespace zk
