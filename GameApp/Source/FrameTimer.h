#pragma once
// The host's frame timer: seconds between frames from a monotonic counter.
// It can stand still, so that time spent paused (minimised, inactive, being
// switched between window modes) never reaches the game: after a start the
// total time goes on where it stopped and the next step is measured from
// the start. Main thread only.

#include <cstdint>

class Timer {
public:
    // The counter in its own units and how many make a second. Tests
    // replace the counter to walk through time without sleeping.
    using Counter = int64_t (*)();
    static int64_t MonotonicNanoseconds();
    static constexpr int64_t kMonotonicFrequency = 1'000'000'000;

    // A new timer stands still.
    explicit Timer(Counter counter = &Timer::MonotonicNanoseconds, int64_t frequency = kMonotonicFrequency);

    // Running from now, total time 0.
    void Reset();
    // Resumes a stopped timer; nothing on a running one.
    void Start();
    // Stops a running timer; nothing on a stopped one.
    void Stop();
    // All in seconds: total running time, the counter's absolute time and
    // the step since the previous tick (0 while stopped, never negative).
    void Tick(double& totalTime, double& absoluteTime, double& step);

    bool IsStopped() const { return m_Stopped; }

private:
    Counter m_Counter;
    int64_t m_Frequency;
    int64_t m_Base;
    int64_t m_StopTime;
    // Kept apart from the stop time, so that a counter reading 0 is a time
    // like any other.
    bool m_Stopped = true;
    int64_t m_Last;
};
