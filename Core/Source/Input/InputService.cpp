#include "Core/Source/Input/Input.h"

#include "Core/Source/Input/InputHost.h"

#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Services/ServiceTable.h"

#include <mutex>

namespace zk {

namespace {

// Focus notices may come from the host's thread while the frame reads it.
std::mutex g_inputHostLock;
std::shared_ptr<IInputHost> g_inputHost;

}  // namespace

std::shared_ptr<IInputHost> GetInputHost() {
    std::lock_guard<std::mutex> lock(g_inputHostLock);
    return g_inputHost;
}

void SetInputHost(const std::shared_ptr<IInputHost>& host) {
    std::shared_ptr<IInputHost> previous;
    {
        std::lock_guard<std::mutex> lock(g_inputHostLock);
        previous = std::move(g_inputHost);
        g_inputHost = host;
    }
}

std::shared_ptr<IInput> GetInput() { return ReadService(&SServiceTable::input); }

void SetInput(const std::shared_ptr<IInput>& input) { WriteService(&SServiceTable::input, input); }

float GetPixelsPerCentimetre() {
    constexpr float kDefaultDpi = 96.0f;
    {
        std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
        if (ServiceTable().pixelsPerCentimetre > 0.0f) return ServiceTable().pixelsPerCentimetre;
    }
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<ILowLevelInputSource> source = input ? input->GetLowLevelInputSource() : nullptr;
    if (!source) return kDefaultDpi / 2.54f;
    float dpi = source->GetDpi();
    if (!(dpi > 0.0f) || dpi > 10000.0f) dpi = kDefaultDpi;
    // The first real source's answer is kept.
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    float& kept = ServiceTable().pixelsPerCentimetre;
    if (kept <= 0.0f) kept = dpi / 2.54f;
    return kept;
}

}  // namespace zk
