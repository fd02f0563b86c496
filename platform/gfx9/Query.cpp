#include "platform/gfx9/Query.h"

#include "platform/gfx9/GlDevice.h"

namespace plat::gfx9 {

Query::Query(GlDevice* device, QueryType type) : Resource(device, Pool::Default, false), type_(type) {}

Result Query::Issue(std::uint32_t flags) {
    GlDevice* device = Usable("Query::Issue");
    if (!device || flags != gfx9::Issue::End) return Result::InvalidCall;
    issued_ = true;
    return Result::Ok;
}

Result Query::GetData(void* data, std::uint32_t size, std::uint32_t flags) {
    GlDevice* device = Usable("Query::GetData");
    if (!device || !issued_ || (flags & ~GetDataFlag::Flush) || (data && size < 1)) return Result::InvalidCall;
    if (!device->IsOperational()) return Result::DeviceLost;
    device->Gl().Finish();
    if (data) *static_cast<bool*>(data) = true;
    return Result::Ok;
}

}  // namespace plat::gfx9
