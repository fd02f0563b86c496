// CMultiFlight: registration, reference points, playing, the per-frame
// placement of markers and pinned objects, and the self-destruction once
// every dependent object has stopped.

#include "Core/Source/Objects/MultiFlight.h"

#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyInterface.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CMultiFlight, CHierarchyObject2D, 4)

namespace {

// Moves up to half a unit (squared: 0.25) only refresh a point.
constexpr float kMultiFlightMoveThresholdSquared = 0.25f;

float MultiFlightDistanceSquared(const vec2& a, const vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

CMultiFlight::~CMultiFlight() = default;

bool CMultiFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMultiFlight;
    FieldTable<C> fields(type);
    fields.Field("Start Pos Markers", &C::m_StartPosMarkers).Description("Objects placed on first reference position");
    fields.Field("End Pos Markers", &C::m_EndPosMarkers).Description("Objects placed on last reference position");
    fields.Field("Dependent Objects", &C::m_DependentObjects)
        .Description("Flight will not be destroyed if any of this object is playing");
    fields.Field("Reference Icon Panel", &C::m_ReferenceIconPanel)
        .Description("Holder of reference icon set from code");
    fields.Field("Use local coordinates", &C::m_UseLocalCoordinates)
        .Description(
            "Set this if flight should be using local coordinates e.g. is placed on location rather than on HUD. <br "
            "/> Should be set for 'hint' flights.");
    fields.Category("Events");
    for (const char* event : {"OnStart", "OnEnd"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareTrigger<void (*)()>(type, "OnStart");
    DeclareTrigger<void (*)()>(type, "OnEnd");
    return true;
}

int32_t CMultiFlight::GetCoordinateMode() { return m_UseLocalCoordinates ? 1 : 0; }

bool CMultiFlight::UpdateFlight(float) { return false; }

bool CMultiFlight::CanBeRemoved() {
    for (const reference_ptr<CHierarchyObject>& entry : m_DependentObjects) {
        const std::shared_ptr<CHierarchyObject> object = entry.lock();
        if (!object) continue;
        if (const std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(object->GetSelf())) {
            if (scenario->IsPlaying()) return false;
        } else if (const std::shared_ptr<CParticleEffect2D> effect =
                       rtti_pointer_cast<CParticleEffect2D>(object->GetSelf());
                   effect && effect->IsPlaying()) {
            return false;
        }
    }
    return true;
}

void CMultiFlight::FireOnEnd() {
    FireTrigger("OnEnd");
    FireActions("OnEnd");
}

void CMultiFlight::OnPlayStarted() { FireOnStart(); }

void CMultiFlight::OnFlightEnded() {
    m_Finished = true;
    FireOnEnd();
}

bool CMultiFlight::SetReferencePoints(std::vector<std::weak_ptr<CHierarchyObject2D>> objects) {
    if (objects.size() < 2) return false;
    m_ReferenceObjects = std::move(objects);
    RefreshReferencePoints();
    OnReferencePointsChanged(static_cast<int32_t>(m_ReferenceObjects.size()));
    return true;
}

bool CMultiFlight::SetReferencePoints(std::vector<vec2> points) {
    if (points.size() < 2) return false;
    m_ReferencePoints = std::move(points);
    OnReferencePointsChanged(static_cast<int32_t>(m_ReferencePoints.size()));
    return true;
}

int32_t CMultiFlight::RefreshReferencePoints() {
    if (m_ReferenceObjects.empty()) return 0;
    int32_t result = 0;
    if (m_ReferencePoints.size() != m_ReferenceObjects.size()) {
        m_ReferencePoints.resize(m_ReferenceObjects.size(), vec2{0.0f, 0.0f});
        result = static_cast<int32_t>(m_ReferenceObjects.size());
    }
    const int32_t mode = GetCoordinateMode();
    for (size_t i = 0; i < m_ReferenceObjects.size(); ++i) {
        const std::shared_ptr<CHierarchyObject2D> object = m_ReferenceObjects[i].lock();
        // A reference object that is gone (or already out of its hierarchy)
        // keeps its last point.
        if (!object || !object->GetOwnerHierarchy()) continue;
        vec2 point = object->GetPositionAbsolute();
        if (mode == 1) point = GlobalToLocal(point, false);
        const vec2 previous = m_ReferencePoints[i];
        m_ReferencePoints[i] = point;
        if (MultiFlightDistanceSquared(point, previous) > kMultiFlightMoveThresholdSquared)
            result = static_cast<int32_t>(i) + 1;
    }
    return result;
}

bool CMultiFlight::Play() {
    if (m_Playing) return false;
    m_Playing = true;
    if (m_ReferencePoints.empty())
        LogError("Core/Source/Objects/MultiFlight", __LINE__, "zk::CMultiFlight::Play", 0,
                 "No reference points specified in CMultiFlight");
    else
        PlaceObject(*this, m_ReferencePoints.front());
    OnPlayStarted();
    return true;
}

bool CMultiFlight::SetReferenceIcon(const std::string& textureName) {
    const std::shared_ptr<CPanel> panel = m_ReferenceIconPanel.lock();
    if (!panel) return false;
    panel->SetTextureName(textureName);
    return true;
}

bool CMultiFlight::SetReferenceIconSize(float width, float height) {
    const std::shared_ptr<CPanel> panel = m_ReferenceIconPanel.lock();
    if (!panel) return false;
    // A size change may move the panel (a centred pivot): the position stays.
    const vec2 position = panel->GetPosition();
    panel->SetWidth(width);
    panel->SetHeight(height);
    panel->SetPosition(position);
    return true;
}

void CMultiFlight::PlaceObject(CHierarchyObject2D& object, const vec2& point) {
    switch (GetCoordinateMode()) {
        case 0:
            object.SetPositionAbsolute(point);
            break;
        case 1:
            object.SetPositionAbsolute(LocalToGlobal(point, false));
            break;
        default:
            break;
    }
}

void CMultiFlight::PinObject(int32_t pointIndex, const std::shared_ptr<CHierarchyObject2D>& object) {
    SPinnedObject pinned;
    pinned.pointIndex = pointIndex;
    pinned.object = object;
    m_PinnedObjects.push_back(std::move(pinned));
}

void CMultiFlight::PlaceMarkers() {
    if (m_ReferencePoints.empty()) return;
    for (const reference_ptr<CWidget>& marker : m_StartPosMarkers)
        if (const std::shared_ptr<CWidget> widget = marker.lock()) PlaceObject(*widget, m_ReferencePoints.front());
    for (const reference_ptr<CWidget>& marker : m_EndPosMarkers)
        if (const std::shared_ptr<CWidget> widget = marker.lock()) PlaceObject(*widget, m_ReferencePoints.back());
    for (const SPinnedObject& pinned : m_PinnedObjects) {
        if (pinned.pointIndex < 0 || static_cast<size_t>(pinned.pointIndex) >= m_ReferencePoints.size()) continue;
        if (const std::shared_ptr<CHierarchyObject2D> object = pinned.object.lock())
            PlaceObject(*object, m_ReferencePoints[static_cast<size_t>(pinned.pointIndex)]);
    }
}

void CMultiFlight::DestroySelf() {
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy) hierarchy->DestroyObject(GetObjectSelf());
}

void CMultiFlight::Update(float timeStep) {
    // The flight may destroy itself below: it stays alive until the call ends.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    CHierarchyObject2D::Update(timeStep);
    if (m_Playing && !m_Finished) {
        const int32_t moved = RefreshReferencePoints();
        if (moved != 0) OnReferencePointsChanged(moved);
        if (!UpdateFlight(timeStep)) OnFlightEnded();
        PlaceMarkers();
    }
    if (m_Finished && CanBeRemoved()) DestroySelf();
}

bool CMultiFlight::IsBusy(float& remainingTime) {
    if (m_Playing && !m_Finished) return true;
    return CHierarchyObject2D::IsBusy(remainingTime);
}

void CMultiFlight::FastForward() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    CHierarchyObject2D::FastForward();
    if (!m_Playing || m_Finished) return;
    FireOnEnd();
    DestroySelf();
}

void CMultiFlight::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    // Older files name the dependent objects after the scenarios they held.
    if (name == "Dependent Scenarios" && group.empty()) {
        const ClassTypeInfoPtr type = GetClassTypeInfo();
        const std::shared_ptr<CClassField> field = type ? type->FindField("Dependent Objects") : nullptr;
        const std::shared_ptr<IHierarchy> hierarchy = GetHierarchy();
        if (field) field->AddItemFromString(this, value, hierarchy ? hierarchy->GetInstanceTag() : 0);
        return;
    }
    CHierarchyObject2D::LoadMissingField(name, group, value);
}

}  // namespace zk
