#pragma once
// Queries. Only event queries exist (GetData answers Ok once the commands
// issued before the event are done); resource-manager statistics are not
// available, so creating that kind answers NotAvailable.

#include "platform/gfx9/Resource.h"

namespace plat::gfx9 {

class Query : public Resource {
public:
    QueryType GetType() const { return m_Type; }
    Result Issue(std::uint32_t flags);
    // Event queries write one bool (size >= 1): true once done.
    Result GetData(void* data, std::uint32_t size, std::uint32_t flags);

private:
    friend class GlDevice;
    Query(GlDevice* device, QueryType type);
    void ReleaseGl() override {}

    QueryType m_Type;
    bool m_Issued = false;
};

}  // namespace plat::gfx9
