// Particle effects kept as hierarchies: written to effect hierarchy streams
// and read back in both effect modes, new effect files, and damaged streams
// refused without growing memory.

#include "Core/Source/Effects/Emitter2D.h"
#include "Core/Source/Effects/Particle2D.h"
#include "Core/Source/Effects/ParticleSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Core/RootGameFolder.h"
#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace roottest {
namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* base = CHierarchyObject::From(object);
    return rtti_pointer_cast<T>(base ? base->GetSelf() : nullptr);
}

std::shared_ptr<ICurve> Curve(std::vector<vec2> knots) {
    std::shared_ptr<ICurve> curve = CCurveManager::CreateCurveOfType("", "", kCurveTypeCatmullRom);
    for (const vec2& knot : knots) curve->AddKnot(knot);
    return curve;
}

std::vector<vec2> Knots(const std::shared_ptr<ICurve>& curve) {
    std::vector<vec2> knots;
    if (!curve) return knots;
    for (int i = 0; i < curve->GetKnotCount(); ++i) knots.push_back(curve->GetKnot(i));
    return knots;
}

std::string Bytes(const std::shared_ptr<IStream>& stream) {
    stream->Seek(0, SeekBegin);
    return StreamReader::Create(stream, false)->ReadAll();
}

std::shared_ptr<IStreamReader> ReaderOf(const std::string& bytes, const char* name = "effects/fire.morl_effect") {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, name), true);
}

// The bytes behind a stream that cannot seek nor tell its size: a
// decompressing stream over their zlib form.
std::shared_ptr<IStreamReader> UnseekableReaderOf(const std::string& bytes) {
    uLongf packedSize = compressBound(static_cast<uLong>(bytes.size()));
    auto packed = std::make_shared<std::string>(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed->data()), &packedSize, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_SPEED);
    packed->resize(packedSize);
    std::shared_ptr<IStream> inner =
        MemoryStream::Create(packed->data(), static_cast<uint32_t>(packed->size()), false, true, "fire.morl_effect");
    std::shared_ptr<IStream> stream = DeflateStream::Create(inner, false);
    return stream ? StreamReader::Create(stream, false) : nullptr;
}

int32_t IntAt(const std::string& bytes, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

class ParticleEffects : public RootGameFolder {
protected:
    // Systems edit the descriptions of the root's effect registry.
    ParticleEffects() { Root().GetEffectManager(); }

    // A system in the mode with two emitters; the first emitter holds a
    // particle whose "Color" and "Size" follow curves ("Size" with an empty
    // y slot) and whose "Gravity" has curves but does not use them.
    std::shared_ptr<CHierarchy> MakeEffect(int32_t mode) {
        std::shared_ptr<CHierarchy> hierarchy = Root().CreateHierarchy(true, false);
        HierarchyObjectPtr system = hierarchy->CreateObject("CParticleSystem", "fire", {});
        system->FindProperty("Particle effect mode", "")->SetInt32(mode);
        HierarchyObjectPtr first = hierarchy->CreateObject("CEmitter2D", "sparks", system);
        first->FindProperty("Texture", "")->SetString("spark.png");
        hierarchy->CreateObject("CEmitter2D", "smoke", system)->FindProperty("Texture", "")->SetString("smoke.png");
        HierarchyObjectPtr particle = hierarchy->CreateObject("CParticle2D", "sparks", first);
        auto typed = As<CParticle2D>(particle);
        typed->SetCurves("Color", {Curve({{0, 1}, {1, 0}}), Curve({{0, 0.5f}}), Curve({{0, 0.25f}}), Curve({{0, 1}})});
        typed->SetCurves("Size", {Curve({{0, 2}, {0.5f, 3}, {1, 4}})});
        typed->SetCurves("Gravity", {Curve({{0, 9}}), Curve({{0, 8}})});
        particle->FindProperty("Use Curve", "Color")->SetBool(true);
        particle->FindProperty("Use Curve", "Size")->SetBool(true);
        return hierarchy;
    }

    std::string Write(const std::shared_ptr<CHierarchy>& hierarchy) {
        std::shared_ptr<IStream> stream = MemoryStream::Create("fire.morl_effect");
        Root().SaveParticleEffectToStream(hierarchy, StreamWriter::Create(stream, false));
        return Bytes(stream);
    }
};

TEST_F(ParticleEffects, ObjectsAreCollectedEmitterBeforeItsParticleAndNeverTheSystem) {
    std::shared_ptr<CHierarchy> hierarchy = MakeEffect(1);
    std::vector<HierarchyObjectPtr> objects;
    CMorl::CollectParticleObjects(objects, hierarchy->GetRoot());
    std::vector<std::string> seen;
    for (const auto& object : objects) seen.push_back(object->GetClassName() + ":" + object->GetName());
    EXPECT_EQ(seen, (std::vector<std::string>{"CEmitter2D:sparks", "CParticle2D:sparks", "CEmitter2D:smoke"}));
    hierarchy->Finalize();
}

TEST_F(ParticleEffects, ModeOneWritesTheCurvesInUseAndReadsThemBack) {
    std::shared_ptr<CHierarchy> written = MakeEffect(1);
    const std::string bytes = Write(written);
    ASSERT_GT(bytes.size(), 8u);
    const int32_t xmlLength = IntAt(bytes, 0);
    ASSERT_GT(xmlLength, 0);
    EXPECT_NE(bytes.substr(4, xmlLength).find("CParticleSystem"), std::string::npos);
    // Emitter "sparks" uses no curves, the particle two, emitter "smoke" none.
    EXPECT_EQ(IntAt(bytes, 4 + xmlLength), 0);
    EXPECT_EQ(IntAt(bytes, 8 + xmlLength), 2);

    std::shared_ptr<CHierarchy> read = Root().LoadParticleEffectFromStream(ReaderOf(bytes), 0, true);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetName(), "fire");
    HierarchyObjectPtr system = read->GetRoot();
    ASSERT_TRUE(As<CParticleSystem>(system));
    ASSERT_EQ(system->GetChildCount(), 2u);
    EXPECT_EQ(As<CEmitter2D>(system->GetChild(1u))->GetTexture(), "smoke.png");
    auto particle = As<CParticle2D>(system->GetChild(0u)->GetChild(0u));
    ASSERT_TRUE(particle);
    const std::vector<std::shared_ptr<ICurve>> color = particle->GetCurves("Color");
    ASSERT_EQ(color.size(), 4u);
    EXPECT_EQ(Knots(color[0]), (std::vector<vec2>{{0, 1}, {1, 0}}));
    EXPECT_EQ(Knots(color[2]), (std::vector<vec2>{{0, 0.25f}}));
    const std::vector<std::shared_ptr<ICurve>> size = particle->GetCurves("Size");
    ASSERT_EQ(size.size(), 2u);
    EXPECT_EQ(Knots(size[0]), (std::vector<vec2>{{0, 2}, {0.5f, 3}, {1, 4}}));
    // The empty slot comes back as a curve with one knot at (0, 0).
    EXPECT_EQ(Knots(size[1]), (std::vector<vec2>{{0, 0}}));
    // Curves not in use are not written.
    for (const auto& slot : particle->GetCurves("Gravity")) EXPECT_FALSE(slot);
    EXPECT_TRUE(particle->FindProperty("Use Curve", "Size")->GetBool());
    read->Finalize();
    written->Finalize();
}

TEST_F(ParticleEffects, OtherModesWriteTheHierarchyAloneAndHandNoCurves) {
    std::shared_ptr<CHierarchy> written = MakeEffect(2);
    const std::string bytes = Write(written);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(static_cast<size_t>(IntAt(bytes, 0)) + 4, bytes.size());
    std::shared_ptr<CHierarchy> read = Root().LoadParticleEffectFromStream(ReaderOf(bytes), 0, true);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetRoot()->GetChildCount(), 2u);
    EXPECT_EQ(read->GetRoot()->FindProperty("Particle effect mode", "")->GetInt32(), 2);
    auto particle = As<CParticle2D>(read->GetRoot()->GetChild(0u)->GetChild(0u));
    ASSERT_TRUE(particle);
    for (const char* name : {"Color", "Size", "Gravity"})
        for (const auto& slot : particle->GetCurves(name)) EXPECT_FALSE(slot) << name;
    read->Finalize();
    written->Finalize();
}

TEST_F(ParticleEffects, EffectFilesAreCreatedSavedAndLoadedThroughTheFileSystem) {
    ASSERT_TRUE(mounted);
    std::shared_ptr<CHierarchy> created = Root().CreateParticleEffect(folder.Root(), "flame.morl_effect", 2);
    ASSERT_TRUE(created && created->HasRoot());
    EXPECT_EQ(created->GetName(), "flame");
    EXPECT_EQ(created->GetRoot()->GetClassName(), "CParticleSystem");
    std::shared_ptr<CHierarchy> loaded = Root().LoadParticleEffect("flame.morl_effect", 0, true);
    ASSERT_TRUE(loaded && loaded->HasRoot());
    EXPECT_EQ(loaded->GetName(), "flame");
    EXPECT_EQ(loaded->GetRoot()->GetName(), "flame");
    EXPECT_EQ(loaded->GetRoot()->FindProperty("Particle effect mode", "")->GetInt32(), 2);

    std::shared_ptr<CHierarchy> unnamed = Root().CreateParticleEffect("", "other.morl_effect", 1);
    ASSERT_TRUE(unnamed);
    EXPECT_FALSE(unnamed->HasRoot());
    EXPECT_TRUE(unnamed->GetName().empty());
    EXPECT_FALSE(std::ifstream(folder.Path("other.morl_effect")).good());
    EXPECT_FALSE(Root().LoadParticleEffect("", 0, true));
    EXPECT_FALSE(Root().LoadParticleEffect("missing.morl_effect", 0, true));
    EXPECT_FALSE(Root().LoadParticleEffectFromStream(nullptr, 0, true));
    loaded->Finalize();
    created->Finalize();
}

// Damaged streams: every length and count the bytes cannot hold is refused.
TEST_F(ParticleEffects, LengthsAndCountsBeyondTheDataAreRefused) {
    std::shared_ptr<CHierarchy> written = MakeEffect(1);
    const std::string good = Write(written);
    written->Finalize();
    const int32_t xmlLength = IntAt(good, 0);
    const size_t firstBlock = 4 + static_cast<size_t>(xmlLength);
    const size_t particleBlock = firstBlock + 4;
    auto withInt = [&](size_t at, int32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    // The curve count of the particle's first property: after its count and
    // the name "Color" (length word and five bytes).
    const size_t curveCount = particleBlock + 4 + 4 + 5;
    ASSERT_EQ(IntAt(good, curveCount), 4);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"negative XML length", withInt(0, -5)},
        {"XML length beyond the data", withInt(0, 0x7FFFFFF0)},
        {"XML length one past the end", withInt(0, static_cast<int32_t>(good.size()) - 3)},
        {"stream with no length", std::string("\x01\x00", 2)},
        {"negative property count", withInt(particleBlock, -1)},
        {"property count beyond the data", withInt(particleBlock, 0x40000000)},
        {"negative curve count", withInt(curveCount, -7)},
        {"curve count beyond the data", withInt(curveCount, 0x3FFFFFFF)},
        {"cut inside a property", good.substr(0, curveCount + 2)},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(Root().LoadParticleEffectFromStream(ReaderOf(c.bytes), 0, true)) << c.what;
        EXPECT_TRUE(log.Contains("not fit the effect data") || log.Contains("ends inside")) << c.what;
    }
    // Through a stream that cannot tell its size the text is copied in
    // bounded pieces: a whole effect loads, an XML length beyond the data is
    // refused once the data runs out.
    {
        std::shared_ptr<IStreamReader> unseekable = UnseekableReaderOf(good);
        ASSERT_TRUE(unseekable);
        ASSERT_FALSE(unseekable->GetStream()->IsSeekable());
        std::shared_ptr<CHierarchy> loaded = Root().LoadParticleEffectFromStream(unseekable, 0, true);
        ASSERT_TRUE(loaded && loaded->HasRoot());
        auto particle = As<CParticle2D>(loaded->GetRoot()->GetChild(0u)->GetChild(0u));
        ASSERT_TRUE(particle);
        EXPECT_EQ(Knots(particle->GetCurves("Size")[0]), (std::vector<vec2>{{0, 2}, {0.5f, 3}, {1, 4}}));
        loaded->Finalize();
        TestSupport::LogCapture log;
        EXPECT_FALSE(Root().LoadParticleEffectFromStream(UnseekableReaderOf(withInt(0, 0x7FFFFFF0)), 0, true));
        EXPECT_TRUE(log.Contains("ends inside its XML text"));
    }
    // A stream cut after the XML text reads as an effect without curves.
    std::shared_ptr<CHierarchy> bare =
        Root().LoadParticleEffectFromStream(ReaderOf(good.substr(0, firstBlock)), 0, true);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetRoot()->GetChildCount(), 2u);
    bare->Finalize();
}

// An effect of emitters nested in each other deeper than the input nesting
// limit, written by the engine: its reading keeps the levels within the
// limit (the system is level 1), names the effect and the limit, and the
// effect still writes and reads again.
TEST_F(ParticleEffects, EmittersNestedDeeperThanTheLimitLoadTheLevelsWithinIt) {
    std::shared_ptr<CHierarchy> written = Root().CreateHierarchy(true, false);
    HierarchyObjectPtr parent = written->CreateObject("CParticleSystem", "fire", {});
    parent->FindProperty("Particle effect mode", "")->SetInt32(2);
    for (int i = 1; i <= 300; ++i) parent = written->CreateObject("CEmitter2D", "e" + std::to_string(i), parent);
    const std::string bytes = Write(written);
    written->Finalize();
    auto depthOf = [](const std::shared_ptr<CHierarchy>& hierarchy) {
        int levels = 0;
        for (HierarchyObjectPtr at = hierarchy->GetRoot(); at->GetChildCount() > 0; at = at->GetChild(0u)) ++levels;
        return levels;
    };
    TestSupport::LogCapture log;
    std::shared_ptr<CHierarchy> read = Root().LoadParticleEffectFromStream(ReaderOf(bytes), 0, true);
    ASSERT_TRUE(read && read->HasRoot());
    EXPECT_EQ(depthOf(read), 255);
    // Only the first level is the system's emitters; the emitters nested in
    // emitters have no descriptor to edit and say so, once each.
    std::vector<std::string> expected{
        "fire: objects nested deeper than 256 levels - the children of e255 are not "
        "loaded"};
    expected.insert(expected.end(), 254, "Failed to get emitter descritptor!");
    EXPECT_EQ(log.Messages('e'), expected);
    std::shared_ptr<CHierarchy> again = Root().LoadParticleEffectFromStream(ReaderOf(Write(read)), 0, true);
    ASSERT_TRUE(again && again->HasRoot());
    EXPECT_EQ(depthOf(again), 255);
    read->Finalize();
    again->Finalize();
}

}  // namespace
}  // namespace roottest
