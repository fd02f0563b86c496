// External URLs offered to the handlers components registered.
#include "Core/Source/Morl.h"

namespace zk {

void CMorl::AddUrlHandler(const std::shared_ptr<IUrlHandler>& handler) { m_UrlHandlers.Add(handler); }

void CMorl::RemoveUrlHandler(const std::shared_ptr<IUrlHandler>& handler) { m_UrlHandlers.Remove(handler); }

bool CMorl::HandleUrl(const char* url) { return m_UrlHandlers.Handle(url); }

}  // namespace zk
