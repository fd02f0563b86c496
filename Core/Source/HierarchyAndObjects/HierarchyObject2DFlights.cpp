// Flights of a 2D object (starting, finishing on demand or on fast-forward,
// the busy state they give the object) and the per-frame update that steps
// them, refreshes the caches and updates the drawables.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/HierarchyAndObjects/Object2DGfxUpdate.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

namespace zk {

bool CHierarchyObject2D::FlyTo(const vec2& start, const vec2& end, float timeOrSpeed, bool absolute, int32_t mode,
                               std::shared_ptr<CObject2DFlight> flight) {
    if (!flight) flight = std::make_shared<CObject2DFlight>();
    // An earlier flight is dropped where it stands, without its finish.
    m_Flight = flight;
    std::shared_ptr<CHierarchyObject2D> self = std::static_pointer_cast<CHierarchyObject2D>(GetSelf());
    if (!self || !flight->Start(self, start, end, timeOrSpeed, absolute, mode)) {
        // A reaction to a zero-length flight may already have started
        // another one: keep that.
        if (m_Flight == flight) m_Flight.reset();
        return false;
    }
    return true;
}

void CHierarchyObject2D::FinishFlight() {
    // Emptied first, so that a reaction to "OnFlightFinished" that starts a
    // new flight keeps it.
    std::shared_ptr<CObject2DFlight> flight = std::move(m_Flight);
    m_Flight.reset();
    if (flight) flight->Finish();
}

bool CHierarchyObject2D::IsFlying() const { return m_Flight && m_Flight->IsRunning(); }

bool CHierarchyObject2D::IsBusy(float& remainingTime) {
    if (!IsFlying()) return false;
    remainingTime = m_Flight->GetRemainingTime();
    return true;
}

void CHierarchyObject2D::FastForward() {
    if (IsFlying()) FinishFlight();
}

void CHierarchyObject2D::Update(float timeStep) {
    if (m_Flight) {
        // Held across the step: its events may replace or drop m_Flight.
        std::shared_ptr<CObject2DFlight> flight = m_Flight;
        flight->Update(timeStep);
        if (m_Flight && !m_Flight->IsRunning()) m_Flight.reset();
    }
    RefreshDirtyCaches();
    if (!m_GfxWalk.known) LearnGfx();
    // Drawables whose update does nothing are not called, nor read.
    if (m_GfxWalk.updated) {
        // Called without holding each drawable (two atomic operations per
        // drawable per frame): one removed meanwhile stays alive until the
        // scope ends.
        CGfxUpdateScope scope(this);
        for (size_t i = 0; i < m_Gfx.size(); ++i)
            if (IGfxObject2D* gfx = m_Gfx[i].get()) gfx->Update(timeStep);
    }
    CHierarchyObject::Update(timeStep);
}

}  // namespace zk
