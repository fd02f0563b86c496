#include "Core/Source/Input/Input.h"

#include "Core/Source/Input/LowLevelInputSource.h"

#include <mutex>

namespace zk {

namespace {

std::mutex g_inputLock;
std::shared_ptr<IInput> g_input;
float g_pixelsPerCentimetre = 0.0f;  // 0 until a source has answered

}  // namespace

std::shared_ptr<IInput> GetInput() {
    std::lock_guard<std::mutex> lock(g_inputLock);
    return g_input;
}

void SetInput(const std::shared_ptr<IInput>& input) {
    std::shared_ptr<IInput> old;
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        old = std::move(g_input);
        g_input = input;
    }
    // `old` is released outside the lock: its destruction may call back.
}

float GetPixelsPerCentimetre() {
    constexpr float kDefaultDpi = 96.0f;
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        if (g_pixelsPerCentimetre > 0.0f) return g_pixelsPerCentimetre;
    }
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<ILowLevelInputSource> source = input ? input->GetLowLevelInputSource() : nullptr;
    if (!source) return kDefaultDpi / 2.54f;
    float dpi = source->GetDpi();
    if (!(dpi > 0.0f) || dpi > 10000.0f) dpi = kDefaultDpi;
    std::lock_guard<std::mutex> lock(g_inputLock);
    if (g_pixelsPerCentimetre <= 0.0f) g_pixelsPerCentimetre = dpi / 2.54f;
    return g_pixelsPerCentimetre;
}

}  // namespace zk
