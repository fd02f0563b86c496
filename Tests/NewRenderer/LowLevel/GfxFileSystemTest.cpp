// The renderer's file access over a real game folder: plain and in-memory
// streams, missing and empty files, and the existence query.

#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;

Bytes FileBytePattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 31 + 7);
    return bytes;
}

TEST(GfxFileSystem, AFileLoadedIntoMemoryStartsAtZeroWithAllItsBytes) {
    TextureFiles files;
    const Bytes content = FileBytePattern(10000);
    files.Write("movie.bin", content);
    ASSERT_TRUE(files.Mount());
    std::shared_ptr<CGfxStream> stream = files.Gfx().Open("movie.bin", true);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->IsOpen());
    EXPECT_EQ(stream->Tell(), 0u);
    ASSERT_EQ(stream->GetSize(), content.size());
    ASSERT_NE(stream->GetData(), nullptr);
    EXPECT_EQ(std::memcmp(stream->GetData(), content.data(), content.size()), 0);
    // Seeks and reads work on the copy; a read past the end returns less.
    ASSERT_TRUE(stream->Seek(9990));
    uint8_t tail[32];
    EXPECT_EQ(stream->Read(tail, sizeof tail), 10u);
    EXPECT_EQ(std::memcmp(tail, content.data() + 9990, 10), 0);
    EXPECT_FALSE(stream->Seek(20000));
}

TEST(GfxFileSystem, APlainStreamReadsTheEngineStreamWithoutACopy) {
    TextureFiles files;
    const Bytes content = FileBytePattern(300);
    files.Write("font.bin", content);
    ASSERT_TRUE(files.Mount());
    std::shared_ptr<CGfxStream> stream = files.Gfx().Open("font.bin", false);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetData(), nullptr);
    Bytes read(300);
    EXPECT_EQ(stream->Read(read.data(), 300), 300u);
    EXPECT_EQ(read, content);
    EXPECT_EQ(stream->Tell(), 300u);
    EXPECT_EQ(stream->Read(read.data(), 1), 0u);
}

TEST(GfxFileSystem, AnEmptyFileInMemoryIsOpenWithoutACopy) {
    TextureFiles files;
    files.Write("empty.bin", Bytes{});
    ASSERT_TRUE(files.Mount());
    std::shared_ptr<CGfxStream> stream = files.Gfx().Open("empty.bin", true);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetSize(), 0u);
    EXPECT_EQ(stream->GetData(), nullptr);
}

TEST(GfxFileSystem, AMissingFileIsLoggedAndEmpty) {
    TextureFiles files;
    files.Write("present.bin", FileBytePattern(4));
    ASSERT_TRUE(files.Mount());
    LogCapture log;
    EXPECT_FALSE(files.Gfx().Open("absent.png", true));
    EXPECT_EQ(log.Messages('e').back(), "Renderer: Error opening stream absent.png");
    EXPECT_TRUE(files.Gfx().FileExists("present.bin"));
    EXPECT_FALSE(files.Gfx().FileExists("absent.png"));
}

TEST(GfxFileSystem, WithoutAnEngineFileSystemFilesExistButNothingOpens) {
    auto layer = std::make_shared<CGfxFileSystem>();
    CGfxFileSystem::SetInstance(layer);
    EXPECT_TRUE(layer->FileExists("anything.png"));
    LogCapture log;
    EXPECT_FALSE(layer->Open("anything.png", false));
    EXPECT_EQ(log.Messages('e'), (std::vector<std::string>{"Renderer: Error opening stream anything.png"}));
    CGfxStream closed("anything.png", false);
    EXPECT_FALSE(closed.IsOpen());
    uint8_t byte;
    EXPECT_EQ(closed.Read(&byte, 1), 0u);
    EXPECT_EQ(closed.GetSize(), 0u);

    // The layer's instance goes with the layer.
    layer.reset();
    EXPECT_FALSE(CGfxFileSystem::GetInstance());
}

TEST(GfxFileSystem, AReaderOpenedElsewhereCanBeWrapped) {
    TextureFiles files;
    const Bytes content = FileBytePattern(64);
    files.Write("level.bin", content);
    ASSERT_TRUE(files.Mount());
    std::shared_ptr<CGfxStream> opened = files.Gfx().Open("level.bin", false);
    ASSERT_TRUE(opened);
    // Read a little first: the copy still takes the whole file.
    uint8_t first[8];
    ASSERT_EQ(opened->Read(first, 8), 8u);
    IGfxFileSource* engine = CGfxFileSystem::GetFileSource();
    ASSERT_NE(engine, nullptr);
    std::shared_ptr<IStreamReader> reader = engine->OpenFile("level.bin");
    ASSERT_TRUE(reader);
    reader->Skip(10);
    CGfxStream wrapped(reader, true);
    ASSERT_TRUE(wrapped.IsOpen());
    ASSERT_EQ(wrapped.GetSize(), 64u);
    ASSERT_NE(wrapped.GetData(), nullptr);
    EXPECT_EQ(std::memcmp(wrapped.GetData(), content.data(), 64), 0);
    EXPECT_EQ(wrapped.Tell(), 0u);
}

}  // namespace
}  // namespace renderertest
