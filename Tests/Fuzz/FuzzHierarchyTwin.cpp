// Binary twins of any bytes, compressed or not: the hierarchy checks the
// chunk stream, refuses what is damaged and loads what it can into a
// hierarchy of the load tests' scene classes.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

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
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    std::shared_ptr<zk::IStream> stream =
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzzed twin");
    hierarchy->LoadHierarchyFromStream(zk::StreamReader::Create(stream, true), true);
    hierarchy->Finalize();
    return 0;
}
