// Writes the damaged-save corpus to a folder: the two seeds and every
// mutation of each, one file apiece.
//   DamagedCorpusGenerator <folder> [--seeds-only]

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/Serialization/DamagedCorpus.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool WriteFile(const std::string& path, const corpus::Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    const std::string folder = argv[1];
    const bool seedsOnly = argc > 2 && std::strcmp(argv[2], "--seeds-only") == 0;
    auto root = std::make_unique<zk::CMorl>();
    if (!zk::CRTTISystem::RegisterStaticTypes()) return 2;
    size_t written = 0;
    for (const auto& [name, seed] : {std::pair{"chunks", corpus::ChunkSeed()}, std::pair{"records", corpus::StreamSeed()}}) {
        if (!WriteFile(folder + "/" + name + ".seed", seed)) return 3;
        ++written;
        if (seedsOnly) continue;
        for (const corpus::SMutation& mutation : corpus::Mutate(seed)) {
            if (!WriteFile(folder + "/" + name + "-" + mutation.name, mutation.bytes)) return 3;
            ++written;
        }
    }
    std::printf("%zu files written to %s\n", written, folder.c_str());
    return 0;
}
