#include "Core/Source/Widgets/SaveIndicator.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSaveIndicator, CWidget, 0)

}  // namespace zk
