#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"

#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CParticleEffect2D, CHierarchyObject2D, 0)

namespace {

CFieldRef g_effectFileField;
std::weak_ptr<CTriggerDef> g_onPlay;
std::weak_ptr<CTriggerDef> g_onStop;
std::weak_ptr<CTriggerDef> g_onLoop;
const matrix4 kIdentity;

void RememberEffectField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// Rotation by the angle, then the move, for row vectors.
matrix4 RotateThenMove(float angle, const vec2& position) {
    matrix4 m;
    const float c = std::cos(angle), s = std::sin(angle);
    m.m[0] = c;
    m.m[1] = s;
    m.m[4] = -s;
    m.m[5] = c;
    m.m[12] = position.x;
    m.m[13] = position.y;
    return m;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

CParticleEffect2D::CParticleEffect2D() { m_BoolFields |= kAutostartOnceBit; }

bool CParticleEffect2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParticleEffect2D;
    FieldTable<C> fields(type);
    fields.Bit("Looped", &C::m_BoolFields, kLoopedBit)
        .Description("Select to automatically restart the emitter after it expires.");
    fields.Bit("Autostart", &C::m_BoolFields, kAutostartBit).Description("Automatically start emitting particles.");
    fields.Bit("Autostart Once", &C::m_BoolFields, kAutostartOnceBit)
        .Description("Select to clear autostart flag after first invoke.");
    fields.Bit("Offset Start", &C::m_BoolFields, kOffsetStartBit)
        .Description("Start the effect at fixed time offset of the emitter.");
    fields.Bit("On Top", &C::m_BoolFields, kOnTopBit).Description("Render the particle on top of everything.");
    fields.Field("Time Multiplier", &C::m_TimeMultiplier)
        .Description("Time multiplier used to slow down or speed up the effect animation.");
    RememberEffectField(fields.Field("Effect File", &C::m_EffectFile)
                            .FileFilter("Effect (*.zarneleffect)")
                            .Description("Effect file associated with this object."),
                        g_effectFileField);
    fields.Bit("Auto Delete", &C::m_BoolFields, kAutoDeleteBit, kFieldFlag1);
    fields.Bit("Playing", &C::m_BoolFields, kPlayingBit, kFieldFlag1);
    for (const char* event : {"OnPlay", "OnStop", "OnLoop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    DeclareBindings(type);
    return true;
}

void CParticleEffect2D::DeclareBindings(const ClassTypeInfoPtr& type) {
    using C = CParticleEffect2D;
    DeclareFunction(type, "Play", &C::Play, kFunctionTextCallable);
    DeclareFunction(type, "Stop", &C::Stop, kFunctionTextCallable);
    DeclareFunction(type, "StartEmitters", &C::StartEmitters, kFunctionTextCallable);
    DeclareFunction(type, "StopEmitters", &C::StopEmitters, kFunctionTextCallable);
    DeclareFunction(type, "IsFinite", &C::IsFinite, kFunctionTextCallable);
    DeclareFunction(type, "SetEffectFile", &C::SetEffectFile, kFunctionTextCallable);
    DeclareFunction(type, "GetEffectFile", &C::GetEffectFile, kFunctionTextCallable);
    DeclareFunction(type, "SetGenerationHitMap", &C::SetGenerationHitMap, kFunctionTextCallable);
    DeclareFunction(type, "GetGenerationHitMap", &C::GetGenerationHitMap, kFunctionTextCallable);
    DeclareFunction(type, "SetGenerationHitMapSize", &C::SetGenerationHitMapSize, kFunctionTextCallable);
    DeclareFunction(type, "GetGenerationHitMapSize", &C::GetGenerationHitMapSize, kFunctionTextCallable);
    g_onPlay = DeclareTrigger<void (*)()>(type, "OnPlay");
    g_onStop = DeclareTrigger<void (*)()>(type, "OnStop");
    g_onLoop = DeclareTrigger<void (*)()>(type, "OnLoop");
}

const matrix4& CParticleEffect2D::GetWorldMatrix() {
    // The scene graph recomputes the matrix only when it is dirty.
    m_WorldMatrix = GetTransformation();
    return m_WorldMatrix;
}

bool CParticleEffect2D::IsFinite() const { return !m_Description || m_Description->IsFinite(); }

bool CParticleEffect2D::IsEmitting() const { return IsPlaying() && !m_State.stopped; }

void CParticleEffect2D::SetEffectFile(const std::string& name) {
    if (std::shared_ptr<IProperty> property = FindProperty("Effect File", std::string())) property->SetString(name);
}

void CParticleEffect2D::SetAutoDelete(bool on) {
    if (on)
        m_BoolFields |= kAutoDeleteBit;
    else
        m_BoolFields &= ~kAutoDeleteBit;
}

void CParticleEffect2D::SetLooped(bool on) {
    if (std::shared_ptr<IProperty> property = FindProperty("Looped", std::string())) property->SetBool(on);
}

void CParticleEffect2D::FireEvent(const char* name) {
    const std::weak_ptr<CTriggerDef>& trigger = name[2] == 'P' ? g_onPlay : (name[2] == 'S' ? g_onStop : g_onLoop);
    FireTrigger(trigger.lock());
    FireActions(name);
}

void CParticleEffect2D::LoadEffect() {
    std::shared_ptr<CEffectManager> manager = CEffectManager::GetInstance();
    m_Description = manager ? manager->GetEffectInstance2D(m_EffectFile, true) : nullptr;
    if (m_Description) m_Description->ResetState(m_State, GetWorldMatrix());
}

void CParticleEffect2D::Restart() {
    const matrix4& world = GetWorldMatrix();
    m_Description->ResetState(m_State, world);
    m_State.stopped = false;
    m_State.alive = true;
    m_State.lastPosition = {world.m[12], world.m[13]};
}

void CParticleEffect2D::Play() {
    if (IsPlaying()) return;
    if (m_Description) {
        Restart();
        const float ahead = m_Description->GetOffsetStartTime() - m_State.clock;
        if ((m_BoolFields & kOffsetStartBit) != 0 && ahead > 0.0f)
            m_Description->Step(m_State, GetWorldMatrix(), ahead);
    }
    m_BoolFields |= kPlayingBit;
    FireEvent("OnPlay");
}

void CParticleEffect2D::Stop() {
    if (!IsPlaying()) return;
    m_BoolFields &= ~kPlayingBit;
    if (m_Description) {
        m_Description->ResetState(m_State, kIdentity);
        m_State.stopped = false;
        m_State.alive = false;
    }
    SyncEmitterGfx(false);
    FireEvent("OnStop");
    if ((m_BoolFields & kAutoDeleteBit) != 0)
        if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->DestroyObject(*GetGuid());
}

void CParticleEffect2D::StopEmitters() {
    if (m_Description) m_State.stopped = true;
}

void CParticleEffect2D::StartEmitters() {
    if (m_Description) m_State.stopped = false;
    Play();
}

void CParticleEffect2D::AttractTo(const vec2& point, float time, float age) {
    if (!m_Description) return;
    const vec2 local = GlobalToLocal(point, false);
    const matrix4& m = GetWorldMatrix();
    const vec2 world{local.x * m.m[0] + local.y * m.m[4] + m.m[12], local.x * m.m[1] + local.y * m.m[5] + m.m[13]};
    m_Description->AttractParticles(m_State, world, local, time, age);
}

bool CParticleEffect2D::CreateMissingGfx() {
    const size_t wanted = m_State.emitters.size();
    while (m_EmitterGfx.size() > wanted) {
        RemoveImage2D(m_EmitterGfx.back());
        m_EmitterGfx.pop_back();
    }
    while (m_EmitterGfx.size() < wanted) {
        std::shared_ptr<IGfxParticleEmitter2D> gfx = CreateParticleEmitter2D();
        if (!gfx) return false;
        gfx->SetColor(GetColorAbsolute());
        m_EmitterGfx.push_back(gfx);
    }
    return true;
}

void CParticleEffect2D::SyncEmitterGfx(bool rebuild) {
    if (rebuild || m_EmitterGfx.size() != m_State.emitters.size()) {
        // The scene graph may have no renderer yet: the next frame tries again.
        if (!CreateMissingGfx()) return;
        for (size_t i = 0; m_Description && i < m_EmitterGfx.size(); ++i) {
            const SEmitter2DDesc& emitter = m_Description->GetEmitter(i);
            IGfxParticleEmitter2D& gfx = *m_EmitterGfx[i];
            gfx.SetTextureName(emitter.texture);
            gfx.SetAlphaMode(static_cast<int>(emitter.alphaBlendMode));
            gfx.SetVisible(IsVisible());
            if (emitter.worldSpace)
                gfx.SetAbsoluteTransform(GetSceneTransformation());
            else
                gfx.SetTransform(RotateThenMove(emitter.rotation, emitter.position));
        }
    }
    static const std::vector<SParticle2D> kNone;
    for (size_t i = 0; i < m_EmitterGfx.size(); ++i)
        m_EmitterGfx[i]->SetParticles(i < m_State.emitters.size() ? m_State.emitters[i].particles : kNone);
}

void CParticleEffect2D::Update(float timeStep) {
    CHierarchyObject2D::Update(timeStep);
    if (!m_Description || !(timeStep > 0.0f) || !IsPlaying()) return;
    const matrix4& world = GetWorldMatrix();
    const bool rebuilt = m_Description->Step(m_State, world, timeStep * m_TimeMultiplier);
    SyncEmitterGfx(rebuilt);
    if (m_State.alive) return;
    if (IsLooped() && !m_State.stopped) {
        Restart();
        SyncEmitterGfx(false);
        FireEvent("OnLoop");
        return;
    }
    Stop();
}

void CParticleEffect2D::EnterLocation() {
    CHierarchyObject2D::EnterLocation();
    if ((m_BoolFields & kAutostartBit) != 0) {
        Play();
        if ((m_BoolFields & kAutostartOnceBit) != 0) m_BoolFields &= ~kAutostartBit;
    }
    SyncEmitterGfx(true);
}

void CParticleEffect2D::OnLoad() {
    CHierarchyObject2D::OnLoad();
    LoadEffect();
    if (IsPlaying() && m_Description) {
        Restart();
        const float ahead = m_Description->GetOffsetStartTime() - m_State.clock;
        if ((m_BoolFields & kOffsetStartBit) != 0 && ahead > 0.0f)
            m_Description->Step(m_State, GetWorldMatrix(), ahead);
    }
}

void CParticleEffect2D::OnCreate(bool loading) {
    CHierarchyObject2D::OnCreate(loading);
    if (loading) return;
    SetWidth(50.0f);
    SetHeight(50.0f);
    LoadEffect();
}

void CParticleEffect2D::Uninitialize() {
    CHierarchyObject2D::Uninitialize();
    m_Description.reset();
}

void CParticleEffect2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (g_effectFileField.Is(field)) {
        LoadEffect();
        return;
    }
    const std::string& name = field ? field->GetName() : std::string();
    if (field && name == "Pivot") {
        const vec2 pivot = GetPivot();
        Move(ParentToGlobalVector(pivot));
        SetPivot({0.0f, 0.0f});
        return;
    }
    if (field && (name == "Width" || name == "Height") && field->GetGroup().empty()) return;
    CHierarchyObject2D::OnPropertyChange(field);
}

bool CParticleEffect2D::WaitsToFinish() const {
    return IsPlaying() && ((!IsLooped() && (!m_Description || m_Description->IsFinite())) || m_State.stopped);
}

bool CParticleEffect2D::IsBusy(float& remainingTime) {
    if (WaitsToFinish()) return true;
    return CHierarchyObject2D::IsBusy(remainingTime);
}

void CParticleEffect2D::FastForward() {
    CHierarchyObject2D::FastForward();
    if (WaitsToFinish()) Stop();
}

bool CParticleEffect2D::Validate(const HierarchyObjectPtr& object) {
    const bool base = CHierarchyObject2D::Validate(object);
    if (!IsBlank(m_EffectFile)) return base;
    ZK_LOG_ERROR(0, "%s: %s (%s)", "Empty particle effect", GetPath().c_str(), MORL_GUID::ToString(*GetGuid()).c_str());
    return false;
}

bool CParticleEffect2D::HitTestBounds(const vec2& point) {
    const vec2 local = GlobalToLocal(point, false);
    const float halfWidth = GetWidth() * 0.5f, halfHeight = GetHeight() * 0.5f;
    return local.x >= -halfWidth && local.x <= halfWidth && local.y >= -halfHeight && local.y <= halfHeight;
}

void CParticleEffect2D::UpdateGfxGeometry() {
    CHierarchyObject2D::UpdateGfxGeometry();
    m_WorldMatrix = GetTransformation();
    if (!m_Description || m_EmitterGfx.size() != m_Description->GetEmitterCount()) return;
    for (size_t i = 0; i < m_EmitterGfx.size(); ++i)
        if (m_Description->GetEmitter(i).worldSpace) m_EmitterGfx[i]->SetAbsoluteTransform(GetSceneTransformation());
}

}  // namespace zk
