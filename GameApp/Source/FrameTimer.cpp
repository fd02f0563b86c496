#include "GameApp/Source/FrameTimer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <time.h>

int64_t Timer::MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * kMonotonicFrequency + now.tv_nsec;
}

Timer::Timer(Counter counter, int64_t frequency)
    : m_counter(counter ? counter : &Timer::MonotonicNanoseconds),
      m_frequency(frequency > 0 ? frequency : kMonotonicFrequency) {
    const int64_t now = m_counter();
    m_base = now;
    m_stopTime = now;
    m_last = now;
}

void Timer::Reset() {
    zk::LogTrace(__FILE__, __LINE__, "Timer::Reset", 0, "Timer was reseted.");
    const int64_t now = m_counter();
    m_base = now;
    m_stopTime = 0;
    m_stopped = false;
    m_last = now;
}

void Timer::Start() {
    if (!m_stopped) return;
    zk::LogTrace(__FILE__, __LINE__, "Timer::Start", 0, "Timer was started.");
    const int64_t now = m_counter();
    m_base += now - m_stopTime;
    m_last = now;
    m_stopTime = 0;
    m_stopped = false;
}

void Timer::Stop() {
    if (m_stopped) return;
    zk::LogTrace(__FILE__, __LINE__, "Timer::Stop", 0, "Timer was stopped.");
    const int64_t now = m_counter();
    m_stopTime = now;
    m_stopped = true;
    m_last = now;
}

void Timer::Tick(double& totalTime, double& absoluteTime, double& step) {
    const int64_t now = m_stopped ? m_stopTime : m_counter();
    step = double(now - m_last) / double(m_frequency);
    m_last = now;
    if (step < 0.0) step = 0.0;
    totalTime = double(now - m_base) / double(m_frequency);
    absoluteTime = double(now) / double(m_frequency);
}
