// Construction, ZK_LOG_CONFIG, the write path and the text file of the logger.
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/LogTakes.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"
#if !ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/Utilities/Console.h"
#endif

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

namespace ZK_NS {
namespace Internal {
namespace {

constexpr unsigned kLineTargets = LogTargetFile | LogTargetDebug | LogTargetStream | LogTargetStdout;

struct TargetToken {
    std::string_view name;
    unsigned bits;
};

constexpr TargetToken kTargetTokens[] = {
    {"file", LogTargetFile},       {"html", LogTargetHtml},     {"debug", LogTargetDebug}, {"stream", LogTargetStream},
    {"console", LogTargetConsole}, {"stdout", LogTargetStdout}, {"all", LogTargetAll},
};

char ListenerLetter(int kind) {
    static const char kLetters[] = {'e', 'w', 'm', 't', 'a'};
    if (kind < 0 || kind > 4) return ' ';
    return kLetters[kind];
}

bool FileExists(const char* path) { return ::access(path, F_OK) == 0; }

template <size_t N>
void CopyCut(char (&target)[N], const std::string& text) {
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

}  // namespace

LoggerImpl::LoggerImpl(const char* config) {
    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    std::strftime(m_StartStamp, sizeof(m_StartStamp), "%Y%m%d_%H%M", &local);

    // Relative to the working directory; the logger never creates it.
    CopyCut(m_Folder, "out/");
    m_BaseName = "log";
    BuildPaths();

    m_CreationTime = GetTickTime();
    m_Mask = 0;
#if !ZK_PRIVATE_COPY
    m_Console = CreateConsole();
    if (m_Console) m_Mask |= LogTargetConsole;
#endif
    ApplyConfig(config);
    PublishKindsTaken();
}

LoggerImpl::~LoggerImpl() {
    // The HTML file already ends with its tail after every entry.
    if (m_TextFile) std::fclose(m_TextFile);
    if (m_HtmlFile) std::fclose(m_HtmlFile);
#if !ZK_PRIVATE_COPY
    m_Console.reset();
#endif
}

void LoggerImpl::ApplyConfig(const char* config) {
    if (!config) return;
    std::string_view rest(config);
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view token = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        if (token.empty() || (token[0] != '+' && token[0] != '-')) continue;
        const std::string_view name = token.substr(1);
        // Not a target: whether the console draws traces too.
        if (name == "trace") {
            m_ConsoleTraces = token[0] == '+';
            continue;
        }
        for (const TargetToken& target : kTargetTokens) {
            if (target.name != name) continue;
            if (target.bits == LogTargetConsole) {
#if ZK_PRIVATE_COPY
                break;
#else
                if (!m_Console) break;
#endif
            }
            if (token[0] == '+')
                m_Mask |= target.bits;
            else
                m_Mask &= ~target.bits;
            break;
        }
    }
}

void LoggerImpl::PublishKindsTaken() {
    constexpr unsigned kEveryKind = ~0u;
    unsigned kinds = 0;
    if (!m_Listeners.empty() || (m_Mask & ~static_cast<unsigned>(LogTargetConsole)) != 0) {
        kinds = kEveryKind;
    } else if (m_Mask & LogTargetConsole) {
#if !ZK_PRIVATE_COPY
        // The console is the default target: a frame's worth of traces would
        // cost more there than the work they trace, so they are asked for.
        if (m_Console) kinds = m_ConsoleTraces ? kEveryKind : kEveryKind & ~(1u << LogKindTrace);
#endif
    }
    m_KindsTaken.store(kinds, std::memory_order_relaxed);
    if (m_ProcessLogger) g_LogKindsTaken.store(kinds, std::memory_order_relaxed);
}

void LoggerImpl::BecomeProcessLogger() {
    ScopedLock lock(m_Mutex);
    m_ProcessLogger = true;
    PublishKindsTaken();
}

void LoggerImpl::BuildPaths() {
    // "<folder><base>_<stamp>[_<counter>]" with ".txt" and ".html", each cut
    // to the 259 characters the path fields hold.
    std::string path;
    path.append(m_Folder).append(m_BaseName).append("_").append(m_StartStamp);
    if (m_NameCounter != 0) path.append("_").append(std::to_string(m_NameCounter));
    const size_t stemLength = path.size();
    CopyCut(m_TextPath, path.append(".txt"));
    path.resize(stemLength);
    CopyCut(m_HtmlPath, path.append(".html"));
}

FILE* LoggerImpl::OpenNewFile(bool html) {
    // A run started earlier in the same minute owns the plain names: never
    // truncate its log, take the next free counter for both files instead.
    // Exclusive creation settles a race with a run starting right now.
    const bool otherOpen = html ? m_TextFile != nullptr : m_HtmlFile != nullptr;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (!otherOpen) {
            while (m_NameCounter < 100000 && (FileExists(m_TextPath) || FileExists(m_HtmlPath))) {
                ++m_NameCounter;
                BuildPaths();
            }
        }
        FILE* file = std::fopen(html ? m_HtmlPath : m_TextPath, "wx");
        if (file || errno != EEXIST) return file;
        // The partner file keeps its name once open; only this one moves on.
        char(&partnerPath)[sizeof(m_TextPath)] = html ? m_TextPath : m_HtmlPath;
        const std::string partner = partnerPath;
        ++m_NameCounter;
        BuildPaths();
        if (otherOpen) CopyCut(partnerPath, partner);
    }
    return nullptr;
}

bool LoggerImpl::SetName(const char* name) {
    ScopedLock lock(m_Mutex);
    if (m_TextFile || m_HtmlFile) return false;
    m_BaseName = name ? name : "";
    BuildPaths();
    return true;
}

std::string LoggerImpl::TextPath() const {
    ScopedLock lock(m_Mutex);
    return m_TextPath;
}

std::string LoggerImpl::HtmlPath() const {
    ScopedLock lock(m_Mutex);
    return m_HtmlPath;
}

void LoggerImpl::AddListener(const std::shared_ptr<ILogListener>& listener) {
    if (!listener) return;
    ScopedLock lock(m_Mutex);
    m_Listeners.push_back(listener);
    m_ListenerCount = m_Listeners.size();
    PublishKindsTaken();
}

void LoggerImpl::RemoveListener(const std::shared_ptr<ILogListener>& listener) {
    ScopedLock lock(m_Mutex);
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
    m_ListenerCount = m_Listeners.size();
    PublishKindsTaken();
}

void LoggerImpl::AddOutputStream(const std::shared_ptr<ILogOutputStream>& stream) {
    if (!stream) return;
    ScopedLock lock(m_Mutex);
    m_Streams.push_back(stream);
}

void LoggerImpl::SetClockForTest(uint32_t (*now)()) {
    ScopedLock lock(m_Mutex);
    m_Clock = now;
}

void LoggerImpl::Log(int kind, const char* file, int line, const char* function, int level, const char* format,
                     va_list args) {
    // An entry no target or listener takes is not even formatted.
    if (kind >= 0 && kind < 32 && (KindsTaken() & (1u << kind)) == 0) return;
    LogMessageBuffer message(format, args);
    Write(kind, file, line, function, level, message.Text());
}

const char* LoggerImpl::LineMessage(const char* message) {
    if (IsValidUtf8(message)) return message;
    // Not UTF-8: the text came from the Windows code page of the data.
    m_Converted = Windows1250ToUtf8(message);
    return m_Converted.c_str();
}

void LoggerImpl::Write(int kind, const char* file, int line, const char* function, int level, const char* message) {
    if (m_Mask == 0 && m_ListenerCount.load(std::memory_order_relaxed) == 0) return;
    if (!message) message = "";
    if (!file) file = "";

    ScopedLock lock(m_Mutex);
    m_Line.clear();
    size_t prefixLength = 0;

    const uint32_t now = m_Clock ? m_Clock() : GetTickTime();
    m_Time = SplitElapsed(now - m_CreationTime);
    const char* shortFile = ShortFileName(file);
    const bool needsLine = (m_Mask & kLineTargets) != 0;
    if (needsLine || (m_Mask & LogTargetHtml) || !m_Listeners.empty())
        ShortFunctionName(function, m_Function);
    else
        m_Function.clear();
    const char* shortFunction = m_Function.c_str();

    if (needsLine)
        prefixLength = AppendLogLine(m_Line, shortFile, line, shortFunction, m_Time, kind, level, LineMessage(message));

    if (m_Mask & LogTargetFile) WriteTextFile();
    if (m_Mask & LogTargetHtml) WriteHtmlFile(shortFile, line, shortFunction, kind, level, message);
    if (m_Mask & LogTargetStream) {
        for (const auto& stream : m_Streams) {
            stream->Write(m_Line.data() + prefixLength, m_Line.size() - prefixLength);
            stream->Write("\n", 1);
        }
    }
    for (const auto& listener : m_Listeners)
        listener->OnLogEntry(ListenerLetter(kind), file, line, shortFunction, level, message);
    if (m_Mask & LogTargetDebug) {
        // The debugger output of this platform is the standard error stream.
        std::fwrite(m_Line.data(), 1, m_Line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // Standard output, like the output streams, gets the line without its
    // source prefix.
    if (m_Mask & LogTargetStdout) std::puts(m_Line.c_str() + prefixLength);
#if !ZK_PRIVATE_COPY
    if ((m_Mask & LogTargetConsole) && m_Console && (kind != LogKindTrace || m_ConsoleTraces))
        m_Console->Write(file, line, function, kind, level, message);
#endif
}

void LoggerImpl::WriteTextFile() {
    if (!m_TextFile) {
        if (m_TextState != FileState::NotTried) return;
        m_TextState = FileState::GivenUp;
        FILE* file = OpenNewFile(false);
        if (!file) return;
        m_TextFile = file;
        m_TextState = FileState::Open;
        std::fwrite("\xEF\xBB\xBF", 1, 3, m_TextFile);
        std::fflush(m_TextFile);
    }
    std::fwrite(m_Line.data(), 1, m_Line.size(), m_TextFile);
    std::fputc('\n', m_TextFile);
    std::fflush(m_TextFile);
}

}  // namespace Internal
}  // namespace ZK_NS
