#include "GameApp/Source/FrameTimer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <time.h>

int64_t Timer::MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * kMonotonicFrequency + now.tv_nsec;
}

Timer::Timer(Counter counter, int64_t frequency)
    : m_Counter(counter ? counter : &Timer::MonotonicNanoseconds),
      m_Frequency(frequency > 0 ? frequency : kMonotonicFrequency) {
    const int64_t now = m_Counter();
    m_Base = now;
    m_StopTime = now;
    m_Last = now;
}

void Timer::Reset() {
    zk::LogTrace(__FILE__, __LINE__, "Timer::Reset", 0, "Timer was reseted.");
    const int64_t now = m_Counter();
    m_Base = now;
    m_StopTime = 0;
    m_Stopped = false;
    m_Last = now;
}

void Timer::Start() {
    if (!m_Stopped) return;
    zk::LogTrace(__FILE__, __LINE__, "Timer::Start", 0, "Timer was started.");
    const int64_t now = m_Counter();
    m_Base += now - m_StopTime;
    m_Last = now;
    m_StopTime = 0;
    m_Stopped = false;
}

void Timer::Stop() {
    if (m_Stopped) return;
    zk::LogTrace(__FILE__, __LINE__, "Timer::Stop", 0, "Timer was stopped.");
    const int64_t now = m_Counter();
    m_StopTime = now;
    m_Stopped = true;
    m_Last = now;
}

void Timer::Tick(double& totalTime, double& absoluteTime, double& step) {
    const int64_t now = m_Stopped ? m_StopTime : m_Counter();
    step = double(now - m_Last) / double(m_Frequency);
    m_Last = now;
    if (step < 0.0) step = 0.0;
    totalTime = double(now - m_Base) / double(m_Frequency);
    absoluteTime = double(now) / double(m_Frequency);
}
