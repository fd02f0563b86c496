#include "platform/shell/MessageQueue.h"

#include "platform/shell/EventTranslator.h"
#include "platform/shell/ResumeDetector.h"
#include "platform/shell/ShellInternal.h"
#include "platform/shell/TimerList.h"
#include "platform/shell/Window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace plat::shell {
namespace {

// A waiting GetMessage looks again at least this often (a resume from
// suspension wakes nothing by itself).
constexpr int kWakeSliceMs = 1000;

struct Queue {
    std::deque<Msg> pending;  // main thread
    std::mutex postedLock;
    std::deque<Msg> posted;              // any thread
    std::atomic<bool> anyPosted{false};  // spares the lock while nothing is posted
    std::atomic<uint32_t> wakeType{0};
    TimerList timers;
    EventTranslator translator;
    std::unique_ptr<ResumeDetector> resume;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

bool EnsureEvents(Queue& queue) {
    if (!internal::EnsureVideo()) return false;
    if (queue.wakeType.load() == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != static_cast<Uint32>(-1)) queue.wakeType.store(type);
    }
    if (!queue.resume) queue.resume = std::make_unique<ResumeDetector>();
    return true;
}

void TakePosted(Queue& queue) {
    if (!queue.anyPosted.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(queue.postedLock);
    queue.anyPosted.store(false, std::memory_order_relaxed);
    while (!queue.posted.empty()) {
        queue.pending.push_back(queue.posted.front());
        queue.posted.pop_front();
    }
}

void CheckResume(Queue& queue) {
    if (!queue.resume || !queue.resume->Check()) return;
    for (Window* window : internal::Windows()) {
        for (PowerEvent event : {PowerEvent::ResumeAutomatic, PowerEvent::ResumeSuspend}) {
            Msg msg;
            msg.window = window;
            msg.kind = MsgKind::PowerBroadcast;
            msg.power = event;
            msg.time = internal::Now();
            queue.pending.push_back(msg);
        }
    }
}

void CheckTimers(Queue& queue) {
    Window* window = nullptr;
    uintptr_t id = 0;
    if (!queue.timers.TakeDue(TimerList::Clock::now(), window, id)) return;
    Msg msg;
    msg.window = window;
    msg.kind = MsgKind::Timer;
    msg.timerId = id;
    msg.time = internal::Now();
    queue.pending.push_back(msg);
}

// Fills the pending queue without waiting: posted messages, then system
// events, then (only when nothing else waits) power notifications and due
// timers. True when a message is pending.
bool Fill(Queue& queue, bool haveEvents) {
    if (!queue.pending.empty()) return true;
    TakePosted(queue);
    if (!queue.pending.empty()) return true;
    if (haveEvents) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            queue.translator.Translate(event, queue.pending);
            if (!queue.pending.empty()) return true;
        }
    }
    CheckResume(queue);
    if (queue.pending.empty()) CheckTimers(queue);
    return !queue.pending.empty();
}

bool Take(Queue& queue, Msg& msg, PeekMode mode) {
    msg = queue.pending.front();
    if (mode == PeekMode::Remove) queue.pending.pop_front();
    return true;
}

int WaitMs(Queue& queue) {
    int timeout = kWakeSliceMs;
    if (const auto next = queue.timers.TimeToNext(TimerList::Clock::now())) {
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*next).count();
        timeout = static_cast<int>(std::clamp<long long>(ms, 1, kWakeSliceMs));
    }
    return timeout;
}

}  // namespace

namespace internal {

void ForgetWindowMessages(Window* window) {
    Queue& queue = TheQueue();
    std::erase_if(queue.pending, [&](const Msg& msg) { return msg.window == window; });
    {
        std::lock_guard<std::mutex> lock(queue.postedLock);
        std::erase_if(queue.posted, [&](const Msg& msg) { return msg.window == window; });
    }
    queue.timers.KillAll(window);
    if (internal::Windows().empty()) queue.translator.Reset();
}

}  // namespace internal

bool PeekMessage(Msg& msg, PeekMode mode) {
    Queue& queue = TheQueue();
    if (!Fill(queue, EnsureEvents(queue))) return false;
    return Take(queue, msg, mode);
}

bool GetMessage(Msg& msg) {
    Queue& queue = TheQueue();
    const bool haveEvents = EnsureEvents(queue);
    while (!Fill(queue, haveEvents)) {
        const int timeout = WaitMs(queue);
        if (!haveEvents) {
            // Without an event source only posted messages and timers come.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeout, 10)));
            continue;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout)) queue.translator.Translate(event, queue.pending);
    }
    Take(queue, msg, PeekMode::Remove);
    return msg.kind != MsgKind::Quit;
}

intptr_t DispatchMessage(const Msg& msg) { return SendMessage(msg); }

intptr_t SendMessage(const Msg& msg) {
    if (msg.kind == MsgKind::Quit || !IsWindow(msg.window)) return 0;
    return msg.window->procedure(msg);
}

intptr_t DefWindowProc(const Msg& msg) {
    if (msg.kind == MsgKind::Close) DestroyWindow(msg.window);
    return 0;
}

bool PostMessage(const Msg& msg) {
    Queue& queue = TheQueue();
    {
        std::lock_guard<std::mutex> lock(queue.postedLock);
        queue.posted.push_back(msg);
        if (queue.posted.back().time == 0) queue.posted.back().time = internal::Now();
        queue.anyPosted.store(true, std::memory_order_release);
    }
    const uint32_t wakeType = queue.wakeType.load();
    if (wakeType == 0) return true;  // nobody can be waiting yet
    SDL_Event wake{};
    wake.type = wakeType;
    return SDL_PushEvent(&wake) >= 0;
}

void PostQuitMessage(int exitCode) {
    Msg msg;
    msg.kind = MsgKind::Quit;
    msg.exitCode = exitCode;
    PostMessage(msg);
}

bool SetTimer(Window* window, uintptr_t id, uint32_t intervalMs) {
    if (window && !IsWindow(window)) return false;
    TheQueue().timers.Set(window, id, intervalMs, TimerList::Clock::now());
    return true;
}

bool KillTimer(Window* window, uintptr_t id) { return TheQueue().timers.Kill(window, id); }

void SetResumeReadingForTesting(std::function<int64_t()> reading) {
    TheQueue().resume = std::make_unique<ResumeDetector>(std::move(reading));
}

}  // namespace plat::shell
