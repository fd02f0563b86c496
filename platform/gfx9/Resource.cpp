#include "platform/gfx9/Resource.h"

#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/Log.h"

namespace plat::gfx9 {

Resource::Resource(GlDevice* device, Pool pool, bool blocksReset)
    : m_Device(device), m_Pool(pool), m_BlocksReset(blocksReset) {
    m_Device->Register(this);
    if (m_BlocksReset) m_Device->CountDefaultPool(+1);
}

Resource::~Resource() {
    if (!m_Device) return;
    m_Device->Unregister(this);
    if (m_BlocksReset) m_Device->CountDefaultPool(-1);
}

void Resource::ReleaseGlOnDestruction() {
    if (m_Device && m_Device->Enter("Release")) {
        ReleaseGl();
        m_Device->CheckGlErrors("Release");
    }
}

void Resource::Orphan() {
    if (!m_Device) return;
    ReleaseGl();
    if (m_BlocksReset) m_Device->CountDefaultPool(-1);
    m_Device = nullptr;
}

GlDevice* Resource::Usable(const char* call) {
    if (!m_Device) {
        GFX9_LOG_ERROR("%s: the device is gone", call);
        return nullptr;
    }
    return m_Device->Enter(call) ? m_Device : nullptr;
}

}  // namespace plat::gfx9
