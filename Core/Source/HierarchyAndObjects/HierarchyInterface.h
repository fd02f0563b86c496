#pragma once
// What reflection needs from a hierarchy (a loaded tree of objects): its
// instance number. Object-reference fields set by properties and loaders put
// it into the tag word of the identity they keep, so a reference made inside
// one loaded copy of a hierarchy names the object of the same copy.

#include <cstdint>

namespace zk {

class IHierarchy {
public:
    virtual ~IHierarchy() = default;
    // 0 for the first copy.
    virtual uint8_t GetInstanceTag() const = 0;
};

}  // namespace zk
