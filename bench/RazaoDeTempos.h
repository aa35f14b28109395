#pragma once
// What every benchmark program reports: the console report of Google Benchmark, the best real time of each run
// over its repetitions (on a shared, loaded machine the fastest run is the one least disturbed by others), and
// the aims, whose last line says "aim met" or "aim MISSED" with every ratio and its aim (scripts/bench reads it).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Keeps the best real time of every run by the name it was registered under (without the iteration and
// repetition suffixes); aggregates and runs that failed are left out.
class TemposDasRodadas : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration)
                continue;
            const std::string nome = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            auto [it, novo] = tempos_.try_emplace(nome, r.GetAdjustedRealTime());
            if (!novo && r.GetAdjustedRealTime() < it->second)
                it->second = r.GetAdjustedRealTime();
            if (novo)
                ordem_.push_back(nome);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The best time of the first run whose name starts with the prefix, in the unit the run reports (0: none).
    double Tempo(const std::string& prefixo) const
    {
        for (const std::string& nome : ordem_)
            if (nome.rfind(prefixo, 0) == 0)
                return tempos_.at(nome);
        return 0;
    }

    // Tempo(medido) / Tempo(base); 0 when either did not run.
    double Razao(const std::string& medido, const std::string& base) const
    {
        const double m = Tempo(medido), b = Tempo(base);
        return m > 0 && b > 0 ? m / b : 0;
    }

private:
    std::map<std::string, double> tempos_;
    std::vector<std::string> ordem_;
};

// The aims of one program. Each ratio is printed when stated; Final prints the last line:
//   aim met: janela/base 1.41x (aim <= 2x)
//   aim MISSED: estoque/motor 2.31x (aim <= 2x); estoque/insercoes 15.20x (old aim 5x)
// A ratio of 0 (its runs did not run) misses its aim.
class Metas {
public:
    // A ratio that must stay at or below its aim.
    void Razao(const std::string& nome, double razao, double meta)
    {
        std::printf("%s: %.2fx (aim <= %gx) %s\n", nome.c_str(), razao, meta, Cumpre(razao, meta) ? "met" : "MISSED");
        itens_.push_back({nome, razao, meta, false});
    }

    // A ratio kept beside the aims against a baseline that leaves out work the rule must do: printed with the
    // aim it had, not held to it.
    void Antiga(const std::string& nome, double razao, double metaAntiga)
    {
        std::printf("%s: %.2fx (old aim %gx, against a baseline without the work the rule must do)\n", nome.c_str(),
                    razao, metaAntiga);
        itens_.push_back({nome, razao, metaAntiga, true});
    }

    // A ratio printed for a reader, held to no aim (why: said in the program's header).
    void SemMeta(const std::string& nome, double razao)
    {
        std::printf("%s: %.2fx (no aim)\n", nome.c_str(), razao);
        itens_.push_back({nome, razao, 0, true, true});
    }

    // Prints the last line; the program's exit status (0: the aims are met).
    int Final() const
    {
        bool todas = !itens_.empty();
        std::string linha;
        char texto[256];
        for (const Item& i : itens_) {
            if (!i.antiga)
                todas = todas && Cumpre(i.razao, i.meta);
            if (i.semMeta)
                std::snprintf(texto, sizeof texto, "%s %.2fx (no aim)", i.nome.c_str(), i.razao);
            else
                std::snprintf(texto, sizeof texto, i.antiga ? "%s %.2fx (old aim %gx)" : "%s %.2fx (aim <= %gx)",
                              i.nome.c_str(), i.razao, i.meta);
            linha += (linha.empty() ? "" : "; ") + std::string(texto);
        }
        std::printf("aim %s: %s\n", todas ? "met" : "MISSED", linha.c_str());
        std::fflush(stdout);
        return todas ? 0 : 1;
    }

private:
    static bool Cumpre(double razao, double meta) { return razao > 0 && razao <= meta; }
    struct Item {
        std::string nome;
        double razao, meta;
        bool antiga;
        bool semMeta = false;
    };
    std::vector<Item> itens_;
};
