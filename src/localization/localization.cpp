/*
 * Loads a table's languages, picks one, and keeps the stored choice, the texts and the chooser in
 * step. The choice at the start and a click in the chooser end in the same change, which stores
 * the language, rewrites the recorded fields and then updates the face. Languages must be added
 * before one is chosen, since the choice is made among them.
 */
#include "localization/localization.h"

#include "runtime/core/application.h"
#include "runtime/io/store.h"
#include "runtime/text/unicode.h"

namespace qf {
namespace {

constexpr std::string_view kStoreName = "localization";
constexpr std::string_view kCodeKey = "loc";
/// Tells apart the rows that share a code, such as Argentine Spanish and Arabic.
constexpr std::string_view kIconKey = "locIcon";

}  // namespace

Localization::Localization(int flagColumnNum, std::string_view alignment)
    : mcComboBox_(std::make_shared<McComboBox>(
          *this, McComboBox::Pick{this, &Localization::changeLang}, flagColumnNum,
          alignment == MENU_ALIGNMENT_CENTER ? McComboBox::Alignment::Center
                                             : McComboBox::Alignment::Left)) {
    // Fitting depends on a field's scale on the stage, so the texts are fitted again once the
    // chooser is there.
    mcComboBox_->addEventListener(Event::ADDED_TO_STAGE, {this, &Localization::redrawAreas});
}

void Localization::loadCookiesOrUseOSlangOrSetDefault() {
    if (!arrLang_.empty()) changeLang(chosenLanguage());
}

std::shared_ptr<McComboBox> Localization::mcComboBox() {
    if (mcComboBox_) redrawTextFieldsText();
    return mcComboBox_;
}

void Localization::loadTable(std::string_view table) {
    for (const LanguageRow& row : kLanguages) {
        // A file that cannot be read leaves an empty language, whose keys the reserve answers.
        addLanguage(readAsset(languageFile(table, row)).value_or(""), row);
    }
    loadCookiesOrUseOSlangOrSetDefault();
    setReserveDictionary(arrLang_.front().strFile);
}

void Localization::addLanguage(std::string file, const LanguageRow& row) {
    arrLang_.push_back({row, std::move(file)});
    if (mcComboBox_) mcComboBox_->addLang(arrLang_.back());
}

const LocLanguage& Localization::chosenLanguage() const {
    const Store& store = openStore(kStoreName);
    const std::string stored = store.text(kCodeKey).value_or("");
    const std::string& wanted = stored.empty() ? application().system.language : stored;
    const std::string code = toUpperCase(wanted.substr(0, 2));
    const auto icon = stored.empty() ? std::nullopt : store.text(kIconKey);

    // Of the rows with the code, the one with the stored icon wins, and otherwise the last.
    const LocLanguage* chosen = &arrLang_.front();
    // With nothing stored, the code "EN" matches two rows and gives the later, "en_uk". A stored
    // "AR" with the icon "es_ar" stops before the Arabic row. No match leaves the first language.
    for (const LocLanguage& lang : arrLang_) {
        if (lang.shortCode != code) continue;
        chosen = &lang;
        if (icon == lang.iconLabel) break;
    }
    return *chosen;
}

void Localization::changeLang(const LocLanguage& lang) {
    Store& store = openStore(kStoreName);
    store.setText(kCodeKey, lang.shortCode);
    store.setText(kIconKey, lang.iconLabel);
    // A choice that cannot be saved still holds for this run.
    store.flush();

    // Comes before the face is redrawn, because fitting the name uses the new language's size
    // correction.
    writeIn(lang);
    if (mcComboBox_) mcComboBox_->redrawChosenLang(lang);
}

}  // namespace qf
