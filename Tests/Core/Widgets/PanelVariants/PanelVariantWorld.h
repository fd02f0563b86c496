#pragma once
// The world of the panel-variant tests: a game folder with PNG textures
// written by stb_image_write, the file system over it, the renderer facade
// on the null back end (textures read through the file system), and
// hierarchies whose 2D scene "Scene" is linked to a renderer-side scene.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace panelvariants {

using namespace zk;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

// A point (row vector) through a matrix, as the drawables map them.
vec2 Transform(const matrix4& m, const vec2& p);

class PanelVariantWorld : public ::testing::Test, public ZarnelTest::NullRendererGameFolder {
protected:
    PanelVariantWorld();
    ~PanelVariantWorld() override;

    // A hierarchy with a 2D scene "Scene" under its root, linked to a new
    // renderer-side scene.
    std::shared_ptr<CHierarchy> MakeMap(const std::string& name, bool editor = false);
    // An object of the class made by the map under the parent (its scene by
    // default), created as the editor creates objects (not loading).
    template <class T>
    std::shared_ptr<T> Make(const std::string& className, const std::string& name,
                            const std::shared_ptr<CHierarchy>& in, const HierarchyObjectPtr& parent = nullptr) {
        return As<T>(in->CreateObject(className, name, parent ? parent : SceneOf(in)));
    }
    static HierarchyObjectPtr SceneOf(const std::shared_ptr<CHierarchy>& map);
    // A width x height PNG in the game folder, known to the file system.
    void WritePng(const std::string& name, int width, int height);
    // The image's vertices as drawn (rebuilt for the null back end first).
    static std::vector<SClipVertex> DrawnVertices(IGfxObject2D& image);
    // Saves the map as a file of the folder (XML, or the binary twin) and
    // loads it into a new hierarchy.
    std::shared_ptr<CHierarchy> SaveAndLoad(const std::shared_ptr<CHierarchy>& map, const std::string& file,
                                            bool binary, bool editor = false);

    std::shared_ptr<CHierarchy> map;
    std::vector<std::shared_ptr<CHierarchy>> maps;
};

}  // namespace panelvariants
