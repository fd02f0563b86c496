// Makes the seed movies of the movie decoders' fuzz target with the movie
// tests' encoders (libtheora and libvpx through Tests/NewRenderer/Movies):
// small Theora, VP8 and VP9 movies, a VP8 movie with its alpha layer in
// block additions, and Theora and WebM movies whose headers claim frames of
// 16384 x 16384. Run from this folder; the output is committed. Built with
//   c++ -std=c++20 -I../../../.. make_seeds.cpp $(pkg-config --cflags --libs theoraenc theoradec ogg vpx)

#include "Tests/NewRenderer/Movies/MovieFixtures.h"

#include <cstdio>
#include <fstream>

namespace {

void Save(const char* name, const movietest::Bytes& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::printf("%s %zu\n", name, bytes.size());
}

}  // namespace

int main() {
    using namespace movietest;
    const std::vector<YuvFrame> frames = CountingFrames(3, 32, 32);
    Save("theora.ogv", EncodeTheora(frames, 4));
    Save("theora_claims_16384.ogv", TheoraClaimingFrames(16384, 16384));
    for (bool vp9 : {false, true}) {
        const std::vector<Bytes> packets = EncodeVpx(frames, vp9, 4);
        Save(vp9 ? "vp9.webm" : "vp8.webm", WriteWebm(vp9 ? "V_VP9" : "V_VP8", 32, 32, 4, packets));
        if (!vp9) Save("vp8_claims_16384.webm", WriteWebm("V_VP8", 16384, 16384, 4, packets));
    }
    const std::vector<Bytes> alpha = EncodeVpx({GradientFrame(32, 32, 16, 6), GradientFrame(32, 32, 40, 4)}, false, 4);
    Save("vp8_alpha.webm", WriteWebm("V_VP8", 32, 32, 4, EncodeVpx(frames, false, 4), alpha));
    return 0;
}
