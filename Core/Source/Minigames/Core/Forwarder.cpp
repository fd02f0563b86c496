#include "Core/Source/Minigames/Core/Forwarder.h"

namespace zk {

CForwarder::~CForwarder() = default;

void CForwarder::ReleaseTarget() { m_Target.reset(); }

bool CForwarder::Tick(float frameTime) {
    float step = frameTime;
    if (m_Delay > 0.0f) {
        m_Delay -= frameTime;
        if (m_Delay > 0.0f) return false;
        // Past the delay only the part of the frame beyond it is the
        // animator's; a delay that ends exactly with the frame hands over
        // the whole frame. A NaN frame time leaves the delay NaN, which
        // counts as run out (with no time) rather than as waiting for ever.
        if (m_Delay < 0.0f)
            step = -m_Delay;
        else if (m_Delay != 0.0f)
            step = 0.0f;
        m_Delay = 0.0f;
    }
    Update(step);
    return true;
}

}  // namespace zk
