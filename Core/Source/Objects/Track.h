#pragma once
// CTrack: animates one property of one object through its key children.
// This is the share the build step needs: dropping keys that add nothing.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CKey;
class IProperty;

class CTrack : public CHierarchyObject {
    ZK_RTTI_CLASS(CTrack)

public:
    CTrack() = default;

    // The key children, ordered by time (stable for equal times).
    std::vector<CKey*> GetSortedKeys() const;
    bool KeysEqual(const CKey& first, const CKey& second) const;
    // True when the track has no keys (the caller may remove it). With more
    // than two keys, destroys every inner key whose value equals both its
    // neighbours' values.
    virtual bool ReduceKeys();
    // Keys are ordered when asked for (GetSortedKeys), so a moved key needs
    // nothing more here.
    void Sort() {}
    // "Property" (a name, or group.name) of the "Object"; empty without one.
    std::shared_ptr<IProperty> GetTargetProperty();

protected:
    reference_ptr<CHierarchyObject> m_Object;  // "Object"
    std::string m_Property;                    // "Property"
};

}  // namespace zk
