#pragma once
// The rows a fixture writes in its hook for every case, gathered for the template of rows instead of written at
// every case: the fixture's Executa keeps a statement here while the hook runs and writes it otherwise.
#include <QString>
#include <QStringList>
#include <functional>

namespace test {

class LinhasRecolhidas {
public:
    // `escreve` runs with the statements given to Guarda kept after `linhas`; answers the whole list.
    QStringList Recolhe(QStringList linhas, const std::function<void()>& escreve)
    {
        struct Fim {
            QStringList*& destino;
            ~Fim() { destino = nullptr; }
        } fim{destino_};
        destino_ = &linhas;
        escreve();
        return linhas;
    }
    // True when the statement was kept (a hook is running); the caller writes it otherwise.
    bool Guarda(const QString& sql)
    {
        if (destino_)
            *destino_ << sql;
        return destino_ != nullptr;
    }
    bool Recolhendo() const { return destino_ != nullptr; }

private:
    QStringList* destino_ = nullptr;
};

} // namespace test
