#pragma once
// CFluidSurfaceProbe: makes another widget bob on a fluid surface at a
// chosen point of its grid (fractions of the grid, 0 at the top left).
// Placed by the designer in the surface's "Probes" list.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CWidget;

class CFluidSurfaceProbe : public CHierarchyObject {
    ZK_RTTI_CLASS(CFluidSurfaceProbe)

public:
    CFluidSurfaceProbe() noexcept = default;

    float GetFluidXPos() const { return m_FluidXPos; }
    float GetFluidYPos() const { return m_FluidYPos; }
    // The widget that follows the water; empty when unresolved.
    std::shared_ptr<CWidget> GetProbeTarget() const;

private:
    float m_FluidXPos = 0.0f;              // "Fluid X Pos"
    float m_FluidYPos = 0.0f;              // "Fluid Y Pos"
    reference_ptr<CWidget> m_ProbeTarget;  // "Probe Target"
};

}  // namespace zk
