// How a description plays on a state: fixed sub-steps of at most 0.05 s,
// each emitter's window and emission count, the birth of particles by shape
// and direction, and their ageing, curves, gravity and damping.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

namespace {

constexpr float kSubStep = 0.05f;
constexpr float kTwoPi = 6.28318530717958647692f;

vec2 TranslationOf(const matrix4& m) { return {m.m[12], m.m[13]}; }

// A vector through the inverse of the matrix's linear part (row vectors).
vec2 IntoLocal(const matrix4& m, const vec2& v) {
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5];
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) return {0.0f, 0.0f};
    return {(v.x * d - v.y * c) / det, (-v.x * b + v.y * a) / det};
}

vec3 ThroughLinear(const matrix4& m, float x, float y) {
    return {x * m.m[0] + y * m.m[4], x * m.m[1] + y * m.m[5], x * m.m[2] + y * m.m[6]};
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float CurveAt(const std::shared_ptr<ICurve>& curve, float t) { return curve ? curve->Sample(t) : 1.0f; }

// Moves a velocity component toward 0 by at most the amount.
float Damp(float component, float amount) {
    const float by = std::min(std::max(amount, 0.0f), std::fabs(component));
    return component > 0.0f ? component - by : component + by;
}

vec2 BirthPoint(const SEmitter2DDesc& e, CEffectInstance2D::SGeneration& generation) {
    const vec2 h{e.fieldSize.x * 0.5f, e.fieldSize.y * 0.5f};
    const float w = e.fieldSize.x, ht = e.fieldSize.y;
    const float halfDiagonal = Length(w, ht) * 0.5f;
    switch (e.shape) {
        case kEmitterShapeLine: {
            const float t = 2.0f * EffectRandomUnit() - 1.0f;
            return {t * h.x, t * h.y};
        }
        case kEmitterShapeCircle:
        case kEmitterShapeEllipse: {
            const float a = kTwoPi * EffectRandomUnit();
            const float r = e.emitOnEdge ? 1.0f : std::sqrt(EffectRandomUnit());
            const vec2 axes = e.shape == kEmitterShapeCircle ? vec2{halfDiagonal, halfDiagonal} : h;
            return {std::cos(a) * r * axes.x, std::sin(a) * r * axes.y};
        }
        case kEmitterShapeRectangle: {
            if (!e.emitOnEdge) {
                const float ux = EffectRandomUnit();
                const float uy = EffectRandomUnit();
                return {w * (ux - 0.5f), ht * (uy - 0.5f)};
            }
            const float t = EffectRandomUnit() * (2.0f * w + 2.0f * ht) - 2.0f * w;
            const float s = 2.0f * EffectRandomUnit() - 1.0f;
            const float sign = s > 0.0f ? 1.0f : (s < 0.0f ? -1.0f : 0.0f);
            if (t < 0.0f) return {(w + t) * 0.5f, sign * ht * 0.5f};
            return {sign * w * 0.5f, (t - ht) * 0.5f};
        }
        case kEmitterShapeHitMap: {
            const vec2& g = generation.size;
            if (generation.map && generation.map->GetSetPixelCount() > 0) {
                const int count = generation.map->GetSetPixelCount();
                const unsigned k = std::min<unsigned>(static_cast<unsigned>(EffectRandomUnit() * count), count - 1);
                int px = 0, py = 0;
                if (!generation.map->GetSetPixel(k, px, py)) return {0.0f, 0.0f};
                return {(static_cast<float>(px) / generation.map->GetWidth() - 0.5f) * g.x,
                        (static_cast<float>(py) / generation.map->GetHeight() - 0.5f) * g.y};
            }
            const float ux = EffectRandomUnit();
            const float uy = EffectRandomUnit();
            return {g.x * (ux - 0.5f), g.y * (uy - 0.5f)};
        }
        default:
            return {0.0f, 0.0f};
    }
}

vec2 BirthVelocity(const SEmitter2DDesc& e, const vec2& p, float speed) {
    if (e.shape == kEmitterShapePoint || e.initialDirectionType == kDirectionFixed) {
        const float a = e.initialDirection.Sample();
        return {-speed * std::sin(a), speed * std::cos(a)};
    }
    const float length = Length(p.x, p.y);
    switch (e.initialDirectionType) {
        case kDirectionOutward:
            return length > 0.0f ? vec2{speed * p.x / length, speed * p.y / length} : vec2{};
        case kDirectionInward:
            return length > 0.0f ? vec2{-speed * p.x / length, -speed * p.y / length} : vec2{};
        case kDirectionTangential: {
            // A field of no size has no distance to scale by.
            const float diagonal = Length(e.fieldSize.x, e.fieldSize.y);
            if (diagonal <= 0.0f || !std::isfinite(diagonal)) return {0.0f, 0.0f};
            return {p.y * speed / diagonal, -p.x * speed / diagonal};
        }
        default:
            return {0.0f, speed};
    }
}

// The hit map a shape-5 emitter needs, looked up once per sub-step while the
// file exists.
void EnsureGenerationMap(CEffectInstance2D::SGeneration& generation) {
    if (generation.looked || generation.name.empty()) return;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || !files->HasFile(generation.name)) return;
    generation.looked = true;
    generation.map = CHitMap::GetOrCreate(generation.name);
}

}  // namespace

void CEffectInstance2D::ResetState(SEffectState2D& state, const matrix4& world) const {
    state.emitters.assign(m_Emitters.size(), SEmitter2DState());
    state.clock = 0.0f;
    state.revisionSeen = 0;
    state.lastPosition = TranslationOf(world);
}

bool CEffectInstance2D::Step(SEffectState2D& state, const matrix4& world, float dt) const {
    bool rebuilt = false;
    if (state.revisionSeen != m_Revision) {
        state.emitters.resize(m_Emitters.size());
        state.revisionSeen = m_Revision;
        rebuilt = true;
    }
    const vec2 position = TranslationOf(world);
    const vec2 movement = IntoLocal(world, {position.x - state.lastPosition.x, position.y - state.lastPosition.y});
    state.lastPosition = position;
    if (!(dt > 0.0f) || !std::isfinite(dt)) return rebuilt;
    float remaining = dt;
    while (remaining > kSubStep) {
        StepEmitters(state, movement, world, kSubStep, dt);
        remaining -= kSubStep;
    }
    StepEmitters(state, movement, world, remaining, dt);
    return rebuilt;
}

int CEffectInstance2D::CountToEmit(const SEmitter2DDesc& e, SEmitter2DState& s, float t0, float t1, float subStep,
                                   SGeneration& generation) const {
    const bool finite = e.IsFinite();
    const float start = e.startOffset;
    const float end = finite ? start + (e.explodeOnStart ? 0.0f : e.duration) : std::numeric_limits<float>::max();
    const bool wasActive = t0 > start && t0 <= end;
    bool active = t1 >= start && t1 <= end;
    // Computed in double and checked, so no frequency or count from data
    // reaches an undefined float-to-int conversion.
    double amount = static_cast<double>(e.particleFrequency) * subStep;
    if (e.explodeOnStart) {
        active = t1 >= start && start >= t0;
        amount = static_cast<double>(e.maxParticles);
    }
    if (e.shape == kEmitterShapeHitMap) {
        EnsureGenerationMap(generation);
        const double headerArea = static_cast<double>(m_GenerationSize.x) * m_GenerationSize.y;
        if (generation.map && headerArea > 0.0)
            amount *= static_cast<double>(generation.size.x) * generation.size.y / headerArea;
        if (generation.map && generation.map->GetWidth() > 0 && generation.map->GetHeight() > 0)
            amount *= static_cast<double>(generation.map->GetSetPixelCount()) /
                      (static_cast<double>(generation.map->GetWidth()) * generation.map->GetHeight());
    }
    if (!std::isfinite(amount) || amount < 0.0) amount = 0.0;
    double count = 0.0;
    if (active) {
        const double total = static_cast<double>(s.accumulator) + amount;
        count = std::floor(total);
        s.accumulator = static_cast<float>(total - count);
    }
    const int32_t cap = std::clamp<int32_t>(e.maxParticles, 0, kMaxParticlesCap);
    const double room = std::max<double>(0.0, static_cast<double>(cap) - static_cast<double>(s.particles.size()));
    int n = static_cast<int>(std::min(count, room));
    if (!wasActive && active) n = std::max(n, 1);
    return n;
}

void CEffectInstance2D::StepEmitters(SEffectState2D& state, const vec2& movement, const matrix4& world, float subStep,
                                     float frameTime) const {
    if (!state.alive) return;
    const float t0 = state.clock;
    const float t1 = t0 + subStep;
    SGeneration generation;
    const bool own = !state.generationHitMap.empty();
    generation.name = own ? state.generationHitMap : m_GenerationHitMap;
    generation.size = own ? state.generationSize : m_GenerationSize;
    bool alive = false;
    const size_t count = std::min(m_Emitters.size(), state.emitters.size());
    for (size_t i = 0; i < count; ++i) {
        const SEmitter2DDesc& e = m_Emitters[i];
        SEmitter2DState& s = state.emitters[i];
        const int n = CountToEmit(e, s, t0, t1, subStep, generation);
        if (!state.stopped && n > 0) EmitParticles(e, s, n, generation, movement, world, frameTime);
        UpdateParticles(e, s, subStep);
        const float end =
            e.IsFinite() ? e.startOffset + (e.explodeOnStart ? 0.0f : e.duration) : std::numeric_limits<float>::max();
        if (!s.particles.empty() || (end > t1 && !state.stopped)) alive = true;
    }
    state.alive = alive;
    state.clock = t1;
}

void CEffectInstance2D::EmitParticles(const SEmitter2DDesc& e, SEmitter2DState& s, int count, SGeneration& generation,
                                      const vec2& m, const matrix4& world, float frameTime) const {
    if (count <= 0) return;
    s.particles.reserve(s.particles.size() + static_cast<size_t>(count));
    s.motions.reserve(s.motions.size() + static_cast<size_t>(count));
    const float cosR = std::cos(e.rotation), sinR = std::sin(e.rotation);
    const float scaleX = Length(world.m[0], world.m[1]), scaleY = Length(world.m[4], world.m[5]);
    const float worldRotation = -std::atan2(world.m[4], world.m[5]);
    for (int i = 0; i < count; ++i) {
        vec2 p = BirthPoint(e, generation);
        const float speed = e.initialSpeed.Sample();
        vec2 v = BirthVelocity(e, p, speed);
        const float k = e.inertiaPercent.Sample();
        if (frameTime > 0.0f) {
            v.x += m.x * (k * 0.01f) / frameTime;
            v.y += m.y * (k * 0.01f) / frameTime;
        }
        const float share = static_cast<float>(i) / static_cast<float>(count);
        p = {p.x - share * m.x, p.y - share * m.y};
        if (e.worldSpace) {
            p = {p.x * cosR - p.y * sinR + e.position.x, p.x * sinR + p.y * cosR + e.position.y};
            v = {v.x * cosR - v.y * sinR, v.x * sinR + v.y * cosR};
        }
        SParticle2DMotion motion;
        motion.baseColor = e.color.Sample();
        const vec2 size = e.size.Sample();
        motion.baseRotationSpeed = e.rotationSpeed.Sample();
        vec2 gravity = e.gravity.Sample();
        vec2 damping = e.dumpForce.Sample();
        motion.lifetime = e.lifeTime.Sample();
        motion.baseWidth = size.x;
        motion.baseHeight = size.y;
        vec3 velocity{v.x, v.y, 0.0f};
        float rotation = 0.0f;
        SParticle2D drawn{p.x, p.y, 0.0f, 0.0f, size.x, size.y, 0, 0, 0, 0, 0.0f, 0.0f, 1.0f, 1.0f};
        if (e.worldSpace) {
            const vec3 at = ThroughLinear(world, p.x, p.y);
            drawn.x = at.x + world.m[12];
            drawn.y = at.y + world.m[13];
            drawn.reserved = at.z + world.m[14];
            velocity = ThroughLinear(world, v.x, v.y);
            const vec3 g = ThroughLinear(world, gravity.x, gravity.y);
            const vec3 d = ThroughLinear(world, damping.x, damping.y);
            gravity = {g.x, g.y};
            damping = {d.x, d.y};
            drawn.width = size.x * scaleX;
            drawn.height = size.y * scaleY;
            rotation = worldRotation;
        }
        drawn.rotation = rotation;
        drawn.r = motion.baseColor.r;
        drawn.g = motion.baseColor.g;
        drawn.b = motion.baseColor.b;
        drawn.a = motion.baseColor.a;
        motion.gravity = gravity;
        motion.damping = damping;
        motion.velocity = velocity;
        s.particles.push_back(drawn);
        s.motions.push_back(motion);
    }
}

void CEffectInstance2D::UpdateParticles(const SEmitter2DDesc& e, SEmitter2DState& s, float step) const {
    size_t kept = 0;
    const size_t count = std::min(s.particles.size(), s.motions.size());
    for (size_t i = 0; i < count; ++i) {
        SParticle2DMotion motion = s.motions[i];
        SParticle2D drawn = s.particles[i];
        motion.age += step;
        if (motion.lifetime <= motion.age) continue;
        const float t = motion.age / motion.lifetime;
        if (e.color.useCurve) {
            const color& c = motion.baseColor;
            drawn.r = std::clamp(c.r * CurveAt(e.color.curves[0], t), 0.0f, 1.0f);
            drawn.g = std::clamp(c.g * CurveAt(e.color.curves[1], t), 0.0f, 1.0f);
            drawn.b = std::clamp(c.b * CurveAt(e.color.curves[2], t), 0.0f, 1.0f);
            drawn.a = std::clamp(c.a * CurveAt(e.color.curves[3], t), 0.0f, 1.0f);
        }
        if (e.size.useCurve) {
            drawn.width = motion.baseWidth * CurveAt(e.size.curves[0], t);
            drawn.height = motion.baseHeight * CurveAt(e.size.curves[1], t);
        }
        const float spin =
            motion.baseRotationSpeed * (e.rotationSpeed.useCurve ? CurveAt(e.rotationSpeed.curve, t) : 1.0f);
        vec2 gravity = motion.gravity;
        if (e.gravity.useCurve)
            gravity = {gravity.x * CurveAt(e.gravity.curves[0], t), gravity.y * CurveAt(e.gravity.curves[1], t)};
        vec2 damping = motion.damping;
        if (e.dumpForce.useCurve)
            damping = {damping.x * CurveAt(e.dumpForce.curves[0], t), damping.y * CurveAt(e.dumpForce.curves[1], t)};
        vec3& v = motion.velocity;
        v.x += gravity.x * step;
        v.y += gravity.y * step;
        const float dx = std::max(0.0f, damping.x * step), dy = std::max(0.0f, damping.y * step);
        if (e.perAxis) {
            v.x = Damp(v.x, dx);
            v.y = Damp(v.y, dy);
        } else {
            const float amount = Length(dx, dy);
            const float speed = Length(v.x, v.y);
            const float nx = speed > 0.0f ? std::fabs(v.x) / speed : 0.0f;
            const float ny = speed > 0.0f ? std::fabs(v.y) / speed : 0.0f;
            v.x = Damp(v.x, amount * nx);
            v.y = Damp(v.y, amount * ny);
        }
        drawn.rotation += spin * step;
        drawn.x += v.x * step;
        drawn.y += v.y * step;
        drawn.reserved += v.z * step;
        ++ParticleFrameCounter;
        s.particles[kept] = drawn;
        s.motions[kept] = motion;
        ++kept;
    }
    s.particles.resize(kept);
    s.motions.resize(kept);
}

void CEffectInstance2D::AttractParticles(SEffectState2D& state, const vec2& worldTarget, const vec2& localTarget,
                                         float time, float age) const {
    if (!(time > 0.0f) || !std::isfinite(time)) {
        LogError(__FILE__, __LINE__, "zk::CEffectInstance2D::AttractParticles", 0,
                 "FX (\"%s\"): Attraction time %f refused.", m_Name.c_str(), static_cast<double>(time));
        return;
    }
    state.stopped = true;
    const size_t count = std::min(m_Emitters.size(), state.emitters.size());
    for (size_t i = 0; i < count; ++i) {
        SEmitter2DState& s = state.emitters[i];
        const vec2& target = m_Emitters[i].worldSpace ? worldTarget : localTarget;
        for (size_t k = 0; k < s.particles.size() && k < s.motions.size(); ++k) {
            SParticle2DMotion& motion = s.motions[k];
            // The remaining lifetime becomes age: the particles live on for
            // the pull instead of dying at the next update.
            motion.lifetime = motion.age + age;
            motion.gravity = {2.0f * (target.x - s.particles[k].x) / (time * time),
                              2.0f * (target.y - s.particles[k].y) / (time * time)};
        }
        UpdateParticles(m_Emitters[i], s, 0.0f);
    }
}

}  // namespace zk
