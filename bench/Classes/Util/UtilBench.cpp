// The helpers on the master-row conversion path, which runs hundreds of thousands of times at
// sign-in: fixed-length int parsing, int-to-text, leading-int parsing and dotted JSON lookups.
#include "Classes/Util/AtoiFunc.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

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
}
BENCHMARK(BM_LazyJSONInteger);

void BM_LazyJSONNestedInteger(benchmark::State& state)
{
    const JsonDoc doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LazyJSON::getIntegerByPath(doc.root, "effect.value.hp"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LazyJSONNestedInteger);

void BM_LazyJSONString(benchmark::State& state)
{
    const JsonDoc doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LazyJSON::getStringByPath(doc.root, "effect.value.label"));
    }
    state.SetItemsProcessed(state.iterations());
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
}
BENCHMARK(BM_LazyJSONMiss);

}  // namespace

BENCHMARK_MAIN();
