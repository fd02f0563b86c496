// The back-end conformance suite run against the null back end.

#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"
#include "Tests/NewRenderer/LowLevel/RendererConformance.h"

namespace renderertest {

INSTANTIATE_TEST_SUITE_P(Null, RendererConformance,
                         testing::Values(BackEndMaker{"NullBackEnd",
                                                      [] { return zk::CreateLowLevelRenderer(zk::kBackEndNullName); }}),
                         BackEndName);

}  // namespace renderertest
