// Opening web and mail links with the desktop's opener.
#include "ZarnelKernel/Source/Platform/UrlOpener.h"

#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Threading/Thread.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#if ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/File/Steam/Steam.h"
#endif

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace ZK_NS {
namespace {

constexpr const char* kOpenerProgram = "xdg-open";

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsSchemeChar(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

bool IsWebScheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

// Waits for one opener process so that it leaves no zombie behind. The
// opener may run for as long as the program it starts, so nobody waits for
// it in the foreground.
int32_t ReapChild(void* argument, Thread*) {
    const auto pid = static_cast<pid_t>(reinterpret_cast<intptr_t>(argument));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}

void ReapInBackground(pid_t pid) {
    Thread reaper;
    if (!reaper.Start(ReapChild, 0, reinterpret_cast<void*>(static_cast<intptr_t>(pid))))
        LogWarning(__FILE__, __LINE__, ZK_NS_STR "::Internal::LaunchDesktopOpener", 0,
                   "OpenUrl: No thread to wait for the opener (process %d).", static_cast<int>(pid));
    // The thread object is dropped here: the thread runs on detached.
}

// Brings the opened program to the front, as the shell's open does with the
// game's window out of the way.
void MinimizeHostWindow() {
    IHost* host = GetHost();
    if (!host) return;
    void* window = host->GetWindowHandle();
    if (window && SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_MinimizeWindow(static_cast<SDL_Window*>(window));
}

}  // namespace

namespace Internal {

std::string UrlScheme(std::string_view url) {
    if (url.empty() || !IsAsciiLetter(url[0])) return {};
    for (size_t i = 1; i < url.size(); ++i) {
        if (url[i] == ':') return ToLower(std::string(url.substr(0, i)));
        if (!IsSchemeChar(url[i])) return {};
    }
    return {};
}

bool IsOpenableUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    if (!IsWebScheme(scheme) && scheme != "mailto") return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::string UrlForLog(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string RebuildMailLink(std::string_view url) {
    url = url.substr(0, url.find('#'));
    const size_t question = url.find('?');
    std::string link(url.substr(0, question));
    if (question == std::string_view::npos) return link;
    bool subject = false, body = false;
    char separator = '?';
    std::string_view fields = url.substr(question + 1);
    while (!fields.empty()) {
        const size_t amp = fields.find('&');
        const std::string_view field = fields.substr(0, amp);
        fields = amp == std::string_view::npos ? std::string_view() : fields.substr(amp + 1);
        const std::string name = ToLower(std::string(field.substr(0, field.find('='))));
        bool& seen = name == "subject" ? subject : body;
        if ((name != "subject" && name != "body") || seen) continue;
        seen = true;
        link += separator;
        link += field;
        separator = '&';
    }
    return link;
}

std::string EncodeUrlComponent(std::string_view text, std::string_view keep) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUrlSafeChar(byte) || keep.find(c) != std::string_view::npos) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHexDigits[byte >> 4]);
            out.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return out;
}

bool LaunchDesktopOpener(const std::string& url) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return false;
    // The opener starts with no blocked signals and with the default actions
    // for those the game may ignore or catch.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // Nothing of the game's open files and connections reaches the opener,
    // nor the browser or mail program it may leave running.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        posix_spawnattr_destroy(&attributes);
        return false;
    }
    if (posix_spawn_file_actions_addclosefrom_np(&actions, 3) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        return false;
    }

    std::string program = kOpenerProgram;
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, kOpenerProgram, &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::Internal::LaunchDesktopOpener", 0, "OpenUrl: Could not start %s: %s",
                 kOpenerProgram, std::strerror(result));
        return false;
    }
    ReapInBackground(pid);
    return true;
}

}  // namespace Internal

bool OpenUrl(const std::string& url) {
    if (!Internal::IsOpenableUrl(url)) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::OpenUrl", 0,
                 "OpenUrl: Refused \"%s\": only http, https and mailto links are opened.",
                 Internal::UrlForLog(url).c_str());
        return false;
    }
    // Data decides the link: a mail program gets who to write to and what,
    // never an attachment or other fields.
    if (Internal::UrlScheme(url) == "mailto") {
        const std::string rebuilt = Internal::RebuildMailLink(url);
        if (!Internal::LaunchDesktopOpener(rebuilt)) return false;
        MinimizeHostWindow();
        return true;
    }
#if ZK_PRIVATE_COPY
    // The overlay shows web pages only; a mail link goes to the desktop's
    // mail program.
    if (IsWebScheme(Internal::UrlScheme(url))) {
        std::shared_ptr<Internal::SteamImpl> steam = Internal::Steam::GetInstance();
        if (steam && steam->OpenUrlInOverlay(url)) return true;
    }
#endif
    if (!Internal::LaunchDesktopOpener(url)) return false;
    MinimizeHostWindow();
    return true;
}

}  // namespace ZK_NS
