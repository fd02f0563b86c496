#include "platform/gfx9/Runtime.h"

#include "platform/gfx9/GlFunctions.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/Object.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <mutex>

namespace plat::gfx9 {

namespace {
std::mutex& RuntimeMutex() {
    static std::mutex mutex;
    return mutex;
}
Runtime*& Instance() {
    static Runtime* runtime = nullptr;
    return runtime;
}
}  // namespace

Runtime* Runtime::Load() {
    std::lock_guard lock(RuntimeMutex());
    if (Runtime* existing = Instance()) {
        existing->AddRef();
        return existing;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        GFX9_LOG_ERROR("video can't be initialised: %s", SDL_GetError());
        return nullptr;
    }
    auto* runtime = new Runtime();
    if (!runtime->Probe()) {
        delete runtime;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Instance() = runtime;
    return runtime;
}

void Runtime::OnLastRelease() {
    {
        std::lock_guard lock(RuntimeMutex());
        // Load may have handed the instance out again meanwhile.
        if (RefCount() != 0) return;
        Instance() = nullptr;
    }
    delete this;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Runtime::Probe() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    SDL_Window* window = SDL_CreateWindow("gfx9 probe", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        GFX9_LOG_ERROR("no OpenGL window: %s", SDL_GetError());
        return false;
    }
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    bool ok = false;
    if (!context) {
        GFX9_LOG_ERROR("no OpenGL context: %s", SDL_GetError());
    } else {
        GlFunctions gl;
        if (LoadGlFunctions(gl)) {
            const char* renderer = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
            const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
            m_Driver.renderer = renderer ? renderer : "";
            m_Driver.version = version ? version : "";
            GLint size = 0, units = 0;
            gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
            gl.GetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
            m_Driver.maxTextureSize = static_cast<std::uint32_t>(std::max(size, 0));
            m_Driver.textureUnits = std::min<std::uint32_t>(kMaxStages, static_cast<std::uint32_t>(std::max(units, 0)));
            m_Driver.clipControl = gl.ClipControl != nullptr;
            m_Driver.s3tc = HasGlExtension("GL_EXT_texture_compression_s3tc");
            m_Driver.swapInterval = SDL_GL_SetSwapInterval(1) == 0;
            const bool bgra = HasGlExtension("GL_EXT_bgra") || HasGlExtension("GL_ARB_vertex_array_bgra");
            ok = m_Driver.textureUnits >= 2 && m_Driver.maxTextureSize >= 256 && bgra;
            if (!ok) GFX9_LOG_ERROR("OpenGL driver '%s' lacks what the layer needs", m_Driver.renderer.c_str());
            while (gl.GetError() != GL_NO_ERROR) {
            }
        }
        SDL_GL_MakeCurrent(previousWindow, previous);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return ok;
}

Object* Runtime::CreateObject(std::uint32_t version) {
    if (version != kRuntimeVersion) {
        GFX9_LOG_ERROR("runtime version %u is not %u", version, kRuntimeVersion);
        return nullptr;
    }
    return new Object(this);
}

}  // namespace plat::gfx9
