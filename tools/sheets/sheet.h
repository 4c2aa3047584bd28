#pragma once

#include <filesystem>

#include "runtime/display/image.h"

namespace qf {

/// A grid of labelled pictures, filled row by row.
class Sheet {
public:
    /// Every cell shows `view` of its subject, `cellWidth` pixels wide.
    Sheet(int cells, int columns, const Rect& view, int cellWidth);

    void add(DisplayObject& subject, std::string_view label);
    /// Writes a PNG file. Throws when it cannot.
    void save(const std::filesystem::path& file) const;

private:
    int columns_;
    Rect view_;
    int cellWidth_;
    int pictureHeight_;
    int filled_ = 0;
    Image image_;
};

}  // namespace qf
