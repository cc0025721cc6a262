/*
 * Feeds an Input from a schedule instead of a device: BeginFrame moves the pointer events and key
 * presses that are due into the base class's queues, then lets it advance. They come from Schedule
 * and ScheduleKey, called directly or by LoadScript once a whole text script has parsed. Pointer
 * events are appended and put in order late, with next_ marking where the pending ones begin,
 * while keys are sorted as they are inserted.
 */
#include "platform/input/HeadlessInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

bool ParseKind(const std::string& word, PointerEvent::Kind& kind) {
    using Kind = PointerEvent::Kind;
    static const std::pair<const char*, Kind> kNames[] = {{"press", Kind::Press},
                                                          {"move", Kind::Move},
                                                          {"release", Kind::Release},
                                                          {"touch-down", Kind::TouchDown},
                                                          {"touch-move", Kind::TouchMove},
                                                          {"touch-up", Kind::TouchUp},
                                                          {"touch-cancel", Kind::TouchCancel}};
    for (const auto& [name, k] : kNames)
        if (word == name) {
            kind = k;
            return true;
        }
    return false;
}

// True only when the whole word is one number in range: "12px" leaves characters over, "1.5" read
// as an integer stops at the point, and "-1" is refused for an unsigned frame. A failure may still
// have written `out`: "12px" stores 12.
template <class T>
bool ParseNumber(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
// This libc++ (the WebAssembly build's) reads only whole numbers with
// from_chars; strtof reads the same decimal forms once the ones from_chars
// refuses (leading space or plus, hexadecimal) are ruled out.
template <>
bool ParseNumber(const std::string& word, float& out) {
    // The empty word needs its own test: strtof would consume nothing, stop where the word ends
    // and so pass it as 0.
    if (word.empty() || word[0] == '+' || std::isspace(static_cast<unsigned char>(word[0])) ||
        word.find_first_of("xX") != std::string::npos)
        return false;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (end != word.c_str() + word.size()) return false;
    out = value;
    return true;
}
#endif

}  // namespace

void HeadlessInput::Schedule(uint64_t frame, const PointerEvent& event, bool worldPosition) {
    // Comparing with the last entry is enough: after pending frames 5 and 9, a 7 clears the flag,
    // which stays clear until Order runs. Once all are delivered, the last entry no longer counts.
    if (scheduled_.size() > next_ && frame < scheduled_.back().frame) ordered_ = false;
    scheduled_.push_back({frame, event, worldPosition});
}

void HeadlessInput::Order() {
    if (ordered_) return;
    // Delivered entries stay out of the sort; one moved past next_ would be queued a second time.
    std::stable_sort(scheduled_.begin() + static_cast<std::ptrdiff_t>(next_), scheduled_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    ordered_ = true;
}

namespace {

// A key name as SDL writes it: a letter or digit, or a word of letters and
// digits ("Return", "F11", "Keypad 1" is not taken: no spaces in a script).
bool IsKeyName(const std::string& name) {
    // Checks the form only, so a well-formed word that names no key passes.
    if (name.empty() || name.size() > 16) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// A bad line reports its first fault and parsing goes on, so one call lists every bad line. Good
// lines wait in local lists until the end.
std::vector<std::string> HeadlessInput::LoadScript(std::string_view text) {
    std::vector<std::string> errors;
    std::vector<ScriptedEvent> parsed;
    std::vector<std::pair<uint64_t, std::string>> keys;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) { errors.push_back("line " + std::to_string(number) + ": " + what); };
        ScriptedEvent e;
        // Key lines have three words, so they are taken before the test for four below.
        if (w.size() >= 2 && w[1] == "key") {
            if (!ParseNumber(w[0], e.frame) || e.frame == 0) {
                fail("the frame must be a whole number from 1, not \"" + w[0] + "\"");
            } else if (w.size() != 3 || !IsKeyName(w[2])) {
                fail(
                    "expected FRAME key NAME with one of SDL's key names (Left, Right, Return, Space, Escape, H, 1, 2, "
                    "Tab, ShiftTab, F11)");
            } else {
                keys.emplace_back(e.frame, w[2]);
            }
            continue;
        }
        if (w.size() < 4) {
            fail("expected FRAME ACTION X Y");
            continue;
        }
        if (!ParseNumber(w[0], e.frame) || e.frame == 0) {
            fail("the frame must be a whole number from 1, not \"" + w[0] + "\"");
            continue;
        }
        if (!ParseKind(w[1], e.event.kind)) {
            fail("unknown action \"" + w[1] + "\"");
            continue;
        }
        // The finite test is needed because "inf" and "nan" parse as floats.
        if (!ParseNumber(w[2], e.event.position.x) || !ParseNumber(w[3], e.event.position.y) ||
            !std::isfinite(e.event.position.x) || !std::isfinite(e.event.position.y)) {
            fail("the position must be two finite numbers, not \"" + w[2] + " " + w[3] + "\"");
            continue;
        }
        bool good = true;
        // Options may come in either order. In "3 touch-down 10 20 finger 2 world", "finger" also
        // consumes the 2, and the loop goes on at "world"; a "finger" without a whole number after
        // it is reported as unexpected.
        for (size_t i = 4; i < w.size() && good; ++i) {
            if (w[i] == "world") {
                e.worldPosition = true;
            } else if (w[i] == "finger" && i + 1 < w.size() && ParseNumber(w[i + 1], e.event.fingerId)) {
                ++i;
            } else {
                fail("unexpected \"" + w[i] + "\"");
                good = false;
            }
        }
        if (good) parsed.push_back(e);
    }
    if (!errors.empty()) return errors;
    for (const ScriptedEvent& e : parsed) Schedule(e.frame, e.event, e.worldPosition);
    for (auto& [frame, name] : keys) ScheduleKey(frame, std::move(name));
    return errors;
}

void HeadlessInput::ScheduleKey(uint64_t frame, std::string name) {
    // upper_bound places a key after those of the same frame, keeping the order given: with keys
    // at 3, 5 and 5, another 5 goes last and a 4 goes second.
    const auto at = std::upper_bound(scheduledKeys_.begin(), scheduledKeys_.end(), frame,
                                     [](uint64_t f, const auto& k) { return f < k.first; });
    scheduledKeys_.insert(at, {frame, std::move(name)});
}

void HeadlessInput::BeginFrame(World& world) {
    Order();
    const uint64_t frame = world.GetTime().FrameCount();
    size_t dueKeys = 0;
    for (; dueKeys < scheduledKeys_.size() && scheduledKeys_[dueKeys].first <= frame; ++dueKeys)
        EnqueueKey(scheduledKeys_[dueKeys].second);
    scheduledKeys_.erase(scheduledKeys_.begin(), scheduledKeys_.begin() + static_cast<std::ptrdiff_t>(dueKeys));
    // An event scheduled for a frame already past is still due, and goes out at the next call.
    for (; next_ < scheduled_.size() && scheduled_[next_].frame <= frame; ++next_) {
        PointerEvent e = scheduled_[next_].event;
        if (scheduled_[next_].worldPosition) {
            if (const Camera* camera = Camera::Main(world))
                e.position = camera->WorldToScreenPoint({e.position.x, e.position.y, 0}).xy();
        }
        Enqueue(e);
    }
    // Dropping only when at least half were delivered means an erase never moves more entries than
    // it removes: with 10 entries and next_ at 5, five go and five shift.
    if (next_ * 2 >= scheduled_.size()) {
        scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(next_));
        next_ = 0;
    }
    // Comes last because the base class takes its queues over here; events queued after it would
    // be seen a frame late.
    Input::BeginFrame(world);
}

}  // namespace engine
