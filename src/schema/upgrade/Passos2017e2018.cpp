// The routine that expands a step's list of actions against its columns and applies it, shared by the 2017
// and 2018 steps.
#include "Passos2017e2018.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include "platform/db/Errors.h"
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace schema::passos1718 {

namespace {

QString NomeDe(const ColunaPasso& c) { return QString(c.definicao).section(' ', 0, 0).toUpper(); }

// A column the layout gives as NOT NULL without a default, on a table that may hold rows: added nullable,
// filled with the value it implies, then made obligatory (a table whose rows cannot be filled keeps the
// column nullable, reported).
struct Preenchida {
    const char* tabela;
    const char* campo;
    const char* valor;     // the filling expression
};
const Preenchida PREENCHIDAS[] = {
    {"ACBC22FC", "PACODIGO",
     "(SELECT FIRST 1 PA.PACODIGO FROM AUGC01PA PA WHERE PA.PAEMPRESAATIVA = 'S' ORDER BY PA.PACODIGO)"},
};

const Preenchida* PreenchidaDe(const ColunaPasso& c)
{
    for (const auto& p : PREENCHIDAS)
        if (QString(c.tabela).compare(p.tabela, Qt::CaseInsensitive) == 0 && NomeDe(c) == p.campo)
            return &p;
    return nullptr;
}

void AdicionarPreenchida(Esquema& e, const ColunaPasso& c, const Preenchida& p)
{
    if (e.VerificaExistenciaTabelaCampo(p.tabela, p.campo))
        return;
    QString definicao = QString(c.definicao);
    definicao.replace(" NOT NULL", "", Qt::CaseInsensitive);
    e.CriarCampoTabela(c.tabela, definicao, c.descricao);
    if (!e.VerificaExistenciaTabelaCampo(p.tabela, p.campo))
        return;
    e.ExecutaSQLComita(QString("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(p.tabela, p.campo, p.valor));
    passos::TornarObrigatorio(e, p.tabela, p.campo, "CriarCampoTabela");
    e.DescartarCatalogo();
}

// Creators whose bodies read a column or table that an earlier step of the chain makes: while it is
// missing (a chain not complete on this database) the creator would only leave an error row, so it waits.
struct Dependencia {
    const char* criador;
    const char* tabela;
    const char* campo;      // "" for the table alone
};
const Dependencia DEPENDENCIAS[] = {
    {"CriarTriggerTR_ACPC60LC_INC_EMISSAO", "ACPC6001", "PGVALORDESPESA"},
    {"CriarTriggerTR_ACPC60LC_ALT_RECEBIMENTOS", "ACPC6001", "PGVALORDESPESA"},
    {"CriarTriggerTR_ACPC60LC_EXC_RECEBIMENTOS", "ACPC6001", "PGVALORDESPESA"},
    {"CriarTriggerTR_RECEBER_BANDEIRA_INSERT", "EA", "AV_BANDEIRA"},
    {"CriarTriggerTR_RECEBER_BANDEIRA_UPDATE", "EA", "AV_BANDEIRA"},
    {"CriarTriggerTR_RECEBER_BANDEIRA_DELETE", "EA", "AV_BANDEIRA"},
    {"AtualizaTrBandeira1_5", "EA", "AV_BANDEIRA"},
    {"CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO", "AATC01ASHS", ""},
};

bool DependenciaPresente(Esquema& e, const Acao& a)
{
    for (const auto& d : DEPENDENCIAS)
        if (QString(a.nome) == d.criador && !e.VerificaExistenciaTabelaCampo(d.tabela, d.campo)) {
            e.Log(a.nome, QString("%1%2%3 ainda não existe; criação adiada.")
                              .arg(d.tabela, *d.campo ? "." : "", d.campo));
            return false;
        }
    return true;
}

// A table this layout adds to that the database does not have (made by a later creator of the step, or
// by an earlier step not run on it): passed over with a trace, so a new database leaves no error row.
bool TabelaPresente(Esquema& e, const char* tabela, const char* oQue)
{
    if (e.ExisteTabela(tabela) != Existencia::Nao)
        return true;
    e.Log("CriarCampoTabela", QString("Tabela %1 não existe; %2 não foi criado.").arg(tabela, oQue));
    return false;
}

// The chain's gate waits while a block of an earlier step has work left, so the next connection runs the
// chain again and finishes it.
bool PortaoSegurado(Esquema& e, const ColunaPasso& c)
{
    if (QString(c.tabela).compare(TABELA_PORTAO_CADEIA, Qt::CaseInsensitive) != 0 || NomeDe(c) != CAMPO_PORTAO_CADEIA
        || e.VerificaExistenciaTabelaCampo(TABELA_PORTAO_CADEIA, CAMPO_PORTAO_CADEIA) || !CadeiaComTrabalhoPendente(e))
        return false;
    e.Log("Atualizacao2017", QString("%1.%2 não criado: a cadeia tem blocos a terminar na próxima conexão.")
                                 .arg(TABELA_PORTAO_CADEIA, CAMPO_PORTAO_CADEIA));
    return true;
}

} // namespace

std::vector<Linha> Expandir(const std::vector<Acao>& acoes, const std::vector<ColunaPasso>& colunas)
{
    std::map<QString, std::vector<const ColunaPasso*>> porTabela;
    for (const auto& c : colunas)
        porTabela[c.tabela].push_back(&c);
    std::map<QString, std::size_t> tomadas;
    std::vector<Linha> linhas;
    for (const Acao& a : acoes) {
        if (a.tipo == Tipo::Colunas) {
            const auto& lista = porTabela[a.tabela];
            std::size_t& i = tomadas[a.tabela];
            if (a.quantas <= 0 || i + std::size_t(a.quantas) > lista.size())
                throw std::logic_error("step list: table " + std::string(a.tabela) + " has too few columns");
            for (int k = 0; k < a.quantas; ++k)
                linhas.push_back({&a, lista[i++]});
        } else if (a.tipo == Tipo::Repetir) {
            const auto& lista = porTabela[a.tabela];
            const ColunaPasso* achada = nullptr;
            for (std::size_t k = 0; k < tomadas[a.tabela]; ++k)
                if (NomeDe(*lista[k]) == a.campo)
                    achada = lista[k];
            if (!achada)
                throw std::logic_error("step list: " + std::string(a.tabela) + "." + a.campo + " not taken yet");
            linhas.push_back({&a, achada});
        } else {
            linhas.push_back({&a, nullptr});
        }
    }
    for (const auto& [tabela, lista] : porTabela)
        if (tomadas[tabela] != lista.size())
            throw std::logic_error("step list: columns of " + tabela.toStdString() + " left over");
    return linhas;
}

void Aplicar(Esquema& e, const std::vector<Linha>& linhas, bool force,
             const std::function<void(std::size_t)>& depoisDaLinha)
{
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        const Acao& a = *l.acao;
        switch (a.tipo) {
        case Tipo::Colunas:
        case Tipo::Repetir:
            if (!TabelaPresente(e, l.coluna->tabela, l.coluna->definicao) || PortaoSegurado(e, *l.coluna))
                break;
            if (const Preenchida* p = PreenchidaDe(*l.coluna))
                AdicionarPreenchida(e, *l.coluna, *p);
            else
                e.CriarCampoTabela(l.coluna->tabela, l.coluna->definicao, l.coluna->descricao);
            break;
        case Tipo::Criador:
            if (DependenciaPresente(e, a))
                a.criador(e);
            break;
        case Tipo::Carimbos:
            if (TabelaPresente(e, a.tabela, "UGINSERIDO/UGMODIFICADO"))
                e.CriarTriggerRegInsUp(a.tabela);
            break;
        case Tipo::Tamanho:
            e.AlterarTamanhoCampo(a.tabela, a.campo, a.tamanho);
            break;
        case Tipo::Rotina:
            a.rotina(e, force);
            break;
        }
        if (depoisDaLinha)
            depoisDaLinha(i);
    }
}

} // namespace schema::passos1718
