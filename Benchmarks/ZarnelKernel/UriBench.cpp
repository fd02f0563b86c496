#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Network/Uri.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>
#include <vector>

// Parsing typical request addresses: the kernel's URI scanner (parse,
// normalise and build the text) against libcurl's URL parser.

namespace {

const std::vector<std::string>& Addresses() {
    static const std::vector<std::string> addresses = {
        "http://example.com/",
        "https://cdn.example.org:8443/packs/level_03/textures.zip?rev=1842&sig=a1b2c3d4#part",
        "https://user@api.example.net/v2/items/42/details?lang=en&fields=name,price",
        "HTTP://Example.COM/A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/index.html",
        "https://promo.example.com/config?app_id=com.example.game&package_id=17",
        "http://127.0.0.1:50080/listing/root/sub/folder/file-name_with.chars~1.bin",
    };
    return addresses;
}

}  // namespace

static void BM_UriParse(benchmark::State& state) {
    const auto& addresses = Addresses();
    int64_t withHost = 0;
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            zk::Uri uri(address);
            benchmark::DoNotOptimize(uri.GetComponents().port);
            withHost += !uri.GetComponents().host.empty();
        }
    }
    benchguard::BenchExpect(state, withHost == state.iterations() * static_cast<int64_t>(addresses.size()),
                            "an address parsed without its host");
    benchguard::BenchExpect(state,
                            zk::Uri(addresses[1]).GetComponents().port == 8443 &&
                                zk::Uri(addresses[3]).GetComponents().host == "example.com",
                            "the parsed components are wrong");
    state.SetItemsProcessed(state.iterations() * addresses.size());
}
BENCHMARK(BM_UriParse);

static void BM_CurlUrlSet(benchmark::State& state) {
    const auto& addresses = Addresses();
    CURLU* url = curl_url();
    int64_t parsed = 0;
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            const CURLUcode result = curl_url_set(url, CURLUPART_URL, address.c_str(), 0);
            benchmark::DoNotOptimize(result);
            parsed += result == CURLUE_OK;
        }
    }
    benchguard::BenchExpect(state, parsed == state.iterations() * static_cast<int64_t>(addresses.size()),
                            "libcurl refused an address");
    curl_url_cleanup(url);
    state.SetItemsProcessed(state.iterations() * addresses.size());
}
BENCHMARK(BM_CurlUrlSet);
