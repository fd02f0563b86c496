#pragma once
// Classes: CTaFastForwardProbe
// The tutorial arrow tests' world: a temporary game folder with the arrow's
// 100 x 40 texture (the null back end reads its size from the file) and a
// one-bit hit mask of the same size, the null renderer over the engine's
// files, and maps built in code, written by the engine's writer and loaded
// back through the real reader. The arrow's mesh is read back from the null
// back end's custom drawable. A probe that stays busy once lets a test run
// the arrow's update while its hierarchy fast-forwards.

#include "Core/Source/GameObjects/Tutorials/TutorialArrow.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tutorialarrowtest {

using namespace zk;

inline constexpr const char* kTaTexture = "arrow.png";    // 100 x 40
inline constexpr const char* kTaMask = "arrow_mask.bmp";  // 100 x 40, see TaMaskSet
inline constexpr const char* kTaMissingTexture = "absent.png";
inline constexpr float kTaTextureWidth = 100.0f;
inline constexpr float kTaTextureHeight = 40.0f;

// The mask's set pixels: the tail's top half (columns 0-29, rows 0-19), the
// last quarter of the middle (columns 60-69, every row) and the head's
// bottom half (columns 70-99, rows 20-39).
bool TaMaskSet(int column, int row);

using TaFields = std::vector<std::pair<std::string, std::string>>;

// Sets a field from its text form, as a map file does, and tells the object
// (its OnPropertyChange runs, as after an edit).
void TaSetField(CHierarchyObject& object, const std::string& field, const std::string& text);
// A reference field naming the target.
void TaLink(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target);

// The mesh as the null back end holds it.
struct TaMesh {
    bool present = false;
    std::vector<vec3> positions;
    std::vector<float> uvs;  // two a vertex
    std::vector<uint16_t> indices;
    std::string texture;
    int alphaMode = -1;
    bool visible = false;
    color tint;
};
TaMesh TaReadMesh(const CTutorialArrow& arrow);

// Every number the arrow shows is finite: placement, size, pivot, scale,
// rotation, the waver's outputs and the mesh.
bool TaAllFinite(CTutorialArrow& arrow);

// Stays busy until the first fast-forward pass, which updates the arrow by
// the step while the hierarchy fast-forwards.
class CTaFastForwardProbe : public CHierarchyObject {
    ZK_RTTI_CLASS(CTaFastForwardProbe)

public:
    bool IsBusy(float& remainingTime) override {
        remainingTime = m_Pending ? 1.0f : 0.0f;
        return m_Pending;
    }
    void FastForward() override;

    std::weak_ptr<CTutorialArrow> arrow;
    float step = 0.0f;
    bool forwardingSeen = false;

private:
    bool m_Pending = true;
};

class TaWorld : public ::testing::Test {
protected:
    TaWorld();
    ~TaWorld() override;

    std::shared_ptr<CHierarchy> NewMap(const std::string& name, bool editor = false);
    // An object of the class under the parent (the root when none), placed
    // at the position and sized.
    HierarchyObjectPtr Place(CHierarchy& map, const std::string& className, const std::string& name, const vec2& at,
                             float width = 10.0f, float height = 10.0f, const HierarchyObjectPtr& parent = nullptr);
    // The anchor "Anchor" and target "Target" (plain widgets, 10 x 10, pivot
    // at their corner) and the arrow "Arrow" between them with the texture,
    // "Start UV" 0.3, "End UV" 0.7 and the fields (set in order after those).
    std::shared_ptr<CTutorialArrow> MakeArrow(CHierarchy& map, const vec2& anchor, const vec2& target,
                                              const TaFields& fields = {});
    // Writes the map file with the engine's writer, reads it into a new
    // hierarchy, loads its resources, enters it and updates it once.
    std::shared_ptr<CHierarchy> WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file);
    // MakeArrow on a fresh map, written and loaded; the loaded arrow.
    std::shared_ptr<CTutorialArrow> LoadArrow(const vec2& anchor, const vec2& target, const TaFields& fields = {});
    // Frames of the step on the map.
    void Frames(const std::shared_ptr<CHierarchy>& map, int count, float step = 1.0f / 60.0f);

    // The first object of the map with the name, when it is a T.
    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& in, const std::string& name) {
        return projecttest::FindAs<T>(in, name);
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-tutorial-arrow", 1024, 768};
    std::vector<std::shared_ptr<CHierarchy>> maps;
    std::shared_ptr<CHierarchy> map;  // the one LoadArrow loaded
};

inline float TaLength(const vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace tutorialarrowtest
