// The developer tools against the plain library work underneath them:
// - gathering texture information over 10,000 files against a plain
//   recursive directory listing of the same tree;
// - a console line (parse, look up, convert, call) against a direct call of
//   the same command;
// - a 1920 x 1080 wallpaper against stb_image load + stb resize + stb JPEG
//   write of the same picture;
// - the resources hierarchy of those 10,000 files (gathered and mirrored
//   into a new tree, or brought in step again) against the directory listing
//   put into a plain tree of named nodes, each name checked among its
//   siblings.

#include "Core/Source/CmdExec.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/ResourceInformation/ResourceInformationManagers.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/WallpaperGenerator.h"

#include <benchmark/benchmark.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;
// The pictures of the sub-folders and the background.
constexpr size_t kPictures = size_t(kFolders) * kFilesPerFolder + 1;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A game folder of 10,000 pictures in 100 sub-folders, and one 1024 x 768
// background picture.
struct GameFolder {
    std::string root;
    std::string output;
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> fileSystem;

    GameFolder() {
        char pattern[] = "/tmp/zarnel-console-bench-XXXXXX";
        root = mkdtemp(pattern);
        output = root + "-out";
        fs::create_directories(output);
        for (int folder = 0; folder < kFolders; ++folder) {
            const std::string path = root + "/Folder" + std::to_string(folder);
            fs::create_directories(path);
            for (int file = 0; file < kFilesPerFolder; ++file)
                std::ofstream(path + "/Picture_" + std::to_string(folder * kFilesPerFolder + file) +
                              (file % 3 ? ".png" : ".JPG"));
        }
        std::vector<uint8_t> rgb(size_t(1024) * 768 * 3);
        for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t((i * 7) ^ (i >> 11));
        stbi_write_jpg((root + "/background.jpg").c_str(), 1024, 768, 3, rgb.data(), 90);
        config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<zk::CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }
    ~GameFolder() {
        std::error_code error;
        fs::remove_all(root, error);
        fs::remove_all(output, error);
    }
};

GameFolder& Folder() {
    static GameFolder folder;
    return folder;
}

struct Engine {
    zk::CMorl root;
    Engine() { zk::SetDataServices(Folder().config, Folder().fileSystem); }
    ~Engine() { zk::SetDataServices(nullptr, nullptr); }
};

void BM_GatherTextureInformation(benchmark::State& state) {
    Engine engine;
    size_t found = 0;
    for (auto _ : state) {
        zk::CTextureInformationManager textures(engine.root.Link());
        textures.GatherTextureInformation(nullptr);
        found = textures.GetUnusedMap().size();
    }
    if (found != kPictures) state.SkipWithError("not every picture was found");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPictures));
}
BENCHMARK(BM_GatherTextureInformation)->Unit(benchmark::kMillisecond);

// The same tree listed directly: the picture names, lowered, in a map.
void BM_RecursiveDirectoryListing(benchmark::State& state) {
    const std::string root = Folder().root;
    size_t found = 0;
    for (auto _ : state) {
        std::map<std::string, uint32_t> pictures;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string name = entry.path().filename().string();
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            const std::string extension = name.substr(name.rfind('.') + 1);
            if (extension == "png" || extension == "jpg") pictures.emplace(name, uint32_t(entry.file_size()));
        }
        found = pictures.size();
    }
    if (found != kPictures) state.SkipWithError("not every picture was found");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPictures));
}
BENCHMARK(BM_RecursiveDirectoryListing)->Unit(benchmark::kMillisecond);

std::shared_ptr<zk::CHierarchyObject> UnusedTextureFolder(const std::shared_ptr<zk::CHierarchy>& hierarchy) {
    auto resources = std::dynamic_pointer_cast<zk::CHierarchyObject>(hierarchy->GetRoot());
    auto textures = resources ? resources->FindChild("textures") : nullptr;
    return textures ? std::dynamic_pointer_cast<zk::CHierarchyObject>(textures->FindChild("unused")) : nullptr;
}

// Gathering plus a new texture tree of one resource object per picture.
void BM_PrepareResourcesHierarchy(benchmark::State& state) {
    Engine engine;
    size_t found = 0;
    for (auto _ : state) {
        zk::CTextureInformationManager textures(engine.root.Link());
        std::shared_ptr<zk::CHierarchy> hierarchy = engine.root.CreateHierarchy(true, false);
        textures.PrepareResourcesHierarchy(hierarchy, nullptr);
        std::shared_ptr<zk::CHierarchyObject> unused = UnusedTextureFolder(hierarchy);
        found = unused ? unused->GetChildCount() : 0;
        hierarchy->Finalize();
    }
    if (found != kPictures) state.SkipWithError("not every picture has its resource object");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPictures));
}
BENCHMARK(BM_PrepareResourcesHierarchy)->Unit(benchmark::kMillisecond);

// The steady case: gathering again and bringing an existing tree in step.
void BM_SynchronizeResourcesHierarchy(benchmark::State& state) {
    Engine engine;
    zk::CTextureInformationManager textures(engine.root.Link());
    std::shared_ptr<zk::CHierarchy> hierarchy = engine.root.CreateHierarchy(true, false);
    textures.PrepareResourcesHierarchy(hierarchy, nullptr);
    for (auto _ : state) textures.PrepareResourcesHierarchy(hierarchy, nullptr);
    std::shared_ptr<zk::CHierarchyObject> unused = UnusedTextureFolder(hierarchy);
    if (!unused || unused->GetChildCount() != kPictures) state.SkipWithError("the tree lost resource objects");
    hierarchy->Finalize();
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPictures));
}
BENCHMARK(BM_SynchronizeResourcesHierarchy)->Unit(benchmark::kMillisecond);

// The listing put into a plain tree: root, "textures", the three groups and
// one named node per picture. Each new child's name is checked against its
// siblings through a hash set kept while building, as the engine checks a
// new child's name through its parent's index.
struct PlainResourceNode {
    std::string name;
    std::vector<std::unique_ptr<PlainResourceNode>> children;
    std::unordered_set<std::string> childNames;
    PlainResourceNode* Add(std::string childName) {
        if (!childNames.insert(childName).second) return nullptr;
        children.push_back(std::make_unique<PlainResourceNode>());
        children.back()->name = std::move(childName);
        return children.back().get();
    }
};

void BM_PlainResourcesTree(benchmark::State& state) {
    const std::string root = Folder().root;
    size_t found = 0;
    for (auto _ : state) {
        std::map<std::string, uint32_t> pictures;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string name = entry.path().filename().string();
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            const std::string extension = name.substr(name.rfind('.') + 1);
            if (extension == "png" || extension == "jpg") pictures.emplace(name, uint32_t(entry.file_size()));
        }
        PlainResourceNode tree;
        tree.name = "resources";
        PlainResourceNode* textures = tree.Add("textures");
        textures->Add("used");
        PlainResourceNode* unused = textures->Add("unused");
        textures->Add("missing");
        for (const auto& [name, size] : pictures) unused->Add(name);
        found = unused->children.size();
        benchmark::DoNotOptimize(tree);
    }
    if (found != kPictures) state.SkipWithError("not every picture was found");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPictures));
}
BENCHMARK(BM_PlainResourcesTree)->Unit(benchmark::kMillisecond);

void BM_ConsoleLine(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) zk::CRttiCmdLine::ExecuteCommand("sound::logwork true", nullptr);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_ConsoleLine);

void BM_DirectCommandCall(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        zk::CSoundExec::logwork(true);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_DirectCommandCall);

void BM_WallpaperGenerate(benchmark::State& state) {
    Engine engine;
    for (auto _ : state)
        if (!zk::WallpaperGenerator::Generate("background.jpg", "", "", "", "", Folder().output, kWidth, kHeight))
            state.SkipWithError("no wallpaper written");
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_WallpaperGenerate)->Unit(benchmark::kMillisecond);

// stb_image load, stb resize to cover, centre crop, stb JPEG write.
void BM_StbResizeAndJpegWrite(benchmark::State& state) {
    const std::string source = Folder().root + "/background.jpg";
    const std::string target = Folder().output + "/stb_1920x1080.jpg";
    std::vector<uint8_t> scaled(size_t(kWidth) * 1440 * 3);
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels = stbi_load(source.c_str(), &width, &height, &channels, 3);
        if (!pixels) {
            state.SkipWithError("no picture");
            break;
        }
        stbir_resize_uint8(pixels, width, height, 0, scaled.data(), kWidth, 1440, 0, 3);
        stbi_image_free(pixels);
        const uint8_t* cropped = scaled.data() + size_t(180) * kWidth * 3;
        if (!stbi_write_jpg(target.c_str(), kWidth, kHeight, 3, cropped, 85)) state.SkipWithError("not written");
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_StbResizeAndJpegWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    zk::CRTTISystem::RegisterStaticTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
