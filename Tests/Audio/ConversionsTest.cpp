// Volume, pan and pitch in the sound device's units.

#include "Audio/Source/Audio2/DSConversions.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioConversions, VolumePanAndPitchTables) {
    const std::pair<float, int32_t> volumes[] = {{0.0f, -10000}, {1.0f, 0},       {0.5f, -693},
                                                 {0.25f, -1386}, {-1.0f, -10000}, {0.00001f, -10000}};
    for (auto [volume, hundredths] : volumes) EXPECT_EQ(zk::VolumeToHundredths(volume), hundredths) << volume;
    const std::pair<float, int32_t> pans[] = {{-1.0f, -10000}, {0.0f, 0}, {1.0f, 10000}, {0.5f, 693}, {-0.5f, -693}};
    for (auto [pan, hundredths] : pans) EXPECT_EQ(zk::PanToHundredths(pan), hundredths) << pan;
    EXPECT_EQ(zk::PitchToFrequency(22050, 2.0f), 44100u);
    EXPECT_EQ(zk::PitchToFrequency(22050, 0.5f), 11025u);
    EXPECT_EQ(zk::PitchToFrequency(44100, 1.1f), 48510u);
}

}  // namespace
