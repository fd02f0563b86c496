#pragma once
// The logger's console: a hidden, colour-formatted log view run by a thread of
// its own, so that logging never waits for the game. Entries are queued from
// any thread into a fixed ring of slots and drawn by the console thread. The
// window is never shown on this platform, so the console draws into an
// in-memory document of coloured runs (bounded; the oldest text goes first).
// Only the engine's copy of the kernel has a console.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if !ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ZK_NS {

class ConsoleImpl {
public:
    static constexpr int kSlotCount = 128;
    static constexpr size_t kMessageBytes = 1023;
    // The document keeps at most this much text; older runs are dropped.
    static constexpr size_t kDocumentLimit = 4u << 20;

    // One piece of drawn text in one colour (0xRRGGBB).
    struct Run {
        std::string text;
        uint32_t colour;
    };

    // Starts the console thread at once.
    ConsoleImpl();
    // Asks the console thread to close and waits for it.
    ~ConsoleImpl();
    ConsoleImpl(const ConsoleImpl&) = delete;
    ConsoleImpl& operator=(const ConsoleImpl&) = delete;

    // Queues one entry and returns. Blocks only while every slot waits to be
    // drawn; once the console thread has ended the entry is dropped. File,
    // line and function are not shown.
    void Write(const char* file, int line, const char* function, int kind, int level, const char* message);

    bool IsCreated() const { return m_Created.load(); }
    bool IsFinished() const { return m_Finished.load(); }

    // The drawn document: its runs in order, or their text joined.
    std::vector<Run> DocumentRuns() const;
    std::string DocumentText() const;

    // Test hooks. The clock replaces GetTickTime for the drawn times; a held
    // console thread draws nothing until AllowDrawsForTest lets it draw that
    // many more entries (or ResumeDrawingForTest lets it run freely).
    void SetClockForTest(uint32_t (*now)());
    uint32_t StartTime() const { return m_StartTime.load(); }
    void HoldDrawingForTest();
    void AllowDrawsForTest(int count);
    void ResumeDrawingForTest();
    // Ends the console thread as a shut-down would, leaving the object alive.
    void StopForTest();

private:
    struct Slot {
        int kind = 0;
        int level = 0;
        char message[kMessageBytes + 1] = {};
    };

    void ConsoleThread();
    bool WaitForDrawPermission();
    void DrawEntry(const Slot& slot);
    void AddRun(const char* text, size_t length, uint32_t colour);
    uint32_t Now() const;
    void RequestQuit();

    std::atomic<bool> m_Created{false};
    std::atomic<bool> m_Finished{false};
    std::atomic<bool> m_Closing{false};
    std::atomic<bool> m_Quit{false};
    std::atomic<uint32_t> m_StartTime{0};
    std::atomic<uint32_t (*)()> m_Clock{nullptr};

    // Taken while an entry is drawn and while the document is read.
    mutable Mutex m_DrawMutex;
    std::deque<Run> m_Runs;
    size_t m_DocumentBytes = 0;

    // The ring and the queue of posted slots (the console thread's "message
    // queue"), both under the ring mutex.
    Slot m_Slots[kSlotCount];
    int m_WriteIndex = 0;
    int m_FreeSlots = kSlotCount;
    int m_Posted[kSlotCount] = {};
    int m_PostedHead = 0;
    int m_PostedCount = 0;
    Mutex m_RingMutex;
    Event m_SlotFreed;  // auto-reset: one waiting writer per freed slot
    Event m_EntryPosted;

    // Test hold: -1 draws freely, otherwise the number of draws still allowed.
    std::atomic<int> m_DrawBudget{-1};
    Event m_BudgetChanged;

    std::thread m_Thread;
};

// The process's console, created by the first call; empty when it could not
// be created. Later calls return the same console.
std::shared_ptr<ConsoleImpl> CreateConsole();

}  // namespace ZK_NS

#endif  // !ZK_PRIVATE_COPY
