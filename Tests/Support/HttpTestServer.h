#pragma once
// A small HTTP/1.1 server for tests and benchmarks: it listens on 127.0.0.1 at
// an ephemeral port and answers scripted routes. Each connection runs on a
// thread of its own and keeps its connection alive between requests, as a
// real server would. Every wait is bounded: sockets are polled with short
// time-outs, requests and connections are counted, and the server stops by
// itself when its lifetime runs out, so a test that forgets to stop it (or a
// client that never reads) cannot hang the run.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ZarnelTest {

using HttpTestHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpTestRequest {
    std::string method;
    std::string target;  // as sent: path and query
    std::string path;    // target without the query
    std::string version;
    HttpTestHeaders headers;
    std::string body;      // de-chunked when it came chunked
    bool chunked = false;  // the body came with Transfer-Encoding: chunked

    // First value of the header (case-insensitive name), or "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct HttpTestResponse {
    int status = 200;
    std::string reason = "OK";
    HttpTestHeaders headers;
    std::string body;
    // The body goes out this many times in a row (large bodies for benchmarks).
    uint32_t bodyRepeat = 1;
    // Sent instead of body when not zero: PatternBytes(offset .. offset+size).
    uint64_t generatedSize = 0;
    uint64_t generatedOffset = 0;
    // When set, these bytes go out verbatim instead of a built response (for
    // odd status lines and header forms). The connection closes afterwards.
    std::string raw;
    // Without a Content-Length the body ends when the connection closes.
    bool omitContentLength = false;
    // The body goes out in segments of this size with a pause after each.
    uint32_t sliceSize = 0;
    uint32_t sliceDelayMs = 0;
    // After the headers and this many body bytes the server stops sending and
    // holds the connection open for stallMs (or until it is stopped).
    bool stall = false;
    uint64_t stallAfterBytes = 0;
    uint32_t stallMs = 0;
    // Ends the connection after this response.
    bool close = false;

    static HttpTestResponse Text(int status, const std::string& reason, const std::string& body);
};

using HttpTestHandler = std::function<HttpTestResponse(const HttpTestRequest&)>;

// The deterministic byte pattern of generated bodies.
uint8_t PatternByte(uint64_t offset);
std::string PatternBytes(uint64_t offset, size_t size);

class HttpTestServer {
public:
    // lifetime: the server stops by itself this long after Start.
    explicit HttpTestServer(std::chrono::milliseconds lifetime = std::chrono::seconds(60));
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Routes are matched on the path (without the query), exactly.
    void Route(const std::string& path, HttpTestHandler handler);
    // Serves the given body for GET and HEAD.
    void RouteBody(const std::string& path, const std::string& body, const HttpTestHeaders& headers = {});

    bool Start();
    // Closes the listener and every connection and joins all threads.
    void Stop();

    uint16_t Port() const { return m_Port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;

    // Requests served so far (all routes, or one path).
    size_t RequestCount() const;
    size_t RequestCount(const std::string& path) const;
    std::vector<HttpTestRequest> Requests() const;
    // The most connections open at one time.
    size_t PeakConnections() const { return m_PeakConnections.load(); }
    size_t ConnectionCount() const { return m_TotalConnections.load(); }
    // Waits (bounded) until at least count requests for the path have arrived.
    bool WaitForRequests(const std::string& path, size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Connection;

    void AcceptLoop();
    void ServeConnection(std::shared_ptr<Connection> connection);
    bool ReadRequest(Connection& connection, std::string& buffer, HttpTestRequest& request);
    bool SendResponse(Connection& connection, const HttpTestRequest& request, const HttpTestResponse& response);
    bool Running() const;

    const std::chrono::milliseconds m_Lifetime;
    std::chrono::steady_clock::time_point m_Deadline;
    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::thread m_AcceptThread;

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_RequestArrived;
    std::map<std::string, HttpTestHandler> m_Routes;
    std::vector<HttpTestRequest> m_Requests;
    std::vector<std::shared_ptr<Connection>> m_Connections;
    std::vector<std::thread> m_ConnectionThreads;
    std::atomic<size_t> m_OpenConnections{0};
    std::atomic<size_t> m_PeakConnections{0};
    std::atomic<size_t> m_TotalConnections{0};
};

}  // namespace ZarnelTest
