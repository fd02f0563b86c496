// Effect files written by the test's own writer into a game folder and read
// through the file system and the effect registry: every field of each
// version, the version-0 forms, the cache and its keys, and damaged files.

#include "Core/Source/Effects/EffectManager.h"
#include "Tests/Support/Core/RootGameFolder.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace fxtest {
namespace {

using namespace zk;

std::shared_ptr<IStreamReader> MemoryReader(const std::string& bytes, const char* name) {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, name), true);
}

class EffectFiles : public roottest::RootGameFolder {
protected:
    EffectFiles() : manager(Root().GetEffectManager()) {}

    void WriteEffect(const std::string& name, const std::string& bytes) {
        folder.Write(name, bytes);
        Mount();
    }

    std::shared_ptr<CEffectManager> manager;
};

TEST_F(EffectFiles, EveryFieldOfEachVersionComparesEqual) {
    ASSERT_TRUE(mounted);
    for (uint32_t version = 0; version <= 3; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        SEffectFileContent content;
        content.offsetStartTime = 1.25f;
        content.generationSize = {320.0f, 200.0f};
        content.generationHitMap = "maps/gen.bmp";
        content.emitters = {FullEmitter(1), FullEmitter(2)};
        const std::string name = "all" + std::to_string(version);
        WriteEffect(name + ".zarneleffect", CEffectFileWriter::Write(content, version, version != 0));
        TestSupport::LogCapture log;
        std::shared_ptr<CEffectInstance2D> effect = manager->GetEffectInstance2D(name + ".zarneleffect", true);
        ASSERT_TRUE(effect);
        EXPECT_EQ(log.Messages('t'), std::vector<std::string>{"FX (\"" + name + ".zarneleffect\"): Loaded."});
        EXPECT_EQ(effect->GetName(), name);
        EXPECT_EQ(effect->GetOffsetStartTime(), version == 0 ? 1.25f : 1.25f);
        EXPECT_EQ(effect->GetGenerationSize(), version == 0 ? vec2{} : content.generationSize);
        EXPECT_EQ(effect->GetGenerationHitMap(), version == 0 ? std::string() : content.generationHitMap);
        ASSERT_EQ(effect->GetEmitterCount(), 2u);
        for (size_t i = 0; i < 2; ++i)
            ExpectSameEmitter(content.emitters[i], effect->GetEmitter(i), version == 3, version >= 2);
    }
}

TEST_F(EffectFiles, VersionZeroForms) {
    // Without the marker the first word is the time and the count follows.
    SEffectFileContent content;
    content.offsetStartTime = 1.75f;
    content.emitters = {FullEmitter(3)};
    CEffectInstance2D plain;
    ASSERT_EQ(plain.Load(MemoryReader(CEffectFileWriter::Write(content, 0, false), "plain.zarneleffect")), 0);
    EXPECT_EQ(plain.GetOffsetStartTime(), 1.75f);
    ASSERT_EQ(plain.GetEmitterCount(), 1u);
    ExpectSameEmitter(content.emitters[0], plain.GetEmitter(0), false, false);
    // With the marker the marker word itself is the time.
    CEffectInstance2D marked;
    ASSERT_EQ(marked.Load(MemoryReader(CEffectFileWriter::Write(content, 0, true), "marked.zarneleffect")), 0);
    uint32_t bits = 0;
    const float time = marked.GetOffsetStartTime();
    std::memcpy(&bits, &time, 4);
    EXPECT_EQ(bits, kEffectFileMarker);
    // No emitters: loaded, with an empty list.
    CEffectInstance2D empty;
    EXPECT_EQ(empty.Load(MemoryReader(CEffectFileWriter::Write(SEffectFileContent{}, 3), "empty.zarneleffect")), 0);
    EXPECT_EQ(empty.GetEmitterCount(), 0u);
}

TEST_F(EffectFiles, DescriptionsAreSharedByNameAndFailuresRemembered) {
    ASSERT_TRUE(mounted);
    SEffectFileContent content;
    content.emitters = {FullEmitter(4)};
    WriteEffect("Sparks.zarneleffect", CEffectFileWriter::Write(content, 3));
    std::shared_ptr<CEffectInstance2D> first = manager->GetEffectInstance2D("Sparks.zarneleffect", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "Sparks");
    for (const char* alias : {"sparks.morl_effect", "SPARKS", "sParks.zarneleffect"})
        EXPECT_EQ(manager->GetEffectInstance2D(alias, true), first) << alias;

    TestSupport::LogCapture log;
    EXPECT_FALSE(manager->GetEffectInstance2D("ghost.zarneleffect", true));
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"FX (\"ghost.zarneleffect\"): Failed to load."});
    // A file that appears later is not read: the failure stays.
    WriteEffect("ghost.zarneleffect", CEffectFileWriter::Write(content, 3));
    EXPECT_FALSE(manager->GetEffectInstance2D("Ghost", true));

    // A description made without loading is never read later.
    WriteEffect("later.zarneleffect", CEffectFileWriter::Write(content, 3));
    std::shared_ptr<CEffectInstance2D> made = manager->GetEffectInstance2D("later", false);
    ASSERT_TRUE(made);
    EXPECT_EQ(manager->GetEffectInstance2D("later.zarneleffect", true), made);
    EXPECT_EQ(made->GetEmitterCount(), 0u);
    EXPECT_FALSE(manager->GetEffectInstance2D("", true));
    EXPECT_FALSE(manager->GetEffectInstance2D(".zarneleffect", true));
}

TEST_F(EffectFiles, AskedWithoutAFileSystemTheEffectLoadsOnceFilesAreThere) {
    ASSERT_TRUE(mounted);
    SEffectFileContent content;
    content.emitters = {FullEmitter(4)};
    folder.Write("early.zarneleffect", CEffectFileWriter::Write(content, 3));
    // Maps written before the game's files are mounted ask for their effects.
    SetDataServices(config, nullptr);
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(manager->GetEffectInstance2D("early.zarneleffect", true));
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"FX (\"early.zarneleffect\"): Failed to load."});
    }
    Mount();
    std::shared_ptr<CEffectInstance2D> effect = manager->GetEffectInstance2D("early.zarneleffect", true);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetEmitterCount(), 1u);
}

TEST(EffectKeys, TheExtensionIsCutOnlyAfterTheLastSeparator) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"fire", "fire"},
        {"fire.zarneleffect", "fire"},
        {"fx/fire.morl_effect", "fx/fire"},
        {"fx.v2/fire", "fx.v2/fire"},
        {"fx.v2\\fire", "fx.v2\\fire"},
        {"fx.v2/fire.zarneleffect", "fx.v2/fire"},
        {"fire.old.zarneleffect", "fire.old"},
        {".zarneleffect", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CEffectManager::KeyOf(c.name), c.key) << c.name;
}

TEST_F(EffectFiles, UnsupportedVersionFailsAndStaysFailed) {
    ASSERT_TRUE(mounted);
    SEffectFileContent content;
    content.emitters = {FullEmitter(5), FullEmitter(6)};
    WriteEffect("future.zarneleffect", CEffectFileWriter::Write(content, 3));
    // Version 4 in the header word.
    std::string bytes = CEffectFileWriter::Write(content, 3);
    const uint32_t word = kEffectFileMarker | 4u;
    std::memcpy(bytes.data(), &word, 4);
    WriteEffect("future.zarneleffect", bytes);
    TestSupport::LogCapture log;
    EXPECT_FALSE(manager->GetEffectInstance2D("future.zarneleffect", true));
    const std::vector<std::string> errors = log.Messages('e');
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("FX: Failed to load emitter for \""), std::string::npos);
    EXPECT_NE(errors[0].find("future.zarneleffect\". Version 4 is not supported."), std::string::npos);
    EXPECT_EQ(errors[1], "FX (\"future.zarneleffect\"): Failed to load.");
    EXPECT_FALSE(manager->GetEffectInstance2D("Future", true));
}

TEST_F(EffectFiles, TruncatedAtEveryOffsetNeverLoadsAsWhole) {
    for (uint32_t version : {1u, 3u}) {
        SEffectFileContent content;
        content.emitters = {FullEmitter(7), FullEmitter(8)};
        const std::string whole = CEffectFileWriter::Write(content, version);
        const size_t firstEnd = whole.size() - CEffectFileWriter::WriteEmitter(content.emitters[1], version).size();
        TestSupport::LogCapture quiet;
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            CEffectInstance2D effect;
            const int status = effect.Load(MemoryReader(whole.substr(0, cut), "cut.zarneleffect"));
            ASSERT_EQ(status, cut >= firstEnd ? 2 : 1) << "version " << version << " cut at " << cut;
            if (status == 2) ExpectSameEmitter(content.emitters[0], effect.GetEmitter(0), version == 3, version >= 2);
        }
    }
}

TEST_F(EffectFiles, CountsAndLengthsBeyondTheFileAreRefused) {
    SEffectFileContent content;
    content.emitters = {FullEmitter(9)};
    const std::string good = CEffectFileWriter::Write(content, 3);
    const size_t countAt = 4 + 12 + 4;  // word, time and size, empty name
    auto withWord = [&](size_t at, uint32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    // The texture's length sits after the fixed part of the record.
    const size_t textureAt = countAt + 4 + 4 + 16 + 16 + 16;
    const struct {
        const char* what;
        std::string bytes;
        int status;
        size_t loaded;
    } cases[] = {
        // The one record there is loads; the count backs no more.
        {"emitter count far beyond the file", withWord(countAt, 0xFFFFFFF0u), 2, 1},
        {"texture length beyond the file", withWord(textureAt, 0x7FFFFFFFu), 1, 0},
        {"texture length one past the end", withWord(textureAt, static_cast<uint32_t>(good.size())), 1, 0},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        CEffectInstance2D effect;
        EXPECT_EQ(effect.Load(MemoryReader(c.bytes, "bad.zarneleffect")), c.status) << c.what;
        EXPECT_TRUE(log.Contains("FX: Emitter record of \"bad.zarneleffect\" is cut short or damaged.")) << c.what;
        EXPECT_EQ(effect.GetEmitterCount(), c.loaded) << c.what;
    }
}  // namespace

TEST_F(EffectFiles, CurveRecordsBeyondTheFileOrOfAnotherKind) {
    // A version-3 record whose Size x curve is given by raw bytes.
    auto withSizeCurve = [](const std::string& record) {
        SEmitter2DDesc e;
        std::string bytes = CEffectFileWriter::WriteEmitter(e, 3);
        // The Size record follows the three float parameters.
        const size_t sizeAt = 4 + 16 + 16 + 16 + 4 + 14 * 4;
        const size_t maskAt = sizeAt + 24 + 3;
        const int32_t mask = 1;
        std::memcpy(bytes.data() + maskAt, &mask, 4);
        bytes.insert(maskAt + 4, record);
        std::string file;
        const uint32_t word = kEffectFileMarker | 3u;
        file.append(reinterpret_cast<const char*>(&word), 4);
        file.append(std::string(12, '\0'));
        file.append(std::string(4, '\0'));
        const uint32_t count = 1;
        file.append(reinterpret_cast<const char*>(&count), 4);
        return file + bytes;
    };
    {
        CEffectInstance2D effect;
        ASSERT_EQ(effect.Load(MemoryReader(withSizeCurve(CEffectFileWriter::CurveRecord({{0, 4}, {1, 8}})), "c")), 0);
        ASSERT_TRUE(effect.GetEmitter(0).size.curves[0]);
        EXPECT_EQ(effect.GetEmitter(0).size.curves[0]->GetKnotCount(), 2);
    }
    {
        CEffectInstance2D effect;
        EXPECT_EQ(effect.Load(MemoryReader(withSizeCurve(CEffectFileWriter::ForeignCurveRecord(7, "abcdef")), "k")), 0);
        EXPECT_FALSE(effect.GetEmitter(0).size.curves[0]);
    }
    {
        std::string record = CEffectFileWriter::CurveRecord({{0, 1}});
        const int32_t huge = 0x7FFFFFF0;
        std::memcpy(record.data() + 4, &huge, 4);
        TestSupport::LogCapture log;
        CEffectInstance2D effect;
        EXPECT_EQ(effect.Load(MemoryReader(withSizeCurve(record), "body.zarneleffect")), 1);
        EXPECT_TRUE(log.Contains("FX: Emitter record of \"body.zarneleffect\" is cut short or damaged."));
    }
}

TEST_F(EffectFiles, EmitterOutOfRangeIsAnEmptyDescriptor) {
    CEffectInstance2D effect;
    effect.SetName("few");
    effect.AppendEmitter();
    TestSupport::LogCapture log;
    const SEmitter2DDesc& beyond = effect.GetEmitter(5);
    EXPECT_EQ(beyond.maxParticles, 100);
    EXPECT_TRUE(beyond.texture.empty());
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"FX (\"few\"): Emitter 5 requested of 1."});
}

TEST_F(EffectFiles, MaxParticlesNegativeIsRefusedAndLargeIsCapped) {
    SEffectFileContent content;
    content.emitters = {SEmitter2DDesc(), SEmitter2DDesc()};
    content.emitters[0].maxParticles = -3;
    content.emitters[1].maxParticles = 1 << 30;
    TestSupport::LogCapture log;
    CEffectInstance2D effect;
    EXPECT_EQ(effect.Load(MemoryReader(CEffectFileWriter::Write(content, 3), "max.zarneleffect")), 1);
    EXPECT_TRUE(log.Contains("FX: Emitter of \"max.zarneleffect\" has Max Particles -3."));
    // The first record's failure ends the reading; alone the second loads
    // held to the cap.
    content.emitters.erase(content.emitters.begin());
    CEffectInstance2D capped;
    EXPECT_EQ(capped.Load(MemoryReader(CEffectFileWriter::Write(content, 3), "max.zarneleffect")), 0);
    EXPECT_EQ(capped.GetEmitter(0).maxParticles, kMaxParticlesCap);
    EXPECT_TRUE(log.Contains("FX: Emitter of \"max.zarneleffect\" asks for 1073741824 particles; held to 65536."));
}

}  // namespace
}  // namespace fxtest
