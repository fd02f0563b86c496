#include "Tests/Support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ZarnelTest {
namespace {

using Clock = std::chrono::steady_clock;

// Limits that keep every loop of the server finite.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 64 * 1024 * 1024;
constexpr size_t kMaxRequestsPerConnection = 10000;
constexpr size_t kMaxConnections = 4096;
constexpr int kPollSliceMs = 50;
// A kept-alive connection with no new request for this long is closed.
constexpr auto kIdleConnectionTimeout = std::chrono::seconds(15);

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, kPollSliceMs));
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

struct HttpTestServer::Connection {
    int fd = -1;
};

uint8_t PatternByte(uint64_t offset) {
    // Not periodic over short spans, so shifted or repeated bytes show up.
    return static_cast<uint8_t>((offset * 31) ^ (offset >> 8) ^ (offset >> 17));
}

std::string PatternBytes(uint64_t offset, size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(PatternByte(offset + i));
    return bytes;
}

std::string HttpTestRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return std::string();
}

bool HttpTestRequest::HasHeader(const std::string& name) const {
    for (const auto& entry : headers)
        if (EqualsNoCase(entry.first, name)) return true;
    return false;
}

HttpTestResponse HttpTestResponse::Text(int status, const std::string& reason, const std::string& body) {
    HttpTestResponse response;
    response.status = status;
    response.reason = reason;
    response.body = body;
    response.headers.emplace_back("Content-Type", "text/plain");
    return response;
}

HttpTestServer::HttpTestServer(std::chrono::milliseconds lifetime) : m_Lifetime(lifetime) {}

HttpTestServer::~HttpTestServer() { Stop(); }

void HttpTestServer::Route(const std::string& path, HttpTestHandler handler) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Routes[path] = std::move(handler);
}

void HttpTestServer::RouteBody(const std::string& path, const std::string& body, const HttpTestHeaders& headers) {
    Route(path, [body, headers](const HttpTestRequest&) {
        HttpTestResponse response;
        response.body = body;
        response.headers = headers;
        return response;
    });
}

bool HttpTestServer::Start() {
    if (m_Listener >= 0) return false;
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_Listener < 0) return false;
    const int yes = 1;
    setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_Listener, 256) != 0 ||
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(m_Listener);
        m_Listener = -1;
        return false;
    }
    m_Port = ntohs(address.sin_port);
    m_Deadline = Clock::now() + m_Lifetime;
    m_Stopping = false;
    m_AcceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

void HttpTestServer::Stop() {
    m_Stopping = true;
    if (m_AcceptThread.joinable()) m_AcceptThread.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto& connection : m_Connections)
            if (connection->fd >= 0) shutdown(connection->fd, SHUT_RDWR);
        threads.swap(m_ConnectionThreads);
    }
    for (auto& thread : threads) thread.join();
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto& connection : m_Connections)
            if (connection->fd >= 0) close(connection->fd);
        m_Connections.clear();
    }
    if (m_Listener >= 0) {
        close(m_Listener);
        m_Listener = -1;
    }
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

size_t HttpTestServer::RequestCount() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests.size();
}

size_t HttpTestServer::RequestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return static_cast<size_t>(
        std::count_if(m_Requests.begin(), m_Requests.end(), [&](const HttpTestRequest& r) { return r.path == path; }));
}

std::vector<HttpTestRequest> HttpTestServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

bool HttpTestServer::WaitForRequests(const std::string& path, size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_RequestArrived.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count_if(m_Requests.begin(), m_Requests.end(),
                                                 [&](const HttpTestRequest& r) { return r.path == path; })) >= count;
    });
}

bool HttpTestServer::Running() const { return !m_Stopping && Clock::now() < m_Deadline; }

void HttpTestServer::AcceptLoop() {
    while (Running() && m_TotalConnections < kMaxConnections) {
        pollfd entry{m_Listener, POLLIN, 0};
        const int ready = poll(&entry, 1, RemainingMs(m_Deadline));
        if (ready <= 0) continue;
        const int fd = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        ++m_TotalConnections;
        const size_t open = ++m_OpenConnections;
        size_t peak = m_PeakConnections.load();
        while (open > peak && !m_PeakConnections.compare_exchange_weak(peak, open)) {
        }
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Connections.push_back(connection);
        m_ConnectionThreads.emplace_back([this, connection] { ServeConnection(connection); });
    }
}

void HttpTestServer::ServeConnection(std::shared_ptr<Connection> connection) {
    std::string buffer;
    for (size_t served = 0; served < kMaxRequestsPerConnection && Running(); ++served) {
        HttpTestRequest request;
        if (!ReadRequest(*connection, buffer, request)) break;
        HttpTestHandler handler;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            auto found = m_Routes.find(request.path);
            if (found != m_Routes.end()) handler = found->second;
            m_Requests.push_back(request);
        }
        m_RequestArrived.notify_all();
        HttpTestResponse response =
            handler ? handler(request) : HttpTestResponse::Text(404, "Not Found", "no route for " + request.path);
        if (!SendResponse(*connection, request, response)) break;
        if (response.close || !response.raw.empty() || response.omitContentLength || response.stall ||
            EqualsNoCase(request.Header("Connection"), "close"))
            break;
    }
    shutdown(connection->fd, SHUT_RDWR);
    --m_OpenConnections;
}

namespace {

// Reads more bytes into buffer; false on close, error, stop or time-out.
bool ReadMore(int fd, std::string& buffer, Clock::time_point deadline, const std::function<bool()>& running) {
    char chunk[64 * 1024];
    while (running() && Clock::now() < deadline) {
        pollfd entry{fd, POLLIN, 0};
        const int ready = poll(&entry, 1, RemainingMs(deadline));
        if (ready < 0 && errno != EINTR) return false;
        if (ready <= 0) continue;
        const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
        return true;
    }
    return false;
}

bool SendAll(int fd, const char* data, size_t size, const std::function<bool()>& running) {
    size_t sent = 0;
    // A peer that reads nothing for this long is given up on.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (sent < size && running() && Clock::now() < deadline) {
        pollfd entry{fd, POLLOUT, 0};
        const int ready = poll(&entry, 1, RemainingMs(deadline));
        if (ready < 0 && errno != EINTR) return false;
        if (ready <= 0) continue;
        const ssize_t put = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (put <= 0) return false;
        sent += static_cast<size_t>(put);
    }
    return sent == size;
}

// Decodes a chunked body starting at buffer[start]; returns false when more
// input is needed (or the body is malformed, in which case bad is set).
bool DecodeChunked(const std::string& buffer, size_t start, std::string& body, size_t& consumed, bool& bad) {
    body.clear();
    size_t cursor = start;
    for (size_t chunks = 0; chunks < kMaxBodyBytes; ++chunks) {
        const size_t lineEnd = buffer.find("\r\n", cursor);
        if (lineEnd == std::string::npos) return false;
        const std::string sizeText = buffer.substr(cursor, lineEnd - cursor);
        char* stop = nullptr;
        const unsigned long size = std::strtoul(sizeText.c_str(), &stop, 16);
        if (stop == sizeText.c_str() || size > kMaxBodyBytes || body.size() + size > kMaxBodyBytes) {
            bad = true;
            return false;
        }
        cursor = lineEnd + 2;
        if (size == 0) {
            // Trailer lines up to an empty line.
            for (size_t lines = 0; lines < 64; ++lines) {
                const size_t end = buffer.find("\r\n", cursor);
                if (end == std::string::npos) return false;
                const bool empty = end == cursor;
                cursor = end + 2;
                if (empty) {
                    consumed = cursor;
                    return true;
                }
            }
            bad = true;
            return false;
        }
        if (buffer.size() < cursor + size + 2) return false;
        body.append(buffer, cursor, size);
        cursor += size + 2;
    }
    bad = true;
    return false;
}

}  // namespace

bool HttpTestServer::ReadRequest(Connection& connection, std::string& buffer, HttpTestRequest& request) {
    const auto running = [this] { return Running(); };
    const auto deadline = Clock::now() + kIdleConnectionTimeout;
    size_t headerEnd;
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (buffer.size() > kMaxHeaderBytes) return false;
        if (!ReadMore(connection.fd, buffer, deadline, running)) return false;
    }
    const std::string head = buffer.substr(0, headerEnd);
    size_t cursor = 0;
    bool first = true;
    while (cursor <= head.size()) {
        size_t end = head.find("\r\n", cursor);
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(cursor, end - cursor);
        cursor = end + 2;
        if (first) {
            first = false;
            const size_t a = line.find(' ');
            const size_t b = line.find(' ', a == std::string::npos ? a : a + 1);
            if (a == std::string::npos || b == std::string::npos) return false;
            request.method = line.substr(0, a);
            request.target = line.substr(a + 1, b - a - 1);
            request.version = line.substr(b + 1);
            request.path = request.target.substr(0, request.target.find('?'));
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        request.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    size_t bodyStart = headerEnd + 4;
    if (EqualsNoCase(request.Header("Expect"), "100-continue")) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!SendAll(connection.fd, kContinue, sizeof kContinue - 1, running)) return false;
    }
    const auto bodyDeadline = Clock::now() + std::chrono::seconds(30);
    if (EqualsNoCase(request.Header("Transfer-Encoding"), "chunked")) {
        request.chunked = true;
        size_t consumed = 0;
        bool bad = false;
        while (!DecodeChunked(buffer, bodyStart, request.body, consumed, bad)) {
            if (bad || buffer.size() > kMaxBodyBytes * 2) return false;
            if (!ReadMore(connection.fd, buffer, bodyDeadline, running)) return false;
        }
        buffer.erase(0, consumed);
        return true;
    }
    const std::string lengthText = request.Header("Content-Length");
    const size_t length = lengthText.empty() ? 0 : std::strtoull(lengthText.c_str(), nullptr, 10);
    if (length > kMaxBodyBytes) return false;
    while (buffer.size() < bodyStart + length)
        if (!ReadMore(connection.fd, buffer, bodyDeadline, running)) return false;
    request.body = buffer.substr(bodyStart, length);
    buffer.erase(0, bodyStart + length);
    return true;
}

bool HttpTestServer::SendResponse(Connection& connection, const HttpTestRequest& request,
                                  const HttpTestResponse& response) {
    const auto running = [this] { return Running(); };
    if (!response.raw.empty()) return SendAll(connection.fd, response.raw.data(), response.raw.size(), running);

    const bool generated = response.generatedSize != 0;
    const uint64_t bodySize = generated ? response.generatedSize : uint64_t(response.body.size()) * response.bodyRepeat;
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    if (!response.omitContentLength) head += "Content-Length: " + std::to_string(bodySize) + "\r\n";
    if (response.close || response.omitContentLength) head += "Connection: close\r\n";
    head += "\r\n";
    if (!SendAll(connection.fd, head.data(), head.size(), running)) return false;
    if (request.method == "HEAD") return true;

    const uint64_t limit = response.stall ? std::min(bodySize, response.stallAfterBytes) : bodySize;
    const size_t segment = response.sliceSize ? response.sliceSize : 256 * 1024;
    std::string block;
    for (uint64_t sent = 0; sent < limit && running();) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(segment, limit - sent));
        const char* data;
        if (generated) {
            block.resize(n);
            for (size_t i = 0; i < n; ++i)
                block[i] = static_cast<char>(PatternByte(response.generatedOffset + sent + i));
            data = block.data();
        } else {
            // A segment never crosses a repetition of the body.
            const size_t at = static_cast<size_t>(sent % response.body.size());
            n = std::min(n, response.body.size() - at);
            data = response.body.data() + at;
        }
        if (!SendAll(connection.fd, data, n, running)) return false;
        sent += n;
        if (response.sliceDelayMs) std::this_thread::sleep_for(std::chrono::milliseconds(response.sliceDelayMs));
    }
    if (response.stall) {
        const auto until = Clock::now() + std::chrono::milliseconds(response.stallMs);
        while (running() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return false;
    }
    return true;
}

}  // namespace ZarnelTest
