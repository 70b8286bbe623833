// The timed loop of the list tables' sort benchmarks: each iteration puts the same rows back
// (untimed) and times one sort, alternating the direction. Main thread, like the tables.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench_support {

// Times `sort` on `table`; the size of the table's model afterwards (the caller checks that the
// sort kept every row).
template <class Table, class Rows>
size_t timeSort(benchmark::State& state, Table* table, const Rows& rows, void (Table::*sort)(bool)) {
    bool ascending = false;
    for (auto _ : state) {
        state.PauseTiming();
        table->setModel(rows);
        state.ResumeTiming();
        (table->*sort)(ascending);
        ascending = !ascending;
    }
    return table->getModel().size();
}

}  // namespace bench_support
