// Texture names a frame reads from data are files of the game folder: a name
// that climbs out of it with ".." is refused, with the logged error, by the
// file layer the renderer reads through; the picture beside the game folder
// is never read, and the frame lays the part out as one without a size.

#include "Core/Source/Widgets/Frame.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Frames/FrameWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace frametest {
namespace {

using zk::TestSupport::LogCapture;

class FrameFileNameTest : public FrameWorld {};

TEST_F(FrameFileNameTest, ANameClimbingOutOfTheGameFolderIsRefused) {
    // Real pictures of their own size just outside the game's root, where
    // the names lead. Each case names another one: the renderer keeps what
    // it found out about a name.
    struct SClimbCase {
        const char* name;
        const char* outside;
        EStoredForm form;
    };
    const SClimbCase cases[] = {{"../outside_a.png", "outside_a.png", EStoredForm::kMapFile},
                                {"../outside_b.png", "outside_b.png", EStoredForm::kBinaryTwin},
                                {"frame/../../outside_c.png", "outside_c.png", EStoredForm::kMapFile},
                                {"frame/../../outside_d.png", "outside_d.png", EStoredForm::kBinaryTwin}};
    for (const SClimbCase& c : cases) {
        outer.Write(c.outside, SolidPng(40, 24, 0xFF0000FFu));
        const std::string climbing = c.name;
        const EStoredForm form = c.form;
        const std::string where = climbing + ", " + FormName(form);
        LogCapture log;
        ASSERT_TRUE(Load(
            [&climbing](CHierarchy& h, const HierarchyObjectPtr& scene) {
                std::array<bool, 8> parts = {true, true, true, true, false, true, true, true};
                std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, parts, false);
                ASSERT_TRUE(frame);
                SetField(*frame, "Top Left Corner Texture", climbing);
            },
            form))
            << where;
        std::shared_ptr<CFrame> frame = Find<CFrame>("Frame");
        ASSERT_TRUE(frame) << where;
        EXPECT_EQ(frame->GetPartTexture(CFrame::kTopLeftCorner), climbing) << "the field keeps what was written";
        const SImageState corner = ReadImage(frame->GetPartImage(CFrame::kTopLeftCorner));
        ASSERT_TRUE(corner.exists) << where;
        EXPECT_EQ(corner.width, 0.0f) << where;
        EXPECT_EQ(corner.height, 0.0f) << where;
        // The edges next to it count the corner as 0 x 0.
        const SImageState top = ReadImage(frame->GetPartImage(CFrame::kTopEdge));
        EXPECT_EQ(top.x, -2.0f) << where;
        EXPECT_EQ(top.width, 200.0f - 16.0f + 4.0f) << where;
        EXPECT_FALSE(files->HasFile(climbing)) << where;
        EXPECT_TRUE(log.Has('e', "Renderer: File '" + climbing + "' does not exists!")) << where;
    }
}

}  // namespace
}  // namespace frametest
