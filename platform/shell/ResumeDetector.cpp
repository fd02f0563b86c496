#include "platform/shell/ResumeDetector.h"

#include <time.h>

namespace plat::shell {
namespace {

int64_t ReadClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

int64_t ResumeDetector::SuspendedTimeNs() {
    // Read monotonic on both sides so that time passing between the two
    // readings is not taken for sleep.
    const int64_t before = ReadClock(CLOCK_MONOTONIC);
    const int64_t boot = ReadClock(CLOCK_BOOTTIME);
    const int64_t after = ReadClock(CLOCK_MONOTONIC);
    return boot - (before + (after - before) / 2);
}

ResumeDetector::ResumeDetector(Reading reading) : m_Reading(std::move(reading)) { m_Last = m_Reading(); }

bool ResumeDetector::Check() {
    const int64_t now = m_Reading();
    const bool resumed = now - m_Last > kThresholdNs;
    m_Last = now;
    return resumed;
}

}  // namespace plat::shell
