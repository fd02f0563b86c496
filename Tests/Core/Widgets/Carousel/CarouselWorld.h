#pragma once
// The carousel tests' world: a temporary game folder with real PNG card
// pictures, JSON descriptors written into it, the null renderer reading it,
// and maps built in code, written by the engine's writer (map file and
// binary twin) and loaded back through the file system.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Rotor2.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace carouseltest {

using namespace zk;

inline const std::string kCarouselSalt = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";

// n elements "e0" … with pictures "card_e<i>.png" (present), titles and
// links, maxVisible n; extra keys go into every element's object.
std::string CarouselElements(int n, const std::string& extra = "");
// The images descriptor naming the cards of CarouselElements (and "gone",
// whose picture is not in the folder).
std::string CarouselImages(int n);

void CwSetField(CHierarchyObject& object, const std::string& field, const std::string& text);

class CarouselWorld : public ::testing::Test {
protected:
    CarouselWorld();
    ~CarouselWorld() override;

    // A carousel 400 x 300 at (100, 100) reading "elements.json" and
    // "images.json" (written by the caller) with the fields given, written
    // and loaded back from its twin; the loaded carousel.
    std::shared_ptr<CRotor2> LoadCarousel(const std::vector<std::pair<std::string, std::string>>& fields,
                                          const std::vector<std::pair<std::string, std::string>>& tagFields = {});
    HierarchyObjectPtr Add(CHierarchy& map, const std::string& className, const std::string& name,
                           const HierarchyObjectPtr& parent, const vec2& position, float width, float height);
    std::shared_ptr<CHierarchy> WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file);
    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
        std::vector<HierarchyObjectPtr> all;
        if (map) map->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all)
            if (CHierarchyObject* held = CHierarchyObject::From(object))
                if (held->GetName() == name) return rtti_pointer_cast<T>(held->GetSelf());
        return nullptr;
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-carousel", 1024, 768};
    std::vector<std::shared_ptr<CHierarchy>> maps;
    std::shared_ptr<CHierarchy> loaded;
};

// The point of a drawable's unit square corner (u, v) under its
// transformation, after the perspective divide.
vec2 CwCorner(const matrix4& m, float u, float v);

}  // namespace carouseltest
