// Writes the damaged-save corpus to a folder: the two seeds and every
// mutation of each, one file apiece.
//   DamagedCorpusGenerator <folder> [--seeds-only]

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/RTTI/Serialization/DamagedCorpus.h"
#include "Tests/Support/Core/EngineRoot.h"
#include "Tests/Support/FileContents.h"

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    const std::string folder = argv[1];
    const bool seedsOnly = argc > 2 && std::strcmp(argv[2], "--seeds-only") == 0;
    ZarnelTest::EngineRoot root;
    if (!root.RegisterClasses()) return 2;
    size_t written = 0;
    for (const auto& [name, seed] :
         {std::pair{"chunks", corpus::ChunkSeed()}, std::pair{"records", corpus::StreamSeed()}}) {
        if (!ZarnelTest::WriteFileBytes(folder + "/" + name + ".seed", seed)) return 3;
        ++written;
        if (seedsOnly) continue;
        for (const corpus::SMutation& mutation : corpus::Mutate(seed)) {
            if (!ZarnelTest::WriteFileBytes(folder + "/" + name + "-" + mutation.name, mutation.bytes)) return 3;
            ++written;
        }
    }
    std::printf("%zu files written to %s\n", written, folder.c_str());
    return 0;
}
