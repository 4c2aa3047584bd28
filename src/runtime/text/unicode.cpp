/*
 * Answers questions about UTF-8 text, mostly by way of Qt's UTF-16 strings. Case mapping can
 * change the length of a text.
 */
#include "runtime/text/unicode.h"

#include "runtime/qt/convert.h"

namespace qf {

std::string toUpperCase(std::string_view text) {
    return toQt(text).toUpper().toStdString();
}

std::string toLowerCase(std::string_view text) {
    return toQt(text).toLower().toStdString();
}

bool isUtf8(std::string_view bytes) {
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

std::vector<std::string_view> codePoints(std::string_view text) {
    std::vector<std::string_view> points;
    while (!text.empty()) {
        // The first byte is taken whatever it is, so the loop always moves on; continuation bytes
        // follow it. The views point into the caller's text.
        std::size_t length = 1;
        while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
        points.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return points;
}

std::size_t utf16Length(std::string_view text) {
    return static_cast<std::size_t>(toQt(text).size());
}

}  // namespace qf
