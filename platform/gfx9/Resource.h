#pragma once
// Common part of the device's resources: the device they belong to and their
// pool. When the device goes away first, its resources are orphaned: their
// OpenGL objects are deleted and every later call answers InvalidCall.

#include "platform/gfx9/RefCounted.h"
#include "platform/gfx9/Result.h"
#include "platform/gfx9/Types.h"

namespace plat::gfx9 {

class GlDevice;

class Resource : public RefCounted {
public:
    Pool GetPool() const { return m_Pool; }

    // Called by the device: deletes the OpenGL objects, forgets the device.
    void Orphan();

protected:
    // blocksReset: the device cannot be reset while this resource lives.
    Resource(GlDevice* device, Pool pool, bool blocksReset);
    ~Resource() override;
    // For destructors: deletes the OpenGL objects when the device is usable.
    void ReleaseGlOnDestruction();
    virtual void ReleaseGl() = 0;
    // The device when it is usable from this thread (its context made
    // current), else null with a log line naming the call.
    GlDevice* Usable(const char* call);

    GlDevice* m_Device;
    Pool m_Pool;
    bool m_BlocksReset;
};

}  // namespace plat::gfx9
