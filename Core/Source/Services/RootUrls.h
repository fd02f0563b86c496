#pragma once
// The engine root's URL role: components that take external URLs (a link
// that opened the game).

#include <memory>

namespace zk {

class IUrlHandler {
public:
    virtual ~IUrlHandler() = default;
    // The handler's name for log lines.
    virtual const char* GetName() = 0;
    // Every handler hears every URL first.
    virtual void OnUrlReceived(const char* url) = 0;
    // True when the handler consumed the URL.
    virtual bool HandleUrl(const char* url) = 0;
};

// Handlers in registration order (a handler added twice is asked twice),
// removal of every entry of a handler, and the offer of a URL (true when a
// handler consumed it).
class IRootUrls {
public:
    virtual ~IRootUrls() = default;
    virtual void AddUrlHandler(const std::shared_ptr<IUrlHandler>& handler) = 0;
    virtual void RemoveUrlHandler(const std::shared_ptr<IUrlHandler>& handler) = 0;
    virtual bool HandleUrl(const char* url) = 0;
};

}  // namespace zk
