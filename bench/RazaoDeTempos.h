#pragma once
// Console reports of Google Benchmark that also keep the real times of the runs, so that a program prints
// their ratios after the run.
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

// Keeps the real time of every run; Tempo answers the first run whose name starts with the prefix (0: none).
class TemposDasRodadas : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            tempos_.emplace_back(r.benchmark_name(), r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    double Tempo(const std::string& prefixo) const
    {
        for (const auto& [nome, tempo] : tempos_)
            if (nome.rfind(prefixo, 0) == 0)
                return tempo;
        return 0;
    }

private:
    std::vector<std::pair<std::string, double>> tempos_;
};
