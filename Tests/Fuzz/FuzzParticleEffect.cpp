// Effect hierarchy streams of any bytes: the reader refuses lengths and
// counts the data cannot hold; an effect that loads is written back and read
// again.

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::shared_ptr<zk::IStreamReader> ReaderOf(const void* data, size_t size) {
    return zk::StreamReader::Create(
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz.morl_effect"), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zk::CMorl* root = [] {
        auto* made = new zk::CMorl();
        zk::CRTTISystem::RegisterStaticTypes();
        zk::SetCurveManager(zk::CCurveManager::GetInstance());
        return made;
    }();
    std::shared_ptr<zk::CHierarchy> effect = root->LoadParticleEffectFromStream(ReaderOf(data, size), 0, true);
    if (!effect) return 0;
    std::shared_ptr<zk::IStream> copy = zk::MemoryStream::Create("copy.morl_effect");
    root->SaveParticleEffectToStream(effect, zk::StreamWriter::Create(copy, false));
    effect->Finalize();
    copy->Seek(0, zk::SeekBegin);
    if (std::shared_ptr<zk::CHierarchy> again =
            root->LoadParticleEffectFromStream(zk::StreamReader::Create(copy, false), 0, true))
        again->Finalize();
    return 0;
}
