#include "NewRenderer/Source/Interfaces/Facade/GfxFrameTimer.h"

#include "ZarnelKernel/Source/Platform/Clock.h"

#include <cstddef>

namespace zk {
namespace {

// The last frame's counter value; process-wide like the frequency.
uint64_t g_lastFrameCounter = 0;

}  // namespace

void CGfxFrameTimer::Start() { g_lastFrameCounter = GetPerformanceCounter(); }

void CGfxFrameTimer::RecordFrame() {
    const uint64_t now = GetPerformanceCounter();
    const uint64_t frequency = GetPerformanceFrequency();
    uint64_t microseconds = 0;
    if (frequency != 0) {
        microseconds = (now - g_lastFrameCounter) * 1000000ull / frequency;
        g_lastFrameCounter = now;
    }
    m_FrameTimes[static_cast<std::size_t>(m_FrameIndex)] = static_cast<float>(microseconds);
    m_FrameIndex = (m_FrameIndex + 1) % kSlots;
}

void CGfxFrameTimer::AddPresentTime(uint64_t start) {
    const uint64_t frequency = GetPerformanceFrequency();
    if (frequency != 0) m_PresentTime += static_cast<int>((GetPerformanceCounter() - start) * 1000ull / frequency);
}

int CGfxFrameTimer::TakePresentTime() {
    const int time = m_PresentTime;
    m_PresentTime = 0;
    return time;
}

}  // namespace zk
