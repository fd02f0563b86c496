// Player profile files of any bytes: the reader must take whatever a crash,
// a full disk or a hand edit left, keep its defaults for what is missing and
// write the record out again, never crash.

#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        auto manager = zk::CProfileManager::CreateInstance();
        static auto project = std::make_shared<zk::CProject>();
        manager->SetProject(project);
        return true;
    }();
    (void)ready;
    std::shared_ptr<zk::IStream> memory =
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, true, "fuzz.prf");
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(memory, true);
    auto profile = std::make_shared<zk::CProfile>();
    profile->LoadFromFile(reader);
    const std::string text = profile->ToXML();
    (void)profile->ComputeHash();
    (void)profile->GetSaveName(profile->GetName());
    return text.empty() ? 0 : 0;
}
