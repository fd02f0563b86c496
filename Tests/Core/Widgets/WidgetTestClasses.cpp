#include "Tests/Core/Widgets/WidgetTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace widgettest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCountingBar, CBaseProgressBar, 0)

}  // namespace widgettest
