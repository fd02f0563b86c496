#pragma once
// Helpers of the 2D object tests: a 2D class that records what reaches it,
// a listener for events, and tolerant comparisons of points and matrices.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace obj2dtest {

using namespace zk;

std::vector<std::string>& Journal();

// A 2D object that journals its property changes and its arrival hook.
class CTestSprite : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CTestSprite)

public:
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnFlightFinished() override;

    std::function<void()> onArrival;
};

// Journals "<name> heard" when one of its connected events fires.
class CTestEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CTestEar)

public:
    void Hear() { Journal().push_back(GetName() + " heard"); }
};

using ZarnelTest::MakeHierarchy;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

// Creates a 2D object of the test class under the parent (the root when
// empty).
std::shared_ptr<CTestSprite> Sprite(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent);
// Connects the event of the source to a new ear named after the event.
void Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event);
// How many times the ear of that event heard it.
int Heard(const std::string& event);

inline float MaxAbs(const matrix4& m) {
    float largest = 0.0f;
    for (float value : m.m) largest = std::fmax(largest, std::fabs(value));
    return largest;
}

// Matrices equal within a tolerance relative to their size.
inline ::testing::AssertionResult MatricesNear(const matrix4& actual, const matrix4& expected, float tolerance) {
    const float allowed = tolerance * std::fmax(1.0f, MaxAbs(expected));
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(actual.m[i] - expected.m[i]) <= allowed))
            return ::testing::AssertionFailure() << "element " << i << ": " << actual.m[i] << " vs " << expected.m[i];
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult PointsNear(const vec2& actual, const vec2& expected, float tolerance) {
    const float allowed = tolerance * std::fmax(1.0f, std::fmax(std::fabs(expected.x), std::fabs(expected.y)));
    if (std::fabs(actual.x - expected.x) <= allowed && std::fabs(actual.y - expected.y) <= allowed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
                                         << expected.y << ")";
}

}  // namespace obj2dtest
