// The hierarchy's load and save operations: each hands its work to the
// loader or the saver; the overloads without load params give fresh ones.

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyLoader.h"
#include "Core/Source/HierarchyAndObjects/HierarchySaveParams.h"
#include "Core/Source/HierarchyAndObjects/HierarchySaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"

namespace zk {

// ---------------------------------------------------------------------------
// XML node trees and map files

bool CHierarchy::SaveObjectToNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object,
                                  bool recursive) {
    return m_Saver->SaveObjectToNode(node, object, recursive);
}

bool CHierarchy::SaveHierarchyToNode(const std::shared_ptr<IXMLNode>& node) {
    return SaveObjectToNode(node, GetRoot(), true);
}

bool CHierarchy::Save(const std::string& path, const std::string& rootDir) {
    return Save(path, rootDir, GetRoot(), true);
}

bool CHierarchy::Save(const std::string& path, const std::string& rootDir, const HierarchyObjectPtr& object,
                      bool recursive) {
    return m_Saver->Save(path, rootDir, object, recursive);
}

bool CHierarchy::SaveToXmlStream(const std::shared_ptr<IStreamWriter>& stream) {
    return m_Saver->SaveToXmlStream(stream);
}

bool CHierarchy::LoadObjectsFromNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent) {
    SLoadParams params;
    return LoadObjectsFromNode(node, parent, params);
}

bool CHierarchy::LoadObjectsFromNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                     SLoadParams& params) {
    return m_Loader->LoadObjectsFromNode(node, parent, params);
}

bool CHierarchy::LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>& node, bool clear) {
    SLoadParams params;
    return LoadHierarchyFromNode(node, clear, params);
}

bool CHierarchy::LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>& node, bool clear, SLoadParams& params) {
    return m_Loader->LoadHierarchyFromNode(node, clear, params);
}

bool CHierarchy::Load(const std::string& path, bool clear) {
    SLoadParams params;
    return Load(path, clear, params);
}

bool CHierarchy::Load(const std::string& path, bool clear, SLoadParams& params) {
    return m_Loader->Load(path, clear, params);
}

bool CHierarchy::Load(const std::string& path, const HierarchyObjectPtr& parent) {
    SLoadParams params;
    return Load(path, parent, params);
}

bool CHierarchy::Load(const std::string& path, const HierarchyObjectPtr& parent, SLoadParams& params) {
    return m_Loader->Load(path, parent, params);
}

// ---------------------------------------------------------------------------
// The binary twin

bool CHierarchy::SaveToStream(SHierarchySaveParams& params) { return m_Saver->SaveToStream(params); }

bool CHierarchy::SaveToStream(const std::shared_ptr<IStreamWriter>& stream) {
    SHierarchySaveParams params;
    params.Stream = stream;
    return SaveToStream(params);
}

bool CHierarchy::SaveToStream(const std::string& twinPath) { return m_Saver->SaveToStream(twinPath); }

bool CHierarchy::SaveBinary(SHierarchySaveParams& params) { return m_Saver->SaveBinary(params); }

bool CHierarchy::SaveObjectToChunks(CGameSaver& saver, const HierarchyObjectPtr& object) {
    return m_Saver->SaveObjectToChunks(saver, object);
}

bool CHierarchy::LoadFromStream(const std::string& twinPath, bool clear) {
    SLoadParams params;
    return LoadFromStream(twinPath, clear, params);
}

bool CHierarchy::LoadFromStream(const std::string& twinPath, bool clear, SLoadParams& params) {
    return m_Loader->LoadFromStream(twinPath, clear, params);
}

bool CHierarchy::LoadFromStream(const std::string& twinPath, const HierarchyObjectPtr& parent) {
    SLoadParams params;
    return LoadFromStream(twinPath, parent, params);
}

bool CHierarchy::LoadFromStream(const std::string& twinPath, const HierarchyObjectPtr& parent, SLoadParams& params) {
    return m_Loader->LoadFromStream(twinPath, parent, params);
}

bool CHierarchy::LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>& stream, bool clear) {
    SLoadParams params;
    return LoadHierarchyFromStream(stream, clear, params);
}

bool CHierarchy::LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>& stream, bool clear,
                                         SLoadParams& params) {
    return m_Loader->LoadHierarchyFromStream(stream, clear, params);
}

bool CHierarchy::LoadObjectsFromChunks(CGameLoader& loader, const HierarchyObjectPtr& parent) {
    SLoadParams params;
    return LoadObjectsFromChunks(loader, parent, params);
}

bool CHierarchy::LoadObjectsFromChunks(CGameLoader& loader, const HierarchyObjectPtr& parent, SLoadParams& params) {
    return m_Loader->LoadObjectsFromChunks(loader, parent, params);
}

// ---------------------------------------------------------------------------
// Plain streams

uint32_t CHierarchy::SaveObjectToPlainStream(const std::shared_ptr<IStreamWriter>& stream,
                                             const HierarchyObjectPtr& object) {
    return m_Saver->SaveObjectToPlainStream(stream, object);
}

bool CHierarchy::LoadObjectsFromPlainStream(const std::shared_ptr<IStreamReader>& stream,
                                            const HierarchyObjectPtr& parent) {
    SLoadParams params;
    return LoadObjectsFromPlainStream(stream, parent, params);
}

bool CHierarchy::LoadObjectsFromPlainStream(const std::shared_ptr<IStreamReader>& stream,
                                            const HierarchyObjectPtr& parent, SLoadParams& params) {
    return m_Loader->LoadPlainStream(stream, parent, params, false);
}

bool CHierarchy::LoadFromStreamV1(const std::shared_ptr<IStreamReader>& stream, const HierarchyObjectPtr& parent) {
    SLoadParams params;
    return LoadFromStreamV1(stream, parent, params);
}

bool CHierarchy::LoadFromStreamV1(const std::shared_ptr<IStreamReader>& stream, const HierarchyObjectPtr& parent,
                                  SLoadParams& params) {
    return m_Loader->LoadPlainStream(stream, parent, params, true);
}

// ---------------------------------------------------------------------------
// One object in each form, and what every load shares

bool CHierarchy::DoSaveNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object, bool recursive) {
    return m_Saver->DoSaveNode(node, object, recursive);
}

HierarchyObjectPtr CHierarchy::DoLoadNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                          const CGuidReplacer& replacer, uint32_t depth, const SLoadContext* context) {
    return m_Loader->DoLoadNode(node, parent, replacer, depth, context);
}

bool CHierarchy::DoSaveToStream(CGameSaver& saver, const HierarchyObjectPtr& object, bool recursive) {
    return m_Saver->DoSaveToStream(saver, object, recursive);
}

HierarchyObjectPtr CHierarchy::DoLoadFromStream(CGameLoader& loader, const HierarchyObjectPtr& parent,
                                                const CGuidReplacer& replacer, bool topOnly,
                                                const SLoadContext* context) {
    return m_Loader->DoLoadFromStream(loader, parent, replacer, topOnly, context);
}

uint32_t CHierarchy::DoSaveToStream(IStreamWriter& writer, const HierarchyObjectPtr& object, bool recursive) {
    return m_Saver->DoSaveToStream(writer, object, recursive);
}

HierarchyObjectPtr CHierarchy::DoLoadFromStream(IStreamReader& reader, const HierarchyObjectPtr& parent,
                                                const CGuidReplacer& replacer, uint32_t& bytesRead, bool topOnly,
                                                uint32_t depth, const SLoadContext* context) {
    return m_Loader->DoLoadFromStream(reader, parent, replacer, bytesRead, topOnly, depth, context);
}

std::string CHierarchy::GetBinaryFileName(const std::string& path) { return CHierarchyLoader::GetBinaryFileName(path); }

}  // namespace zk
