#pragma once
// A browser page shown over a window: navigation with a load result, a
// handler that may cancel each navigation, resizing and closing. This
// platform has no browser engine: none can be made, and the game runs
// without its web pages.

#include <functional>
#include <memory>
#include <string>

namespace plat::web {

class BrowserControl {
public:
    using LoadResultHandler = std::function<void(bool success)>;
    using NavigationHandler = std::function<void(const std::string& url, bool& cancel, bool topLevel)>;

    virtual ~BrowserControl() = default;
    virtual bool Navigate(const std::string& url, LoadResultHandler onLoaded) = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void SetNavigationHandler(NavigationHandler handler) = 0;
    virtual void Close() = 0;
};

bool IsBrowserAvailable();

// The page for the window (its native handle); null where no browser can be
// made (here always), logged once.
std::unique_ptr<BrowserControl> CreateBrowserControl(void* parentWindow);

}  // namespace plat::web
