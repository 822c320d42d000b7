#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

constexpr int AcademyLessons = 150;
constexpr int LessonsAGrade = 25;

/// `[base, rise]` gives base + rise x n.
double Line(const Node& formula, int n) {
    return formula.Items().at(0).AsDouble() + formula.Items().at(1).AsDouble() * n;
}

double Thousandths(double value) { return std::round(value * 1000) / 1000; }

}  // namespace

Node LevelData(const Node& course, const std::vector<Lesson>& lessons) {
    const Node& coins = course["coins"];
    const Node::List& grades = course["grades"].Items();
    if (grades.size() * LessonsAGrade != AcademyLessons) throw ContentError("the course has six grades");

    // Road events such as a toll booth take the car out of the driver's hands but cannot be broken: they are no rule.
    const Node::List& events = course["events"].Items();
    std::map<int, int> rules;
    for (const Lesson& lesson : lessons) {
        rules[lesson.number] = static_cast<int>(std::ranges::count_if(lesson.rules, [&](const PlacedRule& rule) {
            return std::ranges::find(events, Node(rule.rule)) == events.end();
        }));
    }

    Node data = Node::Map{{"Version", course["version"].AsInt()}};
    for (int n = 1; n <= AcademyLessons; ++n) {
        const Node& grade = grades[(n - 1) / LessonsAGrade];
        // Coins are whole; the fractions of the formulas are dropped, as the game reads them.
        const int star1 = static_cast<int>(Line(coins["star1"], n));
        data.Set(std::to_string(n), Node::Map{{"Star_1", star1},
                                              {"Star_2", static_cast<int>(star1 * coins["star2"].AsDouble())},
                                              {"Star_3", static_cast<int>(Line(coins["star3"], n))},
                                              {"Rules", rules.contains(n) ? rules[n] : 0},
                                              {"Gift_Multiplier", grade["gift"].AsDouble()},
                                              {"Earnings_Multiplier", 1},
                                              {"Level_Bonus", Thousandths(Line(coins["bonus"], n))}});
    }
    for (const Node& grade : grades) data.Set(grade["grade"].AsString() + "_KeysReward", grade["keys"].AsInt());
    return data;
}

}  // namespace kerbside::lessons
