// Where the item widget goes by itself: the curve flight into its owner
// (also the flight back after a drop), its end, the fly effect that trails
// an item flying into a slot, and the push back inside the scene's visible
// area.

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

#include "Core/Source/GameObjects/Items/ItemV2CurveFlight.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Objects/BaseScene2D.h"

#include <algorithm>

namespace zk {

namespace {

// Without an owner the item flies to the origin of its parent's frame.
constexpr float kItemV2OwnerlessFlightSpeed = 500.0f;
// No flight takes less than a third of a second.
constexpr float kItemV2MaxProgressSpeed = 3.0f;

vec2 ClampedBelowAtZero(const vec2& v) { return vec2{std::max(v.x, 0.0f), std::max(v.y, 0.0f)}; }

}  // namespace

void CItemV2Widget::StartDropFlight() { StartFlight(); }

void CItemV2Widget::StartInsertFlight() { StartFlight(); }

void CItemV2Widget::StartFlight() {
    SetAppearanceVisible(true);
    if (std::shared_ptr<CItemV2Flight> previous = GetFlight())
        if (CHierarchy* hierarchy = previous->GetHierarchyRaw()) hierarchy->DestroyObject(previous->GetObjectSelf());
    std::shared_ptr<CItemV2Owner> owner = GetOwner();
    vec2 size{1.0f, 1.0f};
    vec2 point{0.0f, 0.0f};
    float speed = kItemV2OwnerlessFlightSpeed;
    if (owner) {
        size = vec2{owner->GetWidth(), owner->GetHeight()};
        point = owner->GetDockPoint();
        speed = owner->GetInsertFlightSpeed();
    }
    std::shared_ptr<CItemV2Flight> flight = CreateChildAs<CItemV2CurveFlight>("__Flight");
    if (!flight) return;
    auto self = rtti_pointer_cast<CItemV2Widget>(GetSelf());
    flight->StartFlight(self, 0.0f, vec2{1.0f, 1.0f}, size, point);
    float distance = flight->GetDistance();
    if (distance == 0.0f) distance = 1.0f;
    flight->SetProgressSpeed(std::min(speed / distance, kItemV2MaxProgressSpeed));
    m_Flight = flight;
    m_Flying = true;
    SetEnabled(false);
    SetTreeRenderLayer(kRaisedLayer);
    if (owner) owner->OnItemWidgetAnimationStart(self);
}

void CItemV2Widget::OnFlightEnd() {
    m_Flying = false;
    m_Flight.reset();
    SetEnabled(true);
    if (std::shared_ptr<CItemV2Owner> owner = GetOwner())
        owner->OnItemWidgetAnimationEnd(rtti_pointer_cast<CItemV2Widget>(GetSelf()));
    SetTreeRenderLayer(kRestingLayer);
}

bool CItemV2Widget::StartFlyEffect() {
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    std::shared_ptr<CItemV2Def> definition = item ? item->GetDefinition() : nullptr;
    if (!definition) return false;
    std::shared_ptr<CParticleEffect2D> effectTemplate = definition->GetFlyFxTemplate();
    if (!effectTemplate) return false;
    StopFlyEffect();
    std::shared_ptr<CParticleEffect2D> effect = CloneObject<CParticleEffect2D>(effectTemplate, GetObjectSelf());
    if (!effect) return false;
    effect->SetPosition(vec2{0.0f, 0.0f});
    effect->SetAutoDelete(true);
    effect->Play();
    m_FlyEffect = effect;
    return true;
}

// The emission ends; the effect removes itself once its last particles are
// gone (at once when none are left).
void CItemV2Widget::StopFlyEffect() {
    std::shared_ptr<CParticleEffect2D> effect = GetFlyEffect();
    if (!effect) return;
    m_FlyEffect.reset();
    effect->StopEmitters();
    if (!effect->HasLiveParticles()) effect->Stop();
}

// The far corner first, then the near one, so that an item larger than
// the view rests against the view's near edges.
void CItemV2Widget::KeepInsideScene(const std::shared_ptr<CItemV2Widget>& widget) {
    std::shared_ptr<CBaseScene2D> scene = widget ? widget->FindParentScene() : nullptr;
    if (!scene) return;
    const vec2 viewOffset = scene->GetViewOffset();
    const vec2 viewEnd = viewOffset + scene->GetViewSize();
    const vec2 farCorner =
        scene->ScreenToScene(widget->LocalToGlobal(vec2{widget->GetWidth(), widget->GetHeight()}, true));
    const vec2 overflow = scene->SceneToScreenSize(ClampedBelowAtZero(farCorner - viewEnd));
    if (overflow.x != 0.0f || overflow.y != 0.0f) widget->SetPositionAbsolute(widget->GetPositionAbsolute() - overflow);
    const vec2 nearCorner = scene->ScreenToScene(widget->LocalToGlobal(vec2{0.0f, 0.0f}, true));
    const vec2 underflow = scene->SceneToScreenSize(ClampedBelowAtZero(viewOffset - nearCorner));
    if (underflow.x != 0.0f || underflow.y != 0.0f)
        widget->SetPositionAbsolute(widget->GetPositionAbsolute() + underflow);
}

}  // namespace zk
