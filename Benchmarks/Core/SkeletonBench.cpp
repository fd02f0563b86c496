// The skeletal layer. Loading a generated skeleton (60 bones, 40 slots, 3
// skins, 20 animations) from a file through the binary reader, in MB/s,
// against fread of the same file; and one frame of 50 instances of a
// 60-bone skeleton playing 3 tracks (update, apply, world transforms)
// against a flat parent-first loop composing 3,000 2x3 affine matrices, the
// floor of the transform work.

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"
#include "Core/Source/Libraries/spine/SkeletonBinary.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBenchBones = 60;
constexpr int kBenchSlots = 40;
constexpr int kBenchAnimations = 20;
constexpr int kBenchInstances = 50;

std::string BenchSkelAtlasText() {
    std::string regions;
    for (int i = 0; i < kBenchSlots; ++i)
        regions += SkelTest::AtlasRegion("part" + std::to_string(i), (i % 8) * 64, (i / 8) * 64, 60, 60, i % 3 == 0);
    return SkelTest::AtlasText("parts.png", 512, 512, regions);
}

SkelTest::SSkelSkin BenchSkelSkin(const std::string& name, int variant) {
    SkelTest::SSkelSkin skin{name, {}};
    for (int s = 0; s < kBenchSlots; ++s) {
        SkelTest::SSkelAttachment region{.m_Entry = "part",
                                         .m_Path = "part" + std::to_string((s + variant) % kBenchSlots),
                                         .m_X = 3.0f,
                                         .m_Rotation = 10.0f * static_cast<float>(s),
                                         .m_Width = 60.0f,
                                         .m_Height = 60.0f};
        skin.m_Slots.push_back({s, {region}});
    }
    return skin;
}

SkelTest::SSkelAnimation BenchSkelAnimation(int index) {
    SkelTest::SSkelAnimation animation{.m_Name = "anim" + std::to_string(index)};
    for (int b = 0; b < kBenchBones; b += 2) {
        SkelTest::SSkelTimeline rotate{b, 1, {}};
        SkelTest::SSkelTimeline translate{b + 1, 2, {}};
        for (int k = 0; k < 8; ++k) {
            const float time = 0.25f * static_cast<float>(k);
            const SkelTest::SSkelCurve curve{2, {0.25f, 0.1f, 0.25f, 1.0f}};
            rotate.m_Keys.push_back(
                {.m_Time = time, .m_Values = {static_cast<float>((k * 37 + b + index) % 90)}, .m_Curve = curve});
            translate.m_Keys.push_back({.m_Time = time, .m_Values = {static_cast<float>(k), static_cast<float>(-k)}});
        }
        animation.m_BoneTimelines.push_back(std::move(rotate));
        animation.m_BoneTimelines.push_back(std::move(translate));
    }
    return animation;
}

const std::vector<uint8_t>& BenchSkelBytes() {
    static const std::vector<uint8_t> bytes = [] {
        SkelTest::SSkelFile file;
        for (int b = 0; b < kBenchBones; ++b)
            file.m_Bones.push_back({.m_Name = "bone" + std::to_string(b),
                                    .m_Parent = b == 0 ? -1 : (b - 1) / 2,
                                    .m_X = 10.0f,
                                    .m_Rotation = 5.0f,
                                    .m_Length = 20.0f});
        for (int s = 0; s < kBenchSlots; ++s)
            file.m_Slots.push_back({.m_Name = "slot" + std::to_string(s), .m_Bone = s + 20, .m_Attachment = "part"});
        file.m_DefaultSkin = BenchSkelSkin("default", 0);
        file.m_Skins = {BenchSkelSkin("red", 1), BenchSkelSkin("blue", 2)};
        for (int a = 0; a < kBenchAnimations; ++a) file.m_Animations.push_back(BenchSkelAnimation(a));
        return SkelTest::WriteSkel(file);
    }();
    return bytes;
}

std::optional<std::vector<uint8_t>> BenchFreadFile(std::string_view path) {
    FILE* file = std::fopen(std::string(path).c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read != bytes.size()) return std::nullopt;
    return bytes;
}

void BM_SkelLoadFromFile(benchmark::State& state) {
    ZarnelTest::TempFolder folder("skel-bench");
    const std::string path = folder.Write("bench.skel", BenchSkelBytes());
    std::string error;
    const std::unique_ptr<zk::skel::CAtlas> atlas = zk::skel::CAtlas::Parse(BenchSkelAtlasText(), error);
    zk::skel::CAtlasAttachmentLoader loader(*atlas);
    zk::skel::SetFileReader(BenchFreadFile);
    for (auto _ : state) {
        zk::skel::SLoadContext context{1.0f, &loader, {}};
        std::unique_ptr<zk::skel::CSkeletonData> data =
            zk::skel::SkeletonBinaryReader::ReadSkeletonDataFile(context, path);
        if (!data) state.SkipWithError(context.m_Error.c_str());
        benchmark::DoNotOptimize(data);
    }
    zk::skel::SetFileReader(zk::skel::TFileReader());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BenchSkelBytes().size()));
    state.counters["file_bytes"] = static_cast<double>(BenchSkelBytes().size());
}
BENCHMARK(BM_SkelLoadFromFile);

void BM_SkelLoadBaselineFread(benchmark::State& state) {
    ZarnelTest::TempFolder folder("skel-bench");
    const std::string path = folder.Write("bench.skel", BenchSkelBytes());
    for (auto _ : state) {
        std::optional<std::vector<uint8_t>> bytes = BenchFreadFile(path);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BenchSkelBytes().size()));
}
BENCHMARK(BM_SkelLoadBaselineFread);

struct SBenchSkelInstance {
    explicit SBenchSkelInstance(const zk::skel::CSkeletonData& data, const zk::skel::CMixTable& mixes, int seed)
        : m_Skeleton(data), m_State(mixes) {
        for (int track = 0; track < 3; ++track)
            m_State.SetAnimation(
                track, data.m_Animations[static_cast<size_t>((seed + track * 7) % kBenchAnimations)].get(), true);
    }
    zk::skel::CSkeleton m_Skeleton;
    zk::skel::CAnimationState m_State;
};

void BM_SkelFrame50Instances3Tracks(benchmark::State& state) {
    zk::skel::SetYDown(true);
    std::string error;
    const std::unique_ptr<zk::skel::CAtlas> atlas = zk::skel::CAtlas::Parse(BenchSkelAtlasText(), error);
    zk::skel::CAtlasAttachmentLoader loader(*atlas);
    zk::skel::SLoadContext context{1.0f, &loader, {}};
    const std::unique_ptr<zk::skel::CSkeletonData> data =
        zk::skel::SkeletonBinaryReader::ReadSkeletonData(context, BenchSkelBytes());
    if (!data) {
        state.SkipWithError(context.m_Error.c_str());
        return;
    }
    zk::skel::CMixTable mixes(*data);
    std::vector<std::unique_ptr<SBenchSkelInstance>> instances;
    for (int i = 0; i < kBenchInstances; ++i)
        instances.push_back(std::make_unique<SBenchSkelInstance>(*data, mixes, i));
    for (auto _ : state) {
        for (auto& instance : instances) {
            instance->m_State.Update(1.0f / 60.0f);
            instance->m_State.Apply(instance->m_Skeleton);
            instance->m_Skeleton.UpdateWorldTransform();
        }
        benchmark::DoNotOptimize(instances.front()->m_Skeleton.Bones().back().m_WorldX);
    }
    state.counters["bones"] = kBenchInstances * kBenchBones;
}
BENCHMARK(BM_SkelFrame50Instances3Tracks);

void BM_SkelFrameBaselineFlatAffine3000(benchmark::State& state) {
    struct SAffine {
        float a, b, c, d, x, y;
    };
    constexpr int kCount = kBenchInstances * kBenchBones;
    std::vector<SAffine> local(kCount), world(kCount);
    std::vector<int> parent(kCount);
    for (int i = 0; i < kCount; ++i) {
        const float angle = 0.01f * static_cast<float>(i % 90);
        local[static_cast<size_t>(i)] = {
            std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle), 10.0f, 0.0f};
        parent[static_cast<size_t>(i)] = i % kBenchBones == 0 ? -1 : i - 1 - (i % kBenchBones - 1) / 2;
    }
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            const SAffine& l = local[static_cast<size_t>(i)];
            const int p = parent[static_cast<size_t>(i)];
            if (p < 0) {
                world[static_cast<size_t>(i)] = l;
                continue;
            }
            const SAffine& w = world[static_cast<size_t>(p)];
            world[static_cast<size_t>(i)] = {w.a * l.a + w.b * l.c,       w.a * l.b + w.b * l.d,
                                             w.c * l.a + w.d * l.c,       w.c * l.b + w.d * l.d,
                                             w.a * l.x + w.b * l.y + w.x, w.c * l.x + w.d * l.y + w.y};
        }
        benchmark::DoNotOptimize(world.back().x);
    }
}
BENCHMARK(BM_SkelFrameBaselineFlatAffine3000);

}  // namespace
