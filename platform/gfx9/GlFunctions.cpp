#include "platform/gfx9/GlFunctions.h"

#include "platform/gfx9/Log.h"

#include <SDL2/SDL.h>

namespace plat::gfx9 {

bool LoadGlFunctions(GlFunctions& gl) {
#define GFX9_GL_LOAD_REQUIRED(name)                                                   \
    gl.name = reinterpret_cast<decltype(gl.name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!gl.name) {                                                                   \
        GFX9_LOG_ERROR("OpenGL function gl%s is missing", #name);                     \
        return false;                                                                 \
    }
#define GFX9_GL_LOAD_OPTIONAL(name) gl.name = reinterpret_cast<decltype(gl.name)>(SDL_GL_GetProcAddress("gl" #name));
    GFX9_GL_REQUIRED(GFX9_GL_LOAD_REQUIRED)
    GFX9_GL_OPTIONAL(GFX9_GL_LOAD_OPTIONAL)
#undef GFX9_GL_LOAD_REQUIRED
#undef GFX9_GL_LOAD_OPTIONAL
    return true;
}

bool HasGlExtension(const char* name) { return SDL_GL_ExtensionSupported(name) == SDL_TRUE; }

}  // namespace plat::gfx9
