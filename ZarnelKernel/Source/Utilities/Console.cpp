#include "ZarnelKernel/Source/Utilities/Console.h"

#if !ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace ZK_NS {
namespace {

constexpr uint32_t kSymbolColour = 0xC0C0C0;
constexpr uint32_t kTimeColour = 0x80FF00;
constexpr uint32_t kLevelColour = 0xFFC58A;

struct KindStyle {
    const char* letter;
    uint32_t letterColour;
    uint32_t messageColour;
};

constexpr KindStyle kKindStyles[] = {
    {"E", 0xFF4719, 0xFF704D}, {"W", 0xFFFF2D, 0xFFFF80}, {"I", 0x3399FF, 0x8AC5FF},
    {"D", 0x36FF36, 0x80FF80}, {"#", 0xFF1921, 0xFF3D44},
};
constexpr KindStyle kOtherKindStyle = {" ", 0xE1E1E1, 0xC0C0C0};

const KindStyle& StyleOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(sizeof(kKindStyles) / sizeof(kKindStyles[0]))) return kOtherKindStyle;
    return kKindStyles[kind];
}

// How long one wait of the console thread or of a blocked writer may last
// before it looks at the flags again.
constexpr uint32_t kWaitStepMs = 100;

}  // namespace

ConsoleImpl::ConsoleImpl() {
    m_SlotFreed.Create(false, false);
    m_EntryPosted.Create(false, false);
    m_BudgetChanged.Create(false, false);
    m_Thread = std::thread([this] { ConsoleThread(); });
}

ConsoleImpl::~ConsoleImpl() {
    if (m_Thread.joinable()) {
        RequestQuit();
        m_Thread.join();
    }
}

void ConsoleImpl::RequestQuit() {
    m_Closing = true;
    m_Quit = true;
    m_EntryPosted.Set();
    m_BudgetChanged.Set();
}

void ConsoleImpl::StopForTest() {
    if (m_Thread.joinable()) {
        RequestQuit();
        m_Thread.join();
    }
}

uint32_t ConsoleImpl::Now() const {
    uint32_t (*clock)() = m_Clock.load();
    return clock ? clock() : GetTickTime();
}

void ConsoleImpl::SetClockForTest(uint32_t (*now)()) { m_Clock = now; }

void ConsoleImpl::HoldDrawingForTest() { m_DrawBudget = 0; }

void ConsoleImpl::AllowDrawsForTest(int count) {
    int budget = m_DrawBudget.load();
    while (!m_DrawBudget.compare_exchange_weak(budget, (budget < 0 ? 0 : budget) + count)) {
    }
    m_BudgetChanged.Set();
}

void ConsoleImpl::ResumeDrawingForTest() {
    m_DrawBudget = -1;
    m_BudgetChanged.Set();
}

void ConsoleImpl::Write(const char*, int, const char*, int kind, int level, const char* message) {
    // A console whose thread has ended draws nothing more; never wait for it.
    if (m_Finished) return;

    // Slot, copy and post under one lock: the ring hands out slots in the
    // order the console thread frees them only while entries are posted in
    // the order their slots were taken, whichever threads write.
    ScopedLock lock(m_RingMutex);
    while (m_FreeSlots == 0) {
        m_RingMutex.Unlock();
        const bool finished = m_Finished;
        if (!finished) m_SlotFreed.WaitFor(kWaitStepMs);
        m_RingMutex.Lock();
        if (finished) return;
    }
    const int slotIndex = m_WriteIndex;
    --m_FreeSlots;
    m_WriteIndex = (m_WriteIndex + 1) % kSlotCount;

    Slot& slot = m_Slots[slotIndex];
    slot.kind = kind;
    slot.level = level;
    const char* text = message ? message : "";
    const size_t length = strnlen(text, kMessageBytes);
    std::memcpy(slot.message, text, length);
    slot.message[length] = '\0';

    const bool queueWasEmpty = m_PostedCount == 0;
    m_Posted[(m_PostedHead + m_PostedCount) % kSlotCount] = slotIndex;
    ++m_PostedCount;
    // The console thread empties the whole queue before it waits again, so
    // only the first entry of a run needs to wake it.
    if (queueWasEmpty) m_EntryPosted.Set();
}

bool ConsoleImpl::WaitForDrawPermission() {
    for (;;) {
        int budget = m_DrawBudget.load();
        if (budget < 0) return true;
        if (budget > 0) {
            if (m_DrawBudget.compare_exchange_weak(budget, budget - 1)) return true;
            continue;
        }
        if (m_Quit) return false;
        m_BudgetChanged.WaitFor(kWaitStepMs);
    }
}

void ConsoleImpl::ConsoleThread() {
    m_StartTime = GetTickTime();
    m_Created = true;

    for (;;) {
        int slotIndex = -1;
        {
            ScopedLock lock(m_RingMutex);
            if (m_PostedCount > 0) {
                slotIndex = m_Posted[m_PostedHead];
                m_PostedHead = (m_PostedHead + 1) % kSlotCount;
                --m_PostedCount;
            }
        }
        if (slotIndex < 0) {
            // Entries posted before the close request are drawn first, as a
            // message queue would deliver them.
            if (m_Quit) break;
            m_EntryPosted.WaitFor(kWaitStepMs);
            continue;
        }
        if (!WaitForDrawPermission()) break;
        DrawEntry(m_Slots[slotIndex]);
        ScopedLock lock(m_RingMutex);
        if (m_FreeSlots == 0) m_SlotFreed.Set();
        ++m_FreeSlots;
    }

    m_Closing = true;
    m_Finished = true;
    // A writer waiting for a slot sees the finished flag and drops its entry.
    m_SlotFreed.Set();
}

void ConsoleImpl::AddRun(const char* text, size_t length, uint32_t colour) {
    m_Runs.push_back(Run{std::string(text, length), colour});
    m_DocumentBytes += length;
    while (m_DocumentBytes > kDocumentLimit && !m_Runs.empty()) {
        m_DocumentBytes -= m_Runs.front().text.size();
        m_Runs.pop_front();
    }
}

void ConsoleImpl::DrawEntry(const Slot& slot) {
    ScopedLock lock(m_DrawMutex);
    const uint32_t elapsed = Now() - m_StartTime.load();
    const unsigned minutes = elapsed / 60000;
    const unsigned seconds = (elapsed / 1000) % 60;
    const unsigned hundredths = (elapsed / 10) % 100;
    const KindStyle& style = StyleOf(slot.kind);

    auto symbol = [this](const char* text) { AddRun(text, std::strlen(text), kSymbolColour); };
    char number[16];
    auto formatted = [&](const char* text, int length, uint32_t colour) {
        AddRun(text, static_cast<size_t>(length), colour);
    };

    symbol("[");
    formatted(number, std::snprintf(number, sizeof(number), "%3d", static_cast<int>(minutes)), kTimeColour);
    symbol(":");
    formatted(number, std::snprintf(number, sizeof(number), "%02d", static_cast<int>(seconds)), kTimeColour);
    symbol(".");
    formatted(number, std::snprintf(number, sizeof(number), "%02d", static_cast<int>(hundredths)), kTimeColour);
    symbol("]:");
    AddRun(style.letter, 1, style.letterColour);
    symbol(":");
    formatted(number, std::snprintf(number, sizeof(number), "%d", slot.level), kLevelColour);
    symbol(": ");
    const size_t messageLength = std::strlen(slot.message);
    if (messageLength > 0) AddRun(slot.message, messageLength, style.messageColour);
    AddRun("\n", 1, style.messageColour);
}

std::vector<ConsoleImpl::Run> ConsoleImpl::DocumentRuns() const {
    ScopedLock lock(m_DrawMutex);
    return std::vector<Run>(m_Runs.begin(), m_Runs.end());
}

std::string ConsoleImpl::DocumentText() const {
    ScopedLock lock(m_DrawMutex);
    std::string text;
    text.reserve(m_DocumentBytes);
    for (const Run& run : m_Runs) text += run.text;
    return text;
}

namespace {

struct ConsoleHolder {
    Mutex mutex;
    std::shared_ptr<ConsoleImpl> console;
    bool attempted = false;
};

// Created by the first call (under the logger's creation), so it is destroyed
// at exit after the logger, closing the console last.
ConsoleHolder& Holder() {
    static ConsoleHolder holder;
    return holder;
}

}  // namespace

std::shared_ptr<ConsoleImpl> CreateConsole() {
    ConsoleHolder& holder = Holder();
    ScopedLock lock(holder.mutex);
    if (!holder.console && !holder.attempted) {
        holder.console.reset(new ConsoleImpl());
        while (!holder.console->IsCreated() && !holder.console->IsFinished())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!holder.console->IsCreated()) holder.console.reset();
    }
    holder.attempted = true;
    return holder.console;
}

}  // namespace ZK_NS

#endif  // !ZK_PRIVATE_COPY
