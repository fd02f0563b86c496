#pragma once
// What every loader hands on to the objects it loads: the identities that
// loaded objects take in place of their stored ones (when a hierarchy is
// loaded as a copy), and the loading hierarchy's instance number for the
// tag word of loaded connections.

#include "Core/Source/RTTI/ClassField.h"

#include <cstdint>

namespace zk {

struct SLoadContext {
    GuidMap guidMap;
    uint8_t instanceTag = 0;
    // Loads of a hierarchy give stored references the instance tag in place
    // of their stored tag word; a bare object load keeps the stored word.
    bool tagReferences = false;
};

}  // namespace zk
