#include "ZarnelKernel/Source/Network/HttpRequest/HttpClient.h"

#include <new>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

std::shared_ptr<HttpClient> HttpClient::Create(const Uri& baseUri, const Options& options) {
    std::shared_ptr<HttpClient> client(new (std::nothrow) HttpClient());
    if (!client) return nullptr;
    client->m_impl = std::make_shared<Impl>();
    client->m_impl->client = client;
    client->m_impl->baseUri = baseUri;
    client->m_impl->options = options;
    return client;
}

#endif

}  // namespace ZK_NS
