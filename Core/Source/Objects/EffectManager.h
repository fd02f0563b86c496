#pragma once
// The process's 2D effect manager: the cache of particle-effect descriptions
// the effect objects share. The engine root makes it at start-up and drops it
// at shut-down; this is its least form, the cache itself comes with the
// particle effects.

#include <memory>

namespace zk {

class CEffectManager {
public:
    // Makes the manager when there is none; a second call does nothing.
    static void Initialize();
    // Drops the manager.
    static void Finalize();
    // Empty before Initialize and after Finalize.
    static std::shared_ptr<CEffectManager> GetInstance();
};

}  // namespace zk
