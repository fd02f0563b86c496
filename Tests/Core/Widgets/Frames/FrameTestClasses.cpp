#include "Tests/Core/Widgets/Frames/FrameTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace frametest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CFRDerivedFrame, zk::CFrame, 0)

}  // namespace frametest
