#pragma once
// Names and numbers of the three forms a hierarchy is stored in: the XML map
// file, its compressed binary twin (chunks of the object chunk stream), and
// the plain stream used for copies of object trees. Objects nest in each
// form at most as deep as the input nesting limit allows
// (ZarnelKernel/Source/Utilities/InputNesting.h); the object chunk stream
// caps them near 100 levels by itself.

#include <cstdint>

namespace zk {

namespace HierarchyXml {
inline constexpr char kHierarchy[] = "HIERARCHY";
inline constexpr char kObject[] = "OBJECT";
inline constexpr char kSchema[] = "SCHEMA";
inline constexpr char kClassName[] = "CLASSNAME";
inline constexpr char kGuid[] = "GUID";
inline constexpr char kHidden[] = "HIDDEN";
inline constexpr char kName[] = "NAME";
inline constexpr char kEditorOnly[] = "EDITORONLY";
inline constexpr char kMapExtension[] = ".morlmap";
}  // namespace HierarchyXml

namespace HierarchyBinary {
inline constexpr uint8_t kHierarchyChunk = 7;  // identity table, root marker, root object
inline constexpr uint8_t kObjectChunk = 2;     // one object and its children
inline constexpr uint8_t kVersion = 1;
inline constexpr uint32_t kGuidBytes = 16;
inline constexpr uint32_t kRootMarker = 1;
inline constexpr uint8_t kFlagHidden = 0x01;
inline constexpr uint8_t kFlagEditorOnly = 0x02;
}  // namespace HierarchyBinary

namespace HierarchyPlain {
inline constexpr uint8_t kHierarchyRecord = 7;
inline constexpr uint8_t kObjectRecord = 2;
inline constexpr uint8_t kVersion = 1;
inline constexpr uint32_t kHeaderBytes = 6;  // type, version, 32-bit size
inline constexpr uint32_t kGuidRecordBytes = 20;
// A stored tree's top-object count: the count of a list, 1 for one tree.
inline constexpr uint32_t kRootMarker = 1;
}  // namespace HierarchyPlain

}  // namespace zk
