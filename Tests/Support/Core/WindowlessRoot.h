#pragma once
// A root started by a test the way a tool starts the engine: with the
// windowless host base and a host description.

#include "Core/Source/Morl.h"
#include "Tests/Support/Core/EngineRoot.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/BaseHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace roottest {

class WindowlessRoot : public ::testing::Test {
protected:
    WindowlessRoot() {
        description.host = &host;
        description.deviceProfile = "windows";
        engine = std::make_unique<ZarnelTest::EngineRoot>(description);
    }
    ~WindowlessRoot() override {
        zk::SetDataServices(nullptr, nullptr);
        zk::SetDeviceTypeInfo(nullptr);
    }

    zk::CMorl& Root() { return engine->Root(); }

    zk::BaseHost<> host;
    zk::HostDescription description;
    std::unique_ptr<ZarnelTest::EngineRoot> engine;
};

}  // namespace roottest
