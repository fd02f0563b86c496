// Network status against the real system: the machine's own interfaces,
// a process the system refuses the interface list, and (as root) fresh network namespaces whose
// interfaces the test sets up itself.

#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/Network/NetworkStatus.h"

#include <gtest/gtest.h>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef NETWORK_PROBE
#error "NETWORK_PROBE must name the probe program"
#endif

namespace {

using ZK_NS::INetworkStatus;

class FixedStatus : public INetworkStatus {
public:
    explicit FixedStatus(bool connected) : m_Connected(connected) {}
    bool IsConnected() override { return m_Connected; }

private:
    bool m_Connected;
};

class NetworkHost : public ZarnelTest::TestHost {
public:
    std::shared_ptr<INetworkStatus> service;
    std::shared_ptr<INetworkStatus> GetNetworkStatus() override { return service; }
};

// The same question asked another way: interface flags through ioctl, IPv4
// addresses from SIOCGIFCONF and IPv6 addresses from /proc/net/if_inet6.
bool SystemHasActiveInterface() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    std::set<std::string> withAddress;
    std::vector<ifreq> requests(128);
    ifconf config{};
    config.ifc_len = static_cast<int>(requests.size() * sizeof(ifreq));
    config.ifc_req = requests.data();
    if (ioctl(fd, SIOCGIFCONF, &config) == 0)
        for (size_t i = 0; i < config.ifc_len / sizeof(ifreq); ++i) withAddress.insert(requests[i].ifr_name);
    std::ifstream inet6("/proc/net/if_inet6");
    std::string line;
    while (std::getline(inet6, line)) {
        std::istringstream fields(line);
        std::string address, index, prefix, scope, flags, name;
        if (fields >> address >> index >> prefix >> scope >> flags >> name) withAddress.insert(name);
    }
    bool active = false;
    for (const std::string& name : withAddress) {
        ifreq request{};
        std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
        if (ioctl(fd, SIOCGIFFLAGS, &request) != 0) continue;
        const int flags = request.ifr_flags;
        if (!(flags & IFF_LOOPBACK) && (flags & IFF_UP) && (flags & IFF_RUNNING)) active = true;
    }
    close(fd);
    return active;
}

// Runs a shell command line; the standard output, and whether it exited 0.
bool RunCommand(const std::string& command, std::string& output) {
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
    return pclose(pipe) == 0;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Why namespace tests cannot run here, or empty when they can.
std::string NamespaceUnavailableReason() {
    if (geteuid() != 0) return "not running as root";
    std::string output;
    if (!RunCommand("unshare --net true 2>&1", output)) return "unshare --net is unavailable: " + Trimmed(output);
    return {};
}

const std::string kProbe = std::string("'") + NETWORK_PROBE + "'";

// Sets up interfaces inside a fresh network namespace and asks the probe
// there.
std::string AnswerInFreshNamespace(const std::string& setup) {
    const std::string script = "set -e; " + setup + kProbe;
    std::string output;
    const bool ok = RunCommand("unshare --net sh -c \"" + script + "\" 2>&1", output);
    return ok ? Trimmed(output) : "setup failed: " + Trimmed(output);
}

TEST(NetworkStatus, HostServiceIsReturnedAsItIs) {
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "host says connected" : "host says not connected");
        NetworkHost host;
        host.service = std::make_shared<FixedStatus>(connected);
        ZarnelTest::ScopedHost registered(&host);
        const std::shared_ptr<INetworkStatus> status = ZK_NS::GetNetworkStatus();
        EXPECT_EQ(status, host.service);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->IsConnected(), connected);
    }
}

TEST(NetworkStatus, KernelServiceAnswersLikeTheSystemWhenTheHostHasNone) {
    NetworkHost host;  // supplies no service
    for (const bool withHost : {false, true}) {
        SCOPED_TRACE(withHost ? "host without a service" : "no host");
        std::unique_ptr<ZarnelTest::ScopedHost> registered;
        if (withHost) registered = std::make_unique<ZarnelTest::ScopedHost>(&host);
        const std::shared_ptr<INetworkStatus> first = ZK_NS::GetNetworkStatus();
        const std::shared_ptr<INetworkStatus> second = ZK_NS::GetNetworkStatus();
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_NE(first, second);  // a new service on every call
        EXPECT_EQ(first->IsConnected(), SystemHasActiveInterface());
    }
}

TEST(NetworkStatus, NoServiceWhenTheSystemCannotBeAsked) {
    std::string output;
    ASSERT_TRUE(RunCommand(kProbe + " --no-netlink", output)) << output;
    EXPECT_EQ(Trimmed(output), "no service");
}

TEST(NetworkStatus, FreshNamespaceWithLoopbackOnlyIsNotConnected) {
    const std::string reason = NamespaceUnavailableReason();
    if (!reason.empty()) GTEST_SKIP() << reason;
    EXPECT_EQ(AnswerInFreshNamespace(""), "not connected");
    std::string output;
    if (RunCommand("ip -V 2>&1", output)) {
        EXPECT_EQ(AnswerInFreshNamespace("ip link set lo up; "), "not connected");
    }
}

TEST(NetworkStatus, FreshNamespaceInterfaces) {
    std::string reason = NamespaceUnavailableReason();
    std::string output;
    if (reason.empty() && !RunCommand("unshare --net ip link add v0 type veth peer name v1 2>&1", output))
        reason = "cannot create a veth pair: " + Trimmed(output);
    if (!reason.empty()) GTEST_SKIP() << reason;

    // No automatic IPv6 link-local addresses, so an address exists only
    // where a row adds one.
    const std::string pair =
        "echo 1 > /proc/sys/net/ipv6/conf/default/addr_gen_mode; "
        "ip link add v0 type veth peer name v1; ";
    const std::string bothUp =
        "ip link set v1 up; ip link set v0 up; "
        "for i in \\$(seq 500); do ip -o link show dev v0 | grep -q 'state UP' && break; sleep 0.01; done; ";
    struct Case {
        const char* name;
        std::string setup;
        const char* expected;
    };
    const Case cases[] = {
        {"up and running with IPv4", pair + "ip addr add 10.77.0.1/24 dev v0; " + bothUp, "connected"},
        {"up and running with IPv6 only", pair + "ip -6 addr add fd00::77/64 dev v0 nodad; " + bothUp, "connected"},
        {"up and running without an address", pair + bothUp, "not connected"},
        {"with IPv4 but down", pair + "ip addr add 10.77.0.1/24 dev v0; ip link set v1 up; ", "not connected"},
        {"up with IPv4 but not running (peer down)", pair + "ip addr add 10.77.0.1/24 dev v0; ip link set v0 up; ",
         "not connected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnswerInFreshNamespace(c.setup), c.expected);
    }
}

}  // namespace
