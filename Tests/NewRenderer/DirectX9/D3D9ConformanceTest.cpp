// The back-end conformance suite run against the device back end.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Renderer.h"
#include "Tests/NewRenderer/LowLevel/RendererConformance.h"

namespace renderertest {

INSTANTIATE_TEST_SUITE_P(Device, RendererConformance,
                         testing::Values(BackEndMaker{
                             "DeviceBackEnd", [] { return zk::CreateLowLevelRenderer(zk::kBackEndDeviceName); }}),
                         BackEndName);

}  // namespace renderertest
