/*
 * Checks the driving lessons against one another, the rule templates, the levels and the texts,
 * then turns them into scenes and level records. PlanLessons names the inputs and adds one job;
 * when it runs, the job gathers them into a Sources and hands that to BakeCourse, which returns
 * the finished data by output name. Lessons are handled in order of number, because what counts as
 * new in one depends on those before it. A failed check throws ContentError.
 */
#include <set>
#include <utility>

#include <fmt/format.h>

#include "bake/LocaleTables.h"
#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

namespace fs = std::filesystem;

// Each name must match a column heading exactly; the columns may stand in any order, and others
// may stand beside them.
const std::vector<std::string> Languages{"English", "French", "German", "Spanish", "Russian", "Arabic"};
constexpr std::string_view CourseFile = "lessons/Course.yaml";
constexpr std::string_view TextsFile = "locale/Localisation/Lessons.csv";
constexpr std::string_view TextsFolder = "locale/Localisation";
constexpr std::string_view TextsPrefix = "Lessons";  // Lessons.csv and a topic file for each later grade
constexpr float LearnerSpeed = 6;                    // metres a second, a learner's pace through town
constexpr float SecondsARule = 6;                    // for the stop, the look or the wait that a rule asks for
constexpr float LongestLesson = 180;                 // seconds
constexpr float LongestLeg = 250;                    // metres between spots with no checkpoint to show the way

/// Each key's texts by language, checked to be there in all the languages of the game.
class Texts {
public:
    // The first row is the header and the rest are keyed by their first field, so a key that comes
    // twice keeps its later row.
    explicit Texts(const std::vector<std::vector<std::string>>& rows) {
        if (rows.empty()) throw ContentError(std::string(TextsFile) + " is empty");
        for (const std::string& language : Languages)
            if (std::ranges::find(rows[0], language) == rows[0].end())
                throw ContentError(fmt::format("{} has no {} column", TextsFile, language));
        header = rows[0];
        for (size_t i = 1; i < rows.size(); ++i) byKey[rows[i][0]] = rows[i];
    }

    void Require(const std::string& key) const {
        const auto row = byKey.find(key);
        if (row == byKey.end()) throw ContentError(fmt::format("{} has no text {}", TextsFile, key));
        for (const std::string& language : Languages) {
            // The constructor has made sure that the header holds each language, so this search
            // finds one. The row itself may be shorter than the header, hence the bounds check
            // before its field is read.
            const size_t column = std::ranges::find(header, language) - header.begin();
            if (column >= row->second.size() || row->second[column].empty())
                throw ContentError(fmt::format("{} has no {} text for {}", TextsFile, language, key));
        }
    }

private:
    std::vector<std::string> header;
    std::map<std::string, std::vector<std::string>> byKey;
};

/// The way a lesson goes and what it judges, to tell two lessons apart.
std::string Signature(const Lesson& lesson) {
    // Rounds to a tenth of a metre and a whole degree, so that a tiny nudge doesn't make a lesson
    // count as different: 12.01 and 12.04 both give 12.0.
    const auto place = [](const Place& p) { return fmt::format("{:.1f},{:.1f},{:.0f}", p.at.x, p.at.y, p.heading); };
    std::string text = place(lesson.start);
    for (const Spot& spot : lesson.Spots())
        text += fmt::format(" {}:{}", static_cast<int>(spot.kind), place(spot.place));
    std::vector<std::string> rules;
    for (const PlacedRule& rule : lesson.rules) rules.push_back(rule.rule + "@" + place(rule.place));
    // Spots keep their order, since that is the route, but rules are sorted so that listing the
    // same ones in another order gives the same signature.
    std::ranges::sort(rules);
    for (const std::string& rule : rules) text += " " + rule;
    return text;
}

/// The route's length along the straight legs between spots, and the time a learner takes over it.
void CheckPace(const Lesson& lesson) {
    Vec2 from = lesson.start.at;
    float metres = 0;
    const std::vector<Spot> spots = lesson.Spots();
    for (size_t i = 0; i < spots.size(); ++i) {
        const Spot& spot = spots[i];
        // With several cars, each leg starts where that spot's car stands, not where the last one
        // was left; otherwise it starts at the previous spot.
        from = LegStart(lesson, i, from);
        const float leg = Length(spot.place.at - from);
        if (leg > LongestLeg)
            throw ContentError(fmt::format("{:.0f} m to the next spot, with no checkpoint between", leg));
        metres += leg;
        from = spot.place.at;
    }
    // For example, 600 m with 5 rules takes 600 / 6 + 6 * 5 = 130 s and passes, while 900 m with 6
    // rules takes 186 s and is refused.
    const float seconds = metres / LearnerSpeed + SecondsARule * static_cast<float>(lesson.rules.size());
    if (seconds > LongestLesson)
        throw ContentError(fmt::format("takes a learner about {:.0f} s, more than {:.0f}", seconds, LongestLesson));
}

std::vector<Lesson> AllLessons(const Sources& sources) {
    std::vector<Lesson> lessons;
    for (const Node& grade : sources.grades) {
        for (Lesson& lesson : ReadGrade(grade)) lessons.push_back(std::move(lesson));
    }
    // Sorting puts equal numbers side by side for the check below, and gives BakeCourse the order
    // in which rules are first met.
    std::ranges::sort(lessons, {}, &Lesson::number);
    for (size_t i = 1; i < lessons.size(); ++i)
        if (lessons[i].number == lessons[i - 1].number)
            throw ContentError(fmt::format("lesson {} is written twice", lessons[i].number));
    return lessons;
}

// The level's difficulty must agree with the lesson's grade. Its own vehicle stays unless the
// lesson names a car.
Node LevelRecord(Node record, const Lesson& lesson) {
    if (record["Difficulty"].AsString() != lesson.grade)
        throw ContentError(
            fmt::format("its level is {}, its lesson {}", record["Difficulty"].AsString(), lesson.grade));
    if (!lesson.car.empty()) record.Set("VehicleName", lesson.car);
    record.Set("MapParts", MapParts(lesson));
    return record;
}

}  // namespace

std::map<std::string, Node> BakeCourse(const Sources& sources) {
    const std::vector<Lesson> lessons = AllLessons(sources);
    const Texts texts(sources.texts);
    std::map<std::string, Node> files;
    std::map<std::string, int> signatures;
    std::set<std::string> taught;
    bool nightTaught = false;  // the first lesson driven at night teaches the headlights
    for (const Lesson& lesson : lessons) {
        Within(fmt::format("lesson {}", lesson.number), [&] {
            std::vector<std::string> newRules;
            for (const PlacedRule& rule : lesson.rules) {
                if (!sources.ruleExists(rule.rule)) throw ContentError("there is no rule template " + rule.rule);
                // The insert succeeds only the first time a rule is met in the whole course, so a
                // rule placed twice in one lesson is still one new rule. If lesson 1 has rule A
                // and lesson 2 has A and B, only B is new in lesson 2.
                if (taught.insert(rule.rule).second) newRules.push_back(rule.rule);
            }
            // A learner meets new rules one at a time; later lessons combine them.
            if (newRules.size() > 1)
                throw ContentError(fmt::format("brings in {} and {} at once", newRules[0], newRules[1]));
            // When the signature is already there, emplace keeps the old entry and returns it,
            // which lets the message name the earlier lesson.
            const auto [earlier, isNew] = signatures.emplace(Signature(lesson), lesson.number);
            if (!isNew) throw ContentError(fmt::format("has the route and rules of lesson {}", earlier->second));
            CheckPace(lesson);
            for (const char* part : {"Title", "Task"}) texts.Require(fmt::format("Lesson{}.{}", lesson.number, part));
            for (const std::string& rule : newRules) texts.Require("Sign." + rule);
            if (!newRules.empty()) texts.Require(std::string(NewSignsKey));

            Node scene = LessonScene(lesson, newRules, sources.course["signs"], sources.course["vehicles"]);
            // The exchange runs only for a night lesson, thanks to the short circuit. If lessons 5
            // and 8 are at night, 5 passes true and 8 false.
            AddWeather(scene, lesson, lesson.weather == "night" && !std::exchange(nightTaught, true));
            files[fmt::format("scenes/Level_{}", lesson.number)] = std::move(scene);
            const auto record = sources.levels.find(std::to_string(lesson.number));
            if (record == sources.levels.end())
                throw ContentError("there is no Level/Level_" + std::to_string(lesson.number));
            files["Level/Level_" + record->first] = LevelRecord(record->second, lesson);
        });
    }
    // Levels without a lesson go out unchanged; try_emplace leaves alone the records already
    // filled in from lessons.
    for (const auto& [number, record] : sources.levels) files.try_emplace("Level/Level_" + number, record);
    files["Academy_level_data_1_1"] = LevelData(sources.course, lessons);
    return files;
}

void PlanLessons(Bakery& bakery, const fs::path& content) {
    std::vector<std::string> grades = bakery.Claim("lessons", ".yaml");
    // The course file is read on its own, and must not be taken for a grade.
    std::erase(grades, std::string(CourseFile));
    const std::vector<std::string> levels = bakery.Claim("Level", ".yaml");

    // The lesson texts: Lessons.csv first, then each grade's own topic file.
    std::vector<std::string> texts{std::string(TextsFile)};
    for (const auto& entry : fs::directory_iterator(content / TextsFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(TextsPrefix) && entry.path().extension() == ".csv" && name != "Lessons.csv")
            texts.push_back(std::string(TextsFolder) + "/" + name);
    }
    // The first file stays in front because its header is the one the others are held to. The rest
    // are sorted since a directory is listed in no set order.
    std::sort(texts.begin() + 1, texts.end());
    std::vector<std::string> inputs{std::string(CourseFile)};
    inputs.insert(inputs.end(), texts.begin(), texts.end());
    inputs.insert(inputs.end(), grades.begin(), grades.end());
    inputs.insert(inputs.end(), levels.begin(), levels.end());
    // The lessons name rule templates, so that one taken away or added is checked again.
    std::vector<std::string> rules;
    for (const auto& entry : fs::directory_iterator(content / "rules"))
        if (entry.path().extension() == ".yaml") rules.push_back("rules/" + entry.path().filename().string());
    std::ranges::sort(rules);
    inputs.insert(inputs.end(), rules.begin(), rules.end());
    // The lists are copied into the job because they are locals of this function; the bakery is
    // held by reference and must outlive the job.
    bakery.AddJob("lessons", inputs, [&bakery, content, grades, levels, texts](Output& output) {
        Sources sources;
        sources.course = bakery.ReadYaml(std::string(CourseFile));
        for (const std::string& grade : grades)
            sources.grades.push_back(Within(grade, [&] { return bakery.ReadYaml(grade); }));
        for (const std::string& file : texts) {
            std::vector<std::vector<std::string>> rows = ParseCsv(bakery.ReadBytes(file));
            if (rows.empty()) throw ContentError(file + " is empty");
            // Texts finds a language's column by the first header alone, so a file with its
            // columns in another order would have its texts read as the wrong language.
            if (!sources.texts.empty() && rows[0] != sources.texts[0])
                throw ContentError(file + " has other columns than " + std::string(TextsFile));
            // Only the first file's header is kept: files of 41 and 26 rows join into 66.
            sources.texts.insert(sources.texts.end(), rows.begin() + (sources.texts.empty() ? 0 : 1), rows.end());
        }
        for (const std::string& level : levels) {
            const std::string name = fs::path(level).stem();
            // Level_12 is stored under 12, the form in which BakeCourse looks it up. With no
            // underscore, npos + 1 wraps to 0 and the whole name is the key.
            sources.levels[name.substr(name.find('_') + 1)] = bakery.ReadYaml(level);
        }
        sources.ruleExists = [content](const std::string& rule) {
            return fs::exists(content / "rules" / (rule + ".yaml"));
        };
        // BakeCourse finishes before the first write, so a lesson that fails a check there stops
        // the job with none of its data written.
        for (const auto& [name, data] : BakeCourse(sources)) output.WriteData(name, data);
    });
}

}  // namespace kerbside::lessons
