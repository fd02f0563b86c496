#pragma once
// CHierarchySaver: the saving work of one hierarchy, in its three forms:
// XML node trees and map files (HierarchySaverXml.cpp), the compressed
// binary twin (HierarchySaverBinary.cpp) and plain-stream records
// (HierarchySaverPlain.cpp). The hierarchy's save operations hand their work
// here; where a save continues with another of those operations it goes
// back through the hierarchy.

#include "Core/Source/RTTI/RttiClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameSaver;
class CHierarchy;
class CHierarchyObject;
class IStreamWriter;
class IXMLNode;
struct SHierarchySaveParams;

class CHierarchySaver {
public:
    explicit CHierarchySaver(CHierarchy& hierarchy) : m_Hierarchy(hierarchy) {}
    CHierarchySaver(const CHierarchySaver&) = delete;
    CHierarchySaver& operator=(const CHierarchySaver&) = delete;

    // XML node trees and map files.
    bool SaveObjectToNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object, bool recursive);
    bool SaveToXmlStream(const std::shared_ptr<IStreamWriter>& stream);
    bool Save(const std::string& path, const std::string& rootDir, const HierarchyObjectPtr& object, bool recursive);
    bool DoSaveNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object, bool recursive);

    // The binary twin.
    bool SaveToStream(SHierarchySaveParams& params);
    bool SaveToStream(const std::string& twinPath);
    bool SaveBinary(SHierarchySaveParams& params);
    bool SaveObjectToChunks(CGameSaver& saver, const HierarchyObjectPtr& object);
    bool DoSaveToStream(CGameSaver& saver, const HierarchyObjectPtr& object, bool recursive);

    // Plain streams.
    uint32_t SaveObjectToPlainStream(const std::shared_ptr<IStreamWriter>& stream, const HierarchyObjectPtr& object);
    uint32_t DoSaveToStream(IStreamWriter& writer, const HierarchyObjectPtr& object, bool recursive);

    // The children of the object that a save writes: all but visitors
    // (objects of another hierarchy shown here for a while) and key objects
    // their track's key store replaced. The list itself when none is left
    // out, else the others, gathered into scratch.
    static const std::vector<CHierarchyObject*>& SavedChildren(const CHierarchyObject& object,
                                                               std::vector<CHierarchyObject*>& scratch);

private:
    CHierarchy& m_Hierarchy;
};

}  // namespace zk
