// CHintEffects: the temporary parent, effects in place, flights,
// multi-flights, stopping and the frame.

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"

#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

void DestroyEffect(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHierarchy> hierarchy = object ? object->GetOwnerHierarchy() : nullptr;
    if (hierarchy) hierarchy->DestroyObject(object->GetObjectSelf());
}

// Where a cue points at the object: an HO item's hint point, else the
// object's absolute position; the origin for an object that is not 2D.
vec2 EffectPointOf(const std::shared_ptr<CHierarchyObject>& object) {
    if (std::shared_ptr<CHOItemBase> item = HierarchyObjectAs<CHOItemBase>(object)) return item->GetHintPoint();
    CHierarchyObject2D* placed = object ? object->GetObject2DLink() : nullptr;
    return placed ? placed->GetPositionAbsolute() : vec2{0.0f, 0.0f};
}

// A global point as the value of the animated object's position.
vec2 ToTrackSpace(CTrack& track, const vec2& global) {
    std::shared_ptr<CHierarchyObject> animated = HierarchyObjectAs<CHierarchyObject>(track.GetObject());
    CHierarchyObject2D* placed = animated ? animated->GetObject2DLink() : nullptr;
    return placed ? placed->GlobalToParent(global, false) : global;
}

// The global point of a value of the animated object's position.
vec2 FromTrackSpace(CTrack& track, const vec2& value) {
    std::shared_ptr<CHierarchyObject> animated = HierarchyObjectAs<CHierarchyObject>(track.GetObject());
    CHierarchyObject2D* placed = animated ? animated->GetObject2DLink() : nullptr;
    return placed ? placed->ParentToGlobal(value, false) : value;
}

// A global vector in the units of the animated object's position.
vec2 ToTrackVector(CTrack& track, const vec2& global) {
    std::shared_ptr<CHierarchyObject> animated = HierarchyObjectAs<CHierarchyObject>(track.GetObject());
    CHierarchyObject2D* placed = animated ? animated->GetObject2DLink() : nullptr;
    return placed ? placed->GlobalToParentVector(global) : global;
}

std::shared_ptr<CBaseScene2D> SceneOf(const std::shared_ptr<CHierarchyObject>& object) {
    CHierarchyObject2D* placed = object ? object->GetObject2DLink() : nullptr;
    return placed ? placed->FindParentScene() : nullptr;
}

}  // namespace

CHintEffects::CHintEffects(CHintSystem& owner) : m_Owner(owner) {}
CHintEffects::~CHintEffects() = default;

std::shared_ptr<CHierarchyObject> CHintEffects::GetTempObjectsParent() {
    // A parent that was destroyed, or left its hierarchy, is made again.
    if (std::shared_ptr<CHierarchyObject> parent = m_TempObjectsParent.lock())
        if (parent->GetOwnerHierarchy() && parent->GetParentRaw()) return parent;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return nullptr;
    std::shared_ptr<CHierarchyObject> host = HierarchyObjectAs<CHierarchyObject>(hud->GetParent());
    if (!host) host = hud;
    std::shared_ptr<CHierarchyObject> parent =
        HierarchyObjectAs<CHierarchyObject>(host->FindChild(kTempObjectsParentName));
    if (!parent)
        parent =
            HierarchyObjectAs<CHierarchyObject>(host->CreateChild(kTempObjectsParentClass, kTempObjectsParentName));
    m_TempObjectsParent = parent;
    return parent;
}

std::shared_ptr<CHierarchyObject> CHintEffects::ShowEffect(const std::shared_ptr<CHierarchyObject>& effect,
                                                           const std::shared_ptr<CHierarchyObject>& target,
                                                           const std::shared_ptr<CHierarchyObject>& parent) {
    if (!CHintSystem::GetInstance() || !effect) return nullptr;
    const std::shared_ptr<CHierarchyObject> holder = parent ? parent : GetTempObjectsParent();
    if (!holder) return nullptr;
    if (std::shared_ptr<CScenario> scenario = HierarchyObjectAs<CScenario>(effect)) {
        std::shared_ptr<CScenario> clone = CloneObject<CScenario>(scenario, holder);
        if (!clone) return nullptr;
        std::shared_ptr<CTrack> track = clone->GetTrackCount() > 0 ? clone->GetTrack(0) : nullptr;
        if (!track) {
            DestroyEffect(clone);
            return nullptr;
        }
        clone->SetAutoDelete(true);
        std::shared_ptr<CHierarchyObject> animated = HierarchyObjectAs<CHierarchyObject>(track->GetObject());
        if (target && animated) m_Followers.push_back(SFollower{clone, animated, target});
        clone->Play();
        // The follower's first step, so that the first frame shows the effect
        // on its target.
        if (target && animated && animated->GetObject2DLink() && target->GetObject2DLink())
            animated->GetObject2DLink()->SetPositionAbsolute(target->GetObject2DLink()->GetPositionAbsolute());
        return clone;
    }
    if (std::shared_ptr<CParticleEffect2D> particles = HierarchyObjectAs<CParticleEffect2D>(effect)) {
        std::shared_ptr<CParticleEffect2D> clone = CloneObject<CParticleEffect2D>(particles, holder);
        if (!clone) return nullptr;
        if (target && target->GetObject2DLink())
            clone->SetPositionAbsolute(target->GetObject2DLink()->GetPositionAbsolute());
        clone->SetAutoDelete(true);
        clone->StartEmitters();
        return clone;
    }
    return nullptr;
}

float CHintEffects::ShowScenarioEx(const std::shared_ptr<CHierarchyObject>& effect,
                                   const std::shared_ptr<CHierarchyObject>& target,
                                   const std::shared_ptr<CHierarchyObject>& source, float delay) {
    return ShowScenarioEx(effect, target, source, vec2{0.0f, 0.0f}, vec2{0.0f, 0.0f}, true, delay, true);
}

float CHintEffects::ShowScenarioEx(const std::shared_ptr<CHierarchyObject>& effect,
                                   const std::shared_ptr<CHierarchyObject>& target,
                                   const std::shared_ptr<CHierarchyObject>& source, const vec2& targetPoint,
                                   const vec2& sourcePoint, bool keepAuthoredStart, float delay, bool addHudOffset) {
    if (!m_FloatingHintEffect) {
        ShowEffect(effect, target);
        return 0.0f;
    }
    if (!effect) return 0.0f;
    if (!HierarchyObjectAs<CScenarioEx>(effect))
        LogError(__FILE__, __LINE__, "zk::CHintEffects::ShowScenarioEx", 0,
                 "HintEffects trying to show hint using ShowScenarioEx but scenario referenced is of invalid type: %s "
                 "- should be of type ScenarioEx!",
                 effect->GetPath().c_str());
    std::shared_ptr<CScenario> scenario = HierarchyObjectAs<CScenario>(effect);
    const std::shared_ptr<CHierarchyObject> parent = GetTempObjectsParent();
    std::shared_ptr<CScenario> clone = scenario && parent ? CloneObject<CScenario>(scenario, parent) : nullptr;
    if (!clone) return 0.0f;
    std::shared_ptr<CTrack> track = clone->GetTrackCount() > 0 ? clone->GetTrack(0) : nullptr;
    if (!track) {
        DestroyEffect(clone);
        return 0.0f;
    }
    const vec2 start = PlaceStartKey(*track, source, sourcePoint, keepAuthoredStart, addHudOffset);
    const vec2 end = PlaceLaterKeys(*track, target, targetPoint);
    const float speed = GetFlightSpeed(target ? target : source);
    const float time = std::max(Vec2::Length(end - start) / speed, m_FloatingHintEffectMinTime);
    // A scenario whose keys all sit at 0 has nothing to scale: it plays as
    // authored.
    if (clone->ComputeDuration() > 0.0f) clone->SetDuration(time);
    clone->SetAutoDelete(true);
    PlayAfter(clone, delay);
    float arrival = 0.0f;
    if (track->GetKeyCount() > 1) track->GetKeyTime(1, arrival);
    return delay + arrival;
}

vec2 CHintEffects::PlaceStartKey(CTrack& track, const std::shared_ptr<CHierarchyObject>& source,
                                 const vec2& sourcePoint, bool keepAuthoredStart, bool addHudOffset) {
    vec2 authored{0.0f, 0.0f};
    const bool hasKey = track.GetKeyCount() > 0 && track.GetKeyVec2(0, authored);
    if (source) {
        const vec2 start = EffectPointOf(source);
        if (hasKey) BindKey(rtti_pointer_cast<CTrack>(track.GetSelf()), 0, source);
        return start;
    }
    vec2 value = keepAuthoredStart ? authored : ToTrackSpace(track, sourcePoint);
    if (addHudOffset)
        if (std::shared_ptr<CHUD> hud = GetActiveHUD())
            value = value + ToTrackVector(track, hud->GetPositionAbsolute());
    if (hasKey) track.SetKeyVec2(0, value);
    return FromTrackSpace(track, value);
}

vec2 CHintEffects::PlaceLaterKeys(CTrack& track, const std::shared_ptr<CHierarchyObject>& target,
                                  const vec2& targetPoint) {
    const vec2 end = target ? EffectPointOf(target) : targetPoint;
    const std::shared_ptr<CTrack> self = rtti_pointer_cast<CTrack>(track.GetSelf());
    const int32_t count = track.GetKeyCount();
    for (int32_t i = 1; i < count; ++i) {
        vec2 unused{0.0f, 0.0f};
        if (!track.GetKeyVec2(i, unused)) continue;
        if (target)
            BindKey(self, i, target);
        else
            track.SetKeyVec2(i, ToTrackSpace(track, targetPoint));
    }
    return end;
}

void CHintEffects::BindKey(const std::shared_ptr<CTrack>& track, int32_t key,
                           const std::shared_ptr<CHierarchyObject>& object) {
    if (!track || !object) return;
    track->SetKeyVec2(key, ToTrackSpace(*track, EffectPointOf(object)));
    m_KeyBindings.push_back(SKeyBinding{track, key, object});
}

float CHintEffects::GetFlightSpeed(const std::shared_ptr<CHierarchyObject>& object) {
    float speed = m_FloatingHintEffectSpeed;
    // A scene vector of the speed's length, on the diagonal, as the screen
    // shows it.
    if (std::shared_ptr<CBaseScene2D> scene = SceneOf(object)) {
        const float side = m_FloatingHintEffectSpeed / std::sqrt(2.0f);
        speed = Vec2::Length(scene->SceneToScreenSize(vec2{side, side}));
    }
    return speed > 1.0f ? speed : 1.0f;
}

void CHintEffects::PlayAfter(const std::shared_ptr<CScenario>& scenario, float delay) {
    if (!scenario) return;
    if (delay > 0.0f)
        m_DelayedPlays.push_back(SDelayedPlay{scenario, delay});
    else
        scenario->Play();
}

std::shared_ptr<CMultiFlight> CHintEffects::InvokeMultiFlight(
    const std::shared_ptr<CMultiFlight>& multiFlight,
    const std::vector<std::shared_ptr<CHierarchyObject>>& references) {
    if (references.size() < 2) {
        LogWarning(__FILE__, __LINE__, "zk::CHintEffects::InvokeMultiFlight", 0,
                   "MultiFlight must have at least 2 reference objects to fly around!");
        return nullptr;
    }
    if (!m_FloatingHintEffect || !multiFlight) return nullptr;
    // The clone lives in the first 2D scene of the flight's own hierarchy.
    std::shared_ptr<CHierarchy> hierarchy = multiFlight->GetOwnerHierarchy();
    std::shared_ptr<CHierarchyObject> root =
        hierarchy ? HierarchyObjectAs<CHierarchyObject>(hierarchy->GetRoot()) : nullptr;
    std::vector<std::shared_ptr<CBaseScene2D>> scenes;
    if (root) root->CollectDescendants(scenes);
    if (scenes.empty()) return nullptr;
    std::shared_ptr<CMultiFlight> clone = CloneObject<CMultiFlight>(multiFlight, scenes.front());
    if (!clone) return nullptr;
    std::vector<std::weak_ptr<CHierarchyObject2D>> points;
    for (const std::shared_ptr<CHierarchyObject>& reference : references)
        points.push_back(HierarchyObjectAs<CHierarchyObject2D>(reference));
    clone->SetReferencePoints(std::move(points));
    clone->Play();
    clone->SetTreeRenderLayer(kFlightRenderLayer);
    return clone;
}

std::shared_ptr<CMultiFlight> CHintEffects::InvokeMultiFlightAtPoints(const std::shared_ptr<CMultiFlight>& multiFlight,
                                                                      const std::vector<vec2>& points) {
    if (!m_FloatingHintEffect || !multiFlight) return nullptr;
    const std::shared_ptr<CHierarchyObject> parent = GetTempObjectsParent();
    std::shared_ptr<CMultiFlight> clone = parent ? CloneObject<CMultiFlight>(multiFlight, parent) : nullptr;
    if (!clone) return nullptr;
    clone->SetReferencePoints(points);
    clone->Play();
    clone->SetTreeRenderLayer(kFlightRenderLayer);
    return clone;
}

void CHintEffects::ShowGlimmering(const std::shared_ptr<CWidget>& object) {
    if (!object) return;
    ShowEffect(m_GlimmeringScenario.lock(), object, HierarchyObjectAs<CHierarchyObject>(object->GetParent()));
}

void CHintEffects::StopEffects() {
    const std::shared_ptr<CHierarchyObject> parent = m_TempObjectsParent.lock();
    if (!parent) return;
    m_DelayedPlays.clear();
    std::vector<std::shared_ptr<CScenario>> scenarios;
    parent->CollectDescendants(scenarios);
    for (const std::shared_ptr<CScenario>& scenario : scenarios) {
        if (scenario->IsPlaying()) {
            scenario->Stop();
        } else {
            // Its end runs at once: "OnEnd" fires and an auto-deleting clone goes.
            scenario->Play();
            scenario->FastForward();
        }
    }
    std::vector<std::shared_ptr<CParticleEffect2D>> particles;
    parent->CollectDescendants(particles);
    for (const std::shared_ptr<CParticleEffect2D>& effect : particles) effect->StopEmitters();
    std::vector<std::shared_ptr<CWidget>> widgets;
    parent->CollectDescendants(widgets);
    for (const std::shared_ptr<CWidget>& widget : widgets) {
        widget->SetForceColor(true);
        widget->FadeOut(kStopFadeTime);
    }
}

void CHintEffects::Update(float timeStep) {
    UpdateKeyBindings();
    UpdateFollowers();
    UpdateDelayedPlays(timeStep);
}

void CHintEffects::UpdateKeyBindings() {
    std::erase_if(m_KeyBindings, [](const SKeyBinding& binding) {
        std::shared_ptr<CTrack> track = binding.track.lock();
        std::shared_ptr<CHierarchyObject> object = binding.object.lock();
        if (!track || !object || binding.key >= track->GetKeyCount()) return true;
        track->SetKeyVec2(binding.key, ToTrackSpace(*track, EffectPointOf(object)));
        return false;
    });
}

void CHintEffects::UpdateFollowers() {
    std::erase_if(m_Followers, [](const SFollower& follower) {
        std::shared_ptr<CHierarchyObject> clone = follower.clone.lock();
        std::shared_ptr<CHierarchyObject> animated = follower.animated.lock();
        std::shared_ptr<CHierarchyObject> target = follower.target.lock();
        if (!clone || !animated || !target || !clone->GetOwnerHierarchy()) return true;
        CHierarchyObject2D* placed = animated->GetObject2DLink();
        CHierarchyObject2D* at = target->GetObject2DLink();
        if (placed && at) placed->SetPositionAbsolute(at->GetPositionAbsolute());
        return false;
    });
}

void CHintEffects::UpdateDelayedPlays(float timeStep) {
    // From the last to the first; a play may start effects of its own.
    for (size_t i = m_DelayedPlays.size(); i-- > 0;) {
        if (i >= m_DelayedPlays.size()) continue;
        std::shared_ptr<CScenario> scenario = m_DelayedPlays[i].scenario.lock();
        if (!scenario) {
            m_DelayedPlays.erase(m_DelayedPlays.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_DelayedPlays[i].delay -= timeStep;
        if (m_DelayedPlays[i].delay > 0.0f) continue;
        m_DelayedPlays.erase(m_DelayedPlays.begin() + static_cast<std::ptrdiff_t>(i));
        if (!scenario->IsPlaying()) scenario->Play();
    }
}

}  // namespace zk
