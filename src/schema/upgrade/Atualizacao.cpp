#include "Atualizacao.h"
#include "platform/db/Errors.h"
#include <stdexcept>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>
#include <QString>

namespace schema {

RegistroPassos::RegistroPassos()
{
    struct Linha { const char* nome; Etapa etapa; const char* tabela; const char* campo; };
    // The order and the sentinels of the run; the bodies come from the steps' own files.
    static const Linha lista[] = {
        {"Atualizacao24042003", Etapa::SoForcado, "", ""},
        {"Atualizacao03092003", Etapa::SoForcado, "", ""},
        {"Atualizacao08102003", Etapa::SoForcado, "", ""},
        {"Atualizacao17112003", Etapa::SoForcado, "", ""},
        {"Atualizacao22102003", Etapa::SoForcado, "", ""},
        {"Atualizacao31102003", Etapa::SoForcado, "", ""},
        {"Atualizacao13112003", Etapa::SoForcado, "", ""},
        {"Atualizacao21112003", Etapa::SoForcado, "", ""},
        {"Atualizacao16082006", Etapa::SoForcado, "", ""},
        {"Atualizacao09102003", Etapa::Cadeia, "AUGC03CO", ""},
        {"AtualizacaoDEFAULT", Etapa::Cadeia, "ADEC01DEIT", "DEITREFERENCIADOCUMENTO"},
        {"Atualizacao2012ouMenos", Etapa::Cadeia, "AFVC0901", "OFICMSSUBSTREDTIPO"},
        {"AtualizacaoDataTRA", Etapa::Cadeia, "ACVC01TA", "TATIPOPROPMDFE"},
        {"AtualizacaoDataAuto", Etapa::Cadeia, "ARRAS", "FOVENDEDOR"},
        {"AtualizacaoDataPat", Etapa::Cadeia, "AAFC83PI", "PISPEDCIAPPARCELAS"},
        {"AtualizacaoDataCTE", Etapa::Cadeia, "ACVC03TCDA", "TCDACODIGO"},
        {"AtualizacaoDataMDFE", Etapa::Cadeia, "ACVC03MCDF", "MCDFMUNICIPIODESCARGA"},
        {"AtualizacaoDataPRO", Etapa::Cadeia, "AGPC10OPCM", "OPCMRESERVA"},
        {"AtualizacaoDataTec", Etapa::Cadeia, "AATC01AO", "ANCODIGO"},
        {"AtualizacaoDataTecCont", Etapa::Cadeia, "AATC05AC", "TVCODIGO"},
        {"Atualizacao2013", Etapa::Cadeia, "AVEC8501", "VEENVIOUEMAILSIT"},
        {"Atualizacao2014", Etapa::Cadeia, "AUGC0901", "BCCNABSEGMENTOR"},
        {"Atualizacao2015", Etapa::Cadeia, "EANFE", "NFEFILIAL"},
        {"Atualizacao2016", Etapa::Cadeia, "AATC01AS", "ASBLOQUEAREDICAO"},
        {"Atualizacao2017", Etapa::Cadeia, "ACXM80MV", "MVTELEENTREGA"},
        {"Atualizacao2018", Etapa::Sempre, "EA", "REINF"},
        {"AtualizacaoModulo", Etapa::Sempre, "EA", "UGATUALIZACAOMODULO"},
        // its own gate: a sentinel on EA named by the length of its list
        {"AtualizacaoFinanceiro", Etapa::Sempre, "EA", "UGATUALIZAFIN"},
        // the same kind of gate
        {"AtualizacaoFiscal", Etapa::Sempre, "EA", "UGATUALIZAFIS"},
        {"AtualizacaoFaturamento", Etapa::Sempre, "EA", "UGATUALIZAFAT"},
        {"AtualizacaoBase", Etapa::Sempre, "", ""},
    };
    for (const auto& l : lista)
        passos_.push_back(Passo{l.nome, l.etapa, l.tabela, l.campo, {}, {}, {}, {}, {}});

    // Gates the sentinel column alone does not express.
    auto& tec = passos_[18];
    tec.portao = [](Esquema& e) {
        return !e.VerificaExistenciaTabelaCampo("AATC01AO", "ANCODIGO")
               || !e.VerificaTamanhoCampo("AATC01AOIT", "AOITMODELO", "80");
    };
    auto& tecCont = passos_[19];
    tecCont.portao = [](Esquema& e) {
        return !e.VerificaExistenciaTabelaCampo("AATC05AC", "TVCODIGO")
               || !e.VerificaExistenciaTabelaCampo("AATC05CO", "COCODIGO");
    };
}

RegistroPassos& RegistroPassos::Instancia()
{
    static RegistroPassos r;
    return r;
}

Passo& RegistroPassos::Conhecido(const QString& nome)
{
    if (const Passo* p = Encontrar(nome))
        return const_cast<Passo&>(*p);   // one of passos_, which this non-const registry owns
    throw std::logic_error(("unknown upgrade step " + nome).toStdString());
}

void RegistroPassos::Definir(const QString& nome, CorpoPasso corpo, CorpoPasso antes, PortaoPasso portao,
                             PortaoPasso pendente)
{
    Passo& p = Conhecido(nome);
    p.corpo = std::move(corpo);
    if (antes)
        p.antes = std::move(antes);
    if (portao)
        p.portao = std::move(portao);
    if (pendente)
        p.pendente = std::move(pendente);
}

void RegistroPassos::DefinirSentinela(const QString& nome, std::function<QString()> campo)
{
    Conhecido(nome).sentinela = std::move(campo);
}

const Passo* RegistroPassos::Encontrar(const QString& nome) const
{
    for (const auto& p : passos_)
        if (p.nome == nome)
            return &p;
    return nullptr;
}

void RegistroPassos::DefinirDatado(const QString& nome, CorpoPasso corpo)
{
    for (auto& [n, c] : datados_)
        if (n == nome) {
            c = std::move(corpo);
            return;
        }
    datados_.emplace_back(nome, std::move(corpo));
}

bool RegistroPassos::TemDatado(const QString& nome) const
{
    return std::any_of(datados_.begin(), datados_.end(), [&](const auto& d) { return d.first == nome; });
}

bool RegistroPassos::ExecutarDatado(Esquema& e, const QString& nome, bool force) const
{
    for (const auto& [n, c] : datados_)
        if (n == nome) {
            c(e, force);
            return true;
        }
    e.Log("TfmAtualizacao." + nome, "Passo não disponível nesta versão.");
    return false;
}

void RegistroPassos::LimparCorpos()
{
    RegistroPassos limpo;
    passos_ = std::move(limpo.passos_);
    datados_.clear();
}

DefinePasso::DefinePasso(const char* nome, CorpoPasso corpo, CorpoPasso antes, PortaoPasso portao,
                         PortaoPasso pendente)
{
    RegistroPassos::Instancia().Definir(nome, std::move(corpo), std::move(antes), std::move(portao),
                                        std::move(pendente));
}

DefineSentinela::DefineSentinela(const char* nome, std::function<QString()> campo)
{
    RegistroPassos::Instancia().DefinirSentinela(nome, std::move(campo));
}

DefineDatado::DefineDatado(const char* nome, CorpoPasso corpo)
{
    RegistroPassos::Instancia().DefinirDatado(nome, std::move(corpo));
}

// ---------------------------------------------------------------------------------------------------------

static void ExecutarPasso(Esquema& e, const Passo& p, bool force)
{
    if (!p.corpo && !p.antes)
        return;     // not written yet
    Rastro r(e, "TfmAtualizacao." + p.nome);
    // A failing step is reported and the run goes on; its sentinel, written last, stays missing, so the next
    // run tries it again. The silent abort (the master-user stop) ends the run.
    try {
        if (p.antes)
            p.antes(e, force);
        if (!p.corpo)
            return;
        bool abrir = force || p.etapa == Etapa::SoForcado || p.tabelaSentinela.isEmpty();
        if (!abrir)
            abrir = p.portao ? p.portao(e) : !e.VerificaExistenciaTabelaCampo(p.tabelaSentinela, p.campoSentinela);
        if (abrir)
            p.corpo(e, force);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao." + p.nome, &ex);
        try {
            e.CommitRetaining();
        } catch (...) {
        }
        e.DescartarCatalogo();
    }
}

bool CadeiaComTrabalhoPendente(Esquema& e)
{
    const auto& passos = RegistroPassos::Instancia().Passos();
    return std::any_of(passos.begin(), passos.end(), [&](const Passo& p) {
        return p.etapa == Etapa::Cadeia && p.corpo && p.pendente && p.pendente(e);
    });
}

void ExecutarSoForcados(Esquema& e)
{
    for (const auto& p : RegistroPassos::Instancia().Passos())
        if (p.etapa == Etapa::SoForcado)
            ExecutarPasso(e, p, true);
}

// The sentinels the always-run steps' gates ask, learnt in one query per table: on an up-to-date database
// those are the connection's only questions, and their tables have hundreds of columns.
static void SondarSentinelas(Esquema& e, const std::vector<Passo>& passos)
{
    std::vector<std::pair<QString, QStringList>> tabelas;
    for (const auto& p : passos) {
        if (p.etapa != Etapa::Sempre || !p.corpo || p.tabelaSentinela.isEmpty())
            continue;
        auto t = std::find_if(tabelas.begin(), tabelas.end(), [&](const auto& x) { return x.first == p.tabelaSentinela; });
        if (t == tabelas.end())
            t = tabelas.insert(tabelas.end(), {p.tabelaSentinela, {}});
        t->second << (p.sentinela ? p.sentinela() : p.campoSentinela);
    }
    for (const auto& [tabela, campos] : tabelas)
        e.SondarCampos(tabela, campos);
}

void Atualizacao01122003(Esquema& e, bool force)
{
    Rastro r(e, "Atualizacao01122003");
    auto& ctx = e.Ctx();
    if (ctx.Cursor)
        ctx.Cursor(true);
    // the closing actions run also when a step raises; they never run inside a destructor, since reopening
    // the company record may raise (its rules can end the session)
    auto fechamento = [&e] {
        auto& c = e.Ctx();
        if (c.Cursor)
            c.Cursor(false);
        try {
            e.CommitRetaining();
        } catch (...) {
        }
        if (c.AbrirEmpresa)
            c.AbrirEmpresa();
    };
    try {
        e.CommitRetaining();
        // first: the steps' grants to every user holding rights then reach the administrator too
        e.ProtegerTabelasRestritas();
        const auto& passos = RegistroPassos::Instancia().Passos();
        if (!force)
            e.SondarCampos(TABELA_PORTAO_CADEIA, {CAMPO_PORTAO_CADEIA});
        if (force || !e.VerificaExistenciaTabelaCampo(TABELA_PORTAO_CADEIA, CAMPO_PORTAO_CADEIA)) {
            if (force)
                for (const auto& p : passos)
                    if (p.etapa == Etapa::SoForcado)
                        ExecutarPasso(e, p, force);
            for (const auto& p : passos)
                if (p.etapa == Etapa::Cadeia)
                    ExecutarPasso(e, p, force);
        }
        if (!force)
            SondarSentinelas(e, passos);
        for (const auto& p : passos)
            if (p.etapa == Etapa::Sempre)
                ExecutarPasso(e, p, force);
        // also on an up-to-date database: an upgrade by an older program may have left generators without
        // their grant, and then a common user can insert nothing (error rows included)
        e.ConcederUsoGeradores();
        // every run of the administrator: a table made later without grants is reached by the workers too
        e.ConcederDireitosSystemUser();
    } catch (...) {
        try {
            fechamento();
        } catch (...) {
        }
        throw;
    }
    fechamento();
}

void AtualizarNaConexao(Esquema& e)
{
    e.Log("Database1AfterConnect", "Verificando Atualizações");
    try {
        Atualizacao01122003(e, false);
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("Database1AfterConnect", &ex, "Carregar Janela Principal)");
        e.MostraAviso("Falha ao carregar Janela Principal.\n" + e.TratarExcecao(ex));
    }
}

} // namespace schema
