// Sound scripts of any bytes, read into a sound tree as the sound manager
// reads them: any nesting and any settings must load within the input
// nesting limit or be refused, and a loaded tree must copy, write itself out,
// play its containers' actions and stop without a crash. No sample is
// loaded: the sound device is not part of this.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz.snd"), true);
    std::shared_ptr<zk::IXMLNode> document = zk::LoadXMLNode(reader, 0);
    if (!document || document->IsCutShort()) return 0;
    zk::SRand(7);
    auto sound = std::make_shared<zk::CSoundInstance>();
    sound->SetName("fuzz.snd");
    if (!sound->Load(*document)) return 0;
    std::shared_ptr<zk::IXMLNode> written = zk::CreateXMLNode();
    written->SetName("Sound");
    sound->Save(*written);
    auto copy = std::static_pointer_cast<zk::CSoundInstance>(sound->Clone(false));
    copy->SetId(3);
    copy->SetMasterVolume(0.5f);
    copy->SetFadeOutTime(0.1f);
    copy->Play();
    for (int frame = 0; frame < 8; ++frame) copy->Update(0.05f);
    copy->FadeVolume(0.0f, 0.1f);
    copy->MovePan(-1.0f, 0.1f);
    copy->Update(0.05f);
    copy->SetPaused(true);
    copy->SetPaused(false);
    copy->ForceEnd();
    copy->Update(0.2f);
    copy->Stop();
    return 0;
}
