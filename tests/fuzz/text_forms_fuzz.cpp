// Feeds any text to the value readers, the line maps and the script engine. Besides not crashing, what was read must
// survive being written and read again.

#include <cstdint>
#include <cstdlib>

#include "core/line_map.hpp"
#include "core/script.hpp"
#include "core/script_processor.hpp"
#include "core/text_forms.hpp"
#include "core/wraps.hpp"

namespace velzar {
namespace {

using namespace GUtils;
using namespace GUtilsScript;

// Aborts rather than using `assert`, so that the check also runs where NDEBUG is defined and a
// fuzzer counts the failure as a crash.
void require(bool holds) {
    if (!holds) std::abort();
}

void readValues(std::string_view text) {
    if (const auto number = readFloat(text)) {
        const auto again = readFloat(floatToSer(*number));
        require(again.has_value());
        // Zero, subnormals, infinities and NaN are left out, because the quotient would say
        // nothing: 0 / 0 is NaN, which would fail the comparison. The bound is relative, so it is
        // equally strict for large and small numbers.
        require(!std::isnormal(*number) || std::abs(*again / *number - 1) < 1e-6f);
        fixedText(*number, 2);
    }
    if (const auto number = readInt(text)) {
        // Two optionals are compared, so a second reading that fails counts as a difference too.
        require(readInt(replaceAll(numericSeparator(*number, 3, "'"), "'", "")) == number);
    }
    parseBool(text);
    parsei(text);
    v3ToSer(serToV3(text), 2);
    rectToSer(serToRect(text));

    const AnimationCurve curve = serToCurve(text);
    require(serToCurve(curveToSer(curve)).keys.size() == curve.keys.size());
}

void readLines(std::string_view text) {
    const Texts lines = serFromText(text);
    for (const std::string& line : lines) readValues(serValue(line));

    const TextMap map = serToMap(lines);
    // Compares addresses: a key stored twice would be walked twice but found in one place, and so
    // be caught.
    for (const auto& [key, value] : map) require(map.find(key) == &value);
    serToMapEx(lines, {{"include", std::make_shared<IncludeCallback>()}});
}

struct ReadNumber final : Handler {
    int handle(Status& /*status*/, const Command& cmd) override { return serToFloatUnhandled(cmd.args) > 0 ? 1 : 0; }
};

struct KnowsEverything final : IProcessor {
    bool onCommandProcessorCommand(std::string_view, MaybeText, float, const std::any&) override { return false; }
    bool onCommandProcessorVariable(bool, bool, Variable&, const std::any&) override { return true; }
    bool onCommandCheck(std::string_view) override { return true; }
};

void runScript(std::string_view text) {
    Status status;
    finishInitStatus(init(initStatus(status), "speed", std::make_shared<ReadNumber>()));
    Script script;
    // Compiling fills the script that is run next, and its answer must equal the number of pieces
    // that `split` gives at the semicolons.
    require(compile(text, &status, script, true) == len(split(text, ';')));
    run(&status, script);

    KnowsEverything client;
    Processor(client).process({}, text);
}

void exercise(std::string_view text) {
    // The bytes may be broken UTF-8, so the round trip starts from the converted text and not from
    // the input itself.
    require(toUtf16(toUtf8(toUtf16(text))) == toUtf16(text));
    require(trimmedView(trimmedView(text)) == trimmedView(text));
    readValues(text);
    readLines(text);
    runScript(text);
}

}  // namespace
}  // namespace velzar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velzar::Log::redirect([](velzar::Log::Level, std::string_view) {});
    velzar::exercise({reinterpret_cast<const char*>(data), size});
    return 0;
}
