#include "Tests/Core/Widgets/LabelExtras/LXClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace labelextras {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CLXPlainLabel, CBaseLabel, 0)

}  // namespace labelextras
