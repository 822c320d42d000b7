/*
 * Filters log messages by level, records debug shapes as line segments, and copies the log to a
 * file or a label. The shapes all break down into DrawLine calls, which append to the one list
 * behind Lines. LogToDisk and LogToScreen each own a log listener from OnEnable to OnDisable, and
 * their HandleLogMessage does the copying.
 */
#include "game/framework/debugging/MyDebug.h"

#include "engine/core/Time.h"
#include "engine/platform/DataFiles.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

// The names differ from the enumerators in places: an Alert is written as "Assert" and a Fault as
// "Exception".
const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Info: return "Log";
        case Severity::Warning: return "Warning";
        case Severity::Error: return "Error";
        case Severity::Alert: return "Assert";
        case Severity::Fault: return "Exception";
    }
    return "Log";
}

}  // namespace

bool MyDebug::IsDebugBuildOrEditor() { return Engine::Current().Options().dev; }

// A message passes when DebugLevel is at or below its own level. It goes in as an argument of
// "{}", so braces in it are not read as a format. The kerbside:: is needed because Log alone would
// name this method.
void MyDebug::Log(std::string_view message) {
    if (DebugLevel <= DebugLevelType::Information) kerbside::Log::Info("{}", message);
}

void MyDebug::LogWarning(std::string_view message) {
    if (DebugLevel <= DebugLevelType::Warning) kerbside::Log::Warning("{}", message);
}

void MyDebug::LogError(std::string_view message) {
    if (DebugLevel <= DebugLevelType::Error) kerbside::Log::Error("{}", message);
}

void MyDebug::DebugText(const std::string& text) {
    if (!IsDebugBuildOrEditor()) return;
    const Ref<Object> holder = Object::Find("DebugText");
    if (const Ref<Text> label = holder ? holder->Get<Text>() : nullptr) label->SetText(text);
}

// The list is built on first use, so drawing needs no setup. Don't hold a reference to an element
// across a DrawLine, as push_back may move them.
std::vector<MyDebug::Line>& MyDebug::Lines() {
    static std::vector<Line> lines;
    return lines;
}

void MyDebug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
    Lines().push_back({start, end, color, duration, depthTest});
}

// The length of direction counts: from (1, 0, 0) with (0, 2, 0) the line ends at (1, 2, 0).
void MyDebug::DrawRay(Vec3 start, Vec3 direction, Color color, float duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void MyDebug::DrawCube(Vec3 position, Color color, Vec3 size, float duration) {
    const Vec3 half = size * 0.5f;
    // The bits of i pick the sign on x, y and z: corner 5 (binary 101) lies at +x, -y, +z.
    const auto corner = [&](int i) {
        return position + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    };
    // Each edge joins two corners that differ in one axis.
    for (int i = 0; i < 8; ++i) {
        // Skipping axes whose bit is already set draws each edge once, from its lower corner:
        // corner 0 starts three, corner 7 none, 12 in all.
        for (const int axis : {1, 2, 4}) {
            if (!(i & axis)) DrawLine(corner(i), corner(i | axis), color, duration);
        }
    }
}

// The other overload wants a centre: min (2, 1) and size (4, 2) give (4, 2, 0).
void MyDebug::DrawRect(Rect rect, Color color, float duration) {
    const Vec2 size = rect.Size();
    DrawRect(Vec3(rect.min + size * 0.5f, 0), color, Vec3(size, 0), duration);
}

// The rectangle lies flat at position.z; size.z plays no part. The corners run round the outline,
// and the modulo joins the last to the first.
void MyDebug::DrawRect(Vec3 position, Color color, Vec3 size, float duration) {
    const Vec3 half = size * 0.5f;
    const Vec3 corners[] = {position + Vec3(-half.x, -half.y, 0), position + Vec3(half.x, -half.y, 0),
                            position + Vec3(half.x, half.y, 0), position + Vec3(-half.x, half.y, 0)};
    for (int i = 0; i < 4; ++i) DrawLine(corners[i], corners[(i + 1) % 4], color, duration);
}

void MyDebug::DrawGizmoRect(Rect rect, Color color) { DrawRect(rect, color, 0); }

// Here size is the reach from centre to tip, so 0.5 spans 1 along each axis.
void MyDebug::DrawPoint(Vec3 position, Color color, float size, float duration) {
    const Vec3 tips[] = {position + Axis::Up * size,      position + Axis::Right * size,
                         position - Axis::Up * size,      position - Axis::Right * size,
                         position + Axis::Forward * size, position - Axis::Forward * size};
    // The three axes through the point: up to down, right to left, forward to back.
    DrawLine(tips[0], tips[2], color, duration);
    DrawLine(tips[1], tips[3], color, duration);
    DrawLine(tips[4], tips[5], color, duration);
    // The octahedron: the four tips around the middle, each joined to its neighbour and to both poles.
    const int ring[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        DrawLine(tips[ring[i]], tips[ring[(i + 1) % 4]], color, duration);
        DrawLine(tips[ring[i]], tips[4], color, duration);
        DrawLine(tips[ring[i]], tips[5], color, duration);
    }
}

void LogToDisk::Describe(Type<LogToDisk>& type) {
    type.Field("LogFileName", &LogToDisk::LogFileName).Field("DebugBuildsOnly", &LogToDisk::DebugBuildsOnly);
}

// The empty write tests that the file can be written; until it succeeds, HandleLogMessage drops
// everything.
void LogToDisk::GameSetup() {
    if (!Works()) return;
    SingletonPersistant::GameSetup();
    opened = static_cast<bool>(DataFiles::Write(LogFileName, ""));
    Log::Info("ExceptionLogger to :{}", (DataFiles::Folder() / LogFileName).string());
}

// The callback captures this, so the listener must not outlive the object. OnDisable and
// GameDestroy both reset it, and a second reset does nothing.
void LogToDisk::OnEnable() {
    if (!Works()) return;
    listener = std::make_unique<Log::Listener>(
        [this](Severity severity, std::string_view message) { HandleLogMessage(severity, message); });
}

void LogToDisk::OnDisable() { listener.reset(); }

// Only errors and faults are copied. A failed append loses its line, but later ones are still
// tried.
void LogToDisk::HandleLogMessage(Severity severity, std::string_view message) {
    if (!opened || writing || (severity != Severity::Error && severity != Severity::Fault)) return;
    // Writing may itself log; that message is not copied.
    writing = true;
    const std::string line =
        fmt::format("Logged at: {} - Log Desc: {} - Trace:  - Type: {}\n",
                    Time::LocalDate().ToString("yyyy-MM-dd HH:mm:ss"), message, SeverityName(severity));
    (void)DataFiles::Append(LogFileName, line);
    writing = false;
}

void LogToDisk::GameDestroy() {
    // Dropped before the base's teardown, so nothing logged there comes back to this object.
    listener.reset();
    opened = false;
    SingletonPersistant::GameDestroy();
}

void LogToScreen::Describe(Type<LogToScreen>& type) {
    type.Field("MaxLines", &LogToScreen::MaxLines)
        .Field("DebugBuildsOrEditorOnly", &LogToScreen::DebugBuildsOrEditorOnly)
        .Method("Hide", &LogToScreen::Hide)
        .Method("Show", &LogToScreen::Show);
}

void LogToScreen::OnCreate() {
    output.clear();
    stack.clear();
}

void LogToScreen::OnEnable() {
    if (DebugBuildsOrEditorOnly && !MyDebug::IsDebugBuildOrEditor()) return;
    listener = std::make_unique<Log::Listener>(
        [this](Severity severity, std::string_view message) { HandleLogMessage(severity, message); });
}

void LogToScreen::OnDisable() { listener.reset(); }

// MaxLines counts queue entries, not lines on screen. A fault adds two: with a limit of 3 and 2
// queued, the oldest is dropped.
void LogToScreen::HandleLogMessage(Severity severity, std::string_view message) {
    output = std::string(message);
    LogMessagesQueue.push_back(fmt::format("\n [{}] : {}", SeverityName(severity), output));
    // A fault keeps its trace as an entry of its own.
    if (severity == Severity::Fault) LogMessagesQueue.push_back("\n" + stack);
    while (static_cast<int>(LogMessagesQueue.size()) > MaxLines) LogMessagesQueue.pop_front();
    myLog.clear();
    for (const std::string& entry : LogMessagesQueue) myLog += entry;
    Redraw();
}

// Only the label is blanked; messages go on collecting, so Show brings up the latest ones.
void LogToScreen::Hide() {
    hidden = true;
    Redraw();
}

void LogToScreen::Show() {
    hidden = false;
    Redraw();
}

void LogToScreen::Redraw() {
    if (const Ref<Text> label = Get<Text>()) label->SetText(hidden ? std::string() : myLog);
}

}  // namespace kerbside
