#pragma once
// The scroll-image tests' world: a game folder with page and dot PNGs, the
// file system over it, the null renderer reading textures from it, and
// hierarchies holding scroll images, made in code or written to a map file
// by the engine's writer and loaded back.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/ScrollImage.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scrollimagetest {

// The pictures of the folder: pages 64 x 32, dots 8 x 6.
inline const std::vector<std::string> kPageNames = {"pages/page0.png", "pages/page1.png", "pages/page2.png"};
inline const std::string kUsedDot = "dots/used.png";
inline const std::string kUnusedDot = "dots/unused.png";
constexpr float kDotWidth = 8.0f;
constexpr float kDotHeight = 6.0f;

// What one page drawable shows, read back from the renderer's drawable.
struct SPageState {
    std::string texture;
    bool visible = false;
    float width = 0.0f, height = 0.0f;
    float offsetX = 0.0f;  // translation of its transformation
    float uv[4] = {0, 0, 0, 0};
};

using ZarnelTest::EditField;

class SIWorld : public ::testing::Test, public ZarnelTest::NullRendererGameFolder {
protected:
    SIWorld();
    ~SIWorld() override;

    // A scroll image 300 x 200 at (100, 50) under the root of a fresh
    // hierarchy made in code (not loaded), with the given pages and, when
    // withDots, both dot files.
    std::shared_ptr<zk::CScrollImage> MakeStrip(size_t pages, bool withDots = true);
    static void SetImages(zk::CScrollImage& strip, const std::vector<std::string>& images);
    static SPageState Page(const zk::CScrollImage& strip, size_t index);
    // Indices of the shown pages, in order.
    static std::vector<size_t> ShownPages(const zk::CScrollImage& strip);
    // Index of the dot showing the used texture; -1 when none or several.
    static int UsedDot(const zk::CScrollImage& strip);
    // Runs the hierarchy's update `count` times with the step.
    void Run(int count, float step);

    std::shared_ptr<zk::CHierarchy> map;
};

}  // namespace scrollimagetest
