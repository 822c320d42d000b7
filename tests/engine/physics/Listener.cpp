/*
 * Condenses the log of heard contacts into the short forms that the tests compare.
 */
#include "Listener.h"

namespace kerbside {

std::string Listener::Summary() const {
    std::string summary;
    std::string last;
    bool repeated = false;
    for (const std::string& entry : heard) {
        const std::string kind = entry.substr(0, entry.find(' '));
        if (kind == last) {
            // Added once per run, at its second entry, so a lone stay has no plus.
            if (!repeated) summary += '+';
            repeated = true;
            continue;
        }
        if (!summary.empty()) summary += ' ';
        summary += kind;
        last = kind;
        repeated = false;
    }
    return summary;
}

int Listener::Count(std::string_view kind) const {
    int count = 0;
    // The space makes the whole kind match, not just its beginning.
    for (const std::string& entry : heard) count += entry.starts_with(std::string(kind) + " ");
    return count;
}

}  // namespace kerbside
