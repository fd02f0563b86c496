#pragma once
// The played game of the look tests: real map files through the real
// project. Its location "Looks" (looks.morlmap) holds the scene "LookLevel"
// (1280 x 768, the test host's size) with whatever the test lays out, and the
// game folder holds three one-colour pictures:
//   red.png   40 x 20, blue.png 30 x 50, green.png 16 x 16.
// The renderer is the null one over the game's files (textures have their
// sizes), or the device back end drawing into a hidden SDL window for the
// pixel tests.

#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZarnelTest {
class CGameDeviceWindow;
}  // namespace ZarnelTest

namespace zk {
class CItemAppearancePreset;
class CItemV2Def;
}  // namespace zk

namespace looktest {

inline constexpr int kLookLevelWidth = 1280;
inline constexpr int kLookLevelHeight = 768;
inline constexpr const char* kRedPicture = "red.png";
inline constexpr const char* kBluePicture = "blue.png";
inline constexpr const char* kGreenPicture = "green.png";

// The map being written: objects are made by class under the scene (or the
// parent) and their fields set in their text form, as a designer sets them.
struct LookMap {
    projecttest::FileBuilder& file;
    zk::HierarchyObjectPtr scene;

    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
        std::shared_ptr<T> made = file.Add<T>(name, parent ? parent : scene);
        EXPECT_TRUE(made) << name;
        return made;
    }
    // A definition under the scene whose default look has the texture.
    std::shared_ptr<zk::CItemV2Def> Definition(const std::string& name, const std::string& defaultTexture);
    // A preset of the kind under the definition, listed in its
    // "Appearances" as "Appearances_<name>", with the texture.
    std::shared_ptr<zk::CItemAppearancePreset> Preset(const std::shared_ptr<zk::CItemV2Def>& definition,
                                                      const std::string& name, int32_t kind,
                                                      const std::string& texture);
    // The field set to name the object (a reference field).
    void Refer(zk::CHierarchyObject& holder, const std::string& field, zk::CHierarchyObject& target);
};

struct LookGameOptions {
    bool device = false;
};

class LookGame : public projecttest::MapGame {
public:
    using Lay = std::function<void(LookMap&)>;
    explicit LookGame(const Lay& lay, LookGameOptions options = {});
    ~LookGame();

    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        std::shared_ptr<T> found = In<T>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The frame drawn and read back (device renderer only).
    std::vector<uint32_t> Pixels();

    ::testing::AssertionResult entered = ::testing::AssertionFailure();

private:
    std::unique_ptr<ZarnelTest::CGameDeviceWindow> m_Device;
};

}  // namespace looktest
