#pragma once
// A database file SQLite does not accept is kept, not deleted: it is renamed
// to a backup beside it so that its settings can still be rescued.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <string>

namespace ZK_NS {
namespace Internal {

// Renames the file to "<path>.corrupt-<unix time>" (with "-1", "-2"... when
// that name is taken), together with its journal files. False (logged) when
// the file or one of its journal files could not be moved; backupPath is
// empty when the file itself stayed.
bool MoveDamagedDatabaseAside(const std::string& path, std::string& backupPath);

}  // namespace Internal
}  // namespace ZK_NS
