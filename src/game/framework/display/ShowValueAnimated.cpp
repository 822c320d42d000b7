/*
 * Turns a key into a format, a value into text and a change into an animator trigger for both
 * value displays.
 */
#include "game/framework/display/ShowValueAnimated.h"

namespace kerbside {

std::string LocalisedFormat(const std::string& key) {
    if (key.empty()) return {};
    // A key without a text serves as the format itself.
    return GlobalLocalisation::GetText(key, {}, true).value_or(key);
}

std::string FormatShownValue(const std::string& format, const FormatArg& value) {
    return format.empty() ? ToText(value) : FormatList(format, std::span<const FormatArg>(&value, 1));
}

void FireChange(kerbside::Animator& animator, bool increased) {
    animator.SetTrigger(increased ? "Increased" : "Decreased");
}

}  // namespace kerbside
