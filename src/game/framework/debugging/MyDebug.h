#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class Text;

/// The framework's log front: messages below `DebugLevel` are dropped. The line aids collect lines for a
/// development view; the game itself draws none of them.
class MyDebug {
public:
    enum class DebugLevelType { Information, Warning, Error };
    struct Line {
        Vec3 start{0}, end{0};
        Color color;
        float duration = 0;  ///< seconds
        bool depthTest = true;
    };

    static inline DebugLevelType DebugLevel = DebugLevelType::Information;
    /// A run with the development switch.
    static bool IsDebugBuildOrEditor();

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    template <class... Args>
    static void LogF(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningF(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorF(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Warns, and raises nothing.
    static void Throw(std::string_view message) { kerbside::Log::Warning("{}", message); }

    /// Shows the text on the object "DebugText", in development runs.
    static void DebugText(const std::string& text);

    static void DrawLine(Vec3 start, Vec3 end, Color color, float duration = 0, bool depthTest = true);
    static void DrawRay(Vec3 start, Vec3 direction, Color color, float duration = 0, bool depthTest = true);
    static void DrawCube(Vec3 position, Color color, Vec3 size, float duration = 0);
    static void DrawRect(Rect rect, Color color, float duration = 0);
    static void DrawRect(Vec3 position, Color color, Vec3 size, float duration = 0);
    static void DrawPoint(Vec3 position, Color color, float size, float duration = 0);
    /// The rectangle's four edges in the x-y plane, as a scene-view outline that stays one frame.
    static void DrawGizmoRect(Rect rect, Color color);
    /// The lines drawn so far, oldest first; a development view takes them.
    static std::vector<Line>& Lines();
};

/// Copies errors and faults into a file of the data folder ("log.txt"), overwritten at each start, in development
/// runs (or always, without `DebugBuildsOnly`).
class LogToDisk : public SingletonPersistant<LogToDisk> {
public:
    static void Describe(Type<LogToDisk>& type);
    std::string LogFileName = "log.txt";
    bool DebugBuildsOnly = true;

    void HandleLogMessage(Severity severity, std::string_view message);

protected:
    void GameSetup() override;
    void GameDestroy() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Works() const { return !DebugBuildsOnly || MyDebug::IsDebugBuildOrEditor(); }

    std::unique_ptr<Log::Listener> listener;
    bool opened = false;
    bool writing = false;
};

/// Shows the latest log messages on the text of its object; `Hide` and `Show` fold it away and back.
class LogToScreen : public Component {
public:
    static void Describe(Type<LogToScreen>& type);
    int MaxLines = 30;
    bool DebugBuildsOrEditorOnly = false;

    const std::string& Output() const { return output; }
    /// The stack trace of the last message; the engine's log carries none, so it stays empty.
    const std::string& Stack() const { return stack; }
    static const std::string& ShownLog() { return myLog; }
    void HandleLogMessage(Severity severity, std::string_view message);
    void Hide();
    void Show();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Redraw();

    static inline std::string myLog;
    static inline std::deque<std::string> LogMessagesQueue;
    std::string output, stack;
    bool hidden = false;
    std::unique_ptr<Log::Listener> listener;
};

}  // namespace kerbside
