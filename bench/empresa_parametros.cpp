// The display text of every option field of the company record, 100,000 reads, against reading the stored
// text itself, in the same run. Prints the ratio; aim: within 3x the baseline.
#include "ApoioBench.h"
#include "admin/uEmpresaParametros.h"
#include <cstdio>

namespace {

constexpr int kLeituras = 100000;

struct Leitura {
    const empresa::CampoParametro* campo;
    QString valor;
};

// Each option field with a stored code of its table (the last, so the comparison goes through the table).
const std::vector<Leitura>& Leituras()
{
    static const std::vector<Leitura> v = [] {
        std::vector<Leitura> l;
        for (const empresa::CampoParametro& c : empresa::CatalogoParametros())
            if (c.especie == empresa::EspecieParametro::Opcao && !c.textos.empty())
                l.push_back({&c, QString::fromUtf8(c.textos.back().codigo)});
        return l;
    }();
    return v;
}

void TextoExibido(benchmark::State& state)
{
    const auto& l = Leituras();
    for (auto _ : state) {
        for (int i = 0; i < kLeituras; ++i) {
            const Leitura& r = l[size_t(i) % l.size()];
            QString t = empresa::TextoParametro(*r.campo, r.valor);
            benchmark::DoNotOptimize(t);
        }
    }
}

void TextoGuardado(benchmark::State& state)
{
    const auto& l = Leituras();
    for (auto _ : state) {
        for (int i = 0; i < kLeituras; ++i) {
            QString t = l[size_t(i) % l.size()].valor;
            t.detach();   // a stored text read from a row is a copy of its own
            benchmark::DoNotOptimize(t);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(argc, argv, {}, {{"TextoExibido", TextoExibido}, {"TextoGuardado", TextoGuardado}},
                         [](const TemposDasRodadas& relatorio, Metas& metas) {
                             metas.Razao("texto_exibido/texto_guardado", relatorio.Razao("TextoExibido", "TextoGuardado"), 3);
                         });
}
