#include "platform/gfx9/Query.h"

#include "platform/gfx9/GlDevice.h"

namespace plat::gfx9 {

Query::Query(GlDevice* device, QueryType type) : Resource(device, Pool::Default, false), m_Type(type) {}

Result Query::Issue(std::uint32_t flags) {
    GlDevice* device = Usable("Query::Issue");
    if (!device || flags != gfx9::Issue::End) return Result::InvalidCall;
    m_Issued = true;
    return Result::Ok;
}

Result Query::GetData(void* data, std::uint32_t size, std::uint32_t flags) {
    GlDevice* device = Usable("Query::GetData");
    if (!device || !m_Issued || (flags & ~GetDataFlag::Flush) || (data && size < 1)) return Result::InvalidCall;
    if (!device->IsOperational()) return Result::DeviceLost;
    device->Gl().Finish();
    if (data) *static_cast<bool*>(data) = true;
    return Result::Ok;
}

}  // namespace plat::gfx9
