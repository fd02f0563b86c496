#include "Core/Source/RTTI/Value.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

bool RefuseValueIndex(const char* operation, size_t index, size_t count) {
    if (count == 0 && index == 0)
        LogWarning("Core/Source/RTTI/Value", __LINE__, "zk::CVectorValue", 0, "%s on a list value refused: it is empty",
                   operation);
    else
        LogWarning("Core/Source/RTTI/Value", __LINE__, "zk::CVectorValue", 0,
                   "%s on a list value refused: index %zu, the list holds %zu items", operation, index, count);
    return false;
}

}  // namespace zk
