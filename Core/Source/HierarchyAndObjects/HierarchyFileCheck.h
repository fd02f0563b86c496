#pragma once
// Structure checks run before a binary load touches the hierarchy. Binary
// twins and plain streams come from files and may be cut short or damaged;
// a load that found the damage half-way would leave a cleared or half-filled
// hierarchy. The checks walk the records without creating anything: counts
// must fit the bytes left in their record, records must nest inside their
// parents, and trees may not nest deeper than the loaders allow.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IStream;

namespace HierarchyCheck {

enum class EResult {
    kValid,    // loadable (it may still hold records the loader skips)
    kForeign,  // not a hierarchy record of this version: nothing to load
    kDamaged,  // cut short or inconsistent; problem says where
};

// A chunk stream holding one hierarchy chunk. The data must be in memory
// (GetData); the stream's position is not moved.
EResult CheckChunkStream(const std::shared_ptr<IStream>& data, std::string& problem);
// A plain stream holding one hierarchy record, from the stream's position.
// The data must be in memory; the position is not moved.
EResult CheckPlainStream(const std::shared_ptr<IStream>& data, std::string& problem);

}  // namespace HierarchyCheck
}  // namespace zk
