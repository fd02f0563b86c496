// Scenario clones of the effects: the start and end of a scenario's first
// track, a clone placed around a target's centre, and a clone aimed at a
// target that calls the inventory back at its end.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zk {

namespace {

constexpr const char kHOEffectsPositionField[] = "Position";
constexpr const char kHOEffectsRelativeMoveField[] = "Relative Move";

std::shared_ptr<CTrack> FirstTrack(const std::shared_ptr<CScenario>& scenario) {
    return scenario && scenario->GetTrackCount() > 0 ? scenario->GetTrack(0) : nullptr;
}

// "Position" or "<group>.Position".
bool AnimatesPosition(const CTrack& track) {
    const std::string& path = track.GetPropertyPath();
    const size_t dot = path.rfind('.');
    return (dot == std::string::npos ? path : path.substr(dot + 1)) == kHOEffectsPositionField;
}

CHierarchyObject2D* Nearest2D(CHierarchyObject* object) {
    for (CHierarchyObject* at = object; at; at = at->GetParentRaw())
        if (CHierarchyObject2D* flat = at->GetObject2DLink()) return flat;
    return nullptr;
}

// The position actions of the track that move to an absolute target.
std::vector<std::shared_ptr<CActionVec2>> AbsolutePositionActions(CTrack& track) {
    std::vector<std::shared_ptr<CActionVec2>> actions;
    for (int32_t i = 0; i < track.GetActionCount(); ++i) {
        std::shared_ptr<CActionVec2> action = rtti_pointer_cast<CActionVec2>(track.GetAction(i));
        if (!action) continue;
        std::shared_ptr<IProperty> relative = action->GetPropertyByName(kHOEffectsRelativeMoveField);
        if (relative && relative->GetBool()) continue;
        actions.push_back(action);
    }
    return actions;
}

vec2 ActionTarget(CActionVec2& action) {
    std::shared_ptr<IProperty> position = action.GetPropertyByName(kHOEffectsPositionField);
    return position ? position->GetVec2() : vec2{0.0f, 0.0f};
}

}  // namespace

// --- First and last keys ---

void CHOEffects::SetScenarioEdge(const std::shared_ptr<CScenario>& scenario, const vec2& value, bool first) {
    std::shared_ptr<CTrack> track = FirstTrack(scenario);
    if (!track) return;
    // A track of timed moves: the edge move takes the value and captures
    // its start again when it next runs.
    if (std::shared_ptr<CActionVec2> action = CHOInventory::FindPositionKey(scenario, first)) {
        action->SetTarget(value);
        action->ResetInitState();
    }
    const int32_t count = track->GetKeyCount();
    for (int32_t step = 0; step < count; ++step)
        if (track->SetKeyVec2(first ? step : count - 1 - step, value)) return;
}

void CHOEffects::SetScenarioStart(const std::shared_ptr<CScenario>& scenario, const vec2& value) {
    SetScenarioEdge(scenario, value, true);
}

void CHOEffects::SetScenarioEnd(const std::shared_ptr<CScenario>& scenario, const vec2& value) {
    SetScenarioEdge(scenario, value, false);
}

vec2 CHOEffects::ToTrackSpace(const std::shared_ptr<CScenario>& scenario, const vec2& point) {
    std::shared_ptr<CTrack> track = FirstTrack(scenario);
    CHierarchyObject* animated = track ? CHierarchyObject::From(track->GetObject()) : nullptr;
    if (CHierarchyObject2D* object = animated ? animated->GetObject2DLink() : nullptr)
        return object->GetPosition() + object->GlobalToParentVector(point - object->GetPositionAbsolute());
    // An object that is not there yet sits in the frame the clone lives in.
    CHierarchyObject2D* frame = scenario ? Nearest2D(scenario.get()) : nullptr;
    return frame ? frame->GlobalToLocalVector(point - frame->GetPositionAbsolute()) : point;
}

void CHOEffects::FitScenarioPath(const std::shared_ptr<CScenario>& scenario, const vec2& from, const vec2& to) {
    // The keys of another vec2 property (a scale, say) would take points.
    std::shared_ptr<CTrack> track = FirstTrack(scenario);
    if (!track || !AnimatesPosition(*track)) return;
    SetScenarioStart(scenario, ToTrackSpace(scenario, from));
    SetScenarioEnd(scenario, ToTrackSpace(scenario, to));
}

bool CHOEffects::CentreScenarioOn(const std::shared_ptr<CScenario>& scenario, const vec2& point) {
    std::shared_ptr<CTrack> track = FirstTrack(scenario);
    if (!track || !AnimatesPosition(*track)) return false;
    const vec2 centre = ToTrackSpace(scenario, point);
    std::vector<vec2> values;
    const int32_t count = track->GetKeyCount();
    for (int32_t i = 0; i < count; ++i) {
        vec2 value;
        if (track->GetKeyVec2(i, value)) values.push_back(value);
    }
    std::vector<std::shared_ptr<CActionVec2>> actions = AbsolutePositionActions(*track);
    for (const std::shared_ptr<CActionVec2>& action : actions) values.push_back(ActionTarget(*action));
    if (values.empty()) return true;
    // The path keeps its shape; the middle of its bounds moves to the centre.
    vec2 low = values.front();
    vec2 high = values.front();
    for (const vec2& value : values) {
        low = vec2{std::min(low.x, value.x), std::min(low.y, value.y)};
        high = vec2{std::max(high.x, value.x), std::max(high.y, value.y)};
    }
    const vec2 shift = centre - vec2{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
    for (int32_t i = 0; i < count; ++i) {
        vec2 value;
        if (track->GetKeyVec2(i, value)) track->SetKeyVec2(i, value + shift);
    }
    for (const std::shared_ptr<CActionVec2>& action : actions) {
        action->SetTarget(ActionTarget(*action) + shift);
        action->ResetInitState();
    }
    return true;
}

// --- Clones ---

std::shared_ptr<CScenario> CHOEffects::PlayScenarioOnTarget(const std::shared_ptr<CScenario>& scenario,
                                                            const std::shared_ptr<CHierarchyObject2D>& target,
                                                            bool newlyCompleted) {
    if (!scenario || !target) return nullptr;
    std::shared_ptr<CHierarchyObject> holder = GetTempObjectsParent();
    if (!holder) return nullptr;
    std::shared_ptr<CScenario> clone = scenario->CloneFor(holder->GetObjectSelf(), nullptr);
    if (!clone) {
        ZK_LOG_ERROR(0, "Unable to clone scenario %s", scenario->GetPath().c_str());
        return nullptr;
    }
    const vec2 centre = target->GetPositionAbsolute() +
                        target->LocalToGlobalVector(vec2{target->GetWidth() * 0.5f, target->GetHeight() * 0.5f});
    if (!CentreScenarioOn(clone, centre)) {
        // Played where it was made, it would show away from its target.
        ZK_LOG_ERROR(0, "Scenario %s does not move a Position in its first track", scenario->GetPath().c_str());
        if (std::shared_ptr<CHierarchy> hierarchy = clone->GetOwnerHierarchy()) hierarchy->DestroyObject(clone);
        return nullptr;
    }
    if (clone->IsPlaying()) clone->Stop();
    clone->SetAutoDelete(true);
    clone->Play();
    // A label completed earlier shows the end of its found scenario at once
    // instead of playing it again at every placement; every other scenario
    // (a deactivated label's, say) plays.
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!newlyCompleted && inventory && scenario == inventory->m_InvItemFoundScenario.lock()) clone->FastForward();
    return clone;
}

bool CHOEffects::PlayScenarioWithEnd(const std::shared_ptr<CScenario>& scenario, const std::shared_ptr<CWidget>& target,
                                     const std::string& endMethod) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory || !scenario || !target) return false;
    std::shared_ptr<CHierarchyObject> holder = GetTempObjectsParent();
    if (!holder) return false;
    std::shared_ptr<CScenario> clone = scenario->CloneFor(holder->GetObjectSelf(), target->GetObjectSelf());
    if (!clone) {
        ZK_LOG_ERROR(0, "Unable to clone scenario %s", scenario->GetPath().c_str());
        return false;
    }
    if (!endMethod.empty()) clone->ConnectUniqueTriggerTo("OnEnd", inventory->GetSelf(), endMethod);
    if (clone->IsPlaying()) clone->Stop();
    clone->SetAutoDelete(true);
    clone->Play();
    return clone->IsPlaying();
}

}  // namespace zk
