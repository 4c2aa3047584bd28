/*
 * Stores each input in one file and reads it as a text, as a store and as a picture. The text is
 * read first because the store check writes to the file, while the picture is decoded from the
 * input in memory.
 */
#include "fuzz_target.h"
#include "runtime/display/shape.h"
#include "runtime/io/json.h"
#include "runtime/io/store.h"

namespace qf {
namespace {

void readAsStore(const File& file, const std::string& input) {
    const File aside(file.nativePath().string() + ".damaged-1");
    const auto json = parseJson(input);
    Store store(file);
    if (json && json->is_object()) {
        // Compares the store with an independent parse of the same bytes.
        for (const auto& [key, value] : json->items()) {
            require(store.has(key), "a store has all its file's keys");
            // This is an implication: a value that reads as 5 must be true, while one that reads
            // as 0 may be either.
            require(store.flag(key) || store.integer(key) == 0, "a number other than 0 is true");
            require(store.text(key).has_value() == value.is_string(), "only texts read as texts");
        }
    } else {
        require(aside.read() == input, "a damaged store is kept");
        // Removing the copy frees its name, so the next damaged input can be expected under "-1"
        // again.
        std::filesystem::remove(aside.nativePath());
    }
    // The input may not be valid UTF-8, yet the flush must succeed with it as a value.
    store.setText("fuzzed", input);
    require(store.flush() && Store(file).has("fuzzed"), "a written store reads back");
}

void readAsPicture(const std::string& input) {
    const auto picture = Image::decode(input);
    if (!picture) return;
    require(!picture->empty(), "a decoded picture has pixels");
    Bitmap bitmap(*picture);
    Image(64, 64, 0).draw(bitmap, Matrix::placing({}, 0.7, 0.7));
}

/// Whatever the bytes are, they are read as every kind of file that the data folder holds.
void readAsEverything(Sandbox&, const std::string& input) {
    const File file = files().resolve(Place::Stores, "fuzzed.json");
    require(file.write(input), "the input can be stored");
    if (const auto text = file.readText()) {
        // A text follows two bytes of length: in "\0\13hello,world" they give octal 13, or 11, the
        // number of letters. An input under two bytes must yield no text, as substr(2) would
        // throw.
        require(input.substr(2).starts_with(*text), "a text comes from its file");
    }
    readAsStore(file, input);
    readAsPicture(input);
}

FuzzTarget storedFiles() {
    using namespace std::string_literals;
    Image picture(24, 16, 0xFFCC00);
    Fill stripe({4, 0, 8, 16}, 0x3366FF, 1);
    picture.draw(stripe);
    // The s suffix keeps the leading zero byte, which would otherwise end the string at once.
    return {{R"({"hair":12,"eyecolor_change1":true,"name":"Zo\u00eb","x":-3.5,"none":null})",
             R"({"games":[{"id":1,"keys":["a","b"]},{"id":2,"keys":[]}],"seen":{"a":1e3}})",
             "\0\13hello,world"s, picture.encodePng(), picture.encodeJpeg(80)},
            {"{",        "}",       "[",       "]",    ":",        ",",
             "\"",       "\\",      "\\ud800", "null", "true",     "\xEF\xBB\xBF",
             "IHDR",     "IDAT",    "PLTE",    "tRNS", "\xFF\xC0", "\xFF\xC2",
             "\xFF\xDA", "\xFF\xFF"},
            readAsEverything};
}

const FuzzRegistration kRegistration("stored_files", storedFiles);

}  // namespace
}  // namespace qf
