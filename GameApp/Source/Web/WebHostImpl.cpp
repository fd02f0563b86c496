#include "GameApp/Source/Web/WebHostImpl.h"

#include "GameApp/Source/Web/WebControl.h"

#include "ZarnelKernel/Source/Threading/Dispatcher.h"

namespace {
const char* const kUnknownError = "Unknown error.";
const char* const kNotImplemented = "Not implemented.";
}  // namespace

std::shared_ptr<WebHostImpl> WebHostImpl::Create(void* window) {
    if (!window) return nullptr;
    std::shared_ptr<WebHostImpl> host(new WebHostImpl(window));
    host->m_Self = host;
    return host;
}

WebHostImpl::~WebHostImpl() {
    ClosePage();
    m_Listener.reset();
}

bool WebHostImpl::ShouldNavigate(const std::shared_ptr<zk::IWebHostListener>& listener,
                                 const std::shared_ptr<zk::IWebHost>& self, const zk::Uri& uri, bool topLevel) {
    if (listener) return listener->ShouldOpenUrl(self, uri);
    // Nobody decides: local files, other schemes and frames stay closed.
    const std::string& scheme = uri.GetComponents().scheme;
    return topLevel && (scheme == "http" || scheme == "https");
}

std::shared_ptr<WebControl> WebHostImpl::GetOrCreatePage() {
    if (m_Page) return m_Page;
    auto page = std::make_shared<WebControl>();
    if (!page->Initialize(m_Window)) return nullptr;
    std::weak_ptr<WebHostImpl> weak = m_Self;
    page->SetNavigationHandler([weak](const zk::Uri& uri, bool& cancel, bool topLevel) {
        std::shared_ptr<WebHostImpl> self = weak.lock();
        if (!self) return;
        cancel = !ShouldNavigate(self->m_Listener, self, uri, topLevel);
    });
    page->ResizeImpl(m_Width, m_Height);
    m_Page = page;
    return m_Page;
}

void WebHostImpl::ClosePage() {
    if (!m_Page) return;
    m_Page->SetNavigationHandler(nullptr);
    m_Page.reset();  // its destruction closes it
}

void WebHostImpl::SetVisible(bool visible) {
    if (visible)
        GetOrCreatePage();
    else
        ClosePage();
}

void WebHostImpl::ReportFailure(const char* message) {
    if (m_Listener) m_Listener->OnOpenFailed(m_Self.lock(), message);
}

void WebHostImpl::OpenUrl(const zk::Uri& uri) {
    m_Opened = true;
    if (m_Listener) m_Listener->OnOpenStarted(m_Self.lock());
    std::shared_ptr<WebControl> page = GetOrCreatePage();
    // Every open that started ends in finished or failed, also when there
    // is no page or the navigation cannot start.
    if (!page) {
        ReportFailure(kUnknownError);
        return;
    }
    std::weak_ptr<WebHostImpl> weak = m_Self;
    const bool started = page->Navigate(uri.ToString(), [weak](bool success) {
        std::shared_ptr<WebHostImpl> self = weak.lock();
        if (!self || !self->m_Listener) return;
        if (success)
            self->m_Listener->OnOpenFinished(self);
        else
            self->m_Listener->OnOpenFailed(self, kUnknownError);
    });
    if (!started) ReportFailure(kUnknownError);
}

void WebHostImpl::OpenContent(const std::string& /*content*/) {
    std::weak_ptr<WebHostImpl> weak = m_Self;
    zk::PostToMainThread([weak] {
        std::shared_ptr<WebHostImpl> self = weak.lock();
        if (!self || !self->m_Listener) return;
        self->m_Listener->OnOpenStarted(self);
        self->m_Listener->OnOpenFailed(self, kNotImplemented);
    });
}

void WebHostImpl::Resize(int width, int height) {
    m_Width = width;
    m_Height = height;
    if (m_Page) m_Page->ResizeImpl(width, height);
}

namespace zk {

std::shared_ptr<WebHostImpl> CreateWebHost(void* window) {
    // A trial page shows whether one can be made over this window at all.
    {
        WebControl trial;
        if (!trial.Initialize(window)) return nullptr;
    }
    return WebHostImpl::Create(window);
}

}  // namespace zk
