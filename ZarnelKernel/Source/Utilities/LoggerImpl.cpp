// Construction, ZK_LOG_CONFIG, the write path and the text file of the logger.
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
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
    std::strftime(m_startStamp, sizeof(m_startStamp), "%Y%m%d_%H%M", &local);

    // Relative to the working directory; the logger never creates it.
    CopyCut(m_folder, "out/");
    m_baseName = "log";
    BuildPaths();

    m_creationTime = GetTickTime();
    m_mask = 0;
#if !ZK_PRIVATE_COPY
    m_console = CreateConsole();
    if (m_console) m_mask |= LogTargetConsole;
#endif
    ApplyConfig(config);
}

LoggerImpl::~LoggerImpl() {
    // The HTML file already ends with its tail after every entry.
    if (m_textFile) std::fclose(m_textFile);
    if (m_htmlFile) std::fclose(m_htmlFile);
#if !ZK_PRIVATE_COPY
    m_console.reset();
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
        for (const TargetToken& target : kTargetTokens) {
            if (target.name != name) continue;
            if (target.bits == LogTargetConsole) {
#if ZK_PRIVATE_COPY
                break;
#else
                if (!m_console) break;
#endif
            }
            if (token[0] == '+')
                m_mask |= target.bits;
            else
                m_mask &= ~target.bits;
            break;
        }
    }
}

void LoggerImpl::BuildPaths() {
    // "<folder><base>_<stamp>[_<counter>]" with ".txt" and ".html", each cut
    // to the 259 characters the path fields hold.
    std::string path;
    path.append(m_folder).append(m_baseName).append("_").append(m_startStamp);
    if (m_nameCounter != 0) path.append("_").append(std::to_string(m_nameCounter));
    const size_t stemLength = path.size();
    CopyCut(m_textPath, path.append(".txt"));
    path.resize(stemLength);
    CopyCut(m_htmlPath, path.append(".html"));
}

FILE* LoggerImpl::OpenNewFile(bool html) {
    // A run started earlier in the same minute owns the plain names: never
    // truncate its log, take the next free counter for both files instead.
    // Exclusive creation settles a race with a run starting right now.
    const bool otherOpen = html ? m_textFile != nullptr : m_htmlFile != nullptr;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (!otherOpen) {
            while (m_nameCounter < 100000 && (FileExists(m_textPath) || FileExists(m_htmlPath))) {
                ++m_nameCounter;
                BuildPaths();
            }
        }
        FILE* file = std::fopen(html ? m_htmlPath : m_textPath, "wx");
        if (file || errno != EEXIST) return file;
        // The partner file keeps its name once open; only this one moves on.
        char(&partnerPath)[sizeof(m_textPath)] = html ? m_textPath : m_htmlPath;
        const std::string partner = partnerPath;
        ++m_nameCounter;
        BuildPaths();
        if (otherOpen) CopyCut(partnerPath, partner);
    }
    return nullptr;
}

bool LoggerImpl::SetName(const char* name) {
    ScopedLock lock(m_mutex);
    if (m_textFile || m_htmlFile) return false;
    m_baseName = name ? name : "";
    BuildPaths();
    return true;
}

std::string LoggerImpl::TextPath() const {
    ScopedLock lock(m_mutex);
    return m_textPath;
}

std::string LoggerImpl::HtmlPath() const {
    ScopedLock lock(m_mutex);
    return m_htmlPath;
}

void LoggerImpl::AddListener(const std::shared_ptr<ILogListener>& listener) {
    if (!listener) return;
    ScopedLock lock(m_mutex);
    m_listeners.push_back(listener);
    m_listenerCount = m_listeners.size();
}

void LoggerImpl::RemoveListener(const std::shared_ptr<ILogListener>& listener) {
    ScopedLock lock(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    m_listenerCount = m_listeners.size();
}

void LoggerImpl::AddOutputStream(const std::shared_ptr<ILogOutputStream>& stream) {
    if (!stream) return;
    ScopedLock lock(m_mutex);
    m_streams.push_back(stream);
}

void LoggerImpl::SetClockForTest(uint32_t (*now)()) {
    ScopedLock lock(m_mutex);
    m_clock = now;
}

void LoggerImpl::Log(int kind, const char* file, int line, const char* function, int level, const char* format,
                     va_list args) {
    // The mask never changes after construction, so this test needs no lock.
    if (m_mask == 0 && m_listenerCount.load(std::memory_order_relaxed) == 0) return;
    LogMessageBuffer message(format, args);
    Write(kind, file, line, function, level, message.Text());
}

const char* LoggerImpl::LineMessage(const char* message) {
    if (IsValidUtf8(message)) return message;
    // Not UTF-8: the text came from the Windows code page of the data.
    m_converted = Windows1250ToUtf8(message);
    return m_converted.c_str();
}

void LoggerImpl::Write(int kind, const char* file, int line, const char* function, int level, const char* message) {
    if (m_mask == 0 && m_listenerCount.load(std::memory_order_relaxed) == 0) return;
    if (!message) message = "";
    if (!file) file = "";

    ScopedLock lock(m_mutex);
    m_line.clear();
    size_t prefixLength = 0;

    const uint32_t now = m_clock ? m_clock() : GetTickTime();
    m_time = SplitElapsed(now - m_creationTime);
    const char* shortFile = ShortFileName(file);
    const bool needsLine = (m_mask & kLineTargets) != 0;
    if (needsLine || (m_mask & LogTargetHtml) || !m_listeners.empty())
        ShortFunctionName(function, m_function);
    else
        m_function.clear();
    const char* shortFunction = m_function.c_str();

    if (needsLine)
        prefixLength = AppendLogLine(m_line, shortFile, line, shortFunction, m_time, kind, level, LineMessage(message));

    if (m_mask & LogTargetFile) WriteTextFile();
    if (m_mask & LogTargetHtml) WriteHtmlFile(shortFile, line, shortFunction, kind, level, message);
    if (m_mask & LogTargetStream) {
        for (const auto& stream : m_streams) {
            stream->Write(m_line.data() + prefixLength, m_line.size() - prefixLength);
            stream->Write("\n", 1);
        }
    }
    for (const auto& listener : m_listeners)
        listener->OnLogEntry(ListenerLetter(kind), file, line, shortFunction, level, message);
    if (m_mask & LogTargetDebug) {
        // The debugger output of this platform is the standard error stream.
        std::fwrite(m_line.data(), 1, m_line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // Standard output, like the output streams, gets the line without its
    // source prefix.
    if (m_mask & LogTargetStdout) std::puts(m_line.c_str() + prefixLength);
#if !ZK_PRIVATE_COPY
    if ((m_mask & LogTargetConsole) && m_console) m_console->Write(file, line, function, kind, level, message);
#endif
}

void LoggerImpl::WriteTextFile() {
    if (!m_textFile) {
        if (m_textState != FileState::NotTried) return;
        m_textState = FileState::GivenUp;
        FILE* file = OpenNewFile(false);
        if (!file) return;
        m_textFile = file;
        m_textState = FileState::Open;
        std::fwrite("\xEF\xBB\xBF", 1, 3, m_textFile);
        std::fflush(m_textFile);
    }
    std::fwrite(m_line.data(), 1, m_line.size(), m_textFile);
    std::fputc('\n', m_textFile);
    std::fflush(m_textFile);
}

}  // namespace Internal
}  // namespace ZK_NS
