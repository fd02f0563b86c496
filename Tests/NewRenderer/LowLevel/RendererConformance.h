#pragma once
// The behaviour every back end of IRenderer shares, as a suite parameterised
// over a back-end maker: instantiate it with INSTANTIATE_TEST_SUITE_P for a
// back end (see NullConformanceTest.cpp) and the same cases run against it.

#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace renderertest {

struct BackEndMaker {
    std::string name;
    // An uninitialised back end.
    std::function<std::shared_ptr<zk::IRenderer>()> make;
};

inline void PrintTo(const BackEndMaker& maker, std::ostream* out) { *out << maker.name; }

// Keeps test names readable: the maker's name.
inline std::string BackEndName(const testing::TestParamInfo<BackEndMaker>& info) { return info.param.name; }

class RendererConformance : public testing::TestWithParam<BackEndMaker> {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<zk::IRenderer> m_Renderer;
};

}  // namespace renderertest
