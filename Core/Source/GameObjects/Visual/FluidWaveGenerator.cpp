// The wave source of a fluid surface: its fields and its wave record.

#include "Core/Source/GameObjects/Visual/FluidWaveGenerator.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CFluidWaveGenerator, CHierarchyObject, 0)

bool CFluidWaveGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFluidWaveGenerator;
    FieldTable<C> fields(type);
    fields.Field("Wave Amplitude", &C::m_WaveAmplitude);
    fields.Field("Wave Frequency", &C::m_WaveFrequency);
    fields.Field("Wave Phase Speed", &C::m_WavePhaseSpeed);
    fields.Field("Wave Origin", &C::m_WaveOrigin);
    return true;
}

SFluidWave CFluidWaveGenerator::MakeWave() const {
    SFluidWave wave;
    wave.amplitude = m_WaveAmplitude * 0.001f;
    wave.k = m_WaveFrequency == 0.0f ? 0.0f : 2.0f * std::numbers::pi_v<float> / m_WaveFrequency;
    wave.w = m_WavePhaseSpeed * 0.1f * wave.k;
    wave.originX = m_WaveOrigin.x;
    wave.originY = m_WaveOrigin.y;
    wave.active = 1;
    return wave;
}

}  // namespace zk
