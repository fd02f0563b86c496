#pragma once
// Writes a resource package in the inline layout: header, then each added
// file's entry followed by its data, then the trailer (digest or markers).
// Save games are written this way. The package is written under a temporary
// name and renamed over the target only once its trailer is written, so a
// crash or a failed write never destroys the previous package.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FileSystem/PackageFormat.h"

#include <memory>
#include <string>

namespace ZK_NS {
class ReplacingFile;
}  // namespace ZK_NS

namespace zk {

class CPackageCreator : public IPackageFactory {
public:
    // Opens folder + name + ".mor" for writing (through a temporary file);
    // with hash the digest starts at a random index. When the file cannot be
    // created the creator stays without package.
    CPackageCreator(const std::string& name, const std::string& folder, bool encrypt, bool hash);
    // Without SavePackage the temporary file is removed and the target is
    // left as it was.
    ~CPackageCreator() override;

    bool AddFile(const std::shared_ptr<IStream>& source) override;
    bool SavePackage() override;

    bool HasPackage() const { return m_Package != nullptr; }

private:
    bool WriteHeader();
    bool WriteEntry(SPackageEntry& entry);
    bool WriteData(const uint8_t* bytes, uint32_t length);
    void DropTemporary();

    CPackageHash m_Digest;
    std::shared_ptr<ZK_NS::ReplacingFile> m_File;
    // The same file, as the stream the writes go to.
    std::shared_ptr<IStream> m_Package;
    bool m_Encrypt = false;
    bool m_Hash = false;
    std::string m_TargetPath;
};

}  // namespace zk
