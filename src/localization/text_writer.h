#pragma once

#include "localization/dictionary.h"
#include "localization/field_records.h"
#include "localization/languages.h"

namespace qf {

/// Fits texts into fields, and remembers the fields so as to write them again in another language.
///
/// The first call for a field fixes its key and settings, and the line on which its text is
/// centred; later calls cannot change them. With `setY` false a new field is written only once.
class TextWriter : public LocalizationDictionary {
public:
    static constexpr std::string_view CASE_UP = "caseUp";
    static constexpr std::string_view CASE_LOW = "caseLow";
    static constexpr std::string_view CASE_NO = "caseNo";
    static constexpr std::string_view CASE_UP_FIRST_ALL = "caseUpFirstAll";
    static constexpr std::string_view CASE_UP_FIRST = "caseUpFirst";

    /// Writes the current text of a key, trying sizes from one above the field's own down.
    void locText(TextField& tf, std::string_view dicKey, int maxLine = 3, bool setY = true,
                 std::string_view toCase = CASE_NO, bool toCenter = true);

    /// Writes a given text, trying sizes from `size` down; -1 stands for the field's own size.
    void writeInArea(TextField& tf, std::string_view str, int maxLine = 1, int size = -1,
                     bool toCenter = true, bool setY = true);

    /// Writes every keyed field again, and then refits the others.
    void redrawTextFieldsText();
    /// Fits the texts that `writeInArea` wrote again.
    void redrawAreas();

    /// Null until the first choice.
    const LocLanguage* langNow() const { return langNow_; }

protected:
    /// Reads the language's file and rewrites every field. The language must outlive its use.
    void writeIn(const LocLanguage& lang);

private:
    struct Area {
        double centreLine;
        int maxLine;
        int firstSize;
        bool centred;
    };
    struct Caption {
        std::string key;
        std::string toCase;
        Area area;
    };

    void writeCaption(TextField& field, const Caption& caption) const;
    void write(TextField& field, std::string_view text, const Area& area) const;
    int sizeAdditive() const;

    const LocLanguage* langNow_ = nullptr;
    FieldRecords<Caption> redrawList_;
    FieldRecords<Area> redrawListAreas_;
};

}  // namespace qf
