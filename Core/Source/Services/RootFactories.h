#pragma once
// The engine root's factories: hierarchies, XML trees and parsers, editor
// lists and selections, image parsers, and the look-ups of classes and live
// objects.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CClassTypeInfo;
class CHierarchy;
class CRttiClass;
class CXMLSaxParser;
class IDropDownList;
class IMorlImageParser;
class ISchemaSelection;
class IStreamReader;
class IXMLNode;
struct MORL_GUID;

class IRootFactories {
public:
    virtual ~IRootFactories() = default;
    // Reserved: does nothing.
    virtual void ReservedHook(void* argument) = 0;
    // A new, initialised hierarchy that reaches this root. editorMode: load
    // editor-only objects and prefer XML files; forceBinary: load binary
    // twins even in editor mode.
    virtual std::shared_ptr<CHierarchy> CreateHierarchy(bool editorMode, bool forceBinary) = 0;
    // XML node trees: one read from the reader (empty when the text does not
    // parse) and a new empty one; a SAX parser opened on the reader (empty
    // when it cannot be opened).
    virtual std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) = 0;
    virtual std::shared_ptr<IXMLNode> CreateXMLNode() = 0;
    virtual std::shared_ptr<CXMLSaxParser> CreateXMLSaxParser(const std::shared_ptr<IStreamReader>& reader) = 0;
    // An empty drop-down list for a value type code (empty, logged, for
    // codes a list cannot hold) and an empty multi-object selection.
    virtual std::shared_ptr<IDropDownList> CreateDropDownList(int32_t valueType) = 0;
    virtual std::shared_ptr<ISchemaSelection> CreateSchemaSelection() = 0;
    // Class look-up by name (legacy and short names as the registry allows).
    virtual std::shared_ptr<CClassTypeInfo> FindClassType(const std::string& name) = 0;
    // The live object registered under the identity (all 20 bytes), or
    // empty. No log line, no side effect.
    virtual std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) = 0;
    virtual std::shared_ptr<IMorlImageParser> CreateImageParser() = 0;
};

}  // namespace zk
