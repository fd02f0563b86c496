#include "Tests/Support/Effects/EffectFileWriter.h"

#include "Core/Source/Curves/CurveManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace fxtest {
namespace {

using namespace zk;

class Bytes {
public:
    template <class T>
    Bytes& Put(T value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        m_Text.append(raw, sizeof(T));
        return *this;
    }
    Bytes& Bool(bool value) { return Put<uint8_t>(value ? 1 : 0); }
    Bytes& Vec2(const vec2& v) { return Put(v.x).Put(v.y); }
    Bytes& Color(const color& c) { return Put(c.r).Put(c.g).Put(c.b).Put(c.a); }
    Bytes& Text(const std::string& text) {
        Put(static_cast<uint32_t>(text.size()));
        m_Text += text;
        return *this;
    }
    Bytes& Raw(const std::string& raw) {
        m_Text += raw;
        return *this;
    }
    const std::string& Get() const { return m_Text; }

private:
    std::string m_Text;
};

std::vector<vec2> KnotsOf(const std::shared_ptr<ICurve>& curve) {
    std::vector<vec2> knots;
    for (int i = 0; curve && i < curve->GetKnotCount(); ++i) knots.push_back(curve->GetKnot(i));
    return knots;
}

void FloatParam(Bytes& out, const SEffectFloatParam& p) {
    out.Put(p.value).Put(p.min).Put(p.max).Bool(p.useRandom).Bool(p.proportionalRandom);
}

void CurveFlags(Bytes& out, bool useCurve, bool useRandom, bool proportional, uint32_t version,
                const std::shared_ptr<ICurve>* curves, int count) {
    out.Bool(useCurve).Bool(useRandom).Bool(proportional);
    if (version < 2) out.Put<uint8_t>(0xAB);
    int32_t mask = 0;
    for (int i = 0; i < count; ++i)
        if (curves[i]) mask |= 1 << i;
    out.Put(mask);
    for (int i = 0; i < count; ++i)
        if (curves[i]) out.Raw(CEffectFileWriter::CurveRecord(KnotsOf(curves[i]), curves[i]->GetName()));
}

void ParticleCurves(Bytes& out, const SEmitter2DDesc& e, uint32_t version) {
    for (const SEffectVec2CurveParam* p : {&e.size, &e.gravity, &e.dumpForce}) {
        out.Vec2(p->value).Vec2(p->min).Vec2(p->max);
        CurveFlags(out, p->useCurve, p->useRandom, p->proportionalRandom, version, p->curves, 2);
    }
    const SEffectFloatCurveParam& r = e.rotationSpeed;
    out.Put(r.value).Put(r.min).Put(r.max);
    CurveFlags(out, r.useCurve, r.useRandom, r.proportionalRandom, version, &r.curve, 1);
    const SEffectColorCurveParam& c = e.color;
    out.Color(c.value).Color(c.min).Color(c.max);
    CurveFlags(out, c.useCurve, c.useRandom, c.proportionalRandom, version, c.curves, 4);
}

template <class T>
void At(std::string& block, size_t offset, T value) {
    std::memcpy(block.data() + offset, &value, sizeof(T));
}

void FloatParamAt(std::string& block, size_t offset, const SEffectFloatParam& p) {
    At(block, offset, p.value);
    At(block, offset + 4, p.min);
    At(block, offset + 8, p.max);
    At<uint8_t>(block, offset + 12, p.useRandom ? 1 : 0);
    At<uint8_t>(block, offset + 13, p.proportionalRandom ? 1 : 0);
}

std::string OldBlock(const SEmitter2DDesc& e) {
    // Padding bytes carry garbage: the reader must not look at them.
    std::string block(108, '\x5A');
    FloatParamAt(block, 0, e.initialSpeed);
    FloatParamAt(block, 16, e.initialDirection);
    At(block, 32, e.position.x);
    At(block, 36, e.position.y);
    At(block, 40, e.rotation);
    At<uint8_t>(block, 44, e.worldSpace ? 1 : 0);
    At(block, 48, e.alphaBlendMode);
    At(block, 52, e.initialDirectionType);
    At(block, 56, e.shape);
    At(block, 60, e.maxParticles);
    At(block, 64, e.particleFrequency);
    At(block, 68, e.startOffset);
    At(block, 72, e.duration);
    At<uint8_t>(block, 76, e.emitOnEdge ? 1 : 0);
    At(block, 80, e.fieldSize.x);
    At(block, 84, e.fieldSize.y);
    FloatParamAt(block, 88, e.lifeTime);
    At<uint8_t>(block, 104, e.perAxis ? 1 : 0);
    return block;
}

std::shared_ptr<ICurve> MakeCurve(std::vector<vec2> knots, const std::string& name) {
    std::shared_ptr<ICurve> curve = CCurveManager::CreateCurveOfType("", name, kCurveTypeCatmullRom);
    for (const vec2& knot : knots) curve->AddKnot(knot);
    return curve;
}

}  // namespace

std::string CEffectFileWriter::CurveRecord(const std::vector<vec2>& knots, const std::string& name) {
    Bytes body;
    body.Text(name).Put<int32_t>(0).Put(0.0f).Put(1.0f).Put(0.0f).Put(1.0f).Put(static_cast<int32_t>(knots.size()));
    for (const vec2& knot : knots) body.Put(knot.x).Put(knot.y);
    Bytes record;
    record.Put<int32_t>(kCurveTypeCatmullRom).Put(static_cast<int32_t>(body.Get().size())).Raw(body.Get());
    return record.Get();
}

std::string CEffectFileWriter::ForeignCurveRecord(int32_t kind, const std::string& body) {
    Bytes record;
    record.Put(kind).Put(static_cast<int32_t>(body.size())).Raw(body);
    return record.Get();
}

std::string CEffectFileWriter::WriteEmitter(const SEmitter2DDesc& e, uint32_t version) {
    Bytes out;
    if (version < 2) {
        out.Text(e.texture).Raw(OldBlock(e));
        ParticleCurves(out, e, version);
        return out.Get();
    }
    out.Bool(e.worldSpace).Bool(e.emitOnEdge).Bool(e.perAxis).Bool(e.explodeOnStart);
    out.Put(e.maxParticles).Put(e.alphaBlendMode).Put(e.initialDirectionType).Put(e.shape);
    out.Put(e.rotation).Put(e.particleFrequency).Put(e.startOffset).Put(e.duration);
    out.Vec2(e.position).Vec2(e.fieldSize).Text(e.texture);
    FloatParam(out, e.initialSpeed);
    FloatParam(out, e.initialDirection);
    FloatParam(out, e.lifeTime);
    if (version >= 3) FloatParam(out, e.inertiaPercent);
    ParticleCurves(out, e, version);
    return out.Get();
}

std::string CEffectFileWriter::Write(const SEffectFileContent& content, uint32_t version, bool marked) {
    Bytes out;
    if (version == 0 && !marked) {
        out.Put(content.offsetStartTime);
    } else {
        out.Put(kEffectFileMarker | version);
        if (version >= 1) out.Put(content.offsetStartTime).Vec2(content.generationSize).Text(content.generationHitMap);
    }
    out.Put(static_cast<uint32_t>(content.emitters.size()));
    for (const SEmitter2DDesc& e : content.emitters) out.Raw(WriteEmitter(e, version));
    return out.Get();
}

SEmitter2DDesc FullEmitter(int seed) {
    const float s = static_cast<float>(seed);
    SEmitter2DDesc e;
    e.worldSpace = true;
    e.emitOnEdge = false;
    e.perAxis = false;
    e.explodeOnStart = true;
    e.maxParticles = 40 + seed;
    e.alphaBlendMode = 3;
    e.initialDirectionType = 2;
    e.shape = 4;
    e.rotation = 0.25f + s;
    e.particleFrequency = 33.0f + s;
    e.startOffset = 0.5f + s;
    e.duration = 2.5f + s;
    e.position = {3.0f + s, -4.0f};
    e.fieldSize = {70.0f, 30.0f + s};
    e.texture = "fx/spark" + std::to_string(seed) + ".png";
    e.initialSpeed = {5.0f, 2.0f, 9.0f + s, true, true};
    e.initialDirection = {0.5f, -1.0f, 1.0f, true, false};
    e.lifeTime = {2.0f, 1.5f, 3.0f, false, true};
    e.inertiaPercent = {50.0f, 10.0f, 90.0f, true, false};
    e.size = {{4.0f, 5.0f}, {1.0f, 2.0f}, {8.0f, 9.0f}, true, true, false, {MakeCurve({{0, 1}, {1, 2}}, "sx"), {}}};
    e.gravity = {{0.0f, -9.0f}, {0, 0}, {1, 1}, false, true, true, {}};
    e.dumpForce = {{1.0f, 2.0f}, {0.5f, 0.5f}, {3, 3}, true, false, false, {{}, MakeCurve({{0, 3}}, "dy")}};
    e.rotationSpeed = {1.5f, -1.0f, 2.0f, true, true, true, MakeCurve({{0, 0.5f}, {1, 1}}, "rot")};
    e.color = {{0.5f, 0.25f, 1.0f, 0.75f}, {0, 0, 0, 0}, {1, 1, 1, 1}, true, false, true, {}};
    e.color.curves[0] = MakeCurve({{0, 1}, {1, 0}}, "r");
    e.color.curves[3] = MakeCurve({{0, 2}}, "a");
    return e;
}

void ExpectSameEmitter(const SEmitter2DDesc& x, const SEmitter2DDesc& y, bool withInertia, bool withExplode) {
    EXPECT_EQ(x.worldSpace, y.worldSpace);
    EXPECT_EQ(x.emitOnEdge, y.emitOnEdge);
    EXPECT_EQ(x.perAxis, y.perAxis);
    EXPECT_EQ(withExplode ? x.explodeOnStart : false, y.explodeOnStart);
    EXPECT_EQ(x.maxParticles, y.maxParticles);
    EXPECT_EQ(x.alphaBlendMode, y.alphaBlendMode);
    EXPECT_EQ(x.initialDirectionType, y.initialDirectionType);
    EXPECT_EQ(x.shape, y.shape);
    EXPECT_EQ(x.rotation, y.rotation);
    EXPECT_EQ(x.particleFrequency, y.particleFrequency);
    EXPECT_EQ(x.startOffset, y.startOffset);
    EXPECT_EQ(x.duration, y.duration);
    EXPECT_EQ(x.position, y.position);
    EXPECT_EQ(x.fieldSize, y.fieldSize);
    EXPECT_EQ(x.texture, y.texture);
    auto sameFloat = [](const SEffectFloatParam& a, const SEffectFloatParam& b, const char* what) {
        EXPECT_EQ(a.value, b.value) << what;
        EXPECT_EQ(a.min, b.min) << what;
        EXPECT_EQ(a.max, b.max) << what;
        EXPECT_EQ(a.useRandom, b.useRandom) << what;
        EXPECT_EQ(a.proportionalRandom, b.proportionalRandom) << what;
    };
    sameFloat(x.initialSpeed, y.initialSpeed, "Initial Speed");
    sameFloat(x.initialDirection, y.initialDirection, "Initial Direction");
    sameFloat(x.lifeTime, y.lifeTime, "Life Time");
    sameFloat(withInertia ? x.inertiaPercent : SEffectFloatParam{}, y.inertiaPercent, "Inertia Percent");
    auto sameCurves = [](const std::shared_ptr<ICurve>* a, const std::shared_ptr<ICurve>* b, int n, const char* what) {
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(a[i] != nullptr, b[i] != nullptr) << what << " slot " << i;
            EXPECT_EQ(KnotsOf(a[i]), KnotsOf(b[i])) << what << " slot " << i;
        }
    };
    for (auto [a, b, what] : {std::tuple{&x.size, &y.size, "Size"}, std::tuple{&x.gravity, &y.gravity, "Gravity"},
                              std::tuple{&x.dumpForce, &y.dumpForce, "Dump Force"}}) {
        EXPECT_EQ(a->value, b->value) << what;
        EXPECT_EQ(a->min, b->min) << what;
        EXPECT_EQ(a->max, b->max) << what;
        EXPECT_EQ(a->useCurve, b->useCurve) << what;
        EXPECT_EQ(a->useRandom, b->useRandom) << what;
        EXPECT_EQ(a->proportionalRandom, b->proportionalRandom) << what;
        sameCurves(a->curves, b->curves, 2, what);
    }
    EXPECT_EQ(x.rotationSpeed.value, y.rotationSpeed.value);
    EXPECT_EQ(x.rotationSpeed.min, y.rotationSpeed.min);
    EXPECT_EQ(x.rotationSpeed.max, y.rotationSpeed.max);
    EXPECT_EQ(x.rotationSpeed.useCurve, y.rotationSpeed.useCurve);
    EXPECT_EQ(x.rotationSpeed.useRandom, y.rotationSpeed.useRandom);
    EXPECT_EQ(x.rotationSpeed.proportionalRandom, y.rotationSpeed.proportionalRandom);
    sameCurves(&x.rotationSpeed.curve, &y.rotationSpeed.curve, 1, "Rotation Speed");
    EXPECT_EQ(x.color.value, y.color.value);
    EXPECT_EQ(x.color.min, y.color.min);
    EXPECT_EQ(x.color.max, y.color.max);
    EXPECT_EQ(x.color.useCurve, y.color.useCurve);
    EXPECT_EQ(x.color.useRandom, y.color.useRandom);
    EXPECT_EQ(x.color.proportionalRandom, y.color.proportionalRandom);
    sameCurves(x.color.curves, y.color.curves, 4, "Color");
}

SEmitter2DDesc SteadyEmitter(const std::string& texture, float duration, float life) {
    SEmitter2DDesc emitter;
    emitter.texture = texture;
    emitter.particleFrequency = 40.0f;
    emitter.duration = duration;
    emitter.lifeTime = {life, life, life, false, false};
    return emitter;
}

std::string SteadyEffectFile(const std::string& texture, float duration, float life) {
    SEffectFileContent effect;
    effect.emitters.push_back(SteadyEmitter(texture, duration, life));
    return CEffectFileWriter::Write(effect, 3);
}

}  // namespace fxtest
