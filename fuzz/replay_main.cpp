// Runs a fuzz target without libFuzzer: feeds each file named on the command
// line, or every file in a directory named there, to LLVMFuzzerTestOneInput.
// A mismatch aborts inside the target; finding no input at all is an error
// too, so that a misplaced corpus cannot pass unnoticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data,
                                      std::size_t size);

namespace {

namespace fs = std::filesystem;

bool replay(fs::path const& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << file << '\n';
    return false;
  }
  std::vector<char> const bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  std::vector<std::uint8_t> const data(bytes.begin(), bytes.end());
  std::cout << "replaying " << file.string() << " (" << data.size() << " bytes)"
            << std::endl;
  LLVMFuzzerTestOneInput(data.data(), data.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    fs::path const path(argv[i]);
    if (fs::is_directory(path)) {
      for (auto const& entry : fs::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(path);
    }
  }
  // A fixed order makes a failing run easy to repeat.
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "replay")
              << " FILE_OR_DIRECTORY...: no input found\n";
    return 1;
  }
  for (auto const& file : files)
    if (!replay(file)) return 1;
  std::cout << "replayed " << files.size() << " inputs" << std::endl;
  return 0;
}
