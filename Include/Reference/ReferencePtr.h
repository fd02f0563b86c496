#pragma once
// reference_ptr: a weak, persistent link to a reflected object. It stores
// the target's 20-byte identity, so it survives saving, loading and copying
// between hierarchies, and caches a weak pointer to the target. lock()
// answers from the cache while the target lives and is initialised, else
// asks the engine root to find the object by identity again.

#include "Core/Source/RTTI/Guid.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CRttiClass;
class IHierarchyObject;

// The object as T when it is of T's class or derived from it, else empty;
// the source is consumed.
template <class T>
std::shared_ptr<T> rtti_pointer_cast(std::shared_ptr<CRttiClass> object);
// Hierarchy-object references convert without a class check.
template <>
std::shared_ptr<IHierarchyObject> rtti_pointer_cast<IHierarchyObject>(std::shared_ptr<CRttiClass> object);

class base_reference_ptr {
public:
    base_reference_ptr() = default;
    explicit base_reference_ptr(const std::shared_ptr<CRttiClass>& object) { assign(object); }

    // Takes an initialised object's identity and caches it; anything else
    // empties the reference.
    void assign(const std::shared_ptr<CRttiClass>& object);
    void reset();
    std::shared_ptr<CRttiClass> lock() const;

    // Identity text in; the cache is dropped. Always true.
    bool FromString(const std::string& text);
    std::string ToString() const { return MORL_GUID::ToString(m_Guid); }

    const MORL_GUID& GetGuid() const { return m_Guid; }
    // Replaces the whole 20-byte record and drops the cache.
    void SetGuid(const MORL_GUID& guid) {
        m_Guid = guid;
        m_Cache.reset();
    }
    void SetTag(uint32_t tag) { m_Guid.tag = tag; }
    void DropCache() { m_Cache.reset(); }
    bool IsEmpty() const { return m_Guid.IsNull(); }
    bool HasCachedObject() const { return !m_Cache.expired(); }

    friend bool operator==(const base_reference_ptr& a, const base_reference_ptr& b) { return a.m_Guid == b.m_Guid; }

private:
    MORL_GUID m_Guid;
    mutable std::weak_ptr<CRttiClass> m_Cache;
};

template <class T>
class reference_ptr : public base_reference_ptr {
public:
    reference_ptr() = default;
    reference_ptr(const std::shared_ptr<CRttiClass>& object) : base_reference_ptr(object) {}
    reference_ptr& operator=(const std::shared_ptr<CRttiClass>& object) {
        assign(object);
        return *this;
    }
    // The target when it is a T (checked against T's registered class);
    // the cache keeps the untyped object either way.
    std::shared_ptr<T> lock() const { return rtti_pointer_cast<T>(base_reference_ptr::lock()); }
};

static_assert(sizeof(reference_ptr<CRttiClass>) == sizeof(base_reference_ptr), "references add no data");

// Appends the targets of the references that resolve, in list order.
template <class T>
void LockReferences(const std::vector<reference_ptr<T>>& references, std::vector<std::shared_ptr<T>>& out) {
    for (const reference_ptr<T>& reference : references)
        if (std::shared_ptr<T> target = reference.lock()) out.push_back(std::move(target));
}

}  // namespace zk
