#include "ZarnelKernel/Source/Network/HttpRequest/HttpClient.h"

#include <new>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

std::shared_ptr<HttpClient> HttpClient::Create(const Uri& baseUri, const Options& options) {
    std::shared_ptr<HttpClient> client(new (std::nothrow) HttpClient());
    if (!client) return nullptr;
    client->m_Impl = std::make_shared<Impl>();
    client->m_Impl->client = client;
    client->m_Impl->baseUri = baseUri;
    client->m_Impl->options = options;
    return client;
}

#endif

}  // namespace ZK_NS
