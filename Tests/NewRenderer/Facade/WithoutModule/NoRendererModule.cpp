// The engine core linked without the renderer module: no creation function
// is registered, so start-up goes on without a renderer.

#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererSeam, WithoutTheRendererModuleThereIsNoRenderer) {
    EXPECT_EQ(zk::GetRendererFactory(), nullptr);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(zk::CreateRenderer(nullptr, nullptr));
    EXPECT_FALSE(zk::GetRenderer());
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"No renderer module is linked; running without one"});
    zk::ReleaseRenderer();  // nothing to release
    EXPECT_FALSE(zk::GetRenderer());
}

}  // namespace
