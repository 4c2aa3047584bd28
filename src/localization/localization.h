#pragma once

#include <deque>

#include "localization/combo_box.h"
#include "localization/text_writer.h"

namespace qf {

/// A language engine: a table's languages, the choice among them, and the chooser.
class Localization : public TextWriter {
public:
    static constexpr std::string_view MENU_ALIGNMENT_LEFT = "menuAlignmentLeft";
    static constexpr std::string_view MENU_ALIGNMENT_CENTER = "menuAlignmentCenter";

    explicit Localization(int flagColumnNum = 3,
                          std::string_view alignment = MENU_ALIGNMENT_CENTER);

    /// Changes to the stored language, or else the device's, or else the first.
    void loadCookiesOrUseOSlangOrSetDefault();

    /// Writes every field again and gives the chooser. An engine without one gives null.
    std::shared_ptr<McComboBox> mcComboBox();

protected:
    struct WithoutChooser {};
    explicit Localization(WithoutChooser /*tag*/) {}

    /// Adds all languages with the files of that table, chooses one and sets the reserve.
    void loadTable(std::string_view table);
    void addLanguage(std::string file, const LanguageRow& row);

private:
    const LocLanguage& chosenLanguage() const;
    void changeLang(const LocLanguage& lang);

    /// A deque, because the writer and the chooser point at the languages.
    std::deque<LocLanguage> arrLang_;
    std::shared_ptr<McComboBox> mcComboBox_;
};

/// The SDK's engine, which has no chooser and follows the game's through the stored choice.
class LocalizationVor : public Localization {
public:
    LocalizationVor() : Localization(WithoutChooser{}) {}
};

}  // namespace qf
