/*
 * Plays the part of a player's fingers, keyboard and eyes for a script. A target word is resolved
 * by FindTapTarget, turned into a screen point by AimAt, which refuses anything a real pointer
 * could not reach, and then pressed by injecting input events. Events are followed by a frame, so
 * that the game sees a press and its release in different frames. Commands that hold a finger down
 * share one record of fingers, which lets a later line release what an earlier one pressed.
 */
#include <fstream>

#include "engine/core/FileIo.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/controls/Selectable.h"
#include "game/shell/LoadingCircle.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

/// Frames that a `drag` takes from press to release.
constexpr int DragFrames = 10;

/// Fingers held by `hold`, by the target's path; each command presses with a finger of its own.
struct Fingers {
    // The press point is kept with the finger, so that the release lands where the press did even
    // if the target has moved since.
    std::map<std::string, std::pair<int, Vec2>> held;
    int next = 1;
};

// Judges the text's own colour alone; the fade of a group around it is left to AimAt.
bool IsShown(const Text& text) { return text.IsRunning() && text.GetColor().a > 0 && !text.GetText().empty(); }

/// The running texts on screen, in tree order.
std::vector<Ref<Text>> VisibleTexts() {
    std::vector<Ref<Text>> texts;
    for (const Ref<Text>& text : Object::FindAllOfType<Text>()) {
        const std::array<Vec2, 4> corners = text->Box().ScreenCorners();
        const Rect screen{{0, 0}, Screen::Size()};
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. A text that is
        // partly off screen still counts while its centre is on it.
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        if (IsShown(*text) && screen.Contains(centre)) texts.push_back(text);
    }
    return texts;
}

/// As written, or as drawn with its tags taken out.
bool Shows(const Text& text, std::string_view wanted) {
    // The whole text must match, not a part of it: "Play" does not find "Play again". Only the
    // drawn form is trimmed.
    return text.GetText() == wanted || Trim(text.Layout().plain) == wanted;
}

bool CatchesPointers(const Object& object) {
    bool catches = false;
    object.ForEach<Graphic>([&](const Graphic& graphic) { catches |= graphic.IsRunning() && graphic.RaycastTarget(); });
    return catches;
}

void Press(PointerEvent::Kind kind, int finger, Vec2 at) { Input::Inject(PointerEvent{kind, finger, at}); }

void AddPointerTaps(Playtest& playtest, const std::shared_ptr<Fingers>& fingers) {
    using Kind = PointerEvent::Kind;
    playtest.AddCommand("tap T", [&playtest, fingers](const Arguments& arguments) {
        // Aiming comes before a finger number is taken, so a target out of reach fails with
        // nothing pressed.
        const Vec2 at = AimAt(FindTapTarget(playtest, arguments[0]));
        const int finger = fingers->next++;
        Press(Kind::Down, finger, at);
        playtest.Step();
        Press(Kind::Up, finger, at);
        playtest.Step();
    });
    playtest.AddCommand("hold T", [&playtest, fingers](const Arguments& arguments) {
        Object& target = FindTapTarget(playtest, arguments[0]);
        // A second hold on the same path would overwrite the first finger's entry, and no command
        // could then lift that finger.
        if (fingers->held.contains(target.Path())) throw CommandError(target.Path() + " is held already");
        const Vec2 at = AimAt(target);
        const int finger = fingers->next++;
        fingers->held[target.Path()] = {finger, at};
        Press(Kind::Down, finger, at);
        playtest.Step();
    });
    playtest.AddCommand("release T", [&playtest, fingers](const Arguments& arguments) {
        // Only the path is needed here, without AimAt, so a control that has been covered since
        // can still be released. A quoted target must still be showing, though, for its path to be
        // found.
        const std::string path = FindTapTarget(playtest, arguments[0]).Path();
        const auto held = fingers->held.find(path);
        if (held == fingers->held.end()) throw CommandError(path + " is not held");
        // The event is sent before the erase, which invalidates the iterator that holds the finger
        // and its point.
        Press(Kind::Up, held->second.first, held->second.second);
        fingers->held.erase(held);
        playtest.Step();
    });
    playtest.AddCommand("drag T DX DY", [&playtest, fingers](const Arguments& arguments) {
        const std::optional<float> dx = ParseFloat(arguments[1].text), dy = ParseFloat(arguments[2].text);
        if (!dx || !dy) throw CommandError("expected a distance in pixels, right and up");
        const Vec2 from = AimAt(FindTapTarget(playtest, arguments[0]));
        const int finger = fingers->next++;
        Press(Kind::Down, finger, from);
        playtest.Step();
        // Counting from 1 to DragFrames makes the last move land on the full distance: a DX of 100
        // moves the finger to 10, 20 and so on up to 100 pixels from the start. Each point is
        // computed from the start, so rounding does not build up.
        for (int frame = 1; frame <= DragFrames; ++frame) {
            Press(Kind::Move, finger, from + Vec2(*dx, *dy) * (static_cast<float>(frame) / DragFrames));
            playtest.Step();
        }
        Press(Kind::Up, finger, from + Vec2(*dx, *dy));
        playtest.Step();
    });
}

void AddKeys(Playtest& playtest) {
    playtest.AddCommand("key NAME [down|up]", [&playtest](const Arguments& arguments) {
        const std::optional<Key> key = ParseEnum<Key>(arguments[0].text);
        if (!key || *key == Key::None) throw CommandError("there is no key " + arguments[0].text);
        // Without a direction both branches below run, giving a press of one frame. With "down"
        // the key stays down over the following lines until a "key NAME up".
        const std::string direction = arguments.size() > 1 ? arguments[1].text : "press";
        if (direction != "press" && direction != "down" && direction != "up")
            throw CommandError("a key goes down or up");
        if (direction != "up") {
            Input::Inject(KeyEvent{*key, true});
            playtest.Step();
        }
        if (direction != "down") {
            Input::Inject(KeyEvent{*key, false});
            playtest.Step();
        }
    });
}

/// Whether a pointer would reach the object's control at its centre.
bool IsTappable(const Object& object) {
    // AimAt reports an unreachable target by throwing, which is an ordinary answer here and not a
    // failure of the command.
    try {
        AimAt(object);
        return true;
    } catch (const CommandError&) {
        return false;
    }
}

void AddLooks(Playtest& playtest) {
    playtest.AddCommand("ui", [&playtest](const Arguments&) {
        playtest.Print("scenes: " + Join(Scenes::LoadedNames(), ", "));
        for (const Ref<Text>& text : VisibleTexts())
            playtest.Print(fmt::format("text \"{}\" at {}", text->GetText(), text->Owner().Path()));
        // One object can carry several components that answer pointers; the set prints its path
        // once.
        std::set<std::string> listed;
        const auto listTappable = [&](Object& object) {
            if (!object.IsActive() || listed.contains(object.Path()) || !IsTappable(object)) return;
            listed.insert(object.Path());
            playtest.Print("tap " + object.Path());
        };
        for (const Ref<Component>& control : Object::FindAllOfType<Component>()) {
            if (!control->IsRunning()) continue;
            // A control that is switched off is left out although a pointer could reach it, since
            // a tap on it would do nothing.
            if (const auto* selectable = dynamic_cast<const Selectable*>(control.Get());
                selectable && !selectable->IsInteractable())
                continue;
            const bool answers = dynamic_cast<PointerClickHandler*>(control.Get()) ||
                                 dynamic_cast<PointerDownHandler*>(control.Get()) ||
                                 dynamic_cast<DragHandler*>(control.Get());
            if (answers) listTappable(control->Owner());
        }
    });
    playtest.AddCommand("until text TEXT", [&playtest](const Arguments& arguments) {
        // The texts are gathered afresh on each call, because StepUntil asks again after every
        // frame and texts come and go meanwhile. The argument is compared as text whether quoted
        // or not; quotes are needed just to keep several words together.
        const auto shows = [&] {
            return std::ranges::any_of(VisibleTexts(),
                                       [&](const Ref<Text>& t) { return Shows(*t, arguments[0].text); });
        };
        playtest.StepUntil("such text", shows);
    });
    playtest.AddCommand("show TEMPLATE", [&playtest](const Arguments& arguments) {
        // Loaded before the start-up is touched, so a misspelt name fails without disturbing the
        // running game.
        const Ref<Object> shown = Resources::LoadTemplate(arguments[0].text);
        if (!shown) throw CommandError("there is no template " + arguments[0].text);
        // The start-up would carry the game on to its title; a shown template gets the quiet scene under it instead.
        if (LoadingCircle::instance) {
            LoadingCircle::instance->Owner().Destroy();
            playtest.StepUntil("the start-up's scene", [] { return Scenes::IsLoaded("MainScene"); });
        }
        // The copy takes the template's own name, so that later lines can find it by that name.
        shown->Instantiate().SetName(shown->Name());
        playtest.Step();
    });
    playtest.AddCommand("shot FILE", [&playtest](const Arguments& arguments) {
        Engine& engine = Engine::Current();
        if (!engine.Find<Renderer>()) {
            // A run without drawing has no renderer until the first shot; the UI finds it in the next frame.
            InstallRendering(engine);
            playtest.Step();
        }
        const Status written = WriteFile(arguments[0].text, engine.Get<Renderer>().Capture().EncodePng());
        if (!written) throw CommandError(written.Error());
    });
}

}  // namespace

Object& FindTapTarget(const Playtest& playtest, const Word& word) {
    // An unquoted word may find an inactive object, which AimAt then reports as hidden. For a
    // quoted one the first match in tree order is taken, and the result is the label's object, not
    // the button round it.
    if (!word.quoted) return playtest.FindObject(word.text);
    for (const Ref<Text>& text : VisibleTexts()) {
        if (Shows(*text, word.text)) return text->Owner();
    }
    throw CommandError("no text \"" + word.text + "\" shows");
}

/// The centre of the target on screen, where a pointer would reach it. A label may stand for the control below it.
Vec2 AimAt(const Object& target) {
    const std::string name = target.Path();
    // The checks run from the target itself outwards to what surrounds and covers it, so the error
    // names the nearest reason.
    if (!target.IsActive() || CanvasGroup::At(target).alpha <= 0) throw CommandError(name + " is hidden");
    const Ref<UiRect> box = target.Get<UiRect>();
    if (!box) throw CommandError(name + " is not on a canvas");
    const std::array<Vec2, 4> corners = box->ScreenCorners();
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    if (!Rect{{0, 0}, Screen::Size()}.Contains(centre)) throw CommandError(name + " is off screen");
    // A scrolled list can hold a row whose centre is on screen but outside the list's window.
    // Every masking ancestor has to contain the point, not just the nearest.
    for (Ref<Object> above = target.Parent(); above; above = above->Parent()) {
        const Ref<UiRect> window = above->Get<UiRect>();
        if (above->Get<Mask>() && window && !window->ContainsScreenPoint(centre))
            throw CommandError(name + " is hidden outside " + above->Path());
    }
    const Ref<Object> hit = PointerRouter::ObjectAt(centre);
    if (!hit) throw CommandError(name + " is hidden: nothing there catches pointers");
    // Two cases count as reaching: the pointer hits something inside the target, such as an icon
    // on a button, or the target catches no pointers and sits inside what was hit, such as a label
    // on its button. A target that catches pointers itself gets no such allowance, so a hit on its
    // parent means it is not reached.
    const bool reaches = hit->IsWithin(target) || (!CatchesPointers(target) && target.IsWithin(*hit));
    if (!reaches) throw CommandError(name + " is covered by " + hit->Path());
    return centre;
}

void AddPointerCommands(Playtest& playtest) {
    // The commands that press share ownership of the fingers, which therefore live as long as
    // those commands do.
    AddPointerTaps(playtest, std::make_shared<Fingers>());
    AddKeys(playtest);
    AddLooks(playtest);
}

}  // namespace kerbside
