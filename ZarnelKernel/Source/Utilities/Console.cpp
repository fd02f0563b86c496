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
    m_slotFreed.Create(false, false);
    m_entryPosted.Create(false, false);
    m_budgetChanged.Create(false, false);
    m_thread = std::thread([this] { ConsoleThread(); });
}

ConsoleImpl::~ConsoleImpl() {
    if (m_thread.joinable()) {
        RequestQuit();
        m_thread.join();
    }
}

void ConsoleImpl::RequestQuit() {
    m_closing = true;
    m_quit = true;
    m_entryPosted.Set();
    m_budgetChanged.Set();
}

void ConsoleImpl::StopForTest() {
    if (m_thread.joinable()) {
        RequestQuit();
        m_thread.join();
    }
}

uint32_t ConsoleImpl::Now() const {
    uint32_t (*clock)() = m_clock.load();
    return clock ? clock() : GetTickTime();
}

void ConsoleImpl::SetClockForTest(uint32_t (*now)()) { m_clock = now; }

void ConsoleImpl::HoldDrawingForTest() { m_drawBudget = 0; }

void ConsoleImpl::AllowDrawsForTest(int count) {
    int budget = m_drawBudget.load();
    while (!m_drawBudget.compare_exchange_weak(budget, (budget < 0 ? 0 : budget) + count)) {
    }
    m_budgetChanged.Set();
}

void ConsoleImpl::ResumeDrawingForTest() {
    m_drawBudget = -1;
    m_budgetChanged.Set();
}

void ConsoleImpl::Write(const char*, int, const char*, int kind, int level, const char* message) {
    // A console whose thread has ended draws nothing more; never wait for it.
    if (m_finished) return;

    // Slot, copy and post under one lock: the ring hands out slots in the
    // order the console thread frees them only while entries are posted in
    // the order their slots were taken, whichever threads write.
    ScopedLock lock(m_ringMutex);
    while (m_freeSlots == 0) {
        m_ringMutex.Unlock();
        const bool finished = m_finished;
        if (!finished) m_slotFreed.WaitFor(kWaitStepMs);
        m_ringMutex.Lock();
        if (finished) return;
    }
    const int slotIndex = m_writeIndex;
    --m_freeSlots;
    m_writeIndex = (m_writeIndex + 1) % kSlotCount;

    Slot& slot = m_slots[slotIndex];
    slot.kind = kind;
    slot.level = level;
    const char* text = message ? message : "";
    const size_t length = strnlen(text, kMessageBytes);
    std::memcpy(slot.message, text, length);
    slot.message[length] = '\0';

    const bool queueWasEmpty = m_postedCount == 0;
    m_posted[(m_postedHead + m_postedCount) % kSlotCount] = slotIndex;
    ++m_postedCount;
    // The console thread empties the whole queue before it waits again, so
    // only the first entry of a run needs to wake it.
    if (queueWasEmpty) m_entryPosted.Set();
}

bool ConsoleImpl::WaitForDrawPermission() {
    for (;;) {
        int budget = m_drawBudget.load();
        if (budget < 0) return true;
        if (budget > 0) {
            if (m_drawBudget.compare_exchange_weak(budget, budget - 1)) return true;
            continue;
        }
        if (m_quit) return false;
        m_budgetChanged.WaitFor(kWaitStepMs);
    }
}

void ConsoleImpl::ConsoleThread() {
    m_startTime = GetTickTime();
    m_created = true;

    for (;;) {
        int slotIndex = -1;
        {
            ScopedLock lock(m_ringMutex);
            if (m_postedCount > 0) {
                slotIndex = m_posted[m_postedHead];
                m_postedHead = (m_postedHead + 1) % kSlotCount;
                --m_postedCount;
            }
        }
        if (slotIndex < 0) {
            // Entries posted before the close request are drawn first, as a
            // message queue would deliver them.
            if (m_quit) break;
            m_entryPosted.WaitFor(kWaitStepMs);
            continue;
        }
        if (!WaitForDrawPermission()) break;
        DrawEntry(m_slots[slotIndex]);
        ScopedLock lock(m_ringMutex);
        if (m_freeSlots == 0) m_slotFreed.Set();
        ++m_freeSlots;
    }

    m_closing = true;
    m_finished = true;
    // A writer waiting for a slot sees the finished flag and drops its entry.
    m_slotFreed.Set();
}

void ConsoleImpl::AddRun(const char* text, size_t length, uint32_t colour) {
    m_runs.push_back(Run{std::string(text, length), colour});
    m_documentBytes += length;
    while (m_documentBytes > kDocumentLimit && !m_runs.empty()) {
        m_documentBytes -= m_runs.front().text.size();
        m_runs.pop_front();
    }
}

void ConsoleImpl::DrawEntry(const Slot& slot) {
    ScopedLock lock(m_drawMutex);
    const uint32_t elapsed = Now() - m_startTime.load();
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
    ScopedLock lock(m_drawMutex);
    return std::vector<Run>(m_runs.begin(), m_runs.end());
}

std::string ConsoleImpl::DocumentText() const {
    ScopedLock lock(m_drawMutex);
    std::string text;
    text.reserve(m_documentBytes);
    for (const Run& run : m_runs) text += run.text;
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
