#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A folder on PATH, alone, holding stand-ins for the desktop programs that the engine starts.
// Each stand-in writes the arguments it was given, one a line, to "<name>.args", then runs the
// given shell lines.
class FakePrograms {
 public:
  FakePrograms() {
    std::string pattern = (std::filesystem::temp_directory_path() / "programs-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    setenv("PATH", folder.c_str(), 1);
  }
  ~FakePrograms() { std::filesystem::remove_all(folder); }

  void Add(const std::string& name, const std::string& body) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << ArgsFile(name).string()
                        << ".part'\n/bin/mv '" << ArgsFile(name).string() << ".part' '"
                        << ArgsFile(name).string() << "'\n"
                        << body << "\n";
    chmod(file.c_str(), 0755);
  }

  // The arguments of the stand-in's last run, waiting a little for it to have run.
  std::vector<std::string> Arguments(const std::string& name) const {
    for (int i = 0; i < 500 && !std::filesystem::exists(ArgsFile(name)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::ifstream in(ArgsFile(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path ArgsFile(const std::string& name) const { return folder / (name + ".args"); }

  std::filesystem::path folder;
};
