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
    host->m_self = host;
    return host;
}

WebHostImpl::~WebHostImpl() {
    ClosePage();
    m_listener.reset();
}

bool WebHostImpl::ShouldNavigate(const std::shared_ptr<zk::IWebHostListener>& listener,
                                 const std::shared_ptr<zk::IWebHost>& self, const zk::Uri& uri, bool topLevel) {
    if (listener) return listener->ShouldOpenUrl(self, uri);
    // Nobody decides: local files, other schemes and frames stay closed.
    const std::string& scheme = uri.GetComponents().scheme;
    return topLevel && (scheme == "http" || scheme == "https");
}

std::shared_ptr<WebControl> WebHostImpl::GetOrCreatePage() {
    if (m_page) return m_page;
    auto page = std::make_shared<WebControl>();
    if (!page->Initialize(m_window)) return nullptr;
    std::weak_ptr<WebHostImpl> weak = m_self;
    page->SetNavigationHandler([weak](const zk::Uri& uri, bool& cancel, bool topLevel) {
        std::shared_ptr<WebHostImpl> self = weak.lock();
        if (!self) return;
        cancel = !ShouldNavigate(self->m_listener, self, uri, topLevel);
    });
    page->ResizeImpl(m_width, m_height);
    m_page = page;
    return m_page;
}

void WebHostImpl::ClosePage() {
    if (!m_page) return;
    m_page->SetNavigationHandler(nullptr);
    m_page.reset();  // its destruction closes it
}

void WebHostImpl::SetVisible(bool visible) {
    if (visible)
        GetOrCreatePage();
    else
        ClosePage();
}

void WebHostImpl::ReportFailure(const char* message) {
    if (m_listener) m_listener->OnOpenFailed(m_self.lock(), message);
}

void WebHostImpl::OpenUrl(const zk::Uri& uri) {
    m_opened = true;
    if (m_listener) m_listener->OnOpenStarted(m_self.lock());
    std::shared_ptr<WebControl> page = GetOrCreatePage();
    // Every open that started ends in finished or failed, also when there
    // is no page or the navigation cannot start.
    if (!page) {
        ReportFailure(kUnknownError);
        return;
    }
    std::weak_ptr<WebHostImpl> weak = m_self;
    const bool started = page->Navigate(uri.ToString(), [weak](bool success) {
        std::shared_ptr<WebHostImpl> self = weak.lock();
        if (!self || !self->m_listener) return;
        if (success)
            self->m_listener->OnOpenFinished(self);
        else
            self->m_listener->OnOpenFailed(self, kUnknownError);
    });
    if (!started) ReportFailure(kUnknownError);
}

void WebHostImpl::OpenContent(const std::string& /*content*/) {
    std::weak_ptr<WebHostImpl> weak = m_self;
    zk::PostToMainThread([weak] {
        std::shared_ptr<WebHostImpl> self = weak.lock();
        if (!self || !self->m_listener) return;
        self->m_listener->OnOpenStarted(self);
        self->m_listener->OnOpenFailed(self, kNotImplemented);
    });
}

void WebHostImpl::Resize(int width, int height) {
    m_width = width;
    m_height = height;
    if (m_page) m_page->ResizeImpl(width, height);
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
