/*
 * Reads the sample games and their templates from the assets and fills the templates in. Each file
 * read goes through readSample, whose exception on a missing file leaves callers nothing to check.
 */
#include "sample_server/sample_games.h"

#include <stdexcept>

#include "runtime/io/files.h"
#include "runtime/io/json.h"

namespace qf {
namespace {

/// SVG Tiny cannot nest documents, so the mascot goes in without its root element.
std::string mascotOf(const SampleGame& game) {
    const std::string svg = readSample("mascots/" + game.slug + ".svg");
    // The first ">" has to close the root tag, so a mascot file cannot start with an XML
    // declaration or a comment.
    const std::size_t start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

}  // namespace

std::vector<SampleGame> loadSampleGames() {
    std::vector<SampleGame> games;
    for (const Json& entry : Json::parse(readSample("games.json"))) {
        games.push_back({entry.at("id"), entry.at("campaign"), entry.at("creative"),
                         entry.at("slug"), entry.at("title"), entry.at("featured"),
                         entry.at("updated"), entry.at("look")});
    }
    return games;
}

std::string readSample(const std::string& name) {
    if (auto text = readAsset("sample/" + name)) return *std::move(text);
    throw std::runtime_error("the sample file " + name + " is missing");
}

std::string fillSample(const std::string& name, const SampleGame& game) {
    auto values = game.look;
    // "Red Fox Run" splits into "Red" and "Fox Run". Without a space, npos + 1 wraps to 0 and both
    // parts are the whole title.
    const std::size_t space = game.title.find(' ');
    // insert keeps entries that exist, so a look with its own "title" wins over the game's.
    values.insert({{"title", game.title},
                   {"title_start", game.title.substr(0, space)},
                   {"title_rest", game.title.substr(space + 1)},
                   {"slug", game.slug},
                   {"mascot", mascotOf(game)}});

    std::string text = readSample(name);
    for (const auto& [key, value] : values) {
        const std::string mark = "{{" + key + "}}";
        // Stepping past the value keeps a value that holds its own mark from looping forever. Keys
        // run in sorted order, so marks inside the mascot are filled only if their keys sort after
        // "mascot".
        for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos;
             at += value.size()) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

}  // namespace qf
