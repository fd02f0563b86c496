#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#include "ZarnelKernel/Source/Platform/Dialogs/MessageBoxProcess.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/utsname.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZK_NS {
namespace {

bool EnvironmentVariableSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool HasDisplay() {
    if (EnvironmentVariableSet("ZARNEL_HEADLESS")) return false;
    // A box would still open on the desktop behind these drivers and wait.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return EnvironmentVariableSet("DISPLAY") || EnvironmentVariableSet("WAYLAND_DISPLAY");
}

bool FillRandom(uint8_t* bytes, size_t count) {
    size_t filled = 0;
    while (filled < count) {
        ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

// Identifiers are made by the hundred thousand when a scene loads: one
// system call each would cost more than the rest of an object's creation.
// Each thread draws them from its own block of system randomness, refilled
// when used up. A forked child starts with an empty block, so it never
// repeats the identifiers its parent is about to make.
struct SRandomBlock {
    uint8_t bytes[4096];
    size_t next = sizeof(bytes);
};

thread_local SRandomBlock t_randomBlock;

void ForgetRandomBlockInChild() { t_randomBlock.next = sizeof(t_randomBlock.bytes); }

bool TakeRandom(uint8_t* bytes, size_t count) {
    static const bool forkHandled = pthread_atfork(nullptr, nullptr, &ForgetRandomBlockInChild) == 0;
    SRandomBlock& block = t_randomBlock;
    if (!forkHandled || count > sizeof(block.bytes)) return FillRandom(bytes, count);
    if (sizeof(block.bytes) - block.next < count) {
        if (!FillRandom(block.bytes, sizeof(block.bytes))) return false;
        block.next = 0;
    }
    std::memcpy(bytes, block.bytes + block.next, count);
    // Handed-out bytes do not stay behind.
    std::memset(block.bytes + block.next, 0, count);
    block.next += count;
    return true;
}

bool AllBytesAre(const uint8_t (&bytes)[16], uint8_t value) {
    for (uint8_t byte : bytes)
        if (byte != value) return false;
    return true;
}

}  // namespace

std::string GetOSVersionName() {
    utsname names{};
    int major = 0;
    int minor = 0;
    if (uname(&names) != 0 || std::sscanf(names.release, "%d.%d", &major, &minor) != 2) return "?";
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%d", major, minor);
    return text;
}

std::string GetArchitectureName() {
    utsname names{};
    if (uname(&names) != 0) return "?";
    return names.machine;
}

std::string GetPlatformName() { return "Linux"; }

std::string GetDeviceKind() { return "Desktop"; }

std::string GetMarketName() { return {}; }

std::string GetBasicGlyphSet() {
    // Followed by U+25AF (the box drawn for missing characters) and U+00A0.
    return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789, ()"
           "\xE2\x96\xAF"
           "\xC2\xA0";
}

void NormalizeLanguageCode(std::string& code) {
    if (code.find_first_of("-_") == std::string::npos) {
        code = ToLower(code);
        return;
    }
    if (code == "pt-PT" || code == "pt_PT") {
        code = "pp";
        return;
    }
    for (const char* traditional : {"zh_Hant", "zh-Hant", "zh_TW", "zh-TW"}) {
        if (code.compare(0, std::strlen(traditional), traditional) == 0) {
            code = "zt";
            return;
        }
    }
    code = ToLower(code.substr(0, code.find_first_of("-_")));
}

bool CreateGuid(uint8_t (&out)[16]) {
    uint8_t guid[16];
    do {
        if (!TakeRandom(guid, sizeof(guid))) {
            LogError(__FILE__, __LINE__, ZK_NS_STR "::CreateGuid", 0, "No random source for identifiers: %s",
                     std::strerror(errno));
            return false;
        }
        guid[6] = static_cast<uint8_t>((guid[6] & 0x0F) | 0x40);  // version 4
        guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);  // RFC 4122 variant
    } while (AllBytesAre(guid, 0x00) || AllBytesAre(guid, 0xFF));
    std::memcpy(out, guid, sizeof(guid));
    return true;
}

void ShowMessage(const std::string& message, const std::string& caption, MessageIcon icon) {
    const Uint32 flags = icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // The box runs in a child process: a SIGTERM or SIGINT closes it instead
    // of waiting for the click, and it goes when this process goes.
    int caught = 0;
    if (HasDisplay()) {
        const EBoxOutcome outcome = RunBoxInChildProcess(
            [&] { return SDL_ShowSimpleMessageBox(flags, caption.c_str(), message.c_str(), nullptr) == 0; }, caught);
        if (outcome == EBoxOutcome::Closed) return;
    }
    // Not shown, or closed by a signal before anyone read it: the log keeps it.
    if (icon == MessageIcon::Error)
        LogError(__FILE__, __LINE__, ZK_NS_STR "::ShowMessage", 0, "[%s] %s", caption.c_str(), message.c_str());
    else
        LogMessage(__FILE__, __LINE__, ZK_NS_STR "::ShowMessage", 0, "[%s] %s", caption.c_str(), message.c_str());
    if (caught != 0) raise(caught);
}

void GetScreenMetrics(IHost* host, int& screenWidth, int& screenHeight, int& usableWidth, int& usableHeight) {
    screenWidth = screenHeight = usableWidth = usableHeight = 0;
    // A window of the host exists only while the video subsystem runs;
    // otherwise it is started for this query alone.
    const bool videoRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!videoRunning && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;

    SDL_Rect screen{};
    SDL_Rect usable{};
    if (SDL_GetDisplayBounds(0, &screen) == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        int top = 0, left = 0, bottom = 0, right = 0;
        auto* window = static_cast<SDL_Window*>(host && videoRunning ? host->GetWindowHandle() : nullptr);
        if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
            top = left = bottom = right = 0;
        screenWidth = screen.w;
        screenHeight = screen.h;
        usableWidth = usable.x + usable.w - (left + right);
        usableHeight = usable.y + usable.h - (top + bottom);
    }
    if (!videoRunning) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool QuitApplication(IHost* /*host*/) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
    SDL_Event event{};
    event.type = SDL_QUIT;
    return SDL_PushEvent(&event) == 1;
}

}  // namespace ZK_NS
