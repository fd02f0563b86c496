#include "platform/gfx9/Resource.h"

#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/Log.h"

namespace plat::gfx9 {

Resource::Resource(GlDevice* device, Pool pool, bool blocksReset)
    : device_(device), pool_(pool), blocksReset_(blocksReset) {
    device_->Register(this);
    if (blocksReset_) device_->CountDefaultPool(+1);
}

Resource::~Resource() {
    if (!device_) return;
    device_->Unregister(this);
    if (blocksReset_) device_->CountDefaultPool(-1);
}

void Resource::ReleaseGlOnDestruction() {
    if (device_ && device_->Enter("Release")) {
        ReleaseGl();
        device_->CheckGlErrors("Release");
    }
}

void Resource::Orphan() {
    if (!device_) return;
    ReleaseGl();
    if (blocksReset_) device_->CountDefaultPool(-1);
    device_ = nullptr;
}

GlDevice* Resource::Usable(const char* call) {
    if (!device_) {
        GFX9_LOG_ERROR("%s: the device is gone", call);
        return nullptr;
    }
    return device_->Enter(call) ? device_ : nullptr;
}

}  // namespace plat::gfx9
