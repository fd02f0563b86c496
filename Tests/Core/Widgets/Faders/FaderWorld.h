#pragma once
// The flickering-panel tests' world: a temporary game folder with a PNG
// texture written by stb_image_write, the engine's file system over it, the
// null renderer, and hierarchies written by the engine's writer (map file or
// binary twin) and loaded back from disk. Frames run as the game runs them:
// the hierarchy's update, then its pre-render pass; the alpha the panel's
// image would draw with is read back from the null back end's vertices.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fadertest {

using namespace zk;

// Field texts set through the object's properties, as the editor sets them.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// How a test hierarchy reaches the loaded one.
enum class EFaderForm { kMapFile, kBinaryTwin };

// The texture every flickering panel of the tests shows.
extern const char* const kFaderTexture;

class FaderWorld : public ::testing::Test, public ZarnelTest::NullRendererGameFolder {
protected:
    FaderWorld();
    ~FaderWorld() override;

    // Builds a hierarchy with one textured panel of the class, "Scene.Flicker",
    // with the fields set (and the extra step run, when given), writes it in
    // the form, seeds the engine's random source and loads the file into a
    // new hierarchy (a tool hierarchy in editor mode when asked). Answers the
    // loaded panel, or null when a step failed.
    std::shared_ptr<CPanel> LoadPanel(const std::string& className, const FieldTexts& fields, EFaderForm form,
                                      uint32_t seed, bool editor = false,
                                      const std::function<void(CPanel&)>& extra = nullptr);
    // One frame of the last loaded hierarchy.
    void Frame(float timeStep);
    // The alpha byte the panel's image draws its first vertex with.
    static int DrawnAlpha(CPanel& panel);

    std::shared_ptr<CHierarchy> loaded;

private:
    std::vector<std::shared_ptr<CHierarchy>> m_Maps;
    int m_FileCount = 0;
};

template <class T>
std::shared_ptr<T> FaderAs(const HierarchyObjectPtr& object) {
    return object ? rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object)) : nullptr;
}
template <class T>
std::shared_ptr<T> FaderAs(const std::shared_ptr<CPanel>& panel) {
    return rtti_pointer_cast<T>(panel);
}

// The alpha byte of a colour component as the renderer packs it (times 255,
// truncated).
int PackedAlpha(double alpha);

}  // namespace fadertest
