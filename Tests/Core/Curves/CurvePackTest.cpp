// Curve packs as files on disk: records written by the splines themselves
// and damaged records built byte by byte.

#include "Core/Source/Curves/CatmullRomSpline.h"
#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using zk::CCurveManager;
using zk::ICurve;
using zk::IStreamReader;
using zk::IStreamWriter;

std::shared_ptr<IStreamWriter> WriteFile(const std::string& path) {
    return zk::StreamWriter::CreateForFile(path, zk::FileModeWrite, zk::FileLocationExecutable, 0);
}

std::shared_ptr<IStreamReader> ReadFile(const std::string& path) {
    return zk::StreamReader::CreateForFile(path, zk::FileModeRead, zk::FileLocationExecutable, 0);
}

std::shared_ptr<ICurve> Spline(const std::string& name, std::initializer_list<zk::vec2> knots, int table) {
    std::shared_ptr<ICurve> curve = CCurveManager::CreateCurveOfType("", name, 1);
    for (const zk::vec2& knot : knots) curve->AddKnot(knot);
    curve->BuildLookupTable(table);
    return curve;
}

// A record written field by field; size is what the record claims.
void WriteRawSpline(IStreamWriter& out, uint32_t size, const std::string& name, int32_t table, int32_t knots,
                    int32_t knotsWritten) {
    out.Write(int32_t{1});
    out.Write(size);
    out.Write(name);
    out.Write(table);
    for (float bound : {0.0f, 1.0f, 0.0f, 1.0f}) out.Write(bound);
    out.Write(knots);
    for (int32_t k = 0; k < knotsWritten; ++k) {
        out.Write(static_cast<float>(k));
        out.Write(static_cast<float>(k));
    }
}

TEST(CurvePack, SplinesWrittenToAFileReadBackWithTheirTablesAndBounds) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "Engine.curves";
    {
        auto writer = WriteFile(path);
        ASSERT_TRUE(writer);
        writer->Write(int32_t{2});
        ASSERT_TRUE(Spline("Fade", {{0, 0}, {1, 1}, {2, 0}}, 3)->WriteToStream(writer));
        ASSERT_TRUE(Spline("single", {{4, 7}}, 10)->WriteToStream(writer));
    }
    CCurveManager manager;
    manager.LoadPackFromReader("Engine.curves", ReadFile(path));
    ASSERT_EQ(manager.GetPacks().size(), 1u);
    EXPECT_EQ(manager.GetPacks()[0].name, "engine.curves");
    ASSERT_EQ(manager.GetCurveCount(), 2);

    std::shared_ptr<ICurve> fade = manager.GetCurve("fade");
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->GetName(), "Fade");
    EXPECT_EQ(fade->GetPackName(), "Engine.curves");
    EXPECT_EQ(fade->GetKnotCount(), 3);
    EXPECT_EQ(fade->GetMaxX(), 2.0f);
    EXPECT_EQ(fade->GetMaxY(), 1.0f);
    EXPECT_FLOAT_EQ(fade->Sample(0.5f), 0.5625f);
    EXPECT_FLOAT_EQ(fade->SampleFast(0.5f), 0.5f);

    std::shared_ptr<ICurve> single = manager.GetCurve(1);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->SampleFast(4.5f), 7.0f);
    EXPECT_EQ(dynamic_cast<zk::CCurve&>(*single).GetLookupTable().size(), 10u);
}

// Little-endian fields appended to a byte string, independent of the
// engine's stream writer.
void PutI32(std::string& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
}
void PutF32(std::string& bytes, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    PutI32(bytes, static_cast<int32_t>(bits));
}
// One spline record: type, size of the rest, name (32-bit length, bytes),
// table size, min x, max x, min y, max y, knot count, knots.
std::string SplineRecordBytes(const std::string& name, int32_t table, const float bounds[4],
                              const std::vector<zk::vec2>& knots) {
    std::string body;
    PutI32(body, static_cast<int32_t>(name.size()));
    body += name;
    PutI32(body, table);
    for (int i = 0; i < 4; ++i) PutF32(body, bounds[i]);
    PutI32(body, static_cast<int32_t>(knots.size()));
    for (const zk::vec2& knot : knots) {
        PutF32(body, knot.x);
        PutF32(body, knot.y);
    }
    std::string record;
    PutI32(record, 1);
    PutI32(record, static_cast<int32_t>(body.size()));
    return record + body;
}

TEST(CurvePack, RecordsLaidOutByHandLoad) {
    const float riseBounds[4] = {0.0f, 2.0f, 0.0f, 1.0f};
    const std::string rise = SplineRecordBytes("Rise", 3, riseBounds, {{0, 0}, {1, 1}, {2, 0}});
    ASSERT_EQ(rise.size(), 4u + 4u + (4u + 4u) + 4u + 16u + 4u + 24u);
    // The bounds are taken as stored, not recomputed from the knots.
    const float heldBounds[4] = {4.0f, 4.0f, -1.5f, 9.0f};
    const std::string held = SplineRecordBytes("held", 10, heldBounds, {{4, 7}});
    std::string file;
    PutI32(file, 2);
    file += rise + held;

    ZarnelTest::TempFolder folder;
    const std::string path = folder / "hand.curves";
    ZarnelTest::WriteFileBytes(path, file);
    CCurveManager manager;
    manager.LoadPackFromReader("hand.curves", ReadFile(path));
    ASSERT_EQ(manager.GetCurveCount(), 2);

    std::shared_ptr<ICurve> first = manager.GetCurve(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "Rise");
    EXPECT_EQ(first->GetPackName(), "hand.curves");
    EXPECT_EQ(first->GetType(), 1);
    ASSERT_EQ(first->GetKnotCount(), 3);
    EXPECT_EQ(first->GetKnot(1).x, 1.0f);
    EXPECT_EQ(first->GetKnot(1).y, 1.0f);
    EXPECT_EQ(first->GetMinX(), 0.0f);
    EXPECT_EQ(first->GetMaxX(), 2.0f);
    EXPECT_EQ(first->GetMinY(), 0.0f);
    EXPECT_EQ(first->GetMaxY(), 1.0f);
    EXPECT_EQ(dynamic_cast<zk::CCurve&>(*first).GetLookupTable(), (std::vector<float>{0.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(first->Sample(0.5f), 0.5625f);
    EXPECT_FLOAT_EQ(first->SampleFast(0.5f), 0.5f);

    std::shared_ptr<ICurve> second = manager.GetCurve(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetName(), "held");
    EXPECT_EQ(second->GetMinY(), -1.5f);
    EXPECT_EQ(second->GetMaxY(), 9.0f);
    EXPECT_EQ(dynamic_cast<zk::CCurve&>(*second).GetLookupTable().size(), 10u);
    EXPECT_EQ(second->Sample(-3.0f), 7.0f);

    // The engine's writer lays out the same record byte for byte.
    auto memory = zk::MemoryStream::Create("rise");
    ASSERT_TRUE(Spline("Rise", {{0, 0}, {1, 1}, {2, 0}}, 3)->WriteToStream(zk::StreamWriter::Create(memory, false)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()), rise);
}

TEST(CurvePack, RecordsOfAnotherTypeLeaveAnEmptyEntryAndAreSkippedBySize) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "mixed.curves";
    {
        auto writer = WriteFile(path);
        writer->Write(int32_t{2});
        writer->Write(int32_t{7});
        writer->Write(uint32_t{5});
        writer->WriteBytes("12345");
        Spline("after", {{0, 1}, {1, 2}}, 4)->WriteToStream(writer);
    }
    CCurveManager manager;
    manager.LoadPackFromReader("mixed.curves", ReadFile(path));
    ASSERT_EQ(manager.GetCurveCount(), 2);
    EXPECT_EQ(manager.GetCurve(0), nullptr);
    ASSERT_TRUE(manager.GetCurve(1));
    EXPECT_EQ(manager.GetCurve(1)->GetName(), "after");
    // Name look-ups and deletion pass over the empty entry.
    EXPECT_TRUE(manager.GetCurve("AFTER"));
    manager.DeleteCurve("after");
    EXPECT_EQ(manager.GetCurveCount(), 1);
}

TEST(CurvePack, DamagedRecordsAreRefusedAndTheNextRecordReadsFromItsPlace) {
    struct Case {
        const char* what;
        int32_t table;
        int32_t knots;
        int32_t knotsWritten;
        bool sizeShort;  // the size field leaves out the last knot
    } cases[] = {
        {"knot count beyond the record", 10, 1000, 2, false},
        {"absurd table size", 0x7FFFFFFF, 2, 2, false},
        {"negative knot count", 10, -4, 0, false},
        {"size smaller than the content", 10, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "damaged.curves";
        {
            auto writer = WriteFile(path);
            writer->Write(int32_t{2});
            uint32_t size = 4 + 7 + 4 + 16 + 4 + 8 * static_cast<uint32_t>(c.knotsWritten);
            if (c.sizeShort) size -= 8;
            WriteRawSpline(*writer, size, "damaged", c.table, c.knots, c.knotsWritten - (c.sizeShort ? 1 : 0));
            Spline("good", {{0, 0}, {1, 5}}, 3)->WriteToStream(writer);
        }
        zk::TestSupport::LogCapture log;
        CCurveManager manager;
        manager.LoadPackFromReader("damaged.curves", ReadFile(path));
        ASSERT_EQ(manager.GetCurveCount(), 2);
        EXPECT_EQ(manager.GetCurve(0), nullptr);
        ASSERT_TRUE(manager.GetCurve(1));
        EXPECT_EQ(manager.GetCurve(1)->GetName(), "good");
        EXPECT_EQ(manager.GetCurve(1)->GetMaxY(), 5.0f);
        EXPECT_TRUE(log.Has('e', "Damaged curve record in damaged.curves: its counts do not fit its size"));
    }
}

TEST(CurvePack, ATruncatedFileKeepsTheWholeRecordsAndStops) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "cut.curves";
    {
        auto writer = WriteFile(path);
        writer->Write(int32_t{1000000});
        Spline("whole", {{0, 0}, {1, 1}}, 3)->WriteToStream(writer);
        // A record whose size runs past the end of the file.
        writer->Write(int32_t{1});
        writer->Write(uint32_t{0xFFFFFFF0u});
        writer->WriteBytes("abc");
    }
    zk::TestSupport::LogCapture log;
    CCurveManager manager;
    manager.LoadPackFromReader("cut.curves", ReadFile(path));
    ASSERT_EQ(manager.GetCurveCount(), 1);
    EXPECT_EQ(manager.GetCurve(0)->GetName(), "whole");
    EXPECT_TRUE(log.Has('e', "Curve data in cut.curves ends inside a record"));
}

TEST(CurveManager, PacksCurvesAndLookUps) {
    zk::TestSupport::LogCapture log;
    CCurveManager manager;
    std::shared_ptr<ICurve> a = manager.CreateCurve("one", "Alpha", 1);
    std::shared_ptr<ICurve> none = manager.CreateCurve("two", "Beta", 5);
    std::shared_ptr<ICurve> c = manager.CreateCurve("one", "Gamma", 1);
    EXPECT_EQ(none, nullptr);
    ASSERT_EQ(manager.GetPacks().size(), 2u);
    EXPECT_EQ(manager.GetPacks()[0].curves.size(), 2u);
    EXPECT_EQ(manager.GetCurveCount(), 3);
    // Overall index: the packs in order.
    EXPECT_EQ(manager.GetCurve(0), a);
    EXPECT_EQ(manager.GetCurve(1), c);
    EXPECT_EQ(manager.GetCurve(2), nullptr);
    EXPECT_EQ(manager.GetCurve(3), nullptr);
    EXPECT_TRUE(log.Has('w', "Attempt to get curve with invalid index"));
    EXPECT_EQ(manager.GetCurve("gAMMA"), c);
    EXPECT_EQ(manager.GetCurve("delta"), nullptr);
    EXPECT_TRUE(log.Has('w', "Attempt to get curve with invalid name: delta"));

    manager.DeleteCurve("ALPHA");
    EXPECT_TRUE(log.Has('m', "Curve deleted: ALPHA"));
    EXPECT_EQ(manager.GetCurve(0), c);
    manager.DeleteCurve("alpha");
    EXPECT_TRUE(log.Has('w', "Curve alpha was not found and could not be deleted"));
    // A deleted curve lives on while its users hold it.
    EXPECT_EQ(a->GetName(), "Alpha");
}

TEST(CurveManager, OptionTextNamesPackFiles) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"extra|one.curves|two.curves", {"one.curves", "two.curves"}},
        {"a.curves;b.curves", {"a.curves;b.curves"}},
        {"C:\\data\\fx.curves, more.curves", {"fx.curves, more.curves"}},
        {".curves", {}},
        {"x.curvesY", {"x.curves"}},
        {"a.curves.curves", {"a.curves.curves"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CCurveManager::FindPackNames(c.text), c.names) << c.text;
}

TEST(CurveManager, OneLivingInstanceWhileHeld) {
    std::shared_ptr<CCurveManager> first = CCurveManager::GetInstance();
    EXPECT_EQ(CCurveManager::GetInstance(), first);
    std::weak_ptr<CCurveManager> watch = first;
    first.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(CCurveManager::GetInstance());
}

TEST(CurveManager, EmbeddedCurvesReadThroughTheRootsManagerIntoNoPack) {
    auto memory = zk::MemoryStream::Create("embedded");
    auto writer = zk::StreamWriter::Create(memory, false);
    Spline("embedded", {{0, 2}, {3, 4}}, 5)->WriteToStream(writer);
    memory->Seek(0, zk::SeekBegin);
    auto reader = zk::StreamReader::Create(memory, false);

    EXPECT_EQ(CCurveManager::LoadCurve(reader), nullptr);  // no manager installed
    std::shared_ptr<CCurveManager> manager = CCurveManager::GetInstance();
    zk::SetCurveManager(manager);
    std::shared_ptr<ICurve> curve = CCurveManager::LoadCurve(reader);
    zk::SetCurveManager(nullptr);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetName(), "embedded");
    EXPECT_EQ(curve->GetPackName(), "");
    EXPECT_EQ(curve->GetMaxX(), 3.0f);
    EXPECT_EQ(manager->GetCurveCount(), 0);
}

}  // namespace
