// CHintEffects: bringing a shown hint into view (the scenes' views pan or
// widen to show it), and the use-object cues over objects and screen
// points (a multi-flight, else hops of the use-object scenario).

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

namespace {

std::shared_ptr<CBaseScene2D> ViewSceneOf(CHierarchyObject2D* object) {
    return object ? object->FindParentScene() : nullptr;
}

}  // namespace

void CHintEffects::BringIntoView(const SFocus& focus) {
    CHierarchyObject2D* object = focus.object ? focus.object->GetObject2DLink() : nullptr;
    if (!object) return;
    if (std::shared_ptr<CBaseScene2D> scene = ViewSceneOf(object)) {
        // Both points in the focus object's scene; each scene moves with its
        // own object's point.
        const vec2 point = scene->ScreenToScene(object->GetPositionAbsolute());
        CHierarchyObject2D* other = focus.other ? focus.other->GetObject2DLink() : nullptr;
        std::shared_ptr<CBaseScene2D> otherScene = ViewSceneOf(other);
        if (!otherScene) {
            scene->PanToInclude(point, point, kViewMoveTime);
        } else {
            const vec2 otherPoint = scene->ScreenToScene(other->GetPositionAbsolute());
            if (otherScene == scene) {
                scene->PanToInclude(point, otherPoint, kViewMoveTime);
            } else {
                scene->ZoomOutToInclude(point, kViewMoveTime);
                otherScene->ZoomOutToInclude(otherPoint, kViewMoveTime);
            }
        }
    }
    object->OnContentChanged();
}

void CHintEffects::PlayHintEffect(const std::vector<std::shared_ptr<CHierarchyObject>>& objects) {
    if (Flight(m_AEFlight, objects)) return;
    PlayHops(objects, nullptr);
}

void CHintEffects::PlayHintEffectFromButton(const std::vector<std::shared_ptr<CHierarchyObject>>& objects) {
    if (Flight(m_AEFlight, objects)) return;
    PlayHops(objects, m_Owner.GetHintButton());
}

void CHintEffects::PlayHintEffect(const std::vector<std::shared_ptr<CWidget>>& targets) {
    PlayHintEffect(Objects(targets.begin(), targets.end()));
}

void CHintEffects::PlayHops(const Objects& objects, const std::shared_ptr<CHierarchyObject>& start) {
    // Each hop waits for the running delay, which then grows by the hop's
    // answer (its delay plus its travel time): with travel times t1, t2 the
    // hops start after 0, t1 and 2 t1 + t2.
    float delay = 0.0f;
    std::shared_ptr<CHierarchyObject> previous = start;
    for (const std::shared_ptr<CHierarchyObject>& object : objects) {
        if (!object) continue;
        delay += ShowScenarioEx(m_AEHintScenario.lock(), object, previous, delay);
        previous = object;
    }
}

void CHintEffects::ShowHintEffects(const std::vector<vec2>& points) {
    if (InvokeMultiFlightAtPoints(m_AEFlight.lock(), points)) return;
    float delay = 0.0f;
    const vec2 zero{0.0f, 0.0f};
    for (size_t i = 0; i < points.size(); ++i) {
        // The first flight keeps its authored start, moved with the HUD;
        // each later one starts at the point before.
        if (i == 0)
            delay += ShowScenarioEx(m_AEHintScenario.lock(), nullptr, nullptr, points[i], zero, true, delay, true);
        else
            delay += ShowScenarioEx(m_AEHintScenario.lock(), nullptr, nullptr, points[i], points[i - 1], false, delay,
                                    false);
    }
}

}  // namespace zk
