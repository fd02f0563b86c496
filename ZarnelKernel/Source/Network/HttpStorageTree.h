#pragma once
// The in-memory tree of an HTTP storage: directory and file nodes with the
// file records that hold sizes, times and downloaded or written bytes.
// Nodes and records come from two process-wide pools that grow by blocks of
// 1024 objects and reuse freed ones.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

namespace HttpStorageTree {

struct FileRecord;

enum NodeState : int {
    NodeListed = 0,   // as the server listed it
    NodeChanged = 1,  // created or written here
    NodeRemoved = 2,  // removed here
};

struct Node {
    std::string name;  // one path segment
    Node* parent = nullptr;
    std::vector<Node*> children;  // in creation order
    // The same children by name (the views look at the children's own names,
    // which never change), so a wide folder is searched in constant time.
    std::unordered_map<std::string_view, Node*> childrenByName;
    FileRecord* file = nullptr;  // null for a directory
    int state = NodeListed;
};

struct FileRecord {
    Node* node = nullptr;
    std::shared_ptr<IStream> data;  // empty until loaded or written
    uint32_t size = 0;              // from the listing
    int64_t time = 0;               // seconds since 1970, UTC
    uint32_t readers = 0;
    uint32_t writers = 0;
};

Node* NewNode(std::string_view name, Node* parent);
FileRecord* NewFileRecord(Node* node);
// Frees the node's whole subtree with its records.
void FreeTree(Node* root);
// Replaces the node's record (null: none).
void SetFileRecord(Node* node, FileRecord* record);

// The child named exactly so, or null.
Node* FindChild(const Node* parent, std::string_view name);
// Walks a normalised path from the node; null when a segment is missing.
Node* FindPath(Node* from, std::string_view path);
// Walks and creates missing segments.
Node* FindOrCreatePath(Node* from, std::string_view path);
// "/" for the root; parent path, name and, for a directory, "/".
std::string NodePath(const Node* node);

struct PoolCounts {
    size_t live = 0;
    size_t maximum = 0;
};
PoolCounts GetNodePoolCounts();
PoolCounts GetFileRecordPoolCounts();

}  // namespace HttpStorageTree

#endif

}  // namespace ZK_NS
