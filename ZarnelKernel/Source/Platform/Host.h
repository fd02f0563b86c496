#pragma once
// The application host as the kernel sees it: names and folders of the game,
// its window and the platform services it may provide instead of the
// kernel's own. One host is registered per kernel copy; the engine root
// registers its host at start-up and clears it at shut-down, the
// cross-promotion library does the same for the private copy.
//
// Every operation has a default answer meaning "not handled" (an empty text,
// false, an empty pointer), so a host overrides only what it provides and the
// kernel then falls back to its own way.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {

class INetworkStatus;
class IAlertDialog;
class IMailDialog;
class IWebHost;
class IUiListener;

// Called with the index of the button the user pressed (0 for the first).
using AlertCallback = std::function<void(int buttonIndex)>;

class IHost {
public:
    virtual ~IHost() = default;

    // The host's first name: the game's identifier for the engine; the
    // client identifier for the cross-promotion library (its folders are
    // named after it).
    virtual std::string GetApplicationId() { return {}; }
    // The game's name: the folder under the company folder.
    virtual std::string GetProductName() { return {}; }
    virtual std::string GetCompanyName() { return {}; }
    // True when the game is portable and keeps data and cache beside the
    // executable (the configuration option "PROFILES_IN_GAME_DIR").
    virtual bool AreProfilesInGameDirectory() { return false; }
    // The host's main window: an SDL_Window*, or null when it has none.
    virtual void* GetWindowHandle() { return nullptr; }
    // The size of the window's client area in pixels; 0 without a window.
    virtual int GetClientWidth() { return 0; }
    virtual int GetClientHeight() { return 0; }

    // Folders the host chooses itself; empty lets the kernel choose. A host
    // may compute its data path by calling GetDataFolder: the kernel does not
    // ask the host again while it is asking.
    virtual std::string GetDataPath() { return {}; }
    virtual std::string GetCachePath() { return {}; }
    // The folder of the application's content (the private copy's content
    // folder); empty means the executable's folder.
    virtual std::string GetApplicationPath() { return {}; }

    // Services the host may provide; an empty pointer makes the kernel use
    // its own.
    virtual std::shared_ptr<INetworkStatus> GetNetworkStatus() { return {}; }
    virtual std::shared_ptr<IAlertDialog> GetAlertDialog() { return {}; }
    virtual std::shared_ptr<IMailDialog> GetMailDialog() { return {}; }

    // Overrides: true when the host handled the request itself.
    virtual bool OpenUrl(const std::string& /*url*/, bool /*flag*/) { return false; }
    virtual bool SendMail(const std::string& /*recipient*/, const std::string& /*subject*/,
                          const std::string& /*body*/) {
        return false;
    }
    // The host's own network test; a host without one has no objection, so
    // the default is "available".
    virtual bool IsNetworkAvailable() { return true; }
    // Shows an alert with one to three buttons and calls the callback with
    // the pressed button; a host that does not show it drops the callback.
    virtual bool ShowAlert(AlertCallback /*callback*/, const std::string& /*title*/, const std::string& /*message*/,
                           const std::vector<std::string>& /*buttons*/) {
        return false;
    }

    // Persistent identifiers the host knows better than the kernel; empty
    // lets the kernel make and keep its own.
    virtual std::string GetUniqueDeviceId() { return {}; }
    virtual std::string GetUniqueApplicationId() { return {}; }

    // Names the engine root hands the host at start-up (the project's game
    // and company names, the bundle identifier) and folders a host may be
    // given; a host without storage ignores them.
    virtual void SetApplicationId(const std::string& /*id*/) {}
    virtual void SetProductName(const std::string& /*name*/) {}
    virtual void SetCompanyName(const std::string& /*name*/) {}
    virtual void SetDataPath(const std::string& /*path*/) {}
    virtual void SetCachePath(const std::string& /*path*/) {}
    virtual void SetApplicationPath(const std::string& /*path*/) {}

    // An embedded web page for the game window; empty when the host has none.
    virtual std::shared_ptr<IWebHost> GetWebHost() { return {}; }

    // Window modes: 0 windowed, 1 full screen, 2 simulated device screen,
    // 3 simulated device screen in simulator mode; 4 is the answer of a
    // host without a window.
    virtual void GetSupportedWindowModes(std::vector<int>& /*modes*/) {}
    virtual bool SetWindowMode(int /*mode*/) { return false; }
    virtual int GetWindowMode() { return 4; }

    // A named activity ("Project Loading", "Input") the host may show; the
    // token returned is handed back to EndActivity.
    virtual std::shared_ptr<void> BeginActivity(const char* /*name*/) { return {}; }
    virtual void EndActivity(const std::shared_ptr<void>& /*activity*/) {}

    virtual void AddUiListener(IUiListener* /*listener*/) {}
    virtual void RemoveUiListener(IUiListener* /*listener*/) {}

    // Ends the process with the exit code.
    virtual void Exit(int code);
};

// Registers the host of this kernel copy (null unregisters it). The kernel
// does not own it.
void SetHost(IHost* host);
// The registered host, or null; callers test for null.
IHost* GetHost();

}  // namespace ZK_NS
