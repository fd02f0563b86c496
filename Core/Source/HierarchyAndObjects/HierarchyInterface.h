#pragma once
// What reflection needs from a hierarchy (a loaded tree of objects): its
// instance number. Object-reference fields set by properties and loaders put
// it into the tag word of the identity they keep, so a reference made inside
// one loaded copy of a hierarchy names the object of the same copy.
//
// The container itself is CHierarchy (Hierarchy.h); every engine subsystem
// holds hierarchies as std::shared_ptr<CHierarchy>. This interface stays
// small so that reflection does not depend on the scene graph.

#include <cstdint>

namespace zk {

class IHierarchy {
public:
    virtual ~IHierarchy() = default;
    // 0 for the first copy. A hierarchy answers its identity tag (the byte
    // it puts into every identity it generates, loads or remaps).
    virtual uint8_t GetInstanceTag() const = 0;
};

}  // namespace zk
