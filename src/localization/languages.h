#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qf {

struct LanguageRow {
    /// Ends the names of the language's files.
    std::string_view suffix;
    /// Names the language's flag. Unlike the code, no two rows share it.
    std::string_view iconLabel;
    /// Stored as the player's choice and compared with the device's language.
    std::string_view shortCode;
    /// The language's own name for itself.
    std::string_view longName;
};

/// In the chooser's order. The first is the default and the reserve.
inline constexpr auto kLanguages = std::to_array<LanguageRow>({
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polsk"},  {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
});

/// Where a table's file for a language lies among the assets.
inline std::string languageFile(std::string_view table, const LanguageRow& row) {
    return "lang/" + std::string(table) + "_" + std::string(row.suffix) + ".txt";
}

/// One language of a text table.
struct LocLanguage : LanguageRow {
    /// The whole text of its file.
    std::string strFile;
};

}  // namespace qf
