// CItemFlight: the class definition, the flight's picture, its legs (the
// bowed curve to each waypoint, the eased step along it, the arrival, the
// pause and the end) and its trail particle.
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemFlight, CPanel, 0)

namespace {

constexpr float kItemFlightPi = 3.14159265358979323846f;
// How far the outer control points bow away from the straight line, in
// leg lengths, and how the bow shrinks while the path leaves the screen.
constexpr float kItemFlightBowFactor = 2.5f;
constexpr float kItemFlightBowShrink = 0.75f;
constexpr int kItemFlightBowPasses = 10;
// A target below the screen lets the path dip this far under it.
constexpr float kItemFlightBelowScreenMargin = 20.0f;
constexpr float kItemFlightFadeOutSeconds = 0.25f;
// A leg whose path or speed is not positive would never end: its rate
// completes it at its first step.
constexpr float kItemFlightInstantRate = std::numeric_limits<float>::infinity();

float ItemFlightLength(const vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The item's reflected method called as the flight's sender; an object
// without such a method gets no call.
void CallFlightMethod(const std::shared_ptr<CWidget>& item, const std::string& name,
                      const std::shared_ptr<CRttiClass>& flight) {
    if (item) CallReflectedWithSender(item, name, flight);
}

}  // namespace

bool CItemFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnFinished");
    DeclareFunction(type, "OnZoomClosed", &CItemFlight::OnZoomClosed);
    return true;
}

CItemFlight::~CItemFlight() = default;

void CItemFlight::SetItem(const std::shared_ptr<CItem>& item, bool icon) {
    if (!item) return;
    m_Item = item;
    SetPivot(vec2{0.0f, 0.0f});
    if (icon) {
        SetTextureName(item->GetIconImage());
        FitToFrame();
        SetPivot(vec2{GetWidth() * 0.5f, GetHeight() * 0.5f});
    } else {
        SetTextureName(item->GetTextureName());
        SetWidth(item->GetWidth());
        SetHeight(item->GetHeight());
        SetPivot(item->GetPivot());
    }
    SetColor(item->GetColor());
    SetLooped(true);
    Play();
    SetAlphaMode(1);
}

void CItemFlight::SetPanelItem(const std::shared_ptr<CPanel>& panel) {
    if (!panel) return;
    m_Item = panel;
    SetPivot(vec2{0.0f, 0.0f});
    SetTextureName(panel->GetTextureName());
    SetWidth(panel->GetWidth());
    SetHeight(panel->GetHeight());
    SetPivot(panel->GetPivot());
    SetAlphaMode(1);
}

void CItemFlight::SetParticleTemplate(const std::shared_ptr<CParticleEffect2D>& particle) {
    m_ParticleTemplate = particle;
}

void CItemFlight::SetSpeedSinMultiplier(float multiplier) { m_SpeedSinMultiplier = std::clamp(multiplier, 0.0f, 1.0f); }

void CItemFlight::AddObjectWaypoint(const std::shared_ptr<CHierarchyObject2D>& object, const vec2& scale, float pause) {
    SFlightWaypoint waypoint;
    waypoint.object = object;
    waypoint.position = object ? object->GetPositionAbsolute() : vec2{0.0f, 0.0f};
    waypoint.scale = scale;
    waypoint.pause = pause;
    m_Waypoints.push_back(waypoint);
}

void CItemFlight::AddWaypoint(const vec2& position, const vec2& scale, float pause) {
    SFlightWaypoint waypoint;
    waypoint.position = position;
    waypoint.scale = scale;
    waypoint.pause = pause;
    m_Waypoints.push_back(waypoint);
}

std::shared_ptr<CWidget> CItemFlight::GetItem() { return m_Item.lock(); }

void CItemFlight::StartFlight() {
    const std::shared_ptr<CWidget> item = m_Item.lock();
    if (!item) return;
    // A flight whose destination closes (its zoom hides) fades away.
    if (!m_Waypoints.empty()) {
        if (const std::shared_ptr<CHierarchyObject2D> last = m_Waypoints.back().object.lock()) {
            CHierarchyObject* root = CHierarchyObject::From(last->GetRoot());
            // A root without "OnHiding" is not watched.
            if (root && root->TryConnectTriggerTo("OnHiding", GetSelf(), "OnZoomClosed"))
                m_DestinationRoot = std::static_pointer_cast<CHierarchyObject>(root->GetSelf());
        }
    }
    vec2 hotspot{0.0f, 0.0f};
    if (const std::shared_ptr<CItem> asItem = rtti_pointer_cast<CItem>(item)) hotspot = asItem->GetHotspotOffset();
    SetPositionAbsolute(m_StartPosition - hotspot);
    SetRotationAbsolute(m_StartRotation);
    SetScale(m_StartScale);
    CallFlightMethod(item, inv_names::kOnFlightStart, GetSelf());
    BeginSegment();
}

vec2 CItemFlight::CurrentTarget() const {
    if (m_Waypoints.empty()) return vec2{0.0f, 0.0f};
    const SFlightWaypoint& first = m_Waypoints.front();
    if (const std::shared_ptr<CHierarchyObject2D> object = first.object.lock()) return object->GetPositionAbsolute();
    return first.position;
}

float CItemFlight::BowCurve(float& bow, const vec2& screen) {
    const vec2 start = m_CurvePoints[1];
    const vec2 delta = m_CurvePoints[2] - start;
    const float length = ItemFlightLength(delta);
    const vec2 unit = length != 0.0f ? delta * (1.0f / length) : delta;
    // The side the outer points are pushed to: above the line (smaller y)
    // for a flight to the right; the curve itself swings to the other side.
    const vec2 side = start.x <= m_CurvePoints[2].x ? vec2{-unit.y, unit.x} : vec2{unit.y, -unit.x};
    float arc = 0.0f;
    for (int pass = 0; pass < kItemFlightBowPasses; ++pass) {
        m_CurvePoints[0] = start + delta * (-1.0f / 3.0f) - side * bow;
        m_CurvePoints[3] = start + delta * (4.0f / 3.0f) - side * bow;
        m_Progress = 0.0f;
        m_CurveParameter = 0.0f;
        arc = 0.0f;
        bool inside = true;
        vec2 previous = start;
        for (int i = 1; i <= 9; ++i) {
            vec2 sample;
            CatmullRomPoint(sample, m_CurvePoints[0], m_CurvePoints[1], m_CurvePoints[2], m_CurvePoints[3],
                            static_cast<float>(i) * 0.1f);
            if (sample.y > screen.y || sample.x < 0.0f || sample.x > screen.x) {
                bow *= kItemFlightBowShrink;
                inside = false;
            }
            arc += ItemFlightLength(sample - previous);
            previous = sample;
        }
        if (inside) break;
    }
    return arc;
}

float CItemFlight::SceneFactor() {
    CHierarchyObject* scene = CHierarchyObject::From(FindAncestor(CBaseScene2D::GetStaticTypeInfo()));
    const std::shared_ptr<CBaseScene2D> scene2D =
        scene ? rtti_pointer_cast<CBaseScene2D>(scene->GetSelf()) : std::shared_ptr<CBaseScene2D>();
    return scene2D ? scene2D->ScreenToSceneVector(vec2{1.0f, 0.0f}).x : 1.0f;
}

void CItemFlight::BeginSegment() {
    if (m_Waypoints.empty()) return;
    if (m_ParticleEnabled) StartParticle();
    m_CurvePoints[2] = CurrentTarget();
    const std::pair<int, int> size = GetProjectScreenSize();
    vec2 screen{static_cast<float>(size.first), static_cast<float>(size.second)};
    if (m_CurvePoints[2].y > screen.y) screen.y = m_CurvePoints[2].y + kItemFlightBelowScreenMargin;
    m_SegmentStartScale = GetScale();
    m_CurvePoints[1] = GetPositionAbsolute();
    m_Bow = kItemFlightBowFactor * ItemFlightLength(m_CurvePoints[2] - m_CurvePoints[1]);
    const float arc = BowCurve(m_Bow, screen);
    float distance = arc * SceneFactor();
    if (distance / m_AverageSpeed < m_MinFlightTime) distance = m_MinFlightTime * m_AverageSpeed;
    // Not positive (or not a number): the leg ends at its first step
    // instead of never.
    m_Rate = m_AverageSpeed > 0.0f && distance > 0.0f ? m_AverageSpeed / distance : kItemFlightInstantRate;
    m_SegmentStartRotation = GetRotation();
    m_Flying = true;
}

void CItemFlight::ReachWaypoint() {
    if (!m_Flying || m_Item.expired() || m_Waypoints.empty()) return;
    const SFlightWaypoint& first = m_Waypoints.front();
    SetPositionAbsolute(m_CurvePoints[2]);
    SetRotation(first.rotation);
    SetScale(first.scale);
    if (first.pause > 0.0f) {
        m_Pausing = true;
        m_PauseLeft = first.pause;
        return;
    }
    FinishWaypoint();
}

void CItemFlight::FinishWaypoint() {
    if (!m_Waypoints.empty()) m_Waypoints.erase(m_Waypoints.begin());
    m_Flying = false;
    m_Pausing = false;
    m_PauseLeft = 0.0f;
    if (m_ParticleEnabled) StopParticle();
    if (!m_Waypoints.empty()) {
        BeginSegment();
        return;
    }
    // The flight is over; it stays alive until this call ends.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    CallFlightMethod(m_Item.lock(), inv_names::kOnFlightEnd, self);
    if (m_ParticleEnabled) HandOverTrail();
    FireTrigger("OnFinished");
    OnZoomClosed();
    if (const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy()) hierarchy->DestroyObject(GetObjectSelf());
}

void CItemFlight::HandOverTrail() {
    const std::shared_ptr<CParticleEffect2D> trail = m_Particle.lock();
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    const HierarchyObjectPtr parent = GetParent();
    if (!trail || !hierarchy || !parent) return;
    trail->Rename(GetName() + kParticleSuffix);
    trail->StopEmitters();
    // The particles already emitted stay where they are on screen.
    hierarchy->MoveObject(trail->GetObjectSelf(), parent, true);
    m_Particle.reset();
}

std::shared_ptr<CParticleEffect2D> CItemFlight::GetParticle() {
    if (std::shared_ptr<CParticleEffect2D> particle = m_Particle.lock()) return particle;
    CHierarchyObject* child = CHierarchyObject::From(FindChild(kParticleName));
    std::shared_ptr<CParticleEffect2D> particle =
        child ? rtti_pointer_cast<CParticleEffect2D>(child->GetSelf()) : std::shared_ptr<CParticleEffect2D>();
    const std::shared_ptr<CParticleEffect2D> source = m_ParticleTemplate.lock();
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!particle && source && hierarchy) {
        CHierarchyObject* copy =
            CHierarchyObject::From(hierarchy->CloneObject(source->GetObjectSelf(), GetObjectSelf()));
        particle = copy ? rtti_pointer_cast<CParticleEffect2D>(copy->GetSelf()) : std::shared_ptr<CParticleEffect2D>();
        if (particle) {
            particle->Rename(kParticleName);
            particle->SetPosition(vec2{0.0f, 0.0f});
            particle->SetAutoDelete(true);
            particle->MarkRuntimeCopy();
        }
    }
    m_Particle = particle;
    return particle;
}

void CItemFlight::StartParticle() {
    if (const std::shared_ptr<CParticleEffect2D> particle = GetParticle()) particle->StartEmitters();
}

void CItemFlight::StopParticle() {
    if (const std::shared_ptr<CParticleEffect2D> particle = GetParticle()) particle->StopEmitters();
}

void CItemFlight::OnZoomClosed() {
    FadeOut(kItemFlightFadeOutSeconds);
    if (const std::shared_ptr<CHierarchyObject> root = m_DestinationRoot.lock())
        root->DisconnectTrigger("OnHiding", GetSelf(), "OnZoomClosed");
    m_DestinationRoot.reset();
}

bool CItemFlight::IsBusy(float& remainingTime) {
    if (m_Flying && !m_Item.expired()) return true;
    return CPanel::IsBusy(remainingTime);
}

void CItemFlight::FastForward() {
    CPanel::FastForward();
    if (!m_Flying || m_Item.expired()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    // A pause under way is only finished; otherwise the leg is completed.
    if (!m_Pausing) ReachWaypoint();
    if (m_Pausing) FinishWaypoint();
}

void CItemFlight::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!m_Flying) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (m_Pausing) {
        m_PauseLeft -= timeStep;
        if (m_PauseLeft <= 0.0f) FinishWaypoint();
        return;
    }
    if (m_Item.expired() || m_Waypoints.empty()) {
        // The item went away: the flight ends silently.
        m_Flying = false;
        if (const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy())
            hierarchy->DestroyObject(GetObjectSelf());
        return;
    }
    m_CurvePoints[2] = CurrentTarget();
    const float step = std::isinf(m_Rate) ? 1.0f : m_Rate * timeStep;
    const float k = m_SpeedSinMultiplier;
    m_Progress += step;
    m_CurveParameter += step * ((std::sin(2.0f * kItemFlightPi * m_Progress - kItemFlightPi * 0.5f) + 1.0f) * 0.5f * k +
                                (2.0f - k) * 0.5f);
    if (m_Progress >= 1.0f) {
        ReachWaypoint();
        return;
    }
    vec2 point;
    SetPositionAbsolute(CatmullRomPoint(point, m_CurvePoints[0], m_CurvePoints[1], m_CurvePoints[2], m_CurvePoints[3],
                                        m_CurveParameter));
    const SFlightWaypoint& first = m_Waypoints.front();
    const float ease = (std::sin(kItemFlightPi * m_Progress - kItemFlightPi * 0.5f) + 1.0f) * 0.5f;
    SetScale(m_SegmentStartScale + (first.scale - m_SegmentStartScale) * ease);
    SetRotation(m_SegmentStartRotation + (first.rotation - m_SegmentStartRotation) * ease);
}

void CItemFlight::PreRender() {
    CPanel::PreRender();
    // Drawn above whatever was ordered before it in this frame.
    if (IMorl* core = GetCore())
        if (const std::shared_ptr<IGfxRenderer> renderer = core->GetRenderer())
            SetRenderOrder(renderer->NextOrderNumber());
}

}  // namespace zk
