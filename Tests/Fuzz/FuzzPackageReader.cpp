// Resource packages of any bytes: the reader mounts them with and without
// digest check and every registered file is read to its end, so damaged
// headers, entry tables and offsets must be refused or skipped, never
// followed out of the file.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader opens package files, so each input becomes one.
    static const struct ScratchPackage {
        std::string name = "/tmp/zarnel-fuzz-package-" + std::to_string(getpid());
        ~ScratchPackage() { std::remove((name + ".mor").c_str()); }
    } scratch;
    const std::string& package = scratch.name;
    FILE* file = std::fopen((package + ".mor").c_str(), "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written) return 0;

    for (const bool verify : {false, true}) {
        zk::CFileSystem fs(std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none"));
        if (!fs.LoadPackage(package, verify)) continue;
        std::vector<std::string> names;
        fs.GetFileNames(names);
        for (const std::string& name : names) {
            std::shared_ptr<zk::IStreamReader> reader = fs.ReadStream(name);
            if (!reader) continue;
            std::shared_ptr<zk::IStream> stream = reader->GetStream();
            uint8_t buffer[4096];
            uint32_t total = 0;
            while (const uint32_t got = stream->Read(buffer, sizeof(buffer))) total += got;
            if (total != fs.GetFileSize(name)) __builtin_trap();
            stream->Seek(-1, 2);
        }
    }
    return 0;
}
