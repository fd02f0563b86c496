#pragma once
// Limits every transfer of the download host applies. They keep a stalled or
// hostile server from hanging a caller or exhausting memory. Each kernel copy
// has its own settings; tests shorten them through the setter.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

namespace ZK_NS {
namespace HttpRequestImpl {

struct TransferSettings {
    // Time allowed to establish the connection (TCP and TLS).
    uint32_t connectTimeoutMs = 30000;
    // A transfer slower than lowSpeedBytesPerSecond for lowSpeedTimeSeconds
    // is ended as failed (a server that stops sending, or trickles a byte
    // now and then to hold the request).
    uint32_t lowSpeedBytesPerSecond = 1024;
    uint32_t lowSpeedTimeSeconds = 30;
    // A transfer still running this long after it started is ended as
    // failed, however fast it goes (0: no deadline).
    uint32_t totalTimeoutMs = 15u * 60u * 1000u;
    // Hops a redirect-following transfer may take.
    uint32_t maxRedirects = 8;
    // Largest body a transfer writes into a memory stream.
    uint32_t maxMemoryBodyBytes = 256u * 1024u * 1024u;
    // The worker ends after this long without work.
    uint32_t workerIdleTimeoutMs = 30000;
};

// Applies to transfers created afterwards (the idle time-out to the worker's
// next wait).
void SetTransferSettings(const TransferSettings& settings);
TransferSettings GetTransferSettings();

}  // namespace HttpRequestImpl
}  // namespace ZK_NS
