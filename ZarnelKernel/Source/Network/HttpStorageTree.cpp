#include "ZarnelKernel/Source/Network/HttpStorageTree.h"

#include <mutex>
#include <new>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

namespace HttpStorageTree {
namespace {

constexpr size_t kBlockObjects = 1024;

// Objects are carved from blocks of kBlockObjects; freed slots go on a free
// list. Blocks are kept for the life of the process.
template <class T>
class BlockPool {
public:
    template <class... Args>
    T* Allocate(Args&&... args) {
        void* slot;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Free.empty()) Grow();
            slot = m_Free.back();
            m_Free.pop_back();
            if (++m_Counts.live > m_Counts.maximum) m_Counts.maximum = m_Counts.live;
        }
        return new (slot) T(std::forward<Args>(args)...);
    }

    void Free(T* object) {
        if (!object) return;
        object->~T();
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Free.push_back(object);
        --m_Counts.live;
    }

    PoolCounts Counts() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Counts;
    }

private:
    union Slot {
        alignas(T) unsigned char bytes[sizeof(T)];
    };

    void Grow() {
        m_Blocks.emplace_back(new Slot[kBlockObjects]);
        Slot* block = m_Blocks.back().get();
        m_Free.reserve(m_Free.size() + kBlockObjects);
        for (size_t i = kBlockObjects; i > 0; --i) m_Free.push_back(&block[i - 1]);
    }

    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Slot[]>> m_Blocks;
    std::vector<void*> m_Free;
    PoolCounts m_Counts;
};

// Never destroyed: a storage that outlives static destruction can still
// give its nodes back.
BlockPool<Node>& Nodes() {
    static BlockPool<Node>* pool = new BlockPool<Node>();
    return *pool;
}

BlockPool<FileRecord>& Records() {
    static BlockPool<FileRecord>* pool = new BlockPool<FileRecord>();
    return *pool;
}

}  // namespace

Node* NewNode(std::string_view name, Node* parent) {
    Node* node = Nodes().Allocate();
    node->name.assign(name);
    node->parent = parent;
    if (parent) {
        parent->children.push_back(node);
        parent->childrenByName.emplace(node->name, node);
    }
    return node;
}

FileRecord* NewFileRecord(Node* node) {
    FileRecord* record = Records().Allocate();
    record->node = node;
    return record;
}

void SetFileRecord(Node* node, FileRecord* record) {
    if (node->file) Records().Free(node->file);
    node->file = record;
}

void FreeTree(Node* root) {
    if (!root) return;
    // Iterative, so a deep tree cannot exhaust the stack.
    std::vector<Node*> pending{root};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), node->children.begin(), node->children.end());
        SetFileRecord(node, nullptr);
        Nodes().Free(node);
    }
}

Node* FindChild(const Node* parent, std::string_view name) {
    const auto found = parent->childrenByName.find(name);
    return found == parent->childrenByName.end() ? nullptr : found->second;
}

namespace {

template <bool kCreate>
Node* Walk(Node* from, std::string_view path) {
    Node* node = from;
    size_t start = 0;
    while (node && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (!segment.empty()) {
            Node* child = FindChild(node, segment);
            if (!child && kCreate) child = NewNode(segment, node);
            node = child;
        }
        start = end + 1;
    }
    return node;
}

}  // namespace

Node* FindPath(Node* from, std::string_view path) { return Walk<false>(from, path); }

Node* FindOrCreatePath(Node* from, std::string_view path) { return Walk<true>(from, path); }

std::string NodePath(const Node* node) {
    // Walked up from the node, not recursed: a deep tree cannot exhaust the
    // stack.
    std::vector<const Node*> chain;
    size_t length = 1;
    for (const Node* at = node; at->parent; at = at->parent) {
        chain.push_back(at);
        length += at->name.size() + 1;
    }
    std::string path = "/";
    path.reserve(length);
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        path += (*at)->name;
        path += '/';
    }
    if (node->parent && node->file) path.pop_back();
    return path;
}

PoolCounts GetNodePoolCounts() { return Nodes().Counts(); }
PoolCounts GetFileRecordPoolCounts() { return Records().Counts(); }

}  // namespace HttpStorageTree

#endif

}  // namespace ZK_NS
