// The kill test's driver: a stand-in for the game that commits its progress record through
// the real file store again and again, until it is killed.
//
//     store-kill-driver FOLDER
//
// At start it reads the record FOLDER/vmrxo.json and checks that it is whole: every field
// must come from one commit (each carries the commit's serial, see fieldsOf). It prints
// "start N" (N the serial read, 0 for a fresh folder) and then "committed N" after every
// commit, N counting on from the record it found. It exits 2 when the record it finds is not
// one whole commit, 3 when a commit fails.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/json_store.h"

namespace {

using nlohmann::json;

// The record of commit `serial`: the game's four keys, each derived from the serial, so a
// record made of two commits shows.
json fieldsOf(int64_t serial) {
    std::vector<int> stars(106, 0);
    for (int level = 1; level <= 100; ++level)
        stars[level] = static_cast<int>((serial + level) % 4);
    return json{{"serial", serial},
                {"sohigh", 2 + serial % 100},
                {"starsarray", stars},
                {"musicon", serial % 2},
                {"soundon", (serial / 2) % 2}};
}

void say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::exit(4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store-kill-driver FOLDER\n");
        return 1;
    }
    vx::JsonFileStore store(argv[1]);
    vx::JsonFileRecord& record = store.open("vmrxo");
    if (!record.keptAside().empty()) {
        say("bad record, kept as " + record.keptAside().string());
        return 2;
    }

    int64_t serial = 0;
    if (const auto s = record.get("serial")) {
        if (!s->is_number_integer()) {
            say("bad record: serial is not a number");
            return 2;
        }
        serial = s->get<int64_t>();
        const json expected = fieldsOf(serial);
        for (const auto& [key, value] : expected.items()) {
            if (record.get(key) != value) {
                say("mixed record: '" + key + "' is not from commit " + std::to_string(serial));
                return 2;
            }
        }
    }
    say("start " + std::to_string(serial));

    for (;;) {
        const json fields = fieldsOf(++serial);
        for (const auto& [key, value] : fields.items()) record.set(key, value);
        record.commit();
        if (record.lastCommitFailed()) {
            say("commit " + std::to_string(serial) + " failed");
            return 3;
        }
        say("committed " + std::to_string(serial));
    }
}
