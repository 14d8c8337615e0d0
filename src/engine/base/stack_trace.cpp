#include "engine/base/stack_trace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace qelt {
namespace {

// Only addresses are taken at a throw; looking up their names is slow and waits for a report.
struct Trace {
    const void* exception = nullptr;
    std::array<void*, 48> frames{};
    int depth = 0;
};

// Several, because code that runs while the stack unwinds may throw and catch on its own.
thread_local std::array<Trace, 4> recentThrows;
thread_local std::size_t throwCount = 0;

const Trace* findTrace(const void* exception) {
    for (std::size_t age = 1; age <= recentThrows.size(); ++age) {
        const Trace& trace = recentThrows[(throwCount - age) % recentThrows.size()];
        if (trace.exception == exception) return &trace;
    }
    return nullptr;
}

// Without namespace and parameters: a report has little room.
std::string shortName(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), free);
    std::string name = plain ? plain.get() : symbol;
    for (const std::string_view noise : {"qelt::", "(anonymous namespace)::"}) {
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    }
    return name.substr(0, name.find_first_of("(<["));
}

void ignoreFailure(void*, const char*, int) {}

void addSymbol(void* text, std::uintptr_t address, const char* symbol, std::uintptr_t, std::uintptr_t) {
    *static_cast<std::string*>(text) += symbol ? shortName(symbol) + '\n' : fmt::format("{:#x}\n", address);
}

// Gives 1 where there is no debug information.
int addLine(void* text, std::uintptr_t, const char* file, int line, const char* function) {
    if (!file) return 1;
    const std::string_view path = file;
    if (path.starts_with("/usr/include/")) return 0;
    *static_cast<std::string*>(text) +=
        fmt::format("{}:{} {}\n", path.substr(path.rfind('/') + 1), line, function ? shortName(function) : "");
    return 0;
}

std::string describe(const Trace& trace) {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, ignoreFailure, nullptr);
    std::string text;
    for (int i = 1; state && i < trace.depth; ++i) {  // the first frame is the one that took the trace
        const auto call = reinterpret_cast<std::uintptr_t>(trace.frames[i]) - 1;
        if (backtrace_pcinfo(state, call, addLine, ignoreFailure, &text) != 0) {
            backtrace_syminfo(state, call, addSymbol, ignoreFailure, &text);
        }
    }
    return text;
}

}  // namespace

// Stands in front of the C++ runtime's function, which every `throw` calls.
void noteThrow(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");
void noteThrow(void* exception, void* type, void (*destroy)(void*)) {
    static const auto runtimeThrow = reinterpret_cast<decltype(&noteThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    Trace& trace = recentThrows[throwCount++ % recentThrows.size()];
    trace.exception = exception;
    trace.depth = backtrace(trace.frames.data(), int(trace.frames.size()));
    runtimeThrow(exception, type, destroy);
    std::abort();
}

std::string stackTraceOf(const std::exception& error) {
    if (const Trace* trace = findTrace(dynamic_cast<const void*>(&error))) return describe(*trace);
    Trace here;
    here.depth = backtrace(here.frames.data(), int(here.frames.size()));
    return describe(here);
}

}  // namespace qelt
