#include "privacy/script/scan.h"

#include <algorithm>

namespace qf::script {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::string_view kTokenGaps = " \t;";

/// Follows a text forwards and knows the name that an item opening here would take: the start, up
/// to its first ":", of the latest word that holds one. Line breaks do not end a word.
class NameTracker {
public:
    explicit NameTracker(std::string_view text) : text_(text) {}

    void pass(std::size_t position) {
        const char c = text_[position];
        if (c == ' ' || c == '\t' || c == ',') {
            wordStart_ = position + 1;
            wordNamed_ = false;
        } else if (c == ':' && position > 0 && !wordNamed_) {
            name_ = text_.substr(wordStart_, position - wordStart_);
            wordNamed_ = true;
        }
    }

    std::string_view name() const { return name_; }

private:
    std::string_view text_;
    std::string_view name_;
    std::size_t wordStart_ = 0;
    bool wordNamed_ = false;
};

/// Items nest unless the same character opens and closes them.
std::vector<Item> scanItems(std::string_view text, char open, char close) {
    std::vector<Item> items;
    NameTracker names(text);
    std::string_view name;
    std::size_t bodyStart = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == close && depth > 0) {
            if (--depth == 0) items.push_back({name, text.substr(bodyStart, i - bodyStart)});
        } else if (text[i] == open && depth++ == 0) {
            name = names.name();
            bodyStart = i + 1;
        }
        names.pass(i);
    }
    return items;
}

}  // namespace

std::vector<Item> parsePrm(std::string_view text) {
    return scanItems(text, '\'', '\'');
}

std::vector<Item> parseObj(std::string_view text) {
    return scanItems(text, '{', '}');
}

std::string_view getPrefix(std::string_view name) {
    const std::size_t end = name.find('_');
    return end == kNowhere ? std::string_view() : name.substr(0, end);
}

std::optional<std::string_view> subFromBrace(std::string_view text, char open, char close,
                                             std::size_t start) {
    const std::size_t first = text.find(open, start);
    int depth = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == open) ++depth;
        if (text[i] == close && --depth == 0) return text.substr(first + 1, i - first - 1);
    }
    return std::nullopt;
}

std::vector<std::string_view> cutPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The search passes over the first character of every piece but the first.
    for (std::size_t mark = text.find_first_of("[;"); mark != kNowhere;
         mark = text.find_first_of("[;", start + 1)) {
        std::size_t end = mark + 1;
        if (text[mark] == '[') {
            const auto block = subFromBrace(text, '[', ']', start);
            if (!block) break;
            // The piece takes the "]" and one more character, whatever that is.
            end = static_cast<std::size_t>(block->end() - text.begin()) + 2;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string_view readLeft(std::string_view text, std::size_t position) {
    text = text.substr(0, position);
    text = text.substr(0, text.find_last_not_of(kTokenGaps) + 1);
    return text.substr(text.find_last_of(kTokenGaps) + 1);
}

std::string_view readRight(std::string_view text, std::size_t position) {
    text.remove_prefix(std::min(text.find_first_not_of(kTokenGaps, position), text.size()));
    return text.substr(0, text.find_first_of(kTokenGaps));
}

}  // namespace qf::script
