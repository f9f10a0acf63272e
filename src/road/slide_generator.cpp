/*
 * Keeps the generator table in shared statics and returns it by reference, so callers can add
 * entries.
 */
#include "road/slide_generator.hpp"

#include "road/guard_rail_generator.hpp"

namespace velzar {
namespace {

struct GeneratorRegistry {
    GeneratorTable generators{{"test", std::make_shared<TestGenerator>()}};
};

}  // namespace

GeneratorTable& generators() {
    return statics<GeneratorRegistry>().generators;
}

}  // namespace velzar
