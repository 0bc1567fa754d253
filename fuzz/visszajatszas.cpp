// The replay main of the normal build: runs the fuzz target once on every file given, or on every
// file of a folder given, in name order. A crash or a broken invariant aborts, so the test fails.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> fajlok;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path ut(argv[i]);
        if (std::filesystem::is_directory(ut)) {
            for (const auto& elem : std::filesystem::directory_iterator(ut)) {
                if (elem.is_regular_file()) fajlok.push_back(elem.path());
            }
        } else {
            fajlok.push_back(ut);
        }
    }
    std::sort(fajlok.begin(), fajlok.end());
    if (fajlok.empty()) {
        std::fprintf(stderr, "Nincs bemenet.\n");
        return 1;
    }
    for (const auto& fajl : fajlok) {
        std::ifstream be(fajl, std::ios::binary);
        if (!be) {
            std::fprintf(stderr, "Nem olvasható: %s\n", fajl.c_str());
            return 1;
        }
        const std::string tartalom{std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
        std::printf("%s\n", fajl.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(tartalom.data()), tartalom.size());
    }
    std::printf("%zu bemenet rendben.\n", fajlok.size());
    return 0;
}
