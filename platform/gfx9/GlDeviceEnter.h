#pragma once
// The start of every public device call: refused from a foreign thread, and
// in debug builds any OpenGL error the call leaves behind is logged and
// counted (GlErrorsSeen).

#ifdef NDEBUG
#define GFX9_ENTER(name) \
    if (!Enter(name)) return Result::InvalidCall
#else
#define GFX9_ENTER(name)                               \
    if (!Enter(name)) return Result::InvalidCall;      \
    struct ErrorCheck {                                \
        GlDevice* device;                              \
        ~ErrorCheck() { device->CheckGlErrors(name); } \
    } errorCheck {                                     \
        this                                           \
    }
#endif
