#pragma once
// CGuidReplacer and its builders: the identities a load gives its objects in
// place of the stored ones. A file loaded while its identities are already in
// use (the same map loaded twice, a clone) gets fresh identities; the
// replacer maps each stored identity to the one its object takes, so
// references and trigger connections inside the loaded data can be rewritten
// to point inside the copy. Identities without an entry stay as they are.
//
// The builders scan the identities a source lists and decide, under the
// object registry's lock, which are taken: that check and the reservation of
// every identity of the source are one step against other loads.

#include "Core/Source/RTTI/Guid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zk {

class CGameLoader;
class IStreamReader;
class IXMLNode;
struct SLoadContext;

// Old identity to new identity, built by every load and clone so that loaded
// copies get fresh identities while references inside them stay linked.
class CGuidReplacer {
public:
    CGuidReplacer() = default;
    CGuidReplacer(const CGuidReplacer&) = delete;
    CGuidReplacer& operator=(const CGuidReplacer&) = delete;
    // Gives back the registry reservations that never became objects (an
    // editor-only, unknown or duplicate object the load passed over), so
    // they neither pile up nor push later loads to fresh identities.
    ~CGuidReplacer();

    // The mapped identity, or the identity itself when it has no entry.
    MORL_GUID Replace(const MORL_GUID& guid) const {
        auto it = m_Map.find(guid);
        return it == m_Map.end() ? guid : it->second;
    }
    void Add(const MORL_GUID& from, const MORL_GUID& to) { m_Map[from] = to; }
    const std::map<MORL_GUID, MORL_GUID>& GetMap() const { return m_Map; }
    // An identity reserved in the object registry for this load.
    void AddReservation(const MORL_GUID& guid) { m_Reserved.push_back(guid); }

private:
    std::map<MORL_GUID, MORL_GUID> m_Map;
    std::vector<MORL_GUID> m_Reserved;
};

using GuidReplacerPtr = std::shared_ptr<CGuidReplacer>;

namespace HierarchyIds {

// Reserves one stored identity (tag set to guidFlag): a taken one is mapped
// to a fresh identity, a free one is reserved for itself. The null identity
// is neither mapped nor reserved. The caller holds the registry lock.
void Reserve(CGuidReplacer& replacer, MORL_GUID guid, uint8_t guidFlag);

// The "GUID" attribute of every "OBJECT" element, at any depth.
GuidReplacerPtr FromNode(const std::shared_ptr<IXMLNode>& node, uint8_t guidFlag);
// A 32-bit count, then that many 16-byte identities. Empty (logged) when the
// count is larger than the chunk can hold.
GuidReplacerPtr FromLoader(CGameLoader& loader, uint8_t guidFlag);
// A 32-bit count, then that many 20-byte identity records; the bytes read
// are added to bytesRead. Empty (logged) when the stream ends first.
GuidReplacerPtr FromReader(IStreamReader& reader, uint8_t guidFlag, uint32_t& bytesRead);

// What the objects' own loads take: the map and the loading hierarchy's
// identity tag.
SLoadContext MakeLoadContext(const CGuidReplacer& replacer, uint8_t guidFlag);

}  // namespace HierarchyIds
}  // namespace zk
