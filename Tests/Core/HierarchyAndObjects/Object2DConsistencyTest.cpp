// Random trees of 2D objects (with plain objects in between, under a 2D
// scene) take random changes through every public route: setters, movers,
// absolute setters, pivot and size changes, handle drags, colours, reflected
// writes, the scene's matrix, moves to other parents and frame updates.
// After each change every cached value must equal the value computed from
// scratch, whatever order the caches are read in. This checks the marking
// rules by their result instead of restating them.

#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/HierarchyAndObjects/Object2DTestClasses.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace obj2dtest {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr int kObjects = 200;
// Deep chains of rotated, unevenly scaled frames grow ill-conditioned.
constexpr int kMaxDepth = 9;

class RandomTree {
public:
    explicit RandomTree(uint32_t seed) : m_Random(seed) {
        m_Map = MakeHierarchy("Random" + std::to_string(seed));
        m_Scene = As<CBaseScene2D>(m_Map->CreateObject("CBaseScene2D", "Scene", nullptr));
        m_Nodes.push_back(m_Scene);
        for (int i = 0; i < kObjects; ++i) {
            HierarchyObjectPtr parent;
            do parent = m_Nodes[Index(m_Nodes.size())];
            while (Depth(parent) >= kMaxDepth);
            const std::string name = "N" + std::to_string(i);
            // About one object in eight is a plain object the 2D chain skips.
            HierarchyObjectPtr made = Chance(0.125f) ? m_Map->CreateObject("CHierarchyObject", name, parent)
                                                     : HierarchyObjectPtr(Sprite(*m_Map, name, parent));
            m_Nodes.push_back(made);
            if (auto sprite = As<CHierarchyObject2D>(made)) {
                m_Sprites.push_back(sprite);
                Randomise(*sprite);
            }
        }
    }
    ~RandomTree() { m_Map->Finalize(); }

    // One random change; answers its name for the failure message.
    std::string Change() {
        CHierarchyObject2D& o = *m_Sprites[Index(m_Sprites.size())];
        const std::string name = Apply(o);
        Tame(o);
        return name;
    }

    // Reads every object's caches in a random order, each object's caches
    // in a random order too, and compares them with fresh values.
    void Check(const std::string& after) {
        std::vector<size_t> order(m_Sprites.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), m_Random);
        for (size_t i : order) {
            CHierarchyObject2D& o = *m_Sprites[i];
            SCOPED_TRACE(o.GetName() + " after " + after);
            ASSERT_EQ(o.GetParent2D(), Nearest2DAncestor(o));
            matrix4 world;
            o.ComputeWorldMatrix(world);
            const matrix4 fresh = world * o.GetSceneTransformation();
            const float allowed = kTolerance * std::fmax(1.0f, MaxAbs(fresh));
            int reads[3] = {0, 1, 2};
            std::shuffle(reads, reads + 3, m_Random);
            for (int read : reads) {
                if (read == 0) {
                    ASSERT_TRUE(MatricesNear(o.GetTransformation(), fresh, kTolerance));
                } else if (read == 1) {
                    const vec2 pivot = Matrix4::TransformPoint(fresh, o.GetPivot());
                    const vec2 cached = o.GetPositionAbsolute();
                    ASSERT_NEAR(cached.x, pivot.x, allowed);
                    ASSERT_NEAR(cached.y, pivot.y, allowed);
                    ASSERT_NEAR(o.GetRotationAbsolute(), RotationSum(o), kTolerance * 16);
                } else {
                    const color expected = FreshColor(o);
                    const color cached = o.GetColorAbsolute();
                    ASSERT_NEAR(cached.r, expected.r, 1e-6f);
                    ASSERT_NEAR(cached.g, expected.g, 1e-6f);
                    ASSERT_NEAR(cached.b, expected.b, 1e-6f);
                    ASSERT_NEAR(cached.a, expected.a, 1e-6f);
                }
            }
        }
    }

private:
    std::string Apply(CHierarchyObject2D& o) {
        switch (Index(18)) {
            case 0:
                o.SetPosition(Point(200));
                return "SetPosition";
            case 1:
                o.Move(Point(20));
                return "Move";
            case 2:
                o.SetRotation(Angle());
                return "SetRotation";
            case 3:
                o.AddRotation(Angle() / 4);
                return "AddRotation";
            case 4:
                o.SetScale(Scale());
                return "SetScale";
            case 5:
                o.SetPivot(Pivot());
                return "SetPivot";
            case 6:
                o.SetPivotInCenter(!o.IsPivotInCenter());
                return "SetPivotInCenter";
            case 7:
                Chance(0.5f) ? o.SetWidth(Uniform(0, 300)) : o.SetHeight(Uniform(0, 300));
                return "SetWidth/Height";
            case 8:
                o.MoveAbsolute(Point(50));
                return "MoveAbsolute";
            case 9:
                o.SetPositionAbsolute(Point(300));
                return "SetPositionAbsolute";
            case 10:
                o.SetRotationAbsolute(Angle());
                return "SetRotationAbsolute";
            case 11:
                o.MovePivotAbsolute(Point(30));
                return "MovePivotAbsolute";
            case 12:
                Chance(0.5f) ? o.AlignTo(Point(40), static_cast<int32_t>(Index(9)))
                             : o.AlignWithin(Point(40), static_cast<int32_t>(Index(9)));
                return "AlignTo/Within";
            case 13:
                if (Chance(0.4f))
                    o.SetForceColor(!o.IsForceColor());
                else if (Chance(0.5f))
                    o.SetAlpha(Uniform(0, 1));
                else
                    o.SetColor(color{Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), Uniform(0, 1)});
                return "colour";
            case 14:
                m_Scene->SetTransformation(View());
                return "scene matrix";
            case 15:
                return Reparent();
            case 16: {
                // What an editor does: write the field, then report it.
                FieldPtr field = CHierarchyObject2D::GetStaticTypeInfo()->FindField("Transformation.Position");
                const vec2 value = Point(150);
                field->SetValue(&o, &value, 0);
                o.FirePropertyChange(field);
                return "reflected position";
            }
            default:
                if (Chance(0.5f)) {
                    m_Map->UpdateHierarchy(m_Map->GetRoot(), 0.02f);
                    return "update";
                }
                o.InvalidateTransformations();
                return "InvalidateTransformations";
        }
    }

    // Float matrices in two multiplication orders agree only while the
    // chain stays well conditioned: handle drags can make a scale tiny,
    // zero or huge, and a nearly singular chain turns the next absolute move
    // into positions and pivots so large that rounding decides. Such values
    // are brought back through the setters, so taming is one more checked
    // change. (Exactly singular matrices have a case of their own.)
    void Tame(CHierarchyObject2D& o) {
        auto tame = [](float value) {
            const float magnitude = std::clamp(std::fabs(value), 0.5f, 2.0f);
            return value < 0.0f ? -magnitude : magnitude;
        };
        auto bound = [](const vec2& v) { return vec2{std::clamp(v.x, -1e4f, 1e4f), std::clamp(v.y, -1e4f, 1e4f)}; };
        o.SetScale(vec2{tame(o.GetScale().x), tame(o.GetScale().y)});
        o.SetPivot(bound(o.GetPivot()));
        o.SetPosition(bound(o.GetPosition()));
    }

    static int Depth(const HierarchyObjectPtr& node) {
        int depth = 0;
        for (CHierarchyObject* a = CHierarchyObject::From(node)->GetParentRaw(); a; a = a->GetParentRaw()) ++depth;
        return depth;
    }
    static int Height(CHierarchyObject* node) {
        int height = 0;
        for (CHierarchyObject* child : node->GetChildren()) height = std::max(height, 1 + Height(child));
        return height;
    }

    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Random); }
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(m_Random) < p; }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }
    vec2 Point(float range) { return vec2{Uniform(-range, range), Uniform(-range, range)}; }
    float Angle() { return Uniform(-std::numbers::pi_v<float>, std::numbers::pi_v<float>); }
    vec2 Pivot() { return vec2{Uniform(-50, 150), Uniform(-50, 150)}; }
    float ScaleComponent() {
        const float value = Uniform(0.6f, 1.6f);
        return Chance(0.1f) ? -value : value;
    }
    vec2 Scale() { return vec2{ScaleComponent(), ScaleComponent()}; }
    matrix4 View() {
        return Matrix4::MakeScale(Uniform(0.5f, 2), Uniform(0.5f, 2), 1) * Matrix4::MakeRotationZ(Angle() / 8) *
               Matrix4::MakeTranslation(Uniform(-100, 100), Uniform(-100, 100), 0);
    }

    void Randomise(CHierarchyObject2D& o) {
        o.SetPosition(Point(200));
        o.SetRotation(Angle());
        o.SetScale(vec2{Uniform(0.5f, 1.5f), Uniform(0.5f, 1.5f)});
        o.SetWidth(Uniform(1, 300));
        o.SetHeight(Uniform(1, 300));
        o.SetPivot(Pivot());
        o.SetColor(color{Uniform(0, 1), 1, Uniform(0, 1), Uniform(0.2f, 1)});
        if (Chance(0.3f)) o.SetForceColor(true);
    }

    std::string Reparent() {
        HierarchyObjectPtr moved = m_Nodes[1 + Index(m_Nodes.size() - 1)];
        std::vector<HierarchyObjectPtr> targets;
        for (const HierarchyObjectPtr& node : m_Nodes)
            if (node != moved && !node->IsDescendantOf(moved) &&
                Depth(node) + 1 + Height(CHierarchyObject::From(moved)) <= kMaxDepth)
                targets.push_back(node);
        HierarchyObjectPtr target = targets[Index(targets.size())];
        EXPECT_TRUE(m_Map->MoveObjectInHierarchy(moved, target));
        return "move " + moved->GetName() + " under " + target->GetName();
    }

    static CHierarchyObject2D* Nearest2DAncestor(CHierarchyObject2D& o) {
        for (CHierarchyObject* a = o.GetParentRaw(); a; a = a->GetParentRaw())
            if (CHierarchyObject2D* found = a->GetObject2DLink()) return found;
        return nullptr;
    }
    static float RotationSum(CHierarchyObject2D& o) {
        CHierarchyObject2D* parent = Nearest2DAncestor(o);
        return (parent ? RotationSum(*parent) : 0.0f) + o.GetRotation();
    }
    static color Inherited(CHierarchyObject2D& o) {
        CHierarchyObject2D* parent = Nearest2DAncestor(o);
        const color above = parent ? Inherited(*parent) : color{};
        return o.IsForceColor() ? o.GetColor() * above : above;
    }
    static color FreshColor(CHierarchyObject2D& o) {
        CHierarchyObject2D* parent = Nearest2DAncestor(o);
        return (parent ? Inherited(*parent) : color{}) * o.GetColor();
    }

    std::mt19937 m_Random;
    std::shared_ptr<CHierarchy> m_Map;
    std::shared_ptr<CBaseScene2D> m_Scene;
    std::vector<HierarchyObjectPtr> m_Nodes;
    std::vector<std::shared_ptr<CHierarchyObject2D>> m_Sprites;
};

TEST(Object2DConsistency, CachesEqualFreshValuesAfterEveryChange) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomTree tree(seed);
        tree.Check("construction");
        if (::testing::Test::HasFatalFailure()) return;
        for (int step = 0; step < 150; ++step) {
            const std::string change = tree.Change();
            tree.Check(change);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(Object2DConsistency, CachesEqualFreshValuesAfterBurstsOfChanges) {
    // Several changes land on stale caches before anything is read again.
    for (uint32_t seed : {11u, 12u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomTree tree(seed);
        std::mt19937 burst(seed);
        for (int step = 0; step < 60; ++step) {
            std::string changes;
            const int count = std::uniform_int_distribution<int>(2, 8)(burst);
            for (int i = 0; i < count; ++i) changes += tree.Change() + "; ";
            tree.Check(changes);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace obj2dtest
