#pragma once

#include <map>
#include <string>
#include <vector>

namespace qf {

/// One of the invented games that the sample server promotes.
struct SampleGame {
    int id = 0;
    int campaignId = 0;
    int creativeId = 0;
    /// Names the game in addresses, and its mascot in assets/sample/mascots.
    std::string slug;
    std::string title;
    bool featured = false;
    /// The date of its pictures. Clients fetch them again when it changes.
    std::string updated;
    /// The texts and colours that its pictures and its store page are filled in with.
    std::map<std::string, std::string> look;
};

/// Reads assets/sample/games.json. Throws when it is missing or faulty.
std::vector<SampleGame> loadSampleGames();

/// The file of that name in assets/sample. Throws when it is missing.
std::string readSample(const std::string& name);

/// That file, with every "{{name}}" replaced by the game's title, mascot, or part of its look.
std::string fillSample(const std::string& name, const SampleGame& game);

}  // namespace qf
