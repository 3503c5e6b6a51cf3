#include "engine/core/per_run.h"

#include <vector>

namespace brawn {
namespace {

struct Variable {
    void* value;
    const void* first;
    void (*reset)(void*, const void*);
};

// Never destroyed: the variables must outlive every other static.
std::vector<Variable>& Variables() {
    static auto* variables = new std::vector<Variable>;
    return *variables;
}

}  // namespace

void detail::RegisterPerRun(void* value, const void* first, void (*reset)(void*, const void*)) {
    Variables().push_back({value, first, reset});
}

void ResetPerRunState() {
    // By index: a destructor may be the first to use some other variable, and so add it.
    for (std::size_t i = 0; i < Variables().size(); ++i) {
        const Variable variable = Variables()[i];
        variable.reset(variable.value, variable.first);
    }
}

}  // namespace brawn
