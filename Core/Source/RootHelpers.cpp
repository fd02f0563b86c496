#include "Core/Source/RootHelpers.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

bool LoadXmlDocument(const std::string& fileName, SXmlDocument& document) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(fileName) : nullptr;
    if (!reader) {
        LogError(__FILE__, __LINE__, "zk::LoadXmlDocument", 0, "Failed to read XML file \"%s\"", fileName.c_str());
        return false;
    }
    const std::string bytes = reader->ReadAll();
    if (!ParseXmlDocument(bytes.data(), bytes.size(), document)) {
        LogError(__FILE__, __LINE__, "zk::LoadXmlDocument", 0, "Failed to parse XML file \"%s\": %s", fileName.c_str(),
                 document.error.c_str());
        return false;
    }
    return true;
}

}  // namespace zk
