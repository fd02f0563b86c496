#include "Core/Source/ProjectObjects/SaveGamePackage.h"

#include "Core/Source/FileSystem/FileMap.h"
#include "Core/Source/FileSystem/PackageFileStream.h"
#include "Core/Source/FileSystem/PackageLoader.h"
#include "Core/Source/RTTI/Serialization/ChunkTypes.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

CSaveGamePackage::CSaveGamePackage() : m_Files(std::make_unique<CFileMap>()) {}

CSaveGamePackage::~CSaveGamePackage() = default;

bool CSaveGamePackage::Open(const std::string& path, const std::string& prefix) {
    m_Files->Clear();
    auto loader = std::make_shared<CPackageLoader>(path);
    if (!loader->TryToLoadPackage(*m_Files, true)) return false;
    std::vector<SFileEntry*> foreign;
    for (SFileEntry* entry = m_Files->First(); entry; entry = m_Files->Next(entry)) {
        const std::string name = entry->path;
        if (name.size() < prefix.size() || name.compare(0, prefix.size(), prefix) != 0) foreign.push_back(entry);
    }
    for (SFileEntry* entry : foreign) {
        LogWarning(__FILE__, __LINE__, "zk::CSaveGamePackage::Open", 0, "Ignored entry '%s' of save package %s",
                   entry->path, path.c_str());
        m_Files->Remove(entry);
    }
    return true;
}

bool CSaveGamePackage::HasEntry(const std::string& name) const { return m_Files->Find(name) != nullptr; }

std::shared_ptr<IStream> CSaveGamePackage::ReadEntry(const std::string& name) const {
    const SFileEntry* entry = m_Files->Find(name);
    if (!entry || !entry->package) return nullptr;
    std::shared_ptr<IStream> stream = CPackageFileStream::Create(entry);
    if (!stream) return nullptr;
    std::shared_ptr<IStream> memory = MemoryStream::Create(name.c_str());
    if (!stream->CopyTo(memory) || memory->GetSize() != entry->size) return nullptr;
    memory->Seek(0, SeekBegin);
    return memory;
}

bool OpenCompleteSave(const std::shared_ptr<IStream>& compressed, CGameLoader& loader, const std::string& name) {
    const char* function = "zk::CProject_GameContent::LoadGame";
    if (!compressed) return false;
    std::shared_ptr<IStream> expanded = DecompressStream(compressed, name.c_str());
    std::shared_ptr<IStreamReader> reader = expanded ? StreamReader::Create(expanded, true) : nullptr;
    if (!reader || !loader.InitLoader(reader)) {
        LogError(__FILE__, __LINE__, function, 0, "Save %s is damaged: no object stream", name.c_str());
        return false;
    }
    uint8_t version = 0;
    if (!loader.BeginChunk(kChunkSaveGame, version)) {
        LogError(__FILE__, __LINE__, function, 0, "Save %s is damaged: no save chunk", name.c_str());
        return false;
    }
    if (version != 0) {
        loader.EndChunk();
        LogError(__FILE__, __LINE__, function, 0, "Save %s has an unknown version %d", name.c_str(),
                 static_cast<int>(version));
        return false;
    }
    return true;
}

}  // namespace zk
