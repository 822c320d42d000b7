/*
 * Checks how a written course becomes scenes, level files and level data, and which courses are
 * refused. Most tests build a Sources with MakeSources, call BakeCourse and look up outputs by
 * name in the returned map; Level, Setting and ExtraSpots find their way inside a scene. One test
 * calls ReadGrade alone to check the reading step, and one writes real content files and goes
 * through PlanLessons and Bakery, where problems come back as a list of errors instead of a thrown
 * ContentError.
 */
#include "bake/lessons/Lessons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LessonSources.h"
#include "bake/LocaleTables.h"
#include "bake/Yaml.h"
#include "engine/core/FileIo.h"
#include "engine/platform/TemporaryFolder.h"

namespace kerbside::lessons {
namespace {

// StopSign has a picture and TollBooth is listed as an event, so the two differ in both ways the
// tests look at: a face in the intro, and a place in the rule count.
const std::string Course = TestCourse(3, "{StopSign: art/rules/Stop}", "[TollBooth]");

// Two lessons: a stop sign on the way to a bay, then a route through a checkpoint past the same sign to two bays.
constexpr std::string_view Grade = R"(
grade: NOVICE
lessons:
  - lesson: 1
    teaches: Stopping at the line.
    start: [0, -50, 0]
    rules: [{StopSign: [0, 0, 0]}]
    bays: [{bay: [0, 40, 0]}]
  - lesson: 2
    teaches: A checkpoint, then two bays.
    start: [10, 0, 90]
    route: [[60, 0, 90]]
    rules: [{StopSign: [80, 0, 90]}, {TollBooth: [90, 0, 90]}]
    bays: [{bay: [120, 0, 90]}, {reverse: [150, 0, 90]}]
)";

// Covers the lessons of Grade and no more. A test that adds a lesson 3 must append its title and
// task.
constexpr std::string_view Texts =
    "KEY,English,French,German,Spanish,Russian,Arabic\n"
    "Lesson1.Title,a,b,c,d,e,f\nLesson1.Task,a,b,c,d,e,f\n"
    "Lesson2.Title,a,b,c,d,e,f\nLesson2.Task,a,b,c,d,e,f\n"
    "Sign.StopSign,a,b,c,d,e,f\nSign.TollBooth,a,b,c,d,e,f\nLesson.NewSigns,a,b,c,d,e,f\n";

// Level 3 is supplied although Grade has no third lesson, which lets a test see what the bake does
// with a level that no lesson claims.
Sources MakeSources(std::string_view grade = Grade, std::string_view texts = Texts) {
    Sources sources;
    sources.course = Parse(Course);
    sources.grades.push_back(Parse(grade));
    sources.texts = ParseCsv(texts);
    for (const char* n : {"1", "2", "3"})
        sources.levels[n] = Parse("{type: AcademyLevel, Difficulty: NOVICE, MapParts: [Roadsign_City_Common]}");
    // DoubleLine is known here though Grade does not use it, so the refusal of two new signs at
    // once is not mistaken for an unknown template. Roundabout is left out and is refused for
    // that.
    sources.ruleExists = [](const std::string& rule) {
        return rule == "StopSign" || rule == "DoubleLine" || rule == "TollBooth";
    };
    return sources;
}

const Node& Level(const Node& scene) { return scene.Items().at(0); }
// Returns a reference into scene, so the scene must be held in a variable that outlives it.
const Node& Setting(const Node& scene, std::string_view address) { return Level(scene)["set"][address]; }

/// The extra spots of the scene, by name.
std::map<std::string, Node> ExtraSpots(const Node& scene) {
    // Spot0 is not among these: it belongs to the level template and is changed through set, not
    // added as a child of Spots.
    std::map<std::string, Node> spots;
    for (const Node& spot : Setting(scene, "Spots")["children"].Items()) spots[spot["name"].AsString()] = spot;
    return spots;
}

TEST(LessonsTest, ReadsALessonsStartRouteRulesAndBays) {
    const std::vector<Lesson> lessons = ReadGrade(Parse(Grade));
    // Asserted, not expected, because the lines below index the list.
    ASSERT_EQ(lessons.size(), 2u);
    const Lesson& lesson = lessons[1];
    EXPECT_EQ(lesson.number, 2);
    EXPECT_EQ(lesson.grade, "NOVICE");
    EXPECT_EQ(lesson.start.at, Vec2(10, 0));
    EXPECT_EQ(lesson.start.heading, 90);
    // Spots() joins the route and the bays in driving order: one checkpoint and two bays make
    // three.
    ASSERT_EQ(lesson.Spots().size(), 3u);
    EXPECT_EQ(lesson.Spots()[0].kind, SpotKind::Checkpoint);
    EXPECT_EQ(lesson.Spots()[2].kind, SpotKind::ReverseBay);
    EXPECT_EQ(lesson.Spots()[2].place.at, Vec2(150, 0));
    ASSERT_EQ(lesson.rules.size(), 2u);
    EXPECT_EQ(lesson.rules[1].rule, "TollBooth");
    // Grade names no weather, so this is the default.
    EXPECT_EQ(lesson.weather, "day");
}

TEST(LessonsTest, TheSceneOpensItsSpotsInOrderWithOnlyTheFirstOpenAtTheStart) {
    // The map that BakeCourse returns is a temporary, so the scene is copied out of it; a
    // reference would dangle after this statement.
    const Node scene = BakeCourse(MakeSources()).at("scenes/Level_2");
    const Node& with = Level(scene)["with"];
    EXPECT_EQ(with["spawn"], Node(Node::List{10, 0, 0}));
    EXPECT_EQ(with["spawnYaw"].AsFloat(), 90);
    // The template's own bay is the first plain bay; a bay's +X is the parked car's nose, so east is yaw 0.
    EXPECT_EQ(with["bay"], Node(Node::List{120, 0, 0}));
    // Heading 90 less a quarter turn gives 0, while the car's spawnYaw above keeps the heading as
    // it is.
    EXPECT_EQ(with["bayYaw"].AsFloat(), 0);

    EXPECT_EQ(Setting(scene, "Hub")["GamePlayManager"]["allParkings"],
              Node(Node::List{"../Spots/Check1", "../Spots/Spot0", "../Spots/Spot1"}));
    // With true as the fallback, a missing active key fails this check too, so the bake has to
    // write false itself.
    EXPECT_FALSE(Setting(scene, "Spot0")["active"].AsBool(true));
    const auto spots = ExtraSpots(scene);
    EXPECT_EQ(spots.at("Check1")["from"].AsString(), "play/Checkpoint");
    EXPECT_TRUE(spots.at("Check1")["active"].IsNull());
    // A checkpoint is turned by its heading unchanged. The reverse bay below has the same heading
    // 90 but ends at 0, because bays take off the quarter turn.
    EXPECT_EQ(spots.at("Check1")["rotation"], Node(Node::List{0, 90, 0}));
    EXPECT_EQ(spots.at("Spot1")["from"].AsString(), "play/ReverseBay");
    EXPECT_FALSE(spots.at("Spot1")["active"].AsBool(true));
    EXPECT_EQ(spots.at("Spot1")["rotation"], Node(Node::List{0, 0, 0}));

    const Node& rules = scene.Items().at(1)["children"];
    ASSERT_EQ(rules.Items().size(), 2u);
    EXPECT_EQ(rules.Items()[1]["from"].AsString(), "rules/TollBooth");
    EXPECT_EQ(rules.Items()[1]["position"], Node(Node::List{90, 0, 0}));
    EXPECT_EQ(rules.Items()[1]["rotation"], Node(Node::List{0, 90, 0}));
}

TEST(LessonsTest, ALessonWithoutAPlainBayLeavesTheTemplatesBaySwitchedOffAndUncounted) {
    const Node scene = BakeCourse(MakeSources(R"(
grade: NOVICE
lessons:
  - {lesson: 1, teaches: Pull up., start: [0, 0, 180], bays: [{end: [0, -60, 180]}]}
)"))
                           .at("scenes/Level_1");
    // The end spot is named Spot1 though it is the lesson's sole spot, since Spot0 stays the name
    // of the template's bay. Were Spot0 still listed, the lesson would count a bay that is
    // switched off.
    EXPECT_EQ(Setting(scene, "Hub")["GamePlayManager"]["allParkings"], Node(Node::List{"../Spots/Spot1"}));
    EXPECT_FALSE(Setting(scene, "Spot0")["active"].AsBool(true));
    const Node end = ExtraSpots(scene).at("Spot1");
    EXPECT_EQ(end["from"].AsString(), "play/EndSpot");
    EXPECT_TRUE(end["active"].IsNull());
    // An end spot is turned like a checkpoint, with no quarter turn taken off: heading 180 stays
    // 180.
    EXPECT_EQ(end["rotation"], Node(Node::List{0, 180, 0}));
}

TEST(LessonsTest, TheIntroNamesTheTaskAndExplainsOnlyTheSignsThatAreNew) {
    const auto files = BakeCourse(MakeSources());
    const Node& first = files.at("scenes/Level_1");
    EXPECT_EQ(Setting(first, "Intro/Title")["LocaliseText"]["Key"].AsString(), "Lesson1.Title");
    EXPECT_EQ(Setting(first, "Intro/Task")["LocaliseText"]["Key"].AsString(), "Lesson1.Task");
    EXPECT_FALSE(Setting(first, "Intro/Keys")["active"].AsBool(true));
    // The list of signs is the first child added to the card. Its own first child is the heading
    // and a row follows for each new sign, so one new sign makes two children.
    const Node& signs = Setting(first, "Intro/Card")["children"].Items().at(0);
    ASSERT_EQ(signs["children"].Items().size(), 2u);
    EXPECT_EQ(signs["children"].Items()[0]["LocaliseText"]["Key"].AsString(), "Lesson.NewSigns");
    const Node& row = signs["children"].Items()[1];
    EXPECT_EQ(row["children"].Items()[0]["RawImage"]["texture"].AsString(), "art/rules/Stop");
    EXPECT_EQ(row["children"].Items()[1]["LocaliseText"]["Key"].AsString(), "Sign.StopSign");

    // Lesson 2 meets the stop sign again and brings in the toll booth, which has no face here: its text stands alone.
    const Node& second = files.at("scenes/Level_2");
    const Node& rows = Setting(second, "Intro/Card")["children"].Items().at(0)["children"];
    ASSERT_EQ(rows.Items().size(), 2u);
    // With no picture the row has a single child, and the text that was at index 1 for the stop
    // sign moves up to index 0.
    ASSERT_EQ(rows.Items()[1]["children"].Items().size(), 1u);
    EXPECT_EQ(rows.Items()[1]["children"].Items()[0]["LocaliseText"]["Key"].AsString(), "Sign.TollBooth");
}

TEST(LessonsTest, TheLevelDataCountsEachLessonsRulesAndPaysMoreLessonByLesson) {
    const Node data = BakeCourse(MakeSources()).at("Academy_level_data_1_1");
    EXPECT_EQ(data["Version"].AsInt(), 3);
    EXPECT_EQ(data["1"]["Rules"].AsInt(), 1);
    // The toll booth is an event, not a rule.
    EXPECT_EQ(data["2"]["Rules"].AsInt(), 1);
    // Lesson 3 is not written, yet it has an entry: the data covers six grades of 25 lessons, 1 to
    // 150, with no rules for lessons still to come.
    EXPECT_EQ(data["3"]["Rules"].AsInt(), 0);
    EXPECT_TRUE(data.Has("150"));
    EXPECT_FALSE(data.Has("151"));
    // Whole coins, the fractions dropped: 42 x 1.6 = 67.2.
    EXPECT_EQ(data["1"]["Star_1"].AsInt(), 42);
    EXPECT_EQ(data["1"]["Star_2"].AsInt(), 67);
    EXPECT_EQ(data["1"]["Star_3"].AsInt(), 94);
    // The bonus is rounded to three decimals: 1 + 0.0033333 becomes 1.003. For lesson 150 it is
    // 1.4999995, which rounds to 1.5 where cutting off the digits would give 1.499.
    EXPECT_FLOAT_EQ(data["1"]["Level_Bonus"].AsFloat(), 1.003f);
    EXPECT_EQ(data["150"]["Star_3"].AsInt(), 690);
    EXPECT_FLOAT_EQ(data["150"]["Level_Bonus"].AsFloat(), 1.5f);
    // Dropping fractions cannot make two lessons pay the same with these coins: Star_1 grows by 2,
    // Star_3 by 4, and Star_2 by 2 x 1.6 = 3.2, which is at least 3 whole coins.
    for (int n = 2; n <= 150; ++n) {
        const Node &earlier = data[std::to_string(n - 1)], &later = data[std::to_string(n)];
        for (const char* star : {"Star_1", "Star_2", "Star_3"})
            ASSERT_GT(later[star].AsInt(), earlier[star].AsInt()) << star << " of lesson " << n;
    }
    // Lesson 25 is the last of the first grade and 26 the first of the second, so the pair pins
    // the boundary.
    EXPECT_FLOAT_EQ(data["25"]["Gift_Multiplier"].AsFloat(), 1.0f);
    EXPECT_FLOAT_EQ(data["26"]["Gift_Multiplier"].AsFloat(), 1.1f);
    EXPECT_EQ(data["NOVICE_KeysReward"].AsInt(), 1);
    EXPECT_EQ(data["EXPERT_KeysReward"].AsInt(), 6);
}

TEST(LessonsTest, ALentCarIsNamedInItsLevelAndOtherLevelsPassThrough) {
    Sources sources = MakeSources(R"(
grade: NOVICE
lessons:
  - {lesson: 1, teaches: Drive the bus., start: [0, 0, 0], car: bus_001, bays: [{bay: [0, 40, 0]}]}
)");
    const auto files = BakeCourse(sources);
    EXPECT_EQ(files.at("Level/Level_1")["VehicleName"].AsString(), "bus_001");
    EXPECT_EQ(files.at("Level/Level_1")["MapParts"], Node(Node::List{"Roadsign_City_Common"}));
    // Level 3 has no lesson, so its level file still comes out, without a lent car, but no scene
    // is made for it.
    EXPECT_FALSE(files.at("Level/Level_3").Has("VehicleName"));
    EXPECT_FALSE(files.contains("scenes/Level_3"));
}

TEST(LessonsTest, ARulePassesItsWithToItsTemplate) {
    const std::string grade =
        "grade: NOVICE\nlessons:\n  - {lesson: 1, teaches: t, start: [0, -50, 0], rules: [{StopSign: [0, 0, 0], with: "
        "{spot: /Level/Spots/Spot0, at: [3, 0, 12]}}, {StopSign: [0, 10, 0]}], bays: [{bay: [0, 20, 0]}]}";
    const Node scene = BakeCourse(MakeSources(grade)).at("scenes/Level_1");
    const Node::List& rules = scene.Items().at(1)["children"].Items();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]["from"].AsString(), "rules/StopSign");
    // A rule's own place is [east, north, heading] and is turned into a position, whereas what
    // stands under with goes through as written. Read as a place, [3, 0, 12] would leave 0 at
    // index 2, not 12.
    EXPECT_EQ(rules[0]["position"].Items().at(2).AsFloat(), 0);
    EXPECT_EQ(rules[0]["with"]["spot"].AsString(), "/Level/Spots/Spot0");
    EXPECT_EQ(rules[0]["with"]["at"].Items().at(2).AsFloat(), 12);
    EXPECT_FALSE(rules[1].Has("with"));
}

TEST(LessonsTest, RefusesLessonsThatBreakTheCourse) {
    const std::string first = "grade: NOVICE\nlessons:\n  - {lesson: 1, teaches: t, start: [0, -50, 0], ";
    // Each case is meant to break one rule, and its numbers are chosen for that. From the start at
    // north -50, a bay at 300 is 350 m away. The long route runs 1200 m in legs of 250, 200, 200,
    // 200, 200 and 150 m, each shorter than that refused leg, so the complaint is about something
    // other than a single leg. Lesson 2 repeats lesson 1 with nothing but another teaches.
    const struct {
        std::string grade;
        // Filled from Texts.data() in many cases, which reads up to the terminating null; that
        // works because Texts views a whole string literal.
        std::string texts;
        std::string complaint;
    } cases[] = {
        {"grade: ROOKIE\nlessons: []", Texts.data(), "there is no grade ROOKIE"},
        {"grade: SKILLED\nlessons:\n  - {lesson: 3, teaches: t, start: [0, 0, 0], bays: [{bay: [0, 9, 0]}]}",
         Texts.data(), "lessons of SKILLED are numbered 26 to 50"},
        {first + "bays: [{bay: [0, 0, 0]}], colour: red}", Texts.data(), "a lesson has no colour"},
        {first + "bays: []}", Texts.data(), "ends in a bay"},
        {first + "bays: [{park: [0, 0, 0]}]}", Texts.data(), "no kind of bay park"},
        {first + "bays: [{bay: [0, 0, 0]}], weather: snow}", Texts.data(), "the town has no weather snow"},
        {first + "bays: [{bay: [0, 0, 0]}], district: moon}", Texts.data(), "the town has no district moon"},
        {first + "rules: [{StopSign: [0, 0, 0]}, {DoubleLine: [0, 9, 0]}], bays: [{bay: [0, 20, 0]}]}", Texts.data(),
         "brings in StopSign and DoubleLine at once"},
        {first + "rules: [{Roundabout: [0, 0, 0]}], bays: [{bay: [0, 20, 0]}]}", Texts.data(),
         "no rule template Roundabout"},
        {first + "rules: [{StopSign: [0, 0, 0], colour: red}], bays: [{bay: [0, 20, 0]}]}", Texts.data(),
         "may have its with"},
        {first + "rules: [{with: {}, StopSign: [0, 0, 0]}], bays: [{bay: [0, 20, 0]}]}", Texts.data(),
         "names its template first"},
        {first + "bays: [{bay: [0, 0, 0]}]}\n  - {lesson: 2, teaches: u, start: [0, -50, 0], bays: [{bay: [0, 0, 0]}]}",
         Texts.data(), "lesson 2: has the route and rules of lesson 1"},
        {first + "bays: [{bay: [0, 0, 0]}]}\n  - {lesson: 1, teaches: u, start: [0, 0, 0], bays: [{bay: [0, 9, 0]}]}",
         Texts.data(), "lesson 1 is written twice"},
        {first + "bays: [{bay: [0, 300, 0]}]}", Texts.data(), "350 m to the next spot"},
        {first +
             "route: [[0, 200, 0], [0, 400, 0], [0, 600, 0], [0, 800, 0], [0, 1000, 0]], bays: [{bay: [0, 1150, 0]}]}",
         Texts.data(), "more than 180"},
        {first + "bays: [{bay: [0, 0, 0]}]}", "KEY,English,French,German,Spanish,Russian,Arabic\n",
         "no text Lesson1.Title"},
        {first + "bays: [{bay: [0, 0, 0]}]}", "KEY,English,French,German,Spanish,Russian\n", "no Arabic column"},
        {first + "bays: [{bay: [0, 0, 0]}]}",
         "KEY,English,French,German,Spanish,Russian,Arabic\nLesson1.Title,a,b,c,d,e,f\nLesson1.Task,a,b,,d,e,f\n",
         "no German text for Lesson1.Task"},
    };
    for (const auto& [grade, texts, complaint] : cases) {
        try {
            BakeCourse(MakeSources(grade, texts));
            // Records the failure and lets the loop go on, so one missing complaint does not hide
            // the others.
            ADD_FAILURE() << "no complaint about " << grade;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint)) << grade;
        }
    }
}

TEST(LessonsTest, RefusesALessonWhoseLevelIsOfAnotherGrade) {
    Sources sources = MakeSources();
    sources.levels["2"] = Parse("{type: AcademyLevel, Difficulty: SKILLED, MapParts: [Roadsign_City_Common]}");
    // The lambda delays the call so that the matcher can run it and check both the exception's
    // type and its message.
    EXPECT_THAT([&] { BakeCourse(sources); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("lesson 2: its level is SKILLED")));
}

TEST(LessonsTest, TheBakeTakesEachGradesTextsFromItsOwnTopicFile) {
    const std::string header = "KEY,English,French,German,Spanish,Russian,Arabic\n";
    struct Case {
        std::string laterTexts;  ///< Lessons2.csv, beside Lessons.csv, which holds lesson 1's texts
        std::string error;       ///< empty when the course bakes
    } cases[] = {
        {header + "Lesson2.Title,a,b,c,d,e,f\nLesson2.Task,a,b,c,d,e,f\nSign.TollBooth,a,b,c,d,e,f\n", ""},
        {header + "Lesson2.Title,a,b,c,d,e,f\n", "has no text Lesson2.Task"},
        {"KEY,English\nLesson2.Title,a\nLesson2.Task,a\n", "has other columns than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laterTexts);
        // Made anew for each case, so no content or baked output is left over from the one before.
        TemporaryFolder folder;
        const auto content = folder.Path() / "content";
        for (const char* sub : {"lessons", "Level", "rules", "locale/Localisation"})
            std::filesystem::create_directories(content / sub);
        ASSERT_TRUE(WriteFile(content / "lessons/Course.yaml", Course));
        ASSERT_TRUE(WriteFile(content / "lessons/Novice.yaml", std::string(Grade)));
        // On this path a rule is known by its file in the rules folder instead of the ruleExists
        // callback, so an empty template is enough.
        for (const char* rule : {"StopSign", "TollBooth"})
            ASSERT_TRUE(WriteFile(content / "rules" / (std::string(rule) + ".yaml"), "children: []\n"));
        for (const char* n : {"1", "2"})
            ASSERT_TRUE(WriteFile(content / "Level" / ("Level_" + std::string(n) + ".yaml"),
                                  "{type: AcademyLevel, Difficulty: NOVICE, MapParts: [Roadsign_City_Common]}\n"));
        // Holds nothing for lesson 2 or the toll booth. The first case can bake only if
        // Lessons2.csv is read as well.
        ASSERT_TRUE(WriteFile(content / "locale/Localisation/Lessons.csv",
                              header + "Lesson1.Title,a,b,c,d,e,f\nLesson1.Task,a,b,c,d,e,f\n"
                                       "Sign.StopSign,a,b,c,d,e,f\nLesson.NewSigns,a,b,c,d,e,f\n"));
        ASSERT_TRUE(WriteFile(content / "locale/Localisation/Lessons2.csv", c.laterTexts));
        Bakery bakery(content, folder.Path() / "assets");
        // Planning comes before Run, which does the work and returns the errors.
        PlanLessons(bakery, content);
        const std::vector<std::string> errors = bakery.Run("test");
        if (c.error.empty()) {
            EXPECT_THAT(errors, testing::IsEmpty());
            EXPECT_TRUE(std::filesystem::exists(folder.Path() / "assets/scenes/Level_2.json"));
        } else {
            // Asserted because errors[0] is read next; with an empty list that would be out of
            // bounds.
            ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
            EXPECT_THAT(errors[0], testing::HasSubstr(c.error));
        }
    }
}

TEST(LessonsTest, ALessonLoadsItsDistrictAndWeatherAndOnlyTheFirstNightTeachesTheHeadlights) {
    Sources sources = MakeSources(R"(
grade: NOVICE
lessons:
  - {lesson: 1, teaches: a, start: [0, 0, 0], district: homes, weather: night, bays: [{bay: [0, 40, 0]}]}
  - {lesson: 2, teaches: b, start: [0, 9, 0], district: highway, weather: night, bays: [{bay: [0, 40, 0]}]}
  - {lesson: 3, teaches: c, start: [5, 0, 0], weather: rain, bays: [{bay: [0, 40, 0]}]}
)",
                                  std::string(Texts) + "Lesson3.Title,a,b,c,d,e,f\nLesson3.Task,a,b,c,d,e,f\n");
    const auto files = BakeCourse(sources);
    // The lesson's parts follow those the level already has, first the district and then the
    // weather. Lesson 3 names no district, so it gains the rain alone.
    const auto parts = [&](int n) { return files.at("Level/Level_" + std::to_string(n))["MapParts"]; };
    EXPECT_EQ(parts(1), Node(Node::List{"Roadsign_City_Common", "City_Homes", "City_Night"}));
    EXPECT_EQ(parts(2), Node(Node::List{"Roadsign_City_Common", "City_Highway", "City_Night"}));
    EXPECT_EQ(parts(3), Node(Node::List{"Roadsign_City_Common", "City_Rain"}));
    const auto objects = [&](int n) {
        std::map<std::string, Node> named;
        for (const Node& object : files.at("scenes/Level_" + std::to_string(n)).Items())
            named[object["name"].AsString()] = object;
        return named;
    };
    EXPECT_EQ(objects(1).at("NightStart")["NightStart"]["tutorial"].AsString(), "/NightTutorial");
    EXPECT_EQ(objects(1).at("NightTutorial")["from"].AsString(), "play/level/NightTutorial");
    // The second night still has its NightStart, but with no tutorial to point to, as the
    // headlights were taught in lesson 1.
    EXPECT_FALSE(objects(2).at("NightStart")["NightStart"].Has("tutorial"));
    EXPECT_FALSE(objects(2).contains("NightTutorial"));
    EXPECT_FALSE(objects(3).contains("NightStart"));
}

}  // namespace
}  // namespace kerbside::lessons
