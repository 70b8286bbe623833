// The helpers on the master-row conversion path, which runs hundreds of thousands of times at
// sign-in: fixed-length int parsing, int-to-text, leading-int parsing and dotted JSON lookups.
// Each benchmark also reports "allocs/call", the heap allocations per call counted by the
// replaced global operator new: these helpers are meant to allocate nothing beyond a result
// that outgrows the short-string buffer, so the figure should read 0.
#include "Classes/Util/AtoiFunc.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

// Out of line, so the compiler never pairs an inlined free() with an operator new call site.
__attribute__((noinline)) void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Runs the call a fixed number of times outside the timed loop and reports the heap allocations
// per call, so the framework's own bookkeeping does not blur the figure.
template <typename Call>
void reportAllocations(benchmark::State& state, Call&& call)
{
    constexpr int kCalls = 1000;
    const std::size_t before = g_allocations.load();
    for (int i = 0; i < kCalls; ++i) {
        call();
    }
    const std::size_t made = g_allocations.load() - before;
    state.counters["allocs/call"] = static_cast<double>(made) / kCalls;
}

const std::vector<std::string>& idTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 1024; ++i) {
            v.push_back(std::to_string(i * 7919 % 9000000 + (i % 3 == 0 ? -i : 1000000)));
        }
        return v;
    }();
    return texts;
}

void BM_AtoiFunc(benchmark::State& state)
{
    const auto& texts = idTexts();
    std::size_t i = 0;
    tovra::AtoiFunc atoi;
    for (auto _ : state) {
        const std::string& t = texts[i++ & 1023];
        benchmark::DoNotOptimize(atoi(t.data(), t.size()));
        benchmark::DoNotOptimize(atoi.value);
    }
    state.SetItemsProcessed(state.iterations());
    reportAllocations(state, [&] {
        const std::string& t = texts[i++ & 1023];
        benchmark::DoNotOptimize(atoi(t.data(), t.size()));
    });
}
BENCHMARK(BM_AtoiFunc);

void BM_ConverterToInt(benchmark::State& state)
{
    const auto& texts = idTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tovra::Converter::toInt(texts[i++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
    reportAllocations(state, [&] { benchmark::DoNotOptimize(tovra::Converter::toInt(texts[i++ & 1023])); });
}
BENCHMARK(BM_ConverterToInt);

void BM_FastIntegerToString(benchmark::State& state)
{
    int v = -1000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tovra::Converter::fastIntegerToString(v));
        v += 7919;
    }
    state.SetItemsProcessed(state.iterations());
    // INT_MIN is the longest result (11 bytes): it must still fit the short-string buffer.
    reportAllocations(state, [] { benchmark::DoNotOptimize(tovra::Converter::fastIntegerToString(INT_MIN)); });
}
BENCHMARK(BM_FastIntegerToString);

void BM_StdToString(benchmark::State& state)  // the baseline fastIntegerToString is measured against
{
    int v = -1000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::to_string(v));
        v += 7919;
    }
    state.SetItemsProcessed(state.iterations());
    reportAllocations(state, [] { benchmark::DoNotOptimize(std::to_string(INT_MIN)); });
}
BENCHMARK(BM_StdToString);

struct JsonDoc {
    json_t* root;
    JsonDoc()
    {
        json_error_t error;
        root = json_loads(R"({"id": 5010001, "name": "Potion", "rarity": 3, "price": 1.5,
                              "effect": {"kind": 2, "value": {"hp": 300, "label": "Heal"}},
                              "possessable": true, "tags": [1, 2, 3]})",
                          0, &error);
    }
    ~JsonDoc() { json_decref(root); }
};

void BM_LazyJSONInteger(benchmark::State& state)
{
    const JsonDoc doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "rarity"));
    }
    state.SetItemsProcessed(state.iterations());
    reportAllocations(state, [&] { benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "rarity")); });
}
BENCHMARK(BM_LazyJSONInteger);

void BM_LazyJSONNestedInteger(benchmark::State& state)
{
    const JsonDoc doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "effect.value.hp"));
    }
    state.SetItemsProcessed(state.iterations());
    reportAllocations(state,
                      [&] { benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "effect.value.hp")); });
}
BENCHMARK(BM_LazyJSONNestedInteger);

void BM_LazyJSONString(benchmark::State& state)
{
    const JsonDoc doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LazyJSON::getStringByPath(doc.root, "effect.value.label"));
    }
    state.SetItemsProcessed(state.iterations());
    // The short label fits the result's own buffer, so even the string lookup allocates nothing.
    reportAllocations(state,
                      [&] { benchmark::DoNotOptimize(LazyJSON::getStringByPath(doc.root, "effect.value.label")); });
}
BENCHMARK(BM_LazyJSONString);

void BM_LazyJSONMiss(benchmark::State& state)
{
    const JsonDoc doc;
    bool missing = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "effect.nothing.hp", &missing));
    }
    state.SetItemsProcessed(state.iterations());
    reportAllocations(state, [&] {
        benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "effect.nothing.hp", &missing));
    });
}
BENCHMARK(BM_LazyJSONMiss);

}  // namespace

BENCHMARK_MAIN();
