#include "uInstrucoes.h"
#include <mutex>

namespace {

struct Registro {
    std::mutex trava;
    std::vector<std::pair<QString, MontagemInstrucoes>> itens;
};
Registro& Todas()
{
    static Registro r;
    return r;
}

} // namespace

void RegistrarInstrucoes(const QString& origem, MontagemInstrucoes montar)
{
    Registro& r = Todas();
    std::lock_guard<std::mutex> g(r.trava);
    r.itens.emplace_back(origem, std::move(montar));
}

std::vector<std::pair<QString, MontagemInstrucoes>> InstrucoesRegistradas()
{
    Registro& r = Todas();
    std::lock_guard<std::mutex> g(r.trava);
    return r.itens;
}
