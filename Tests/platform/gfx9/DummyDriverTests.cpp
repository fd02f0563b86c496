// Under SDL's dummy video driver there is no OpenGL: the runtime does not
// load, which is how the renderer learns to use its null back end.

#include "platform/gfx9/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Gfx9DummyDriver, RuntimeFailsToLoad) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(std::string(driver), "dummy");
    EXPECT_EQ(plat::gfx9::Runtime::Load(), nullptr);
    EXPECT_EQ(plat::gfx9::Runtime::Load(), nullptr) << "and again, nothing kept from the first try";
}
