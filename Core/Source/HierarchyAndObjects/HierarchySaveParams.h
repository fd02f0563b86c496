#pragma once
// Where a binary save of a hierarchy goes: into a chunk saver that the
// caller finishes (several hierarchies can share one stream that way), or,
// when there is none, into an output stream that receives the whole
// compressed twin.

#include "Core/Source/RTTI/Serialization/GameSaver.h"

#include <memory>

namespace zk {

class IStreamWriter;

struct SHierarchySaveParams {
    // When set, the hierarchy chunk is written into it; the caller finishes
    // the stream (Finalize).
    std::unique_ptr<CGameSaver> Saver;
    // Used when Saver is empty: receives the compressed twin.
    std::shared_ptr<IStreamWriter> Stream;
};

}  // namespace zk
