#pragma once
// The console report of Google Benchmark that also keeps the real time of the runs whose names start with
// two prefixes, so that a program prints their ratio after the run.
#include <benchmark/benchmark.h>
#include <string>
#include <utility>
#include <vector>

class RazaoDeTempos : public benchmark::ConsoleReporter {
public:
    RazaoDeTempos(std::string medido, std::string base) : medido_(std::move(medido)), base_(std::move(base)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.benchmark_name().rfind(medido_, 0) == 0) tempoMedido = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind(base_, 0) == 0) tempoBase = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Razao() const { return tempoBase > 0 ? tempoMedido / tempoBase : 0; }

    double tempoMedido = 0, tempoBase = 0;

private:
    std::string medido_, base_;
};
