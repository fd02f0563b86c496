#include "Core/Source/Minigames/Core/Forwarder.h"

namespace zk {

CForwarder::~CForwarder() = default;

void CForwarder::ReleaseTarget() { m_Target.reset(); }

bool CForwarder::Tick(float frameTime) {
    float step = frameTime;
    if (m_Delay > 0.0f) {
        m_Delay -= frameTime;
        // Still waiting; a NaN frame time leaves the delay NaN, which counts
        // as run out rather than as waiting for ever.
        if (m_Delay > 0.0f) return false;
        // Only the part of the frame beyond the delay is the animator's
        // (none when the delay ends exactly with the frame).
        step = m_Delay < 0.0f ? -m_Delay : 0.0f;
        m_Delay = 0.0f;
    }
    Update(step);
    return true;
}

}  // namespace zk
