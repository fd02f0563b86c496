// HTTP storage listings of any bytes: every line is parsed, its path
// normalised and, within the storage's path limits, entered in a tree whose
// node paths are built back; nothing may crash, recurse without bound or
// read outside the text.

#include "ZarnelKernel/Source/Network/HttpStorage.h"
#include "ZarnelKernel/Source/Network/HttpStorageListing.h"
#include "ZarnelKernel/Source/Network/HttpStorageTree.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Tree = zk::HttpStorageTree;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tree::Node* root = Tree::NewNode("", nullptr);
    zk::ForEachListingLine(text, [&](std::string_view line) {
        zk::HttpListingEntry entry;
        if (!zk::ParseListingLine(line, entry) || entry.path.empty()) return;
        const std::string path = zk::NormaliseStoragePath(entry.path);
        if (path.size() > zk::HttpStorage::kMaxListingPathLength ||
            static_cast<size_t>(std::count(path.begin(), path.end(), '/')) >= zk::HttpStorage::kMaxListingPathDepth)
            return;
        Tree::Node* node = Tree::FindOrCreatePath(root, path);
        if (entry.path.back() != '/' && node != root && !node->file) {
            Tree::FileRecord* record = Tree::NewFileRecord(node);
            record->size = entry.size;
            record->time = entry.time;
            Tree::SetFileRecord(node, record);
        }
        const std::string built = Tree::NodePath(node);
        if (Tree::FindPath(root, built) != node) __builtin_trap();
    });
    Tree::FreeTree(root);
    return 0;
}
