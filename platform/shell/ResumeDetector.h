#pragma once
// Notices that the machine slept: the time the system spent suspended (boot
// clock minus monotonic clock) grew between two checks by more than the
// threshold.

#include <cstdint>
#include <functional>

namespace plat::shell {

class ResumeDetector {
public:
    // Nanoseconds spent suspended since boot.
    using Reading = std::function<int64_t()>;
    static constexpr int64_t kThresholdNs = 2'000'000'000;

    static int64_t SuspendedTimeNs();

    explicit ResumeDetector(Reading reading = &ResumeDetector::SuspendedTimeNs);
    // True once for every suspension noticed since the previous check.
    bool Check();

private:
    Reading m_Reading;
    int64_t m_Last = 0;
};

}  // namespace plat::shell
