#include "providers/Answers.h"

#include <vector>

#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

/// Holds the answers given during a frame until the next one begins.
class AnswerQueue final : public System {
public:
    void Add(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    void BeginFrame() override {
        // Answers may give further answers, which wait for the frame after.
        std::vector<std::function<void()>> due = std::exchange(waiting, {});
        for (const std::function<void()>& answer : due) answer();
    }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace

void AnswerLater(std::function<void()> answer) { Engine::Current().Get<AnswerQueue>().Add(std::move(answer)); }

void InstallProviders(Engine& engine) { engine.Add<AnswerQueue>(); }

}  // namespace kerbside
