// The root's window settings: which mode and client size the host starts
// with, and the view set-up after each change of the host's client area
// (project view size, input mapping, renderer window and intermediate
// texture). Nothing of these is kept in the root: every call recomputes from
// the host, the project and the options. The render windows the root makes
// for platform windows stay in its list until it is destroyed. Main thread
// only.
#include "Core/Source/Morl.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Objects/RenderWindow.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

// A missing option file or option reads as false.
bool ReadFlagOption(const char* name) {
    std::shared_ptr<IConfig> config = zk::GetConfig();
    bool value = false;
    if (!config || !config->GetBool(name, value)) return false;
    return value;
}

vec2i NativeSize() {
    const float* native = CProject::GetNativeResolution();
    return {static_cast<int32_t>(native[0] + 0.5f), static_cast<int32_t>(native[1] + 0.5f)};
}

// The first display mode of the current device profile, when it has one.
bool FirstDisplayMode(SDisplayMode& mode) {
    std::shared_ptr<IDeviceTypeInfo> device = zk::GetDeviceTypeInfo();
    const std::vector<SDisplayMode>* modes = device ? device->GetDisplayModes() : nullptr;
    if (!modes || modes->empty()) return false;
    mode = modes->front();
    return true;
}

}  // namespace

std::shared_ptr<CRenderWindow> CMorl::CreateRenderWindow(uintptr_t windowValue) {
    auto window = std::make_shared<CRenderWindow>();
    if (!window->Initialize(windowValue)) return nullptr;
    m_RenderWindows.push_back(window);
    return window;
}

void CMorl::GetPreferedWindowSettings(int32_t& mode, vec2i& size) {
    std::shared_ptr<CProject> project = GetCurrentProject();
    if (!project) {
        LogError(__FILE__, __LINE__, "zk::CMorl::GetPreferedWindowSettings", 0,
                 "Can't deduce prefered window settings");
        mode = 0;
        size = {1024, 768};
        return;
    }
    const vec2i native = NativeSize();
    if (IsPCOrMacPlatform() || IsDurangoPlatform()) {
        const bool disable = ReadFlagOption("DISABLE_FULLSCREEN");
        std::shared_ptr<IProfileManager> profiles = zk::GetProfileManager();
        mode = profiles && profiles->IsFullscreen() && !disable ? 1 : 0;
        int screenWidth = 0, screenHeight = 0, usableWidth = 0, usableHeight = 0;
        GetScreenMetrics(m_Host, screenWidth, screenHeight, usableWidth, usableHeight);
        // A system that reports no screen leaves the native size as it is.
        if (screenWidth <= 0 || screenHeight <= 0) {
            screenWidth = native.x;
            screenHeight = native.y;
        }
        const float screenAspect = float(screenWidth) / float(screenHeight);
        const float nativeAspect = float(native.x) / float(native.y);
        const float aspect = std::max(project->GetMinClipAspect(), std::min(screenAspect, nativeAspect));
        int32_t target = native.y;
        if (m_HdTargetHeight > 0 && screenHeight > 1024) target = std::max(native.y, 900);
        size.y = std::min(target, static_cast<int32_t>(float(screenHeight) * 0.85f));
        size.x = static_cast<int32_t>(std::floor(float(size.y) * aspect + 0.5f));
        if ((native.x >= screenWidth || native.y >= screenHeight) && !disable) mode = 1;
        return;
    }
    if (!m_SimulatingDevice) {
        mode = 2;
        size = native;
        return;
    }
    mode = 3;
    if (m_RequestedWindowSize[0] != 0 || m_RequestedWindowSize[1] != 0) {
        size = {m_RequestedWindowSize[0], m_RequestedWindowSize[1]};
        return;
    }
    // Without a display mode the simulated screen is the native one.
    SDisplayMode first;
    if (!FirstDisplayMode(first)) {
        size = native;
        return;
    }
    if (ReadFlagOption("SIMULATOR_DONT_SCALE"))
        size = {static_cast<int32_t>(std::floor(first.width * first.density + 0.5f)),
                static_cast<int32_t>(std::floor(first.height * first.density + 0.5f))};
    else
        size = {first.width, first.height};
}

void CMorl::NotifyWindowModeChanged() { NotifyWindowSizeChanged(); }

void CMorl::NotifyWindowSizeChanged() {
    std::shared_ptr<CProject> project = GetCurrentProject();
    if (!project) return;
    const int32_t mode = m_Host ? m_Host->GetWindowMode() : 4;
    const vec2i window = m_Host ? vec2i{m_Host->GetClientWidth(), m_Host->GetClientHeight()} : vec2i{};
    const vec2i native = NativeSize();

    vec2i view = window;
    vec2i textureSize = window;
    bool textureNeeded = false;
    bool fitToWindow = true;
    if ((mode == 0 || mode == 1) && window.x > 0 && window.y > 0) {
        const float minClip = project->GetMinClipAspect();
        const float maxStretch = project->GetMaxStretchAspect();
        const float windowAspect = float(window.x) / float(window.y);
        const float nativeAspect = float(native.x) / float(native.y);
        const float aspect = std::max(minClip, std::min(windowAspect, nativeAspect));
        fitToWindow = windowAspect >= minClip && windowAspect <= maxStretch;
        textureSize.y = m_HdTargetHeight > 0 ? std::max(native.y, m_HdTargetHeight) : native.y;
        textureSize.x = static_cast<int32_t>(std::floor(float(textureSize.y) * aspect + 0.5f));
        textureNeeded = true;
        view = textureSize;
    } else if (mode == 3 && m_RequestedWindowSize[0] == 0 && m_RequestedWindowSize[1] == 0) {
        SDisplayMode first;
        if (FirstDisplayMode(first) && first.density > 1.0f && !ReadFlagOption("SIMULATOR_DONT_SCALE")) {
            textureNeeded = true;
            fitToWindow = true;
            textureSize = {static_cast<int32_t>(float(window.x) * first.density),
                           static_cast<int32_t>(float(window.y) * first.density)};
            view = textureSize;
        }
    }
    // The project keeps the view size and its objects re-lay themselves out.
    project->NotifyWindowChanged(view);

    const char* function = "zk::CMorl::NotifyWindowSizeChanged";
    LogMessage(__FILE__, __LINE__, function, 0, "Configuring size:");
    LogMessage(__FILE__, __LINE__, function, 0, "    window size: %d,%d", window.x, window.y);
    LogMessage(__FILE__, __LINE__, function, 0, "    intermTexNeeded: %d", textureNeeded ? 1 : 0);
    LogMessage(__FILE__, __LINE__, function, 0, "    intermTexFitToWindow: %d", fitToWindow ? 1 : 0);
    LogMessage(__FILE__, __LINE__, function, 0, "    intermTexSize: %d,%d", textureSize.x, textureSize.y);

    ConfigureInputTransform(textureNeeded, textureSize, window, fitToWindow);

    if (std::shared_ptr<IGfxRenderer> renderer = zk::GetRenderer()) {
        renderer->SetMainWindowSize(window);
        renderer->EnableIntermediateTexture(textureNeeded, fitToWindow, textureSize);
    }
}

void CMorl::ConfigureInputTransform(bool textureNeeded, const vec2i& textureSize, const vec2i& windowSize,
                                    bool fitToWindow) {
    std::shared_ptr<IInput> input = zk::GetInput();
    IInputPositionsTransformer* transformer = input ? input->GetPositionsTransformer() : nullptr;
    if (!transformer) return;
    const float W = float(windowSize.x);
    const float H = float(windowSize.y);
    const float T = float(textureSize.x);
    const float U = float(textureSize.y);
    vec2 offset{0.0f, 0.0f};
    vec2 scale{1.0f, 1.0f};
    vec2 clampMin{0.0f, 0.0f};
    vec2 clampMax{W, H};
    vec2 activeMin{0.0f, 0.0f};
    vec2 activeMax{W, H};
    // A window or texture without area keeps the identity mapping rather
    // than dividing by zero.
    if (textureNeeded && W > 0.0f && H > 0.0f && T > 0.0f && U > 0.0f) {
        float padX = 0.0f;
        float padY = 0.0f;
        if (fitToWindow) {
            scale = {T / W, U / H};
        } else if (W / H > T / U) {
            padX = (W - H * T / U) / 2.0f;
            scale = {T / (W - 2.0f * padX), U / H};
        } else {
            padY = (H - W / (T / U)) / 2.0f;
            scale = {T / W, U / (H - 2.0f * padY)};
        }
        offset = {padX, padY};
        clampMin = {-padX * scale.x, -padY * scale.y};
        clampMax = {(W - padX) * scale.x - 6.0f, (H - padY) * scale.y - 6.0f};
        activeMin = {0.0f, 0.0f};
        activeMax = {T, U};
    }
    transformer->SetClampRect(clampMin, clampMax);
    transformer->SetValidRect(activeMin, activeMax);
    transformer->SetOffset(offset);
    transformer->SetScale(scale);
}

}  // namespace zk
