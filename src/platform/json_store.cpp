#include "platform/json_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string_view>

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

// Whether the lists and objects in `text` nest deeper than `limit` (brackets inside strings do
// not count). Only a text that is valid JSON is read further, so no stricter scan is needed.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Temp files of a record are NAME.json.tmp-PID-COUNT-RANDOM (NAME.json.tmp in older versions).
bool isTempFileOf(const std::string& name, const std::string& recordFile) {
    const std::string prefix = recordFile + ".tmp";
    return name.rfind(prefix, 0) == 0 &&
           (name.size() == prefix.size() || name[prefix.size()] == '-');
}

// A name no other commit, in this process or another, uses at the same time.
std::string uniqueSuffix() {
    static unsigned long counter = 0;
    uint64_t salt;
    try {
        std::random_device rd;
        salt = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        salt = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(salt));
    return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + hex;
}

// The record as text: one key to a line, each value on its line as compact JSON, so the file
// stays easy to read and never grows beyond what was read (an indented layout grows with the
// square of the nesting).
std::string recordText(const nlohmann::json& data) {
    const auto dump = [](const nlohmann::json& v) {
        return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string text = "{";
    bool first = true;
    for (auto it = data.begin(); it != data.end(); ++it) {
        text += first ? "\n " : ",\n ";
        first = false;
        text += dump(it.key()) + ": " + dump(it.value());
    }
    text += first ? "}\n" : "\n}\n";
    return text;
}

}  // namespace

JsonFileRecord::JsonFileRecord(fs::path file) : file_(std::move(file)) {
    clearStaleTempFiles();
    load();
}

void JsonFileRecord::clearStaleTempFiles() const {
    std::error_code ec;
    const fs::path dir = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    const std::string own = file_.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!isTempFileOf(p.filename().string(), own)) continue;
        std::error_code e;
        if (!fs::is_regular_file(fs::symlink_status(p, e))) continue;  // never follow a link
        const auto written = fs::last_write_time(p, e);
        if (e || now - written < kStaleTempAge) continue;  // a commit may be writing it now
        fs::remove(p, e);
    }
}

void JsonFileRecord::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;  // a fresh device: an empty record

    std::string why = "could not be read";
    if (fs::is_regular_file(file_, ec)) {
        std::ifstream in(file_, std::ios::binary);
        std::string text(kMaxFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        if (in.bad() || !in.is_open()) {
            // unreadable
        } else if (text.size() > kMaxFileBytes) {
            why = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        } else if (nestsDeeperThan(text, kMaxDepth)) {
            why = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
        } else {
            nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            if (!parsed.is_discarded() && parsed.is_object()) {
                data_ = std::move(parsed);
                return;
            }
            why = parsed.is_discarded() ? "is not valid JSON" : "is not a record";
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
        std::cerr << "store: " << file_.string() << " " << why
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
    // Each commit has a temp file of its own, so two copies of the game committing at once
    // each rename one whole record into place: the last one wins, never a mix of both.
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = file_;
        temp += uniqueSuffix();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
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
    // A record is never written larger than it may be read back: past the bound it goes on one
    // line, and when even that is too large the commit fails and the last record stays.
    std::string text = recordText(data_);
    if (text.size() > kMaxFileBytes)
        text = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    if (text.size() > kMaxFileBytes) {
        lastCommitFailed_ = true;
        why = "the record has grown beyond " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        lastCommitFailed_ = !writeAtomically(text, why);
    }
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
