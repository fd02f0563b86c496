#pragma once
// The URL handlers registered with the engine root, in registration order
// (a handler added twice is asked twice). The root delegates its URL role
// to it.

#include "Core/Source/Services/RootUrls.h"

#include <list>
#include <memory>

namespace zk {

class CUrlHandlerList {
public:
    void Add(const std::shared_ptr<IUrlHandler>& handler);
    // Removes every entry of the handler.
    void Remove(const std::shared_ptr<IUrlHandler>& handler) { m_Handlers.remove(handler); }
    // Every handler hears the URL, then each is offered it until one
    // consumes it; true when one did.
    bool Handle(const char* url);
    void Clear() { m_Handlers.clear(); }

private:
    std::list<std::shared_ptr<IUrlHandler>> m_Handlers;
};

}  // namespace zk
