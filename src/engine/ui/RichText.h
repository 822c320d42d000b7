#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace kerbside {

/// A stretch of plain text with one look. Sizes are in canvas units.
struct StyledRun {
    size_t begin = 0, end = 0;  ///< byte offsets into the plain text
    float size = 0;
    bool bold = false;
    bool icon = false;      ///< the run is an icon's name, drawn by the icon font's ligatures
    bool ownColor = false;  ///< set by a colour tag; otherwise the text's colour applies
    Color color;
    std::string picture;  ///< for an inline picture: its sprite's or texture's path; the run is one U+FFFC
};

struct StyledText {
    std::string plain;
    std::vector<StyledRun> runs;  ///< in order, covering the plain text without gaps
};

/// Takes the tags <b>, <color=#rrggbb[aa]>, <size=n> (with their closing tags), <icon=name> and <img=path> out of the
/// text. A tag
/// that is unknown, malformed or closes nothing open stays in the text as it stands; tags left open end with the text.
StyledText ParseRichText(std::string_view text, float size, bool bold, bool rich);

}  // namespace kerbside
