// The fuzz targets' program where libFuzzer is not linked in: runs the target once on each file
// named, or on every file in each folder named, so that inputs that once found a fault are played
// again by the tests in every build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_game.h"

namespace {

bool Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0, failed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(path);
    }
    for (const auto& file : files) (Replay(file) ? replayed : failed) += 1;
  }
  std::printf("%d inputs replayed, %d unreadable\n", replayed, failed);
  std::fflush(stdout);
  // Ends without the static destructors, as the fuzzer does (fuzz_game.cpp says why).
  std::_Exit(failed == 0 && replayed > 0 ? 0 : 1);
}
