#pragma once
// The OpenGL entry points the layer uses, loaded at run time through
// SDL_GL_GetProcAddress (the layer never links against a GL library). Each
// member is named after its GL function without the "gl" prefix and has that
// function's exact type.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

namespace plat::gfx9 {

#define GFX9_GL_REQUIRED(X)                                                                                            \
    X(Enable)                                                                                                          \
    X(Disable) X(GetError) X(GetString) X(GetIntegerv) X(Viewport) X(Scissor) X(ClearColor) X(Clear) X(ColorMask)      \
        X(BlendFunc) X(AlphaFunc) X(CullFace) X(FrontFace) X(PolygonMode) X(MatrixMode) X(LoadMatrixf) X(LightModelfv) \
            X(LightModeli) X(Materialfv) X(Materialf) X(ColorMaterial) X(Color4f) X(Normal3f) X(TexEnvi) X(TexEnvfv)   \
                X(TexParameteri) X(GenTextures) X(DeleteTextures) X(BindTexture) X(TexImage2D) X(TexSubImage2D)        \
                    X(PixelStorei) X(ReadPixels) X(VertexPointer) X(NormalPointer) X(ColorPointer) X(TexCoordPointer)  \
                        X(EnableClientState) X(DisableClientState) X(DrawArrays) X(DrawElements) X(Finish) X(Flush)    \
                            X(ActiveTexture) X(ClientActiveTexture) X(MultiTexCoord4f) X(CompressedTexImage2D)         \
                                X(CompressedTexSubImage2D) X(BlendEquation) X(BlendColor) X(SecondaryColorPointer)     \
                                    X(GenBuffers) X(DeleteBuffers) X(BindBuffer) X(BufferData) X(BufferSubData)        \
                                        X(GenFramebuffers) X(DeleteFramebuffers) X(BindFramebuffer)                    \
                                            X(FramebufferTexture2D) X(CheckFramebufferStatus) X(BlitFramebuffer)       \
                                                X(GenerateMipmap)

#define GFX9_GL_OPTIONAL(X) X(ClipControl)

struct GlFunctions {
#define GFX9_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    GFX9_GL_REQUIRED(GFX9_GL_MEMBER)
    GFX9_GL_OPTIONAL(GFX9_GL_MEMBER)
#undef GFX9_GL_MEMBER
};

// Loads every entry point of the context that is current on this thread.
// False (with a log line naming the first missing function) when a required
// one is missing; optional ones stay null.
bool LoadGlFunctions(GlFunctions& gl);

// Whether the current context names the extension.
bool HasGlExtension(const char* name);

}  // namespace plat::gfx9
