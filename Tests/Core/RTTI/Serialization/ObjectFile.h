#pragma once
// A small object file in the chunk stream, as the tests, the cross-build
// programs, the corpus generator and the fuzz target write and read it: a
// save-game chunk holding one node chunk per object (class reference,
// identity, the object's own record).

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <memory>
#include <string>
#include <vector>

namespace objfile {

using ObjectList = std::vector<std::shared_ptr<zk::CRttiClass>>;

inline bool WriteObjects(const ObjectList& objects, const std::shared_ptr<zk::IStreamWriter>& writer) {
    zk::CGameSaver saver;
    if (!saver.Initialize(writer)) return false;
    saver.BeginChunk(zk::kChunkSaveGame, 0, false);
    for (const auto& object : objects) {
        saver.BeginChunk(zk::kChunkHierarchyNode, 1, false);
        saver.WriteClassRef(object->GetClassTypeInfoRaw());
        saver.WriteGuid(*object->GetGuid());
        object->Save(saver);
        saver.EndChunk();
    }
    saver.EndChunk();
    return saver.Finalize();
}

struct SLoadResult {
    bool opened = false;    // header and name tables accepted
    bool complete = false;  // every node read without damage
    uint32_t skipped = 0;   // nodes of unknown classes or refused records
    ObjectList objects;
};

inline SLoadResult ReadObjects(const std::shared_ptr<zk::IStreamReader>& reader) {
    SLoadResult result;
    zk::CGameLoader loader;
    result.opened = loader.InitLoader(reader);
    if (!result.opened) return result;
    uint8_t version = 0;
    if (!loader.BeginChunk(zk::kChunkSaveGame, version)) return result;
    zk::SLoadContext context;
    while (loader.GetBytesLeftInChunk() > 0 && !loader.IsDamaged()) {
        if (!loader.BeginChunk(zk::kChunkHierarchyNode, version)) {
            ++result.skipped;
            continue;
        }
        std::shared_ptr<zk::CClassTypeInfo> type = loader.ReadClassRef();
        zk::MORL_GUID id;
        loader.ReadGuid(id);
        std::shared_ptr<zk::CRttiClass> object;
        if (type) type->CreateInstance(object, id, std::string());
        if (object && object->Load(loader, context))
            result.objects.push_back(object);
        else
            ++result.skipped;
        loader.EndChunk();
    }
    result.complete = !loader.IsDamaged() && loader.EndChunk();
    return result;
}

inline std::shared_ptr<zk::IStream> SaveToMemory(const ObjectList& objects) {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create("objects");
    if (!WriteObjects(objects, zk::StreamWriter::Create(stream, false))) return nullptr;
    stream->Seek(0, zk::SeekBegin);
    return stream;
}

inline SLoadResult LoadFromBytes(const void* data, uint32_t size) {
    return ReadObjects(zk::StreamReader::Create(zk::MemoryStream::Create(data, size, false, false, "objects"), true));
}

}  // namespace objfile
