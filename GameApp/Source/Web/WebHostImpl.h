#pragma once
// The game window's web host: the page the engine opens, shows and hides,
// with its listener told when loading starts, finishes or fails and asked
// before each navigation. The page is made when it is first shown or opened
// and closed when hidden. Main thread only.

#include "ZarnelKernel/Source/Platform/WebHost.h"

#include <memory>

class WebControl;

class WebHostImpl : public zk::IWebHost {
public:
    // Empty without a window.
    static std::shared_ptr<WebHostImpl> Create(void* window);
    ~WebHostImpl() override;
    WebHostImpl(const WebHostImpl&) = delete;
    WebHostImpl& operator=(const WebHostImpl&) = delete;

    void SetListener(std::shared_ptr<zk::IWebHostListener> listener) override { m_Listener = std::move(listener); }
    std::shared_ptr<zk::IWebHostListener> GetListener() override { return m_Listener; }
    void SetVisible(bool visible) override;
    bool IsVisible() override { return m_Page != nullptr; }
    void OpenUrl(const zk::Uri& uri) override;
    // Not supported: the listener hears "started", then "Not implemented.",
    // both from the main-thread queue.
    void OpenContent(const std::string& content) override;
    bool WasOpened() override { return m_Opened; }

    // The game window's client size changed.
    void Resize(int width, int height);

    // Whether a navigation goes ahead: the listener decides; without one
    // only web addresses (http, https) of the page itself are opened.
    static bool ShouldNavigate(const std::shared_ptr<zk::IWebHostListener>& listener,
                               const std::shared_ptr<zk::IWebHost>& self, const zk::Uri& uri, bool topLevel);

private:
    explicit WebHostImpl(void* window) : m_Window(window) {}
    std::shared_ptr<WebControl> GetOrCreatePage();
    void ClosePage();
    void ReportFailure(const char* message);

    std::weak_ptr<WebHostImpl> m_Self;
    void* m_Window = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    std::shared_ptr<WebControl> m_Page;
    std::shared_ptr<zk::IWebHostListener> m_Listener;
    bool m_Opened = false;
};

namespace zk {
// The web host for the window, or empty when no page can be made there (on
// this platform, always); the caller may ask again later.
std::shared_ptr<WebHostImpl> CreateWebHost(void* window);
}  // namespace zk
