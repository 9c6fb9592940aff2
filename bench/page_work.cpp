// The page's work on a state, run natively through the same bridge the page
// calls: open the bytes, take them, type into a box, save to bytes. Its CPU
// time per round is the desktop core's for that work; bench/page_work.js runs
// the same calls in the core compiled to WebAssembly, under Node.
//
//   tessaril-page-work <state> <rounds>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
const char* tessaril_open(const std::uint8_t* bytes, std::size_t size);
const char* tessaril_take(int take);
const char* tessaril_type(int slot, const char* control, const char* text);
const char* tessaril_save();
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessaril-page-work <state> <rounds>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const int rounds = std::stoi(argv[2]);
    std::size_t saved = 0;
    const std::clock_t start = std::clock();
    for (int round = 0; round < rounds; ++round) {
        tessaril_open(bytes.data(), bytes.size());
        tessaril_take(1);
        tessaril_type(0, "txtLevel", std::to_string(round % 90 + 1).c_str());
        saved += std::string(tessaril_save()).size();
    }
    const double ms = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("native: %d rounds, %.3f ms CPU per round (%zu)\n", rounds, ms / rounds, saved);
    return 0;
}
