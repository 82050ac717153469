// Runs every file of the given folders (or the given files) through the fuzz entry point once,
// so the saved corpus and past findings stay regression tests without libFuzzer. Each input must
// be done within a second of processor time: past findings include inputs that only cost time
// (a quadratic join, a JPEG of thousands of scans), and they must stay cheap. A folder or file
// that is missing, or a folder without a file, fails the run: a corpus that went astray must
// not pass as a corpus that was replayed.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
constexpr double kSecondsPerInput = 1.0;
int g_slowInputs = 0;

void RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::clock_t start = std::clock();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (seconds > kSecondsPerInput) {
        std::printf("too slow: %s took %.2f s\n", path.c_str(), seconds);
        ++g_slowInputs;
    }
}

// The number of files replayed from one argument.
int RunArgument(const std::filesystem::path& arg)
{
    if (!std::filesystem::is_directory(arg)) {
        RunFile(arg);
        return 1;
    }
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
        if (entry.is_regular_file()) {
            RunFile(entry.path());
            ++count;
        }
    }
    return count;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER-OR-FILE...\n", argv[0]);
        return 1;
    }
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (!std::filesystem::exists(arg)) {
            std::fprintf(stderr, "%s: no such corpus\n", argv[i]);
            return 1;
        }
        const int replayed = RunArgument(arg);
        if (replayed == 0) {
            std::fprintf(stderr, "%s: the corpus holds no file\n", argv[i]);
            return 1;
        }
        count += replayed;
    }
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::printf("replayed %d inputs\n", count);
    return g_slowInputs == 0 ? 0 : 1;
}
