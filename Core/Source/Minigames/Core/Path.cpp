#include "Core/Source/Minigames/Core/Path.h"

namespace zk {

CPath::~CPath() = default;

}  // namespace zk
