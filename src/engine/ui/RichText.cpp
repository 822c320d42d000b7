/*
 * Splits marked-up text into plain text and runs that each have one look. ParseRichText cuts the
 * input at angle brackets and hands stretches of text to Append and tags to Apply; the parser
 * keeps a stack of open looks, whose top styles whatever is appended next. A tag that Apply
 * refuses is appended as ordinary text, brackets included.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace kerbside {
namespace {

/// Stands in the plain text for an inline picture.
constexpr std::string_view ObjectReplacement = "\xEF\xBF\xBC";

struct Look {
    // A view into the caller's text, so a look must not outlive the parse.
    std::string_view tag;  ///< which tag opened it: "b", "color" or "size"
    float size;
    bool bold;
    bool ownColor;
    Color color;
};

class Parser {
public:
    // The bottom look is the text's own style. It has no tag and Close never pops it, so
    // looks.back() is valid throughout.
    Parser(float size, bool bold) { looks.push_back({"", size, bold, false, Colors::White}); }

    /// Applies the tag and says whether it was one.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        // Copies the current look and changes one trait, so nested tags add up: a size tag inside
        // a bold one stays bold.
        Look look = looks.back();
        look.tag = name;
        if (name == "b" && value.empty()) {
            look.bold = true;
        } else if (name == "color") {
            const std::optional<Color> color = Color::Parse(value);
            if (!color || !value.starts_with('#')) return false;
            look.ownColor = true;
            look.color = *color;
        } else if (name == "size") {
            float size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The number must use up the whole value, so "12" is taken and "12px" is refused.
            if (error != std::errc() || end != value.data() + value.size() || size <= 0 || size > 1000) return false;
            look.size = size;
        } else if (name == "icon" && !value.empty()) {
            // Icons and pictures have no closing tag. They append their run at once in the current
            // look and push nothing on the stack.
            Append(value, looks.back(), true);
            return true;
        } else if (name == "img" && !value.empty()) {
            Append(ObjectReplacement, looks.back(), false, std::string(value));
            return true;
        } else {
            return false;
        }
        looks.push_back(look);
        return true;
    }

    void Append(std::string_view text, const Look& look, bool icon, std::string picture = {}) {
        if (text.empty()) return;
        const size_t begin = result.plain.size();
        result.plain += text;
        StyledRun run{begin, result.plain.size(), look.size, look.bold, icon, look.ownColor, look.color, picture};
        StyledRun* last = result.runs.empty() ? nullptr : &result.runs.back();
        const bool plain = !icon && picture.empty();
        // Joins text to the previous run when nothing visible changed, as after a refused tag or
        // an empty pair of tags. Icons and pictures stay runs of their own, even two alike in a
        // row.
        if (last && plain && !last->icon && last->picture.empty() && last->size == run.size && last->bold == run.bold &&
            last->ownColor == run.ownColor && last->color == run.color) {
            last->end = run.end;
        } else {
            result.runs.push_back(run);
        }
    }
    void Append(std::string_view text) { Append(text, looks.back(), false); }

    StyledText result;

private:
    bool Close(std::string_view name) {
        // Only the innermost open tag can be closed. In "<b><size=20>x</b>" the closing tag meets
        // "size" on top, is refused and stays in the text.
        if (looks.size() < 2 || looks.back().tag != name) return false;
        looks.pop_back();
        return true;
    }

    std::vector<Look> looks;
};

}  // namespace

StyledText ParseRichText(std::string_view text, float size, bool bold, bool rich) {
    Parser parser(size, bold);
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = rich ? text.find('<', at) : std::string_view::npos;
        if (open == std::string_view::npos) {
            parser.Append(text.substr(at));
            break;
        }
        parser.Append(text.substr(at, open - at));
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            parser.Append(text.substr(open));
            break;
        }
        if (!parser.Apply(text.substr(open + 1, close - open - 1))) parser.Append(text.substr(open, close + 1 - open));
        at = close + 1;
    }
    return std::move(parser.result);
}

}  // namespace kerbside
