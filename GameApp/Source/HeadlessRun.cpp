#include "GameApp/Source/HeadlessRun.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace GameApp {

HeadlessRun::HeadlessRun() {
    if (const char* frames = std::getenv("ZARNEL_HOST_FRAMES")) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(frames, &end, 10);
        if (end != frames && *end == '\0') m_FrameLimit = value;
    }
    if (const char* picture = std::getenv("ZARNEL_HOST_PICTURE")) m_PicturePath = picture;
    if (const char* map = std::getenv("ZARNEL_HOST_MAP")) m_MapCheat = map;
    if (const char* window = std::getenv("ZARNEL_HOST_WINDOW")) {
        int width = 0, height = 0;
        char tail = 0;
        if (std::sscanf(window, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0) {
            m_WindowWidth = width;
            m_WindowHeight = height;
        } else {
            zk::LogWarning(__FILE__, __LINE__, "GameApp::HeadlessRun::HeadlessRun", 0,
                           "ZARNEL_HOST_WINDOW=\"%s\" is not <width>x<height>: ignored.", window);
        }
    }
}

bool HeadlessRun::GetWindowSize(int& width, int& height) const {
    if (m_WindowWidth <= 0) return false;
    width = m_WindowWidth;
    height = m_WindowHeight;
    return true;
}

// The project's cheat jump, asked for once the first frame is on screen:
// the main menu has loaded, and the switch runs on the next frames.
void HeadlessRun::AskForMap() {
    m_MapAsked = true;
    const char* function = "GameApp::HeadlessRun::AskForMap";
    std::shared_ptr<zk::CProject> project = zk::GetCurrentProject();
    if (!project) {
        zk::LogWarning(__FILE__, __LINE__, function, 0, "ZARNEL_HOST_MAP=\"%s\": there is no project to switch.",
                       m_MapCheat.c_str());
        return;
    }
    if (!project->JumpToCheatLocation(m_MapCheat)) {
        zk::LogWarning(__FILE__, __LINE__, function, 0, "ZARNEL_HOST_MAP=\"%s\": no location has that cheat text.",
                       m_MapCheat.c_str());
        return;
    }
    zk::LogMessage(__FILE__, __LINE__, function, 0, "Switching to the location of cheat \"%s\".", m_MapCheat.c_str());
}

bool HeadlessRun::OnFrameRendered(uint64_t renderedFrames) {
    if (!m_MapAsked && !m_MapCheat.empty() && renderedFrames >= 1) AskForMap();
    if (m_Done || m_FrameLimit == 0 || renderedFrames < m_FrameLimit) return false;
    m_Done = true;
    zk::LogMessage(__FILE__, __LINE__, "GameApp::HeadlessRun::OnFrameRendered", 0, "Frame limit %llu reached.",
                   static_cast<unsigned long long>(m_FrameLimit));
    if (!m_PicturePath.empty() && WritePresentedFrame(m_PicturePath))
        zk::LogMessage(__FILE__, __LINE__, "GameApp::HeadlessRun::OnFrameRendered", 0, "Presented frame written to %s",
                       m_PicturePath.c_str());
    return true;
}

bool WritePresentedFrame(const std::string& path) {
    const char* function = "GameApp::WritePresentedFrame";
    std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
    if (!renderer) {
        zk::LogError(__FILE__, __LINE__, function, 0, "No renderer to read the frame from.");
        return false;
    }
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    if (!renderer->ReadTargetPixels(renderer->GetMainWindow(), width, height, pixels) || width <= 0 || height <= 0 ||
        pixels.size() < size_t(width) * size_t(height)) {
        zk::LogError(__FILE__, __LINE__, function, 0, "The renderer could not read its window back.");
        return false;
    }
    // A8R8G8B8 words to R, G, B, A bytes; the window is shown opaque.
    std::vector<uint8_t> rgba(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t p = pixels[i];
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = 255;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        zk::LogError(__FILE__, __LINE__, function, 0, "Could not write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace GameApp
