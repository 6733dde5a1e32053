// A fuzz target's folder of its own: one a process, on a memory file system when there is one
// (fsync is free), removed when the process ends. Folders that runs ended by a fault, a timeout
// or a kill left behind are cleared at the next start of the same target.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

class ScratchFolder {
  public:
    // `kind` names the target: the folder is velmorix-fuzz-KIND-PID.
    explicit ScratchFolder(std::string_view kind) {
        namespace fs = std::filesystem;
        const std::string prefix = "velmorix-fuzz-" + std::string(kind) + "-";
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::error_code ec;
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const std::string pid = name.substr(prefix.size());
            if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
            if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) {
                std::error_code e;
                fs::remove_all(it->path(), e);
            }
        }
        path_ = base / (prefix + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace fuzz
