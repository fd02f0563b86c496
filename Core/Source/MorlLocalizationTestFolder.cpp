#include "Core/Source/MorlLocalizationTestFolder.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <filesystem>

namespace zk {
namespace LocalizationTestFolder {
namespace {

std::string FileNameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string Path() {
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    return (error ? std::string(".") : working.string()) + "/" + GetOutputFolder() + "/localize_test";
}

void Prepare(IFileSystem& fileSystem) {
    const std::string folder = Path();
    fileSystem.DeleteDirectory(folder);
    fileSystem.CreateDirectory(folder);
}

std::string DescriptionNameForLanguage(const std::string& name, const std::string& language) {
    std::string result;
    result.reserve(name.size() + 3 * (language.size() + 1));
    for (size_t i = 0; i < name.size();) {
        const std::string kind = name.substr(i, 5);
        if (kind == "_TTF_" || kind == "_OTF_" || kind == "_TTC_") {
            result += "_" + language + kind;
            i += 5;
            continue;
        }
        result += name[i++];
    }
    return result;
}

int CopyGeneratedFiles(IFileSystem& fileSystem, const std::string& language) {
    const std::string folder = Path();
    int copied = 0;
    FileRecordList files;
    fileSystem.FindFiles("[Ff][Oo][Nn][Tt]_.*\\.vozi", files, true);
    for (const auto& [path, size] : files) {
        const std::string name = FileNameOfPath(path);
        copied += fileSystem.CopyFile(name, folder + "/" + name) ? 1 : 0;
    }
    fileSystem.FindFiles(".+_((OTF)|(TTF)|(TTC))_.*\\.desc", files, true);
    for (const auto& [path, size] : files) {
        const std::string name = FileNameOfPath(path);
        copied += fileSystem.CopyFile(name, folder + "/" + DescriptionNameForLanguage(name, language)) ? 1 : 0;
    }
    return copied;
}

void Mount(IFileSystem& fileSystem) { fileSystem.AddRootDirInGame(Path(), false, true, true); }

}  // namespace LocalizationTestFolder
}  // namespace zk
