#pragma once
// A writer of 2D effect files of the test's own, laid out field by field
// from the file tables (header, emitter records of versions 0 to 3, the
// 108-byte block of the old versions with its padding, parameter records and
// curve records), a field-by-field comparison of emitter descriptors, and the
// steady one-emitter effect the game tests play.

#include "Core/Source/Effects/EffectTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fxtest {

struct SEffectFileContent {
    float offsetStartTime = 0.0f;
    zk::vec2 generationSize;
    std::string generationHitMap;
    std::vector<zk::SEmitter2DDesc> emitters;
};

class CEffectFileWriter {
public:
    // marked: a version-0 file starts with the marker word (then the marker
    // word is also its Offset Start Time) instead of the time itself.
    static std::string Write(const SEffectFileContent& content, uint32_t version, bool marked = true);
    // One emitter record alone.
    static std::string WriteEmitter(const zk::SEmitter2DDesc& emitter, uint32_t version);
    // A Catmull-Rom curve record with the knots.
    static std::string CurveRecord(const std::vector<zk::vec2>& knots, const std::string& name = "c");
    // A record of another curve kind, with an opaque body.
    static std::string ForeignCurveRecord(int32_t kind, const std::string& body);
};

// A descriptor with every field away from its default and curves in some
// slots; seed varies the values.
zk::SEmitter2DDesc FullEmitter(int seed);
// Every field compared; curves by their knots.
void ExpectSameEmitter(const zk::SEmitter2DDesc& expected, const zk::SEmitter2DDesc& actual, bool withInertia = true,
                       bool withExplode = true);

// An emitter of the texture giving 40 particles a second for the duration,
// each living life seconds.
zk::SEmitter2DDesc SteadyEmitter(const std::string& texture, float duration, float life);
// A version-3 effect file of that emitter alone.
std::string SteadyEffectFile(const std::string& texture, float duration, float life);

}  // namespace fxtest
