#pragma once
// The graphics runtime: loading it checks that SDL's video driver offers
// OpenGL 2.1 with framebuffer objects (under the dummy driver it does not, and
// Load fails: the renderer then falls back to its null back end). It probes
// the driver once with a hidden window and keeps what it found.

#include "platform/gfx9/RefCounted.h"
#include "platform/gfx9/Types.h"

#include <string>

namespace plat::gfx9 {

class Object;

// What the driver offers, found when the runtime loads.
struct DriverInfo {
    std::string renderer;
    std::string version;
    std::uint32_t maxTextureSize = 0;
    std::uint32_t textureUnits = 0;
    bool clipControl = false;
    bool s3tc = false;
    bool swapInterval = false;
};

class Runtime : public RefCounted {
public:
    // The process's runtime with one more reference, or null (with a log line)
    // when there is no usable OpenGL.
    static Runtime* Load();

    // A new object for the given runtime version (kRuntimeVersion), or null.
    Object* CreateObject(std::uint32_t version);

    const DriverInfo& Driver() const { return m_Driver; }

protected:
    void OnLastRelease() override;

private:
    Runtime() = default;
    ~Runtime() override = default;
    bool Probe();

    DriverInfo m_Driver;
};

}  // namespace plat::gfx9
