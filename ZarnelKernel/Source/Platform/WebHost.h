#pragma once
// An embedded web page over the game window, as the host offers it
// (IHost::GetWebHost): open a URL, show or hide the page, hear when loading
// starts, finishes or fails, and decide which navigations go ahead. A host
// without one answers an empty pointer, and callers carry on without it.

#include "ZarnelKernel/Source/Network/Uri.h"
#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <memory>
#include <string>

namespace ZK_NS {

class IWebHost;

// Implemented by the engine side that uses the page. Main thread only.
class IWebHostListener {
public:
    virtual ~IWebHostListener() = default;
    // Before every navigation of the page, frames included; false cancels it.
    virtual bool ShouldOpenUrl(const std::shared_ptr<IWebHost>& host, const Uri& uri) = 0;
    // Once for every open request.
    virtual void OnOpenStarted(const std::shared_ptr<IWebHost>& host) = 0;
    // The page's top-level document finished loading.
    virtual void OnOpenFinished(const std::shared_ptr<IWebHost>& host) = 0;
    // The request failed ("Unknown error.") or is not supported
    // ("Not implemented.").
    virtual void OnOpenFailed(const std::shared_ptr<IWebHost>& host, const char* message) = 0;
};

class IWebHost {
public:
    virtual ~IWebHost() = default;
    virtual void SetListener(std::shared_ptr<IWebHostListener> listener) = 0;
    virtual std::shared_ptr<IWebHostListener> GetListener() = 0;
    // Shows the page (making it when there is none) or closes it.
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() = 0;
    virtual void OpenUrl(const Uri& uri) = 0;
    // Opening content handed over as text; a host may not support it.
    virtual void OpenContent(const std::string& content) = 0;
    // Whether OpenUrl was ever called.
    virtual bool WasOpened() = 0;
};

}  // namespace ZK_NS
