#pragma once
// One browser page over the game window: navigation with a load result,
// a handler that decides each navigation, resizing and closing. It stands on
// the platform's browser page; where the platform has none, a page cannot
// be made and Initialize answers false.

#include "ZarnelKernel/Source/Network/Uri.h"

#include <functional>
#include <memory>
#include <string>

namespace plat::web {
class BrowserControl;
}

class WebControl {
public:
    using LoadResultHandler = std::function<void(bool success)>;
    // The navigation's URL, its cancel flag (in and out), and whether it is
    // the page's top-level document.
    using NavigationHandler = std::function<void(const zk::Uri& uri, bool& cancel, bool topLevel)>;

    WebControl();
    ~WebControl();
    WebControl(const WebControl&) = delete;
    WebControl& operator=(const WebControl&) = delete;

    // Makes the page over the window (its native handle).
    bool Initialize(void* parentWindow);
    // Starts loading the URL; a navigation still waiting is reported failed
    // first. False (logged) when it cannot start; the handler is then never
    // called. The handler hears the result once.
    bool Navigate(const std::string& url, LoadResultHandler handler);
    void ResizeImpl(int width, int height);
    // Empty clears it.
    void SetNavigationHandler(NavigationHandler handler);
    void Close();

    // The platform page's reports.
    void OnBeforeNavigate(const std::string& url, bool& cancel, bool topLevel);
    void OnLoadResult(bool success, bool topLevel, const std::string& url);

private:
    std::unique_ptr<plat::web::BrowserControl> m_Browser;
    void* m_ParentWindow = nullptr;
    LoadResultHandler m_LoadResult;
    NavigationHandler m_Navigation;
};
