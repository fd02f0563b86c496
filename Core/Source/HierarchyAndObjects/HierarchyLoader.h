#pragma once
// CHierarchyLoader: the loading work of one hierarchy, in its three forms:
// XML node trees and map files (HierarchyLoaderXml.cpp), the compressed
// binary twin (HierarchyLoaderBinary.cpp) and plain-stream records
// (HierarchyLoaderPlain.cpp). Every load builds a GUID replacer, creates each
// object through the hierarchy's DoCreateObject and ends with the load
// notifications (HierarchyLoader.cpp). The hierarchy's load operations hand
// their work here; where a load continues with another of those operations
// it goes back through the hierarchy.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameLoader;
class CGuidReplacer;
class IStreamReader;
class IXMLNode;
struct SLoadContext;

class CHierarchyLoader {
public:
    using SLoadParams = CHierarchy::SLoadParams;

    explicit CHierarchyLoader(CHierarchy& hierarchy) : m_Hierarchy(hierarchy) {}
    CHierarchyLoader(const CHierarchyLoader&) = delete;
    CHierarchyLoader& operator=(const CHierarchyLoader&) = delete;

    // XML node trees and map files.
    bool Load(const std::string& path, bool clear, SLoadParams& params);
    bool Load(const std::string& path, const HierarchyObjectPtr& parent, SLoadParams& params);
    bool LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>& node, bool clear, SLoadParams& params);
    bool LoadObjectsFromNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                             SLoadParams& params);
    HierarchyObjectPtr DoLoadNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                  const CGuidReplacer& replacer, uint32_t depth, const SLoadContext* context);

    // The binary twin.
    bool LoadFromStream(const std::string& twinPath, bool clear, SLoadParams& params);
    bool LoadFromStream(const std::string& twinPath, const HierarchyObjectPtr& parent, SLoadParams& params);
    bool LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>& stream, bool clear, SLoadParams& params);
    bool LoadObjectsFromChunks(CGameLoader& loader, const HierarchyObjectPtr& parent, SLoadParams& params);
    HierarchyObjectPtr DoLoadFromStream(CGameLoader& loader, const HierarchyObjectPtr& parent,
                                        const CGuidReplacer& replacer, bool topOnly, const SLoadContext* context);
    void LoadChildrenIntoParent(CGameLoader& loader, const HierarchyObjectPtr& parent, const CGuidReplacer& replacer,
                                const SLoadContext& context, std::vector<HierarchyObjectPtr>& loaded);

    // Plain streams: a list of objects, or (singleTree) one stored tree.
    bool LoadPlainStream(const std::shared_ptr<IStreamReader>& stream, const HierarchyObjectPtr& parent,
                         SLoadParams& params, bool singleTree);
    HierarchyObjectPtr DoLoadFromStream(IStreamReader& reader, const HierarchyObjectPtr& parent,
                                        const CGuidReplacer& replacer, uint32_t& bytesRead, bool topOnly,
                                        uint32_t depth, const SLoadContext* context);
    void LoadChildrenIntoParent(IStreamReader& reader, const HierarchyObjectPtr& parent, const CGuidReplacer& replacer,
                                const SLoadContext& context, std::vector<HierarchyObjectPtr>& loaded);

    // What every form shares.
    std::shared_ptr<CGuidReplacer> CreateGuidReplacer(const std::shared_ptr<IXMLNode>& node);
    std::shared_ptr<CGuidReplacer> CreateGuidReplacer(CGameLoader& loader);
    std::shared_ptr<CGuidReplacer> CreateGuidReplacer(IStreamReader& reader, uint32_t& bytesRead);
    void CallOnLoad(const HierarchyObjectPtr& object, const CGuidReplacer& replacer);
    void CallOnLoadResources(const HierarchyObjectPtr& object);
    // The notifications for the top-level objects of one load, then the
    // replacer handed back when asked.
    void FinishLoad(const std::vector<HierarchyObjectPtr>& loaded, const std::shared_ptr<CGuidReplacer>& replacer,
                    SLoadParams& params);
    static std::string GetBinaryFileName(const std::string& path);

private:
    CHierarchy& m_Hierarchy;
};

}  // namespace zk
