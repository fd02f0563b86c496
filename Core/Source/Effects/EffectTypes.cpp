// Sampling of effect parameters for a new particle, and the reader of one
// emitter record of an effect file. Files come from outside the program, so
// every count and length is held against the bytes the file still has:
// a record the data cannot deliver in full fails instead of loading defaults.

#include "Core/Source/Effects/EffectTypes.h"

#include "Core/Source/Curves/CurveManager.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zk {

uint32_t ParticleFrameCounter = 0;

float EffectRandomUnit() { return static_cast<float>(Rand()) / 32768.0f; }

namespace {

constexpr const char* kEmitterLoadFunction = "zk::SEmitter2DDesc::Load";

float Between(float low, float high, float u) { return low + u * (high - low); }

// Typed reads that remember the first short one; later reads do nothing.
class CEffectRecordReader {
public:
    explicit CEffectRecordReader(const std::shared_ptr<IStreamReader>& reader)
        : m_Reader(reader), m_Stream(reader->GetStream()) {}

    bool Ok() const { return m_Ok; }
    // What the stream still holds; unbounded when it cannot tell.
    uint64_t Left() const {
        if (!m_Stream || !m_Stream->IsSeekable()) return std::numeric_limits<uint64_t>::max();
        const uint32_t size = m_Stream->GetSize();
        const uint32_t at = m_Stream->Tell();
        return at >= size ? 0 : size - at;
    }
    template <class T>
    void Value(T& out) {
        if (!m_Ok) return;
        T value = out;
        if (m_Reader->Read(value) == sizeof(T))
            out = value;
        else
            m_Ok = false;
    }
    void Bool(bool& out) {
        uint8_t byte = 0;
        Value(byte);
        if (m_Ok) out = byte != 0;
    }
    void Vec2(vec2& out) {
        Value(out.x);
        Value(out.y);
    }
    void Color(color& out) {
        Value(out.r);
        Value(out.g);
        Value(out.b);
        Value(out.a);
    }
    void Bytes(void* out, uint32_t count) {
        if (m_Ok && m_Reader->Read(out, count) != count) m_Ok = false;
    }
    void String(std::string& out) {
        uint32_t length = 0;
        Value(length);
        if (!m_Ok || length > Left()) {
            m_Ok = false;
            return;
        }
        std::string text;
        // Grows with the bytes that arrive, for streams that cannot tell
        // their size.
        char chunk[4096];
        while (text.size() < length && m_Ok) {
            const uint32_t want = std::min<uint32_t>(sizeof(chunk), length - static_cast<uint32_t>(text.size()));
            Bytes(chunk, want);
            if (m_Ok) text.append(chunk, want);
        }
        if (m_Ok) out = std::move(text);
    }
    // The padding byte of the old layouts, passed by a seek where the stream
    // can seek.
    void SkipPadding() {
        if (!m_Ok) return;
        if (m_Stream && m_Stream->IsSeekable() && Left() >= 1) {
            m_Ok = m_Stream->Seek(1, SeekCurrent);
            return;
        }
        uint8_t byte = 0;
        Value(byte);
    }
    // One curve record into the slot: kind 1 through the curve manager, any
    // other kind skipped by its size with the slot left empty.
    void Curve(std::shared_ptr<ICurve>& slot) {
        int32_t kind = 0;
        int32_t size = 0;
        Value(kind);
        Value(size);
        if (!m_Ok || size < 0 || static_cast<uint64_t>(size) > Left()) {
            m_Ok = false;
            return;
        }
        std::shared_ptr<CCurveManager> manager = CCurveManager::GetInstance();
        if (m_Stream && m_Stream->IsSeekable()) {
            // The record lies whole in the stream: the curve manager reads it
            // in place, and the next field starts after its stated size
            // whatever the body held.
            const uint32_t end = m_Stream->Tell() + static_cast<uint32_t>(size);
            if (kind == kCurveTypeCatmullRom && manager && m_Stream->Seek(-8, SeekCurrent))
                slot = manager->CreateCurveFromStream(m_Reader, std::string());
            m_Ok = m_Stream->Seek(static_cast<int32_t>(end), SeekBegin) &&
                   (kind != kCurveTypeCatmullRom || slot != nullptr);
            return;
        }
        std::vector<uint8_t> record(8 + static_cast<size_t>(size));
        std::memcpy(record.data(), &kind, 4);
        std::memcpy(record.data() + 4, &size, 4);
        Bytes(record.data() + 8, static_cast<uint32_t>(size));
        if (!m_Ok || kind != kCurveTypeCatmullRom) return;
        std::shared_ptr<IStream> memory = MemoryStream::Create(record.data(), static_cast<uint32_t>(record.size()),
                                                               false, false, m_Stream ? m_Stream->GetName() : "");
        std::shared_ptr<IStreamReader> curveReader = StreamReader::Create(memory, false);
        slot = manager && curveReader ? manager->CreateCurveFromStream(curveReader, std::string()) : nullptr;
        if (!slot) m_Ok = false;
    }

private:
    std::shared_ptr<IStreamReader> m_Reader;
    std::shared_ptr<IStream> m_Stream;
    bool m_Ok = true;
};

void ReadFloatParam(CEffectRecordReader& in, SEffectFloatParam& param) {
    in.Value(param.value);
    in.Value(param.min);
    in.Value(param.max);
    in.Bool(param.useRandom);
    in.Bool(param.proportionalRandom);
}

// The flags and curve mask shared by the three curve records; the old
// layouts put a padding byte before the mask.
int32_t ReadCurveFlags(CEffectRecordReader& in, bool& useCurve, bool& useRandom, bool& proportional, uint32_t version) {
    in.Bool(useCurve);
    in.Bool(useRandom);
    in.Bool(proportional);
    if (version < 2) in.SkipPadding();
    int32_t mask = 0;
    in.Value(mask);
    return mask;
}

void ReadCurves(CEffectRecordReader& in, int32_t mask, std::shared_ptr<ICurve>* slots, int count) {
    for (int i = 0; i < count; ++i)
        if ((mask & (1 << i)) != 0) in.Curve(slots[i]);
}

void ReadFloatCurveParam(CEffectRecordReader& in, SEffectFloatCurveParam& param, uint32_t version) {
    in.Value(param.value);
    in.Value(param.min);
    in.Value(param.max);
    const int32_t mask = ReadCurveFlags(in, param.useCurve, param.useRandom, param.proportionalRandom, version);
    ReadCurves(in, mask, &param.curve, 1);
}

void ReadVec2CurveParam(CEffectRecordReader& in, SEffectVec2CurveParam& param, uint32_t version) {
    in.Vec2(param.value);
    in.Vec2(param.min);
    in.Vec2(param.max);
    const int32_t mask = ReadCurveFlags(in, param.useCurve, param.useRandom, param.proportionalRandom, version);
    ReadCurves(in, mask, param.curves, 2);
}

void ReadColorCurveParam(CEffectRecordReader& in, SEffectColorCurveParam& param, uint32_t version) {
    in.Color(param.value);
    in.Color(param.min);
    in.Color(param.max);
    const int32_t mask = ReadCurveFlags(in, param.useCurve, param.useRandom, param.proportionalRandom, version);
    ReadCurves(in, mask, param.curves, 4);
}

void ReadParticleCurves(CEffectRecordReader& in, SEmitter2DDesc& desc, uint32_t version) {
    ReadVec2CurveParam(in, desc.size, version);
    ReadVec2CurveParam(in, desc.gravity, version);
    ReadVec2CurveParam(in, desc.dumpForce, version);
    ReadFloatCurveParam(in, desc.rotationSpeed, version);
    ReadColorCurveParam(in, desc.color, version);
}

template <class T>
T At(const uint8_t* block, size_t offset) {
    T value;
    std::memcpy(&value, block + offset, sizeof(T));
    return value;
}

void FloatParamAt(const uint8_t* block, size_t offset, SEffectFloatParam& param) {
    param.value = At<float>(block, offset);
    param.min = At<float>(block, offset + 4);
    param.max = At<float>(block, offset + 8);
    param.useRandom = block[offset + 12] != 0;
    param.proportionalRandom = block[offset + 13] != 0;
}

// The 108-byte block of versions 0 and 1.
void ReadOldBlock(CEffectRecordReader& in, SEmitter2DDesc& desc) {
    uint8_t block[108];
    in.Bytes(block, sizeof(block));
    if (!in.Ok()) return;
    FloatParamAt(block, 0, desc.initialSpeed);
    FloatParamAt(block, 16, desc.initialDirection);
    desc.position = {At<float>(block, 32), At<float>(block, 36)};
    desc.rotation = At<float>(block, 40);
    desc.worldSpace = block[44] != 0;
    desc.alphaBlendMode = At<uint32_t>(block, 48);
    desc.initialDirectionType = At<uint32_t>(block, 52);
    desc.shape = At<uint32_t>(block, 56);
    desc.maxParticles = At<int32_t>(block, 60);
    desc.particleFrequency = At<float>(block, 64);
    desc.startOffset = At<float>(block, 68);
    desc.duration = At<float>(block, 72);
    desc.emitOnEdge = block[76] != 0;
    desc.fieldSize = {At<float>(block, 80), At<float>(block, 84)};
    FloatParamAt(block, 88, desc.lifeTime);
    desc.perAxis = block[104] != 0;
}

void ReadNewRecord(CEffectRecordReader& in, SEmitter2DDesc& desc, uint32_t version) {
    in.Bool(desc.worldSpace);
    in.Bool(desc.emitOnEdge);
    in.Bool(desc.perAxis);
    in.Bool(desc.explodeOnStart);
    in.Value(desc.maxParticles);
    in.Value(desc.alphaBlendMode);
    in.Value(desc.initialDirectionType);
    in.Value(desc.shape);
    in.Value(desc.rotation);
    in.Value(desc.particleFrequency);
    in.Value(desc.startOffset);
    in.Value(desc.duration);
    in.Vec2(desc.position);
    in.Vec2(desc.fieldSize);
    in.String(desc.texture);
    ReadFloatParam(in, desc.initialSpeed);
    ReadFloatParam(in, desc.initialDirection);
    ReadFloatParam(in, desc.lifeTime);
    if (version >= 3) ReadFloatParam(in, desc.inertiaPercent);
    ReadParticleCurves(in, desc, version);
}

const char* StreamNameOf(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<IStream> stream = reader ? reader->GetStream() : nullptr;
    const char* name = stream ? stream->GetName() : nullptr;
    return name && *name ? name : "<unable_to_determine_name>";
}

}  // namespace

float SEffectFloatParam::Sample() const { return useRandom ? Between(min, max, EffectRandomUnit()) : value; }

float SEffectFloatCurveParam::Sample() const { return useRandom ? Between(min, max, EffectRandomUnit()) : value; }

vec2 SEffectVec2CurveParam::Sample() const {
    if (!useRandom) return value;
    if (proportionalRandom) {
        const float u = EffectRandomUnit();
        return {Between(min.x, max.x, u), Between(min.y, max.y, u)};
    }
    const float ux = EffectRandomUnit();
    const float uy = EffectRandomUnit();
    return {Between(min.x, max.x, ux), Between(min.y, max.y, uy)};
}

color SEffectColorCurveParam::Sample() const {
    if (!useRandom) return value;
    float u[4];
    if (proportionalRandom)
        u[0] = u[1] = u[2] = u[3] = EffectRandomUnit();
    else
        for (float& draw : u) draw = EffectRandomUnit();
    return {Between(min.r, max.r, u[0]), Between(min.g, max.g, u[1]), Between(min.b, max.b, u[2]),
            Between(min.a, max.a, u[3])};
}

bool SEmitter2DDesc::Load(const std::shared_ptr<IStreamReader>& reader, uint32_t version) {
    if (version > kEffectFileVersion) {
        LogError(__FILE__, __LINE__, kEmitterLoadFunction, 0,
                 "FX: Failed to load emitter for \"%s\". Version %d is not supported.", StreamNameOf(reader),
                 static_cast<int>(version));
        return false;
    }
    if (!reader) return false;
    CEffectRecordReader in(reader);
    if (version >= 2) {
        ReadNewRecord(in, *this, version);
    } else {
        in.String(texture);
        ReadOldBlock(in, *this);
        ReadParticleCurves(in, *this, version);
    }
    if (!in.Ok()) {
        LogError(__FILE__, __LINE__, kEmitterLoadFunction, 0, "FX: Emitter record of \"%s\" is cut short or damaged.",
                 StreamNameOf(reader));
        return false;
    }
    if (maxParticles < 0) {
        LogError(__FILE__, __LINE__, kEmitterLoadFunction, 0, "FX: Emitter of \"%s\" has Max Particles %d.",
                 StreamNameOf(reader), static_cast<int>(maxParticles));
        return false;
    }
    if (maxParticles > kMaxParticlesCap) {
        LogWarning(__FILE__, __LINE__, kEmitterLoadFunction, 0,
                   "FX: Emitter of \"%s\" asks for %d particles; held to %d.", StreamNameOf(reader),
                   static_cast<int>(maxParticles), static_cast<int>(kMaxParticlesCap));
        maxParticles = kMaxParticlesCap;
    }
    return true;
}

}  // namespace zk
