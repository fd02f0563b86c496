#pragma once
// The loop's timers: periodic, keyed by window and id. A timer that fell
// behind fires once, not once per missed interval.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace plat::shell {

class Window;

class TimerList {
public:
    using Clock = std::chrono::steady_clock;

    void Set(Window* window, uintptr_t id, uint32_t intervalMs, Clock::time_point now);
    bool Kill(Window* window, uintptr_t id);
    void KillAll(Window* window);
    // The earliest timer due at now, re-armed one interval after now.
    bool TakeDue(Clock::time_point now, Window*& window, uintptr_t& id);
    // Time until the earliest timer is due (zero when one is due); none
    // without timers.
    std::optional<Clock::duration> TimeToNext(Clock::time_point now) const;
    size_t Count() const { return m_Timers.size(); }

private:
    struct Entry {
        Window* window;
        uintptr_t id;
        Clock::duration interval;
        Clock::time_point due;
    };
    std::vector<Entry> m_Timers;
};

}  // namespace plat::shell
