#pragma once
// Objects passed to the project for removal: each leaves its hierarchy at
// the end of the frame (or of the project's own update), oldest first.
// Main thread only.

#include <cstddef>
#include <deque>
#include <memory>

namespace zk {

class IHierarchyObject;

class CProjectDeferredRemovals {
public:
    void Add(const std::weak_ptr<IHierarchyObject>& object);
    // Removes every object passed, those passed meanwhile too.
    void DestroyAll();
    size_t GetCount() const { return m_Objects.size(); }

private:
    std::deque<std::weak_ptr<IHierarchyObject>> m_Objects;
};

}  // namespace zk
