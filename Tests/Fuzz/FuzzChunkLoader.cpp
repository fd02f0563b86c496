// Chunk streams of any bytes: the loader reads the name tables and walks the
// object chunks of the test classes, refusing or skipping what is damaged.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/RTTI/Serialization/ObjectFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The engine root registers the classes once, as at start-up.
    static const bool registered = [] {
        static zk::CMorl* root = new zk::CMorl();
        (void)root;
        return zk::CRTTISystem::RegisterStaticTypes();
    }();
    if (!registered || size > 0xFFFFFFFFu) return 0;
    objfile::LoadFromBytes(data, static_cast<uint32_t>(size));
    return 0;
}
