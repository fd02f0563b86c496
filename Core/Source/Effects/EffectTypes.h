#pragma once
// The data of a 2D particle effect: the four kinds of parameter record, one
// emitter's descriptor as effect files store it, the particle records handed
// to the renderer, and the playback state each effect object keeps while a
// shared description simulates for it.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class ICurve;
class IStreamReader;

// Newest layout of the effect file; versioned files carry 0xFFFF37 in the top
// 24 bits of their first word and the version in its low byte.
inline constexpr uint32_t kEffectFileVersion = 3;
inline constexpr uint32_t kEffectFileMarker = 0xFFFF3700u;
// Upper bound of one emitter's live particles: a file or an edit asking for
// more is held to it, so an explosion never sizes an allocation from data.
inline constexpr int32_t kMaxParticlesCap = 65536;

enum EEmitterShape : uint32_t {
    kEmitterShapePoint = 0,
    kEmitterShapeLine = 1,
    kEmitterShapeCircle = 2,
    kEmitterShapeEllipse = 3,
    kEmitterShapeRectangle = 4,
    kEmitterShapeHitMap = 5,
};

enum EInitialDirectionType : uint32_t {
    kDirectionOutward = 0,
    kDirectionInward = 1,
    kDirectionFixed = 2,
    kDirectionTangential = 3,
};

// A uniform draw in [0, 1) from the engine's random source (15 bits).
float EffectRandomUnit();

struct SEffectFloatParam {
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    bool useRandom = false;
    bool proportionalRandom = false;

    float Sample() const;
};

struct SEffectFloatCurveParam {
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    bool useCurve = false;
    bool useRandom = false;
    bool proportionalRandom = false;
    std::shared_ptr<ICurve> curve;

    float Sample() const;
};

struct SEffectVec2CurveParam {
    vec2 value;
    vec2 min;
    vec2 max;
    bool useCurve = false;
    bool useRandom = false;
    bool proportionalRandom = false;
    std::shared_ptr<ICurve> curves[2];

    vec2 Sample() const;
};

struct SEffectColorCurveParam {
    color value;
    color min;
    color max;
    bool useCurve = false;
    bool useRandom = false;
    bool proportionalRandom = false;
    std::shared_ptr<ICurve> curves[4];

    color Sample() const;
};

// One emitter; the order of the members is the order of the newest record.
struct SEmitter2DDesc {
    bool worldSpace = false;
    bool emitOnEdge = true;
    bool perAxis = true;
    bool explodeOnStart = false;
    int32_t maxParticles = 100;
    uint32_t alphaBlendMode = 1;
    uint32_t initialDirectionType = kDirectionOutward;
    uint32_t shape = kEmitterShapePoint;
    float rotation = 0.0f;
    float particleFrequency = 10.0f;
    float startOffset = 0.0f;
    float duration = 1.0f;
    vec2 position;
    vec2 fieldSize{20.0f, 20.0f};
    std::string texture;
    SEffectFloatParam initialSpeed{1.0f, 1.0f, 1.0f};
    SEffectFloatParam initialDirection;
    SEffectFloatParam lifeTime{1.0f, 1.0f, 1.0f};
    SEffectFloatParam inertiaPercent;
    SEffectVec2CurveParam size{{10.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 10.0f}, false, false, false, {}};
    SEffectVec2CurveParam gravity;
    SEffectVec2CurveParam dumpForce;
    SEffectFloatCurveParam rotationSpeed;
    SEffectColorCurveParam color;

    // Reads one emitter record of the file's version into this descriptor;
    // false for a version above the newest and for a record the data does
    // not hold in full (logged, naming the file).
    bool Load(const std::shared_ptr<IStreamReader>& reader, uint32_t version);
    // Whether the emitter stops on its own: a positive Duration or an
    // explosion at its start.
    bool IsFinite() const { return duration > 0.0f || explodeOnStart; }
};

// What the renderer draws of one particle (14 floats): position x, y, z,
// rotation, width, height, colour, texture rectangle.
using SParticle2D = SGfxParticle;

// How one particle moves and what its curves scale (16 floats).
struct SParticle2DMotion {
    float lifetime = 0.0f;
    float baseWidth = 0.0f;
    float baseHeight = 0.0f;
    color baseColor;
    float baseRotationSpeed = 0.0f;
    vec2 gravity;
    vec2 damping;
    float age = 0.0f;
    vec3 velocity;
};
static_assert(sizeof(SParticle2DMotion) == 16 * sizeof(float));

struct SEmitter2DState {
    float accumulator = 0.0f;
    std::vector<SParticle2D> particles;
    std::vector<SParticle2DMotion> motions;
};

// One object's playback of a description.
struct SEffectState2D {
    bool stopped = false;
    bool alive = false;
    float clock = 0.0f;
    vec2 lastPosition;
    int32_t revisionSeen = 0;
    vec2 generationSize;
    std::string generationHitMap;
    std::vector<SEmitter2DState> emitters;
};

// Counts particle updates; the frame statistics read it and reset it at the
// start of every frame.
extern uint32_t ParticleFrameCounter;

}  // namespace zk
