#include "GameApp/Source/Web/WebControl.h"

#include "GameApp/Source/Web/WebPageUrl.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/web/BrowserControl.h"

namespace {
const char* const kFunction = "WebControl";
}

WebControl::WebControl() = default;

WebControl::~WebControl() {
    Close();
    m_LoadResult = nullptr;
    m_Navigation = nullptr;
}

bool WebControl::Initialize(void* parentWindow) {
    Close();
    m_ParentWindow = parentWindow;
    m_Browser = plat::web::CreateBrowserControl(parentWindow);
    if (!m_Browser) {
        // A platform without any browser page has said so once already; a
        // failure where one exists is an error.
        if (plat::web::IsBrowserAvailable())
            zk::LogError(__FILE__, __LINE__, kFunction, 0, "WebPage: Failed to create IWebBrowser2.");
        m_ParentWindow = nullptr;
        return false;
    }
    m_Browser->SetNavigationHandler(
        [this](const std::string& url, bool& cancel, bool topLevel) { OnBeforeNavigate(url, cancel, topLevel); });
    return true;
}

bool WebControl::Navigate(const std::string& url, LoadResultHandler handler) {
    if (LoadResultHandler waiting = std::move(m_LoadResult)) {
        m_LoadResult = nullptr;
        waiting(false);
    }
    const bool started =
        m_Browser && m_Browser->Navigate(url, [this, url](bool success) { OnLoadResult(success, true, url); });
    if (!started) {
        zk::LogError(__FILE__, __LINE__, kFunction, 0, "WebPage: Failed to navigate to URI: %s", url.c_str());
        return false;
    }
    m_LoadResult = std::move(handler);
    return true;
}

void WebControl::ResizeImpl(int width, int height) {
    zk::LogTrace(__FILE__, __LINE__, kFunction, 0, "WebPage: Resize: %d x %d", width, height);
    if (m_Browser) m_Browser->Resize(width, height);
}

void WebControl::SetNavigationHandler(NavigationHandler handler) { m_Navigation = std::move(handler); }

void WebControl::OnBeforeNavigate(const std::string& url, bool& cancel, bool topLevel) {
    if (!m_Navigation) return;
    zk::Uri uri;
    if (!ParseWebPageUrl(url, uri)) return;  // logged; the flag stays as it was
    m_Navigation(uri, cancel, topLevel);
}

void WebControl::OnLoadResult(bool success, bool topLevel, const std::string& url) {
    if (success) {
        zk::LogTrace(__FILE__, __LINE__, kFunction, 0,
                     topLevel ? "WebPage: Navigate complete: %s" : "WebPage: Inner navigate complete: %s", url.c_str());
    } else {
        zk::LogError(__FILE__, __LINE__, kFunction, 0,
                     topLevel ? "WebPage: Navigate error: %s" : "WebPage: Inner navigate error: %s", url.c_str());
    }
    if (!topLevel) return;
    // Heard once: a later event of the same page has nobody waiting.
    if (LoadResultHandler handler = std::move(m_LoadResult)) {
        m_LoadResult = nullptr;
        handler(success);
    }
}

void WebControl::Close() {
    if (m_Browser) {
        m_Browser->SetNavigationHandler(nullptr);
        m_Browser->Close();
        m_Browser.reset();
    }
    m_ParentWindow = nullptr;
}
