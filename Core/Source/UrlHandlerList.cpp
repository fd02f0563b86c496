#include "Core/Source/UrlHandlerList.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CUrlHandlerList::Add(const std::shared_ptr<IUrlHandler>& handler) {
    if (handler) m_Handlers.push_back(handler);
}

bool CUrlHandlerList::Handle(const char* url) {
    LogTrace(__FILE__, __LINE__, "zk::CMorl::HandleUrl", 0, "HandleUrl: Received external URL.");
    if (!url) url = "";
    // A copy: handlers may add or remove handlers meanwhile, and a removed
    // handler stays alive until the call ends.
    const std::list<std::shared_ptr<IUrlHandler>> handlers = m_Handlers;
    for (const auto& handler : handlers) handler->OnUrlReceived(url);
    for (const auto& handler : handlers) {
        if (handler->HandleUrl(url)) {
            const char* name = handler->GetName();
            LogTrace(__FILE__, __LINE__, "zk::CMorl::HandleUrl", 0, "HandleUrl: URL was consumed by \"%s\".",
                     name ? name : "");
            return true;
        }
    }
    LogTrace(__FILE__, __LINE__, "zk::CMorl::HandleUrl", 0, "HandleUrl: URL was not handled.");
    return false;
}

}  // namespace zk
