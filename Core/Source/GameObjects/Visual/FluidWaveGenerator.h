#pragma once
// CFluidWaveGenerator: one circular wave source of a fluid surface, placed
// by the designer in the surface's "Generators" list, and SFluidWave, the
// record the surface evaluates every frame.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

// One wave as the surface sums it: amplitude * sin(w t - k d), d the
// distance of a point from the origin.
struct SFluidWave {
    float amplitude = 0.0f;
    float k = 0.0f;
    float w = 0.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    uint8_t active = 0;
};

class CFluidWaveGenerator : public CHierarchyObject {
    ZK_RTTI_CLASS(CFluidWaveGenerator)

public:
    CFluidWaveGenerator() noexcept = default;

    // The record of this source: amplitude / 1000, wave number 2 pi / length
    // ("Wave Frequency" is used as the length), angular speed from the phase
    // speed. A zero length gives wave number 0 rather than a division fault.
    SFluidWave MakeWave() const;

private:
    float m_WaveAmplitude = 0.3f;   // "Wave Amplitude"
    float m_WaveFrequency = 0.8f;   // "Wave Frequency"
    float m_WavePhaseSpeed = 3.0f;  // "Wave Phase Speed"
    vec2 m_WaveOrigin;              // "Wave Origin"
};

}  // namespace zk
