/*
 * Reads a script in batches of the lines that have arrived, strips the comments and runs each line
 * as one command against the driver. The Interpreter looks the first word up in a table and hands
 * the remaining words to that command, which sends input, runs frames, or reads and writes fields.
 * Game time passes only in the commands that run frames, so events sent by several lines before
 * them arrive together. Errors get the script's name and line number on their way out.
 */
#include "drive/script.hpp"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>

#include <fmt/core.h>

#include "drive/field_path.hpp"
#include "drive/words.hpp"
#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "platform/key_names.hpp"

namespace velzar::drive {
namespace {

/// Whether the "#" at that place belongs to a value, as in "bike.glb#Tank", "track #2" and "#ff8000".
bool isPartOfValue(std::string_view line, std::size_t mark) {
    // Reads the word that follows the mark. In "bike.glb#Tank" the mark is inside a word and
    // belongs to it. At the start of a word it must be followed by hexadecimal digits alone, so
    // "#2" and "#ff8000" are values and "#tank" is a comment. With a blank right after the mark it
    // is a comment in both cases. The mark must not be the line's first character, as the one
    // before it is read.
    const std::size_t end = std::min(line.find_first_of(" \t", mark), line.size());
    const std::string_view after = line.substr(mark + 1, end - mark - 1);
    if (after.empty()) return false;
    const bool beginsAWord = line[mark - 1] == ' ' || line[mark - 1] == '\t';
    return !beginsAWord || toNumber<std::uint32_t>(after, 16);
}

std::string_view withoutComment(std::string_view line) {
    line = trimmed(line);
    // Only these commands compare or set values. In the others the first mark begins the comment.
    const bool hasValue =
        line.starts_with("set") || line.starts_with("expect") || line.starts_with("until") || line.starts_with("keep");
    std::size_t mark = line.find('#');
    while (hasValue && mark != std::string_view::npos && isPartOfValue(line, mark)) mark = line.find('#', mark + 1);
    return trimmed(line.substr(0, mark));
}

/// All of a file. Of a pipe or a terminal what has arrived, so that the other end can wait for an answer.
std::vector<std::string> readWaitingLines(std::istream& script) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) {
        // Empty lines and pure comments are kept as empty texts, so that the line numbers still
        // count them.
        lines.emplace_back(withoutComment(line));
        // The first getline may wait, but the loop must not wait for a second line: the other end
        // may be waiting for the output of the first.
        if (script.rdbuf()->in_avail() <= 0) break;
    }
    return lines;
}

int frameCount(std::string_view word) {
    const int count = Words::number<int>(word);
    if (count < 0) throw BadScript("the number of frames is negative");
    return count;
}

// The parser accepts "inf" and "nan", which must not get into the input events.
float finiteNumber(std::string_view word) {
    const auto number = Words::number<float>(word);
    if (!std::isfinite(number)) throw BadScript("the number is not finite");
    return number;
}

Key keyNamed(std::string_view name) {
    const std::optional<Key> key = keyFromDeviceName(name);
    if (!key) throw BadScript(fmt::format("there is no key \"{}\"", name));
    return *key;
}

/// "PATH OP VALUE"
class Condition {
public:
    // The fields are filled in the order of their declaration, which is the order of the words in
    // the line. Declaring them in another order would mix them up. They point into the line and
    // must not outlive it.
    explicit Condition(Words& words)
        : path_(words.takeFirst()), comparison_(words.takeFirst()), expected_(words.takeRest()) {}

    // Walks the path anew at each call, so it follows references that the game has changed since.
    bool isTrue() const { return holds(readPath(path_), comparison_, expected_); }

    [[noreturn]] void fail(std::string_view when) const {
        throw FailedCheck(fmt::format("expected {} {} {}{}, but it is {}", path_, comparison_, expected_, when,
                                      readPath(path_).text));
    }

private:
    std::string_view path_;
    std::string_view comparison_;
    std::string_view expected_;
};

class Interpreter {
public:
    Interpreter(Driver& driver, std::ostream& output) : driver_(driver), output_(output) {}

    void run(std::string_view line) {
        static const std::map<std::string_view, void (Interpreter::*)(Words&)> commands{
            {"wait", &Interpreter::wait},
            {"until", &Interpreter::until},
            {"keep", &Interpreter::keep},
            {"key", &Interpreter::key},
            {"tap", &Interpreter::tap},
            {"axis", &Interpreter::axis},
            {"button", &Interpreter::button},
            {"touch", &Interpreter::touch},
            {"tilt", &Interpreter::tilt},
            {"set", &Interpreter::set},
            {"print", &Interpreter::print},
            {"expect", &Interpreter::expect},
            {"stats", &Interpreter::stats},
            {"screenshot", &Interpreter::screenshot},
            {"autopilot", &Interpreter::autopilot},
        };
        Words words(line);
        const std::string_view name = words.takeFirst();
        // The commands take their words themselves, so words left over are noticed only after the
        // command has run: "wait 5 6" runs 5 frames and then throws.
        const auto command = commands.find(name);
        if (command == commands.end()) throw BadScript(fmt::format("there is no command \"{}\"", name));
        (this->*command->second)(words);
        if (!words.rest().empty()) throw BadScript(fmt::format("\"{}\" is too much", words.rest()));
    }

private:
    void wait(Words& words) { driver_.runFrames(frameCount(words.takeFirst())); }

    void until(Words& words) {
        // The end of the line is taken off first, since the expected value in the middle may have
        // several words. Of "a.b == x y within 60" the condition keeps "a.b == x y".
        const int limit = frameCount(words.takeLast());
        if (words.takeLast() != "within") throw BadScript("expected \"within\" and a number of frames");
        const Condition condition(words);
        // Checked before the first frame, so a condition that already holds costs no frame. With a
        // limit of 2 it is checked three times, around two frames.
        for (int frame = 0; !condition.isTrue(); ++frame) {
            if (frame == limit) condition.fail(fmt::format(" within {} frames", limit));
            driver_.runFrames(1);
        }
    }

    void keep(Words& words) {
        const int frames = frameCount(words.takeLast());
        if (words.takeLast() != "for") throw BadScript("expected \"for\" and a number of frames");
        const Condition condition(words);
        // Unlike until, this checks only after each frame, so the state before the first one does
        // not matter. With 0 frames nothing is checked.
        for (int frame = 1; frame <= frames; ++frame) {
            driver_.runFrames(1);
            if (!condition.isTrue()) condition.fail(fmt::format(" in frame {} of {}", frame, frames));
        }
    }

    void key(Words& words) {
        const bool down = Words::choice(words.takeLast(), "down", "up");
        driver_.send(KeyEvent{keyNamed(words.takeRest()), down});
    }

    void tap(Words& words) {
        const Key tapped = keyNamed(words.takeRest());
        // Pressing and lifting go into separate frames, so the game sees the key held for one
        // whole step. A tap therefore takes two frames.
        for (const bool down : {true, false}) {
            driver_.send(KeyEvent{tapped, down});
            driver_.runFrames(1);
        }
    }

    void axis(Words& words) {
        const float value = finiteNumber(words.takeLast());
        driver_.send(NamedAxisEvent{std::string(words.takeFirst()), value});
    }

    void button(Words& words) {
        const bool down = Words::choice(words.takeLast(), "down", "up");
        driver_.send(NamedButtonEvent{std::string(words.takeFirst()), down});
    }

    void touch(Words& words) {
        const int finger = Words::number<int>(words.takeFirst());
        const std::string_view x = words.takeFirst();
        const bool down = x != "up";
        // Places are given as shares of the screen, so a script works at any size: 0.5 0.25 on
        // 1280x720 is 640, 180. When lifting, no place is read and the stored one is sent.
        if (down) fingers_[finger] = Vec2(finiteNumber(x), finiteNumber(words.takeFirst()));
        driver_.send(TouchEvent{finger, down, fingers_[finger] * screen().size()});
    }

    void tilt(Words& words) {
        Vec3 acceleration;
        for (int i = 0; i < 3; ++i) acceleration[i] = finiteNumber(words.takeFirst());
        driver_.send(TiltEvent{acceleration});
    }

    void set(Words& words) {
        const std::string_view path = words.takeFirst();
        // The value is the rest of the line, so it may hold blanks.
        writePath(path, words.takeRest());
    }

    void print(Words& words) {
        const std::string_view path = words.takeFirst();
        report(path, readPath(path).text);
    }

    void expect(Words& words) {
        const Condition condition(words);
        if (!condition.isTrue()) condition.fail("");
    }

    void stats(Words& /*words*/) {
        // This empties the driver's lists, so each stats covers the frames since the one before.
        const Timings timings = driver_.takeTimings();
        report("objects", std::to_string(scene().objectCount()));
        report("logic_mean_ms", mean(timings.logic));
        report("logic_max_ms", percentile(timings.logic, 1));
        if (!driver_.rendersEveryFrame()) return;
        report("frame_mean_ms", mean(timings.whole));
        report("frame_p99_ms", percentile(timings.whole, 0.99));
        report("draw_calls", std::to_string(timings.lastDrawn.drawCalls));
        report("triangles", std::to_string(timings.lastDrawn.triangles));
    }

    void screenshot(Words& words) {
        if (words.rest().empty()) throw BadScript("expected the name of a file");
        driver_.saveScreenshot(words.takeRest());
    }

    void autopilot(Words& words) { driver_.setAutopilot(Words::choice(words.takeFirst(), "on", "off")); }

    void report(std::string_view name, std::string_view value) {
        // Flushed at once, because a program at the other end of a pipe may wait for this answer
        // before it sends its next line.
        output_ << name << " = " << value << '\n' << std::flush;
    }
    void report(std::string_view name, double milliseconds) { report(name, fmt::format("{:.4f}", milliseconds)); }

    Driver& driver_;
    std::ostream& output_;
    std::map<int, Vec2> fingers_;  ///< Where each last was, which is where it lifts.
};

}  // namespace

void runScript(Driver& driver, const std::string& name, std::istream& script, std::ostream& output) {
    // One interpreter serves all batches, as it remembers where the fingers are.
    Interpreter interpreter(driver, output);
    int lineNumber = 0;
    const auto placed = [&](const std::exception& error) {
        return fmt::format("{}:{}: {}", name, lineNumber, error.what());
    };
    while (script) {
        const std::vector<std::string> lines = readWaitingLines(script);
        // The whole batch is searched before any of it runs, so that the display exists from the
        // batch's first frame and the targets that build up are right. From a pipe, only the lines
        // that have arrived can be searched.
        if (std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("screenshot"); })) {
            driver.prepareForScreenshots();
        }
        try {
            for (const std::string& line : lines) {
                ++lineNumber;
                if (!line.empty()) interpreter.run(line);
            }
        } catch (const BadScript& error) {
            // Thrown again as the same type, since main chooses the exit status by it. Other
            // exceptions pass without a line number.
            throw BadScript(placed(error));
        } catch (const FailedCheck& error) {
            throw FailedCheck(placed(error));
        }
    }
    // The stream's buffer throws on a failed read, and the stream takes that as the end with its bad bit set.
    if (script.bad()) throw BadScript(name + ": cannot be read");
}

}  // namespace velzar::drive
