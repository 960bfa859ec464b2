// The question database's reader: opening a table and showing its first record,
// and moving on, for a table of 11 records and one of 100,000. Both should cost
// the same: only the current record is ever read.

#include "jet_table_reader.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <jet/question_table.hpp>
#include <jet/writer.hpp>
#include <string>

namespace {

const int tableSizes[] = {11, 100'000};

struct Format {
    const char* name;
    jet::Format format;
};

const Format formats[] = {{"Jet3", jet::Format::Jet3}, {"Jet4", jet::Format::Jet4}};

// Questions the size of the quiz's own.
jet::Table questions(int count)
{
    jet::Table table{jet::questionTableName, jet::questionColumns(), {}};
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        table.rows.push_back({std::int32_t(k),
                              "Питання " + n +
                                  ". У коробці 5 білих і 3 чорні кулі. Яка ймовірність "
                                  "витягти навмання білу кулю?",
                              "а) 5/8", "б) 3/8", "в) 1/2", "г) 5/3", std::string("а")});
    }
    return table;
}

// Reads every field of the current record, as the bound controls do.
void showRecord(const jetdb::JetTableReader& reader, int fields)
{
    for (int i = 0; i < fields; ++i)
        benchmark::DoNotOptimize(reader.value(i));
}

void openAndShowFirst(benchmark::State& state, QString path)
{
    for (auto _ : state) {
        const auto reader = jetdb::JetTableReader::open(path, QStringLiteral("Test"));
        showRecord(*reader, int(reader->fieldNames().size()));
    }
}

// The ten moves of a whole quiz run; the time per move is the time per item.
void moveTenTimes(benchmark::State& state, QString path)
{
    constexpr int moves = 10;
    for (auto _ : state) {
        state.PauseTiming();
        const auto reader = jetdb::JetTableReader::open(path, QStringLiteral("Test"));
        const int fields = int(reader->fieldNames().size());
        state.ResumeTiming();
        for (int i = 0; i < moves; ++i) {
            reader->moveNext();
            showRecord(*reader, fields);
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(reader.get());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * moves);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir folder;
    for (const Format& format : formats) {
        for (const int records : tableSizes) {
            const std::string name = std::string(format.name) + "/" + std::to_string(records);
            const QString path = folder.filePath(QString::fromStdString(name).replace('/', '-') + ".mdb");
            jet::writeDatabaseFile(path.toStdString(), questions(records), {format.format, 1251});
            benchmark::RegisterBenchmark(("OpenAndShowFirstRecord/" + name).c_str(), openAndShowFirst, path);
            benchmark::RegisterBenchmark(("MoveNext/" + name).c_str(), moveTenTimes, path);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
