#pragma once
// An HTTP client for a base URI (engine copy only). Nothing in the kernel
// reads its settings back: the HTTP-backed storage keeps a client as the mark
// that it is connected.

#include "ZarnelKernel/Source/Network/Uri.h"

#include <cstdint>
#include <memory>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

struct HttpClientOptions {
    int32_t timeoutMs = 30000;
    int32_t bufferSize = 65536;
};

class HttpClient {
public:
    using Options = HttpClientOptions;

    class Impl {
    public:
        std::weak_ptr<HttpClient> client;
        Uri baseUri;
        Options options;
    };

    static std::shared_ptr<HttpClient> Create(const Uri& baseUri, const Options& options = Options());

    const Uri& GetBaseUri() const { return m_Impl->baseUri; }

private:
    HttpClient() = default;
    std::shared_ptr<Impl> m_Impl;
};

#endif

}  // namespace ZK_NS
