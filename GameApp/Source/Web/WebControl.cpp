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
    m_loadResult = nullptr;
    m_navigation = nullptr;
}

bool WebControl::Initialize(void* parentWindow) {
    Close();
    m_parentWindow = parentWindow;
    m_browser = plat::web::CreateBrowserControl(parentWindow);
    if (!m_browser) {
        // A platform without any browser page has said so once already; a
        // failure where one exists is an error.
        if (plat::web::IsBrowserAvailable())
            zk::LogError(__FILE__, __LINE__, kFunction, 0, "WebPage: Failed to create IWebBrowser2.");
        m_parentWindow = nullptr;
        return false;
    }
    m_browser->SetNavigationHandler(
        [this](const std::string& url, bool& cancel, bool topLevel) { OnBeforeNavigate(url, cancel, topLevel); });
    return true;
}

bool WebControl::Navigate(const std::string& url, LoadResultHandler handler) {
    if (LoadResultHandler waiting = std::move(m_loadResult)) {
        m_loadResult = nullptr;
        waiting(false);
    }
    const bool started =
        m_browser && m_browser->Navigate(url, [this, url](bool success) { OnLoadResult(success, true, url); });
    if (!started) {
        zk::LogError(__FILE__, __LINE__, kFunction, 0, "WebPage: Failed to navigate to URI: %s", url.c_str());
        return false;
    }
    m_loadResult = std::move(handler);
    return true;
}

void WebControl::ResizeImpl(int width, int height) {
    zk::LogTrace(__FILE__, __LINE__, kFunction, 0, "WebPage: Resize: %d x %d", width, height);
    if (m_browser) m_browser->Resize(width, height);
}

void WebControl::SetNavigationHandler(NavigationHandler handler) { m_navigation = std::move(handler); }

void WebControl::OnBeforeNavigate(const std::string& url, bool& cancel, bool topLevel) {
    if (!m_navigation) return;
    zk::Uri uri;
    if (!ParseWebPageUrl(url, uri)) return;  // logged; the flag stays as it was
    m_navigation(uri, cancel, topLevel);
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
    if (LoadResultHandler handler = std::move(m_loadResult)) {
        m_loadResult = nullptr;
        handler(success);
    }
}

void WebControl::Close() {
    if (m_browser) {
        m_browser->SetNavigationHandler(nullptr);
        m_browser->Close();
        m_browser.reset();
    }
    m_parentWindow = nullptr;
}
