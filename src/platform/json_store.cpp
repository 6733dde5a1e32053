#include "platform/json_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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

// The folder's lock while it lives, so that two copies of the game commit one after the other
// (each re-reads what the other wrote). A lock not had within two seconds is gone without: a
// copy stopped in the middle of a commit must not stop the other's saves for good.
class FolderLock {
  public:
    explicit FolderLock(const fs::path& dir)
        : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int waited = 0; fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0; ++waited) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= 2000) {
                ::close(fd_);
                fd_ = -1;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // and the lock with it
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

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

std::string compact(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The record as text: one key to a line, each value on its line as compact JSON, so the file
// stays easy to read and never grows beyond what was read (an indented layout grows with the
// square of the nesting).
std::string recordText(const nlohmann::json& data) {
    std::string text = "{";
    bool first = true;
    for (auto it = data.begin(); it != data.end(); ++it) {
        text += first ? "\n " : ",\n ";
        first = false;
        text += compact(it.key()) + ": " + compact(it.value());
    }
    text += first ? "}\n" : "\n}\n";
    return text;
}

// The record as a commit writes it: one key to a line, or all on one line when that would pass
// the bound.
std::string writtenText(const nlohmann::json& data) {
    std::string text = recordText(data);
    if (text.size() > JsonFileRecord::kMaxFileBytes) text = compact(data) + "\n";
    return text;
}

fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

}  // namespace

JsonFileRecord::JsonFileRecord(fs::path file) : file_(std::move(file)) {
    clearStaleTempFiles();
    load();
}

void JsonFileRecord::clearStaleTempFiles() const {
    std::error_code ec;
    const std::string own = file_.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folderOf(file_), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!isTempFileOf(p.filename().string(), own)) continue;
        std::error_code e;
        if (!fs::is_regular_file(fs::symlink_status(p, e))) continue;  // never follow a link
        const auto written = fs::last_write_time(p, e);
        if (e) continue;
        // A commit may be writing it now; one dated far ahead (a clock set back) is as old.
        const auto age = now - written;
        if (age < kStaleTempAge && age > -kStaleTempAge) continue;
        fs::remove(p, e);
    }
}

JsonFileRecord::OnDevice JsonFileRecord::readDevice(nlohmann::json& record,
                                                    std::string& why) const {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return OnDevice::Missing;  // a fresh device: an empty record

    why = "could not be read";
    if (!fs::is_regular_file(file_, ec)) return OnDevice::Bad;
    // Read a piece at a time, to one piece past the bound at most: a commit re-reads the
    // record, and a small one costs no more than it holds.
    std::ifstream in(file_, std::ios::binary);
    std::string text;
    std::array<char, 16384> piece;
    while (in && text.size() <= kMaxFileBytes) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        text.append(piece.data(), static_cast<size_t>(in.gcount()));
    }
    if (in.bad() || !in.is_open()) return OnDevice::Bad;
    if (text.size() > kMaxFileBytes) {
        why = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return OnDevice::Bad;
    }
    if (nestsDeeperThan(text, kMaxDepth)) {
        why = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return OnDevice::Bad;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        why = parsed.is_discarded() ? "is not valid JSON" : "is not a record";
        return OnDevice::Bad;
    }
    // Written back, numbers may take more room than they did (1E5 is written 100000.0).
    if (writtenText(parsed).size() > kMaxFileBytes) {
        why = "would be larger than " + std::to_string(kMaxFileBytes) + " bytes written back";
        return OnDevice::Bad;
    }
    record = std::move(parsed);
    return OnDevice::Good;
}

fs::path JsonFileRecord::freeAsideName() const {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path aside = file_;
        aside += ".bad-" + std::to_string(n);
        if (!fs::exists(aside, ec)) return aside;
    }
}

bool JsonFileRecord::keepAside(std::string& said) {
    std::error_code ec;
    const fs::path aside = freeAsideName();
    fs::rename(file_, aside, ec);
    if (ec) {
        ec.clear();
        fs::copy(file_, aside, fs::copy_options::recursive, ec);
    }
    if (!ec) keptAside_ = aside;
    said = ec ? " and could not be kept aside: " + ec.message() : "; kept as " + aside.string();
    return !ec;
}

bool JsonFileRecord::makeRoom(nlohmann::json& record, std::string& text, bool onDevice,
                              std::string& why) {
    // What a key's line takes at least: `,\n "key": value` less its first byte.
    const auto lineOf = [](const std::string& key, const nlohmann::json& value) {
        return compact(key).size() + 4 + compact(value).size();
    };
    std::vector<std::pair<size_t, std::string>> others;  // largest first
    for (auto it = record.begin(); it != record.end(); ++it)
        if (!changed_.count(it.key())) others.emplace_back(lineOf(it.key(), it.value()), it.key());
    std::sort(others.begin(), others.end(), std::greater<>());

    // `size` stays at least the size of the trimmed record one key to a line.
    nlohmann::json trimmed = record;
    std::string left;
    size_t size = recordText(record).size();
    for (const auto& [line, key] : others) {
        if (size <= kMaxFileBytes) break;
        trimmed.erase(key);
        left += (left.empty() ? "" : ", ") + key;
        size -= line;
    }
    text = writtenText(trimmed);
    if (text.size() > kMaxFileBytes) {
        why = "the record has grown beyond " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    std::string kept = "nothing was on the device";
    if (onDevice) {
        std::error_code ec;
        const fs::path aside = freeAsideName();
        if (!fs::copy_file(file_, aside, ec)) {
            why = "the record would grow beyond " + std::to_string(kMaxFileBytes) +
                  " bytes and cannot be kept aside: " + ec.message();
            return false;
        }
        kept = "kept whole as " + aside.string();
    }
    std::cerr << "store: " << file_.string() << " would grow beyond " << kMaxFileBytes
              << " bytes with this save; " << kept << ", saved without " << left << "\n";
    record = std::move(trimmed);
    return true;
}

void JsonFileRecord::load() {
    std::string why;
    if (readDevice(data_, why) != OnDevice::Bad) return;
    // Not a record we can read: start empty and keep the file for the player.
    std::string said;
    keepAside(said);
    std::cerr << "store: " << file_.string() << " " << why << said
              << "; starting from an empty record\n";
}

std::optional<nlohmann::json> JsonFileRecord::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void JsonFileRecord::set(const std::string& key, const nlohmann::json& value) {
    data_[key] = value;
    changed_.insert(key);
}

bool JsonFileRecord::writeAtomically(const std::string& text, std::string& why) const {
    // Each commit has a temp file of its own, so even two copies of the game committing at once
    // without the folder's lock each rename one whole record into place, never a mix of both.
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
    syncFolder(folderOf(file_));
    return true;
}

void JsonFileRecord::commit() {
    const FolderLock lock(folderOf(file_));
    // What another copy of the game committed since, with this copy's newer values over it.
    nlohmann::json record = data_;
    nlohmann::json onDevice;
    std::string why;
    bool ok = true;
    const OnDevice found = readDevice(onDevice, why);
    switch (found) {
        case OnDevice::Missing: break;
        case OnDevice::Good:
            record = onDevice;
            for (const std::string& key : changed_) record[key] = data_[key];
            if (merge_) merge_(onDevice, record);
            break;
        case OnDevice::Bad: {
            // Put there from outside while the game ran: kept like a bad file found at start.
            std::string said;
            ok = keepAside(said);
            if (ok)
                std::cerr << "store: " << file_.string() << " " << why << said
                          << "; saving this run's record\n";
            else
                why = file_.string() + " " + why + said;
            break;
        }
    }
    // A record is never written larger than it may be read back.
    if (ok) {
        std::string text = writtenText(record);
        if (text.size() > kMaxFileBytes) ok = makeRoom(record, text, found == OnDevice::Good, why);
        if (ok) ok = writeAtomically(text, why);
    }
    lastCommitFailed_ = !ok;
    if (ok) {
        data_ = std::move(record);
        changed_.clear();
    } else if (!failureReported_) {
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
