#pragma once
// The logger behind the entry points of Logger.h. One per kernel copy, created
// by the first log call and destroyed at process exit. Each entry becomes one
// line handed, under one lock, to the targets of the mask read from
// ZK_LOG_CONFIG: text file, HTML file, debug output (stderr here), output
// streams, the console and standard output. Traces reach the console only
// with "+trace" in ZK_LOG_CONFIG; every other target and listener takes every
// kind.

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY
class ConsoleImpl;
#endif

namespace Internal {

// Receives each line of the "stream" target without its source prefix.
class ILogOutputStream {
public:
    virtual ~ILogOutputStream() = default;
    virtual void Write(const void* data, size_t size) = 0;
};

// A formatted message: up to 1023 characters in a buffer on the stack, longer
// ones on the heap.
class LogMessageBuffer {
public:
    static constexpr size_t kStackBytes = 1024;

    LogMessageBuffer(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    ~LogMessageBuffer();
    LogMessageBuffer(const LogMessageBuffer&) = delete;
    LogMessageBuffer& operator=(const LogMessageBuffer&) = delete;

    const char* Text() const { return m_Text; }
    bool OnHeap() const { return m_Heap != nullptr; }

private:
    char m_Stack[kStackBytes];
    char* m_Heap = nullptr;
    const char* m_Text = m_Stack;
};

// Minutes, seconds and hundredths of an elapsed time in milliseconds.
struct LogTime {
    unsigned minutes;
    unsigned seconds;
    unsigned hundredths;
};
LogTime SplitElapsed(uint32_t elapsedMs);

// The part of a source path after its last "/" or "\"; the whole path when it
// has neither.
const char* ShortFileName(const char* path);
// The qualified name of a compiler signature text ("void zk::Thread::Start(int)"
// gives "zk::Thread::Start"); names without "(" are used as given.
void ShortFunctionName(const char* function, std::string& out);
// The text line letter of a kind ("E", "W", "I", "D", "#").
const char* KindLetter(int kind);
// Appends "[file][line][function][mmm:ss.hh]:K:level: message" to line and
// returns the length of its "[file][line][function]" prefix. The message must
// already be valid UTF-8.
size_t AppendLogLine(std::string& line, const char* shortFile, int lineNumber, const char* function,
                     const LogTime& time, int kind, int level, const char* message);

class LoggerImpl {
public:
    // config is the value of ZK_LOG_CONFIG (null when it is not set).
    explicit LoggerImpl(const char* config);
    ~LoggerImpl();
    LoggerImpl(const LoggerImpl&) = delete;
    LoggerImpl& operator=(const LoggerImpl&) = delete;

    void Log(int kind, const char* file, int line, const char* function, int level, const char* format, va_list args)
        __attribute__((format(printf, 7, 0)));
    void Write(int kind, const char* file, int line, const char* function, int level, const char* message);

    // Changes the base name of both files; refused once either file is open.
    bool SetName(const char* name);

    unsigned TargetMask() const { return m_Mask; }
    // Whether the console draws traces ("+trace"; off by default).
    bool ConsoleTakesTraces() const { return m_ConsoleTraces; }
    // The kinds some target or listener takes, bit k for kind k.
    unsigned KindsTaken() const { return m_KindsTaken.load(std::memory_order_relaxed); }
    uint32_t CreationTime() const { return m_CreationTime; }
    std::string TextPath() const;
    std::string HtmlPath() const;

    void AddListener(const std::shared_ptr<ILogListener>& listener);
    void RemoveListener(const std::shared_ptr<ILogListener>& listener);
    // Nothing in the engine registers streams; diagnostics and tests may.
    void AddOutputStream(const std::shared_ptr<ILogOutputStream>& stream);

    // Test hook: replaces GetTickTime as the clock of entries.
    void SetClockForTest(uint32_t (*now)());

    // Made the process's logger: from now on what it takes is what LogTakes
    // answers. Other instances (benchmarks' own) leave LogTakes alone.
    void BecomeProcessLogger();

private:
    enum class FileState { NotTried, Open, GivenUp };

    void ApplyConfig(const char* config);
    // Recomputes the kinds taken and publishes them to LogTakes; under the
    // mutex or before the logger is shared.
    void PublishKindsTaken();
    void BuildPaths();
    FILE* OpenNewFile(bool html);
    void WriteTextFile();
    void WriteHtmlFile(const char* shortFile, int line, const char* function, int kind, int level, const char* message);
    const char* LineMessage(const char* message);

    mutable Mutex m_Mutex;
    std::vector<std::shared_ptr<ILogOutputStream>> m_Streams;
    std::vector<std::shared_ptr<ILogListener>> m_Listeners;
    std::atomic<size_t> m_ListenerCount{0};
#if !ZK_PRIVATE_COPY
    std::shared_ptr<ConsoleImpl> m_Console;
#endif

    std::string m_BaseName;
    char m_Folder[260] = {};
    char m_StartStamp[16] = {};
    char m_TextPath[260] = {};
    char m_HtmlPath[260] = {};
    // Added to both names when a file of this minute already exists.
    unsigned m_NameCounter = 0;

    std::string m_Line;
    std::string m_Function;
    std::string m_Converted;
    std::string m_Html;
    FILE* m_TextFile = nullptr;
    FILE* m_HtmlFile = nullptr;
    FileState m_TextState = FileState::NotTried;
    FileState m_HtmlState = FileState::NotTried;

    unsigned m_Mask = 0;
    bool m_ConsoleTraces = false;
    std::atomic<unsigned> m_KindsTaken{0};
    bool m_ProcessLogger = false;
    uint32_t m_CreationTime = 0;
    uint32_t (*m_Clock)() = nullptr;
    LogTime m_Time = {0, 0, 0};
};

}  // namespace Internal

class Logger {
public:
    // The copy's logger, created by the first call. Empty once the process
    // has begun to exit, so a late entry never starts a second logger.
    static std::shared_ptr<Internal::LoggerImpl> Instance();
};

}  // namespace ZK_NS
