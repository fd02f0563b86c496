#pragma once
// What the engine tells about the system it runs on, and the few system
// services of the platform unit: language codes, unique identifiers, a plain
// message box, the screen size and the request to quit.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string>

namespace ZK_NS {

class IHost;

// The kernel's release as "major.minor" ("6.1"), or "?" when unknown.
std::string GetOSVersionName();
// The machine's architecture as the system names it ("x86_64").
std::string GetArchitectureName();
std::string GetPlatformName();
std::string GetDeviceKind();
// The market the build is distributed through; none on this platform.
std::string GetMarketName();
// The characters every font texture must hold for the system dialogs.
std::string GetBasicGlyphSet();

// Turns a language tag into the engine's two-letter code: "en-US" gives
// "en", "pt-PT" gives "pp" (European Portuguese) and traditional Chinese
// ("zh-Hant...", "zh-TW") gives "zt".
void NormalizeLanguageCode(std::string& code);

// Makes a random (version 4) identifier; never all zero bits or all one
// bits. False, with out untouched, when the system has no random source.
bool CreateGuid(uint8_t (&out)[16]);

enum class MessageIcon { Error, Information };

// Shows a box with the icon and an OK button and returns when the user
// closes it. Without a display (or with ZARNEL_HEADLESS set, or SDL's
// offscreen or dummy video driver chosen) the message is logged instead
// (an error for the error icon), so nothing ever waits for a click there.
// The box runs in a child process (Dialogs/MessageBoxProcess.h): a SIGTERM
// or SIGINT closes it, the message is logged and the signal then takes its
// usual course; the box never outlives this process.
void ShowMessage(const std::string& message, const std::string& caption, MessageIcon icon = MessageIcon::Error);

// The primary screen's size and the largest client area that fits its usable
// area with the frame of the host's window. Zeros when no display can be
// queried. Call from the main thread.
void GetScreenMetrics(IHost* host, int& screenWidth, int& screenHeight, int& usableWidth, int& usableHeight);

// Asks the application to close as if the user had closed its window; the
// host's main loop ends on it. Safe from any thread. False when no event loop
// runs to receive the request.
bool QuitApplication(IHost* host);

}  // namespace ZK_NS
