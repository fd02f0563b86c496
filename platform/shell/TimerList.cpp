#include "platform/shell/TimerList.h"

#include <algorithm>

namespace plat::shell {

void TimerList::Set(Window* window, uintptr_t id, uint32_t intervalMs, Clock::time_point now) {
    const Clock::duration interval = std::chrono::milliseconds(intervalMs);
    for (Entry& entry : m_Timers) {
        if (entry.window == window && entry.id == id) {
            entry.interval = interval;
            entry.due = now + interval;
            return;
        }
    }
    m_Timers.push_back({window, id, interval, now + interval});
}

bool TimerList::Kill(Window* window, uintptr_t id) {
    const auto it = std::find_if(m_Timers.begin(), m_Timers.end(),
                                 [&](const Entry& entry) { return entry.window == window && entry.id == id; });
    if (it == m_Timers.end()) return false;
    m_Timers.erase(it);
    return true;
}

void TimerList::KillAll(Window* window) {
    std::erase_if(m_Timers, [&](const Entry& entry) { return entry.window == window; });
}

bool TimerList::TakeDue(Clock::time_point now, Window*& window, uintptr_t& id) {
    Entry* earliest = nullptr;
    for (Entry& entry : m_Timers)
        if (entry.due <= now && (!earliest || entry.due < earliest->due)) earliest = &entry;
    if (!earliest) return false;
    window = earliest->window;
    id = earliest->id;
    earliest->due = now + earliest->interval;
    return true;
}

std::optional<TimerList::Clock::duration> TimerList::TimeToNext(Clock::time_point now) const {
    std::optional<Clock::duration> next;
    for (const Entry& entry : m_Timers) {
        const Clock::duration left = std::max(entry.due - now, Clock::duration::zero());
        if (!next || left < *next) next = left;
    }
    return next;
}

}  // namespace plat::shell
