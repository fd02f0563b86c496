// A fault inside the working pass ends only the working thread: the report
// file is written, the lock is free, controllers do nothing from then on and
// the game goes on.

#include "Audio/Source/Audio2/DecoderBase.h"
#include "Tests/Audio/AudioTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace audiotest;

__attribute__((noinline)) uint32_t ReadThroughAnInvalidAddress(int offset) {
    return *reinterpret_cast<volatile uint32_t*>(24 + offset);
}

namespace {

// A decoder of silent files named "*.fault" whose reads fault once armed:
// stands for a decoding fault inside a streamed sound's refill.
class FaultingDecoder : public zk::cDecoderBase {
public:
    static inline std::atomic<bool> armed{false};
    std::shared_ptr<zk::IDecoder> CreateInstance() override { return std::make_shared<FaultingDecoder>(); }
    bool CanDecode(const std::shared_ptr<zk::IAudioFile>& file) override {
        const std::string name = file->GetName();
        return name.size() > 6 && name.compare(name.size() - 6, 6, ".fault") == 0;
    }
    bool Init(const std::shared_ptr<zk::IAudioFile>& file) override {
        m_Format = {1, 2, 44100, 176400, 4, 16, 0};
        return CanDecode(file);
    }
    void Close() override {}
    bool Read(void* destination, uint32_t count, uint32_t* delivered) override {
        if (armed) static_cast<uint8_t*>(destination)[0] = uint8_t(ReadThroughAnInvalidAddress(0));
        std::memset(destination, 0, count);
        m_Position += count;
        if (delivered) *delivered = count;
        return true;
    }
    bool Seek(uint32_t position) override {
        m_Position = position;
        return true;
    }
    uint32_t Tell() override { return m_Position; }
    uint32_t GetDataSize() override { return 800000; }
    const zk::SPcmFormat* GetFormat() override { return &m_Format; }
    const char* GetName() override { return "Faulting Decoder"; }

private:
    zk::SPcmFormat m_Format;
    uint32_t m_Position = 0;
};

void FaultInsideThePass() {
    ZarnelTest::TempFolder folder("zarnel-audio-crash");
    if (chdir(folder.Root().c_str()) != 0) _exit(10);
    mkdir("Out", 0755);
    std::ofstream("Out/AudioCrash000.txt") << "earlier report";
    AudioRig rig;
    if (!rig.Ready()) _exit(11);
    auto& system = rig.System();
    {
        zk::cAudioLockGuard lock(system.GetLock());
        system.RegisterDecoder(std::make_shared<FaultingDecoder>());
    }
    auto sound = rig.Load("long.fault", Bytes{'n', 'o', 'i', 's', 'e'}, true);
    if (!sound) _exit(12);
    if (!sound->Play()) _exit(13);
    FaultingDecoder::armed = true;
    rig.PumpOnly(40000);  // the cursor crosses into the second half: a refill
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!system.HasFailed() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!system.HasFailed()) _exit(14);
    // The lock is free: this would wait forever otherwise.
    if (!system.GetLock().TryLock()) _exit(15);
    system.GetLock().Unlock();
    // Controllers find no system and do nothing.
    if (sound->IsPlaying() || sound->Play()) _exit(16);
    std::ifstream report("Out/AudioCrash001.txt");
    std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    if (text.find("ReadThroughAnInvalidAddress") == std::string::npos) {
        std::fprintf(stderr, "report: [%s]\n", text.c_str());
        _exit(17);
    }
    // The system still shuts down (and waits for its ended thread).
    system.Deinitialize();
    // Leaked frames of the abandoned pass are not this test's concern.
    _exit(0);
}

TEST(AudioWorkingThreadDeathTest, AFaultInThePassIsReportedAndContained) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FaultInsideThePass(), testing::ExitedWithCode(0), "");
}

}  // namespace
