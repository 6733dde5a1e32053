#include "platform/json_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace vx {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

// Writes all of `text` to fd, going on after short writes and interrupts.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes a folder's entries, so a rename inside it survives a power loss.
void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

JsonFileRecord::JsonFileRecord(fs::path file) : file_(std::move(file)) { load(); }

void JsonFileRecord::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;  // a fresh device: an empty record

    std::string text;
    bool readable = false;
    if (fs::is_regular_file(file_, ec)) {
        std::ifstream in(file_, std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            text = ss.str();
            readable = !in.bad();
        }
    }
    if (readable) {
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            data_ = std::move(parsed);
            return;
        }
    }

    // Not a record we can read: start empty and keep the file for the player.
    for (int n = 1;; ++n) {
        fs::path aside = file_;
        aside += ".bad-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file_, aside, ec);
        if (ec) {
            ec.clear();
            fs::copy(file_, aside, fs::copy_options::recursive, ec);
        }
        if (!ec) keptAside_ = aside;
        std::cerr << "store: " << file_.string() << " could not be read"
                  << (ec ? " and could not be kept aside: " + ec.message()
                         : "; kept as " + aside.string())
                  << "; starting from an empty record\n";
        break;
    }
}

std::optional<nlohmann::json> JsonFileRecord::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void JsonFileRecord::set(const std::string& key, const nlohmann::json& value) {
    data_[key] = value;
}

bool JsonFileRecord::writeAtomically(const std::string& text, std::string& why) const {
    fs::path temp = file_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot write " + temp.string() + ": " + errnoText();
        return false;
    }
    bool ok = writeAll(fd, text);
    if (!ok) why = "cannot write " + temp.string() + ": " + errnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = "cannot flush " + temp.string() + ": " + errnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = "cannot close " + temp.string() + ": " + errnoText();
    }
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        ok = false;
        why = "cannot rename " + temp.string() + ": " + errnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());  // the old record stays as it was
        return false;
    }
    syncFolder(file_.parent_path().empty() ? fs::path(".") : file_.parent_path());
    return true;
}

void JsonFileRecord::commit() {
    const std::string text =
        data_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    lastCommitFailed_ = !writeAtomically(text, why);
    if (lastCommitFailed_ && !failureReported_) {
        failureReported_ = true;
        std::cerr << "store: " << why << "; progress is kept for this run only\n";
    }
}

JsonFileStore::JsonFileStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

JsonFileRecord& JsonFileStore::open(const std::string& name) {
    auto& r = records_[name];
    if (!r) r = std::make_unique<JsonFileRecord>(folder_ / (name + ".json"));
    return *r;
}

}  // namespace vx
