#pragma once
// The thread's message queue: retrieval without waiting (PeekMessage) and
// with waiting (GetMessage), dispatch to the window procedure, posting (also
// from other threads), the quit request and timers.
//
// Order of retrieval: messages already translated, posted messages, system
// events (window, keyboard, text, mouse, wheel, touch), then due timers and
// power notifications. One system event can give several messages (a key and
// its character; one character a UTF-16 unit).

#include "platform/shell/Message.h"

#include <cstdint>
#include <functional>

namespace plat::shell {

enum class PeekMode : uint8_t { NoRemove, Remove };

// True with a message, false when none is waiting. Main thread only.
bool PeekMessage(Msg& msg, PeekMode mode = PeekMode::Remove);

// Waits for a message; wakes for system events, posted messages (also from
// other threads) and due timers. False when the message is Quit. Main
// thread only.
bool GetMessage(Msg& msg);

// Nothing to translate: characters already arrive as Char messages. Kept so
// loops read as usual.
inline void TranslateMessage(const Msg&) {}

// Calls the procedure of the message's window; 0 when the window does not
// exist (any more) or the message has none.
intptr_t DispatchMessage(const Msg& msg);
// Calls the window's procedure at once.
intptr_t SendMessage(const Msg& msg);
// What the system does with a message the procedure leaves alone: Close
// destroys the window; everything else is ignored (0).
intptr_t DefWindowProc(const Msg& msg);

// Queues a message for its window; safe from any thread, wakes a waiting
// GetMessage. False when the wake-up could not be sent (the message is
// queued all the same).
bool PostMessage(const Msg& msg);
// Queues Quit with the exit code; safe from any thread.
void PostQuitMessage(int exitCode);

// Timers: Timer messages with the id every interval, until killed. Setting an
// existing id again restarts it with the new interval. A window's timers end
// with the window.
bool SetTimer(Window* window, uintptr_t id, uint32_t intervalMs);
bool KillTimer(Window* window, uintptr_t id);

// Test hook: the loop notices a resume from suspension through this reading
// (nanoseconds spent suspended) instead of the system clocks.
void SetResumeReadingForTesting(std::function<int64_t()> reading);

}  // namespace plat::shell
