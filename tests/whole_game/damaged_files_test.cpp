#include <fstream>
#include <map>
#include <random>
#include <set>

#include "runtime/io/json.h"
#include "whole_game/road.h"

namespace qf {
namespace {

namespace fs = std::filesystem;

std::string truncated(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string rubbish(const std::string& bytes) {
    std::mt19937 random(bytes.size());
    std::string noise(bytes.size(), '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    return noise;
}

/// Gives another type to everything that lies this deep in the value, and to all shallower leaves.
Json retyped(Json value, int depth) {
    if (value.is_structured() && depth > 0) {
        for (Json& member : value) member = retyped(member, depth - 1);
        return value;
    }
    if (value.is_string()) return -1e300;
    if (value.is_array()) return Json{{"0", nullptr}};
    return value.is_object() ? Json{1, "two"} : Json("seven");
}

/// A store is bare JSON; a text file has its length in front, and holds JSON or a comma list.
template <int kDepth>
std::string wrongTypes(const std::string& bytes) {
    if (const auto store = parseJson(bytes)) return jsonText(retyped(*store, kDepth));
    const auto held = parseJson(bytes.substr(std::min<std::size_t>(2, bytes.size())));
    const std::string text = held ? jsonText(retyped(*held, kDepth)) : "15,x,-1,1e99,,NaN";
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())} + text;
}

struct Damage {
    std::string name;
    std::string (*apply)(const std::string& bytes);
};

class DamagedFiles : public Road, public testing::WithParamInterface<Damage> {
protected:
    /// Puts the stored files back, and damages those of that name; all of them for no name.
    void restore(const fs::path& victim) {
        drive.reset();
        fs::remove_all(dataDir);
        for (const auto& [path, bytes] : stored) {
            fs::create_directories(path.parent_path());
            const bool hit = victim.empty() || path.filename() == victim;
            std::ofstream(path, std::ios::binary) << (hit ? GetParam().apply(bytes) : bytes);
        }
    }

    std::map<fs::path, std::string> stored;
};

TEST_P(DamagedFiles, StillLetTheGameStart) {
    walk();
    drive.reset();
    fs::remove_all(dataDir / "pictures");
    std::set<fs::path> victims{""};
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        if (!entry.is_regular_file()) continue;
        stored[entry.path()] = File(entry.path()).read().value();
        victims.insert(entry.path().filename());
    }
    EXPECT_THAT(victims, testing::IsSupersetOf({"log2.json", "vorEU.json", "saveFile.svf",
                                                "data.jst", "privacypolicy.ptx"}));

    for (const fs::path& victim : victims) {
        SCOPED_TRACE(victim);
        restore(victim);
        restart();
        // Without the servers the game has only its files to go by.
        drive->setNetwork(victim.empty());
        player().getTo("play_btn");
        EXPECT_EQ(readSlots() == saved, !victim.empty() && victim != "log2.json");

        player().tap("btnMainPrivacy");
        player().tap("more_btn");
        player().getToTheChoice();
        choose(Figure::Girl);
        drive->tap("btnLoad");
        player().getToTheChoice();
        EXPECT_THAT(takeUnexpectedFailures(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles,
                         testing::Values(Damage{"Truncated", truncated}, Damage{"Rubbish", rubbish},
                                         Damage{"MembersOfWrongTypes", wrongTypes<1>},
                                         Damage{"LeavesOfWrongTypes", wrongTypes<100>}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qf
