// A file's line repeated in an import: the item the rules made of the line the first time stands for its
// repeats. The rules run once per distinct line; each repeat is stored by the item's own insert with what
// changes from item to item worked out as the rules work it out (the item's number and place, the product's
// stock less its running reservation) and the same follow-ups a post has (the running reservation, the
// quantity already in the order, the totals once at the end). An item stands for its line only when its post
// wrote nothing but itself, said nothing to the user and read nothing of the order's items but the running
// figures kept here; a line whose stock or credit check would now act goes through the rules again.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/dmVendasSomasItens.h"
#include "core/uMensagensContadas.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/StatementLog.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/InteractionUses.h"
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using vendas::NumeroDe;
using vendas::Valor;

namespace {

// The statement's text in one case and spacing, to compare it with the reads the loop keeps as figures.
QString TextoComparavel(const QString& sql) { return sql.simplified().toLower(); }

// The reads of the order's items whose answers the loop keeps running (the quantity already in the order, the
// reservation, the next item number) or asks again for each repeat (the credit's other items).
bool LeituraDeFigura(const QString& texto)
{
    static const QStringList figuras{
        "select sum(coalesce(quantidade, 0)) from avec85it where numero_pedido = ? and codigo = ? and cod <> ? and "
        "quantidade > 0",
        "select sum(it.quantidade) from avec85it it join avec8501 ped on ped.numero_pedido = it.numero_pedido",
        "select max(cod) from avec85it where numero_pedido = ?",
        "select sum(total_unit) from avec85it where numero_pedido = ? and cod <> ?"};
    for (const QString& f : figuras)
        if (texto == f || (texto.startsWith(f) && f.contains(" join ")))
            return true;
    return false;
}

const char* const insercaoItem = "insert into avec85it (";
const char* const registroFalha = "insert into arqlogexcept";

} // namespace

struct TdmVendas::RepeticaoDoLaco {
    // the item a line made, as its insert bound it, and what its repeats work out again
    struct Item {
        QVector<QVariant> valores;
        int cod = -1, ordem = -1, estoque = -1, reservado = -1, modificado = -1;
        bool ordemDaSequencia = false;
        QString produto, colecao, entrega, local;
        double quantidade = 0, estoqueProduto = 0, reservaLida = 0;
        bool estoqueVerificado = false, creditoVerificado = false;
        double quantidadeVerificada = 0, totalVerificado = 0;
        // the columns its repeats bind, and their insert (a null column without a default is left out: it is null
        // all the same)
        std::vector<int> ligadas;
        db::Query* insercao = nullptr;
    };
    bool repete = false, repetidos = false;
    bool reservaNaEntrada = false, reservaAposGravar = false;   // the entry's and the after-post's reservation
    std::map<QString, Item> itens;
    // the line being posted through the rules
    bool observando = false, logProprio = false;
    std::vector<db::LoggedRun> log;
    size_t inicio = 0;
    unsigned long mensagens = 0, usos = 0;
    std::unique_ptr<db::Query> insercao;
    QStringList colunas;
    // the item's columns a null would not leave null (a default, an identity), read once
    std::optional<QSet<QString>> comValorProprio;
    std::map<QString, std::unique_ptr<db::Query>> insercoesReduzidas;

    void ParaDeObservar()
    {
        observando = false;
        if (logProprio) {
            db::SetStatementLog(nullptr);
            logProprio = false;
        }
        log.clear();
    }
    ~RepeticaoDoLaco()
    {
        if (logProprio && db::StatementLog() == &log)
            db::SetStatementLog(nullptr);
    }
};

void TdmVendas::IniciaRepeticaoDoLaco()
{
    laco_.repeticao = std::make_shared<RepeticaoDoLaco>();
    const QString reserva = Opcao("UGDESABILITARESERVA").toUpper(), avisa = Opcao("PRAVISALOCAL").toUpper();
    // the stock a repeat compares is the item's own: no location's, no reservation added back, no goods in transit
    const bool estoqueDoItem = reserva != "L" && reserva != "E" && reserva != "R" &&
                               Opcao("PRSEMRESERVA").toUpper() != "R" && avisa != "S" && avisa != "B" && avisa != "L";
    // the developer tool's events may act on every post
    laco_.repeticao->repete = laco_.ativo && estoqueDoItem &&
                              !siblings::HasEntry(QStringLiteral("Mor3Cpr70"), QStringLiteral("DrvDevVerificarEvento"));
    // the header the loop's items hang from does not change while they are stored
    laco_.repeticao->reservaNaEntrada = dmFiscal() && reserva != "A";
    laco_.repeticao->reservaAposGravar = dmFiscal() && quVenda.FieldByName("IMPRESSO_NF").AsString() == "N";
}

bool TdmVendas::ConcluiRepeticaoDoLaco()
{
    const bool repetidos = laco_.repeticao && laco_.repeticao->repetidos;
    if (laco_.repeticao)
        laco_.repeticao->ParaDeObservar();
    laco_.repeticao.reset();
    return repetidos;
}

void TdmVendas::InicioLinhaPelasRegras()
{
    RepeticaoDoLaco* r = laco_.repeticao.get();
    if (!r || !r->repete)
        return;
    laco_.estoqueVerificado = laco_.estoqueAgiu = laco_.creditoVerificado = laco_.creditoAgiu = false;
    if (!db::StatementLog()) {
        r->log.clear();
        db::SetStatementLog(&r->log);
        r->logProprio = true;
    }
    r->inicio = db::StatementLog()->size();
    r->mensagens = MensagensAoUsuario();
    r->usos = ui::InteractionUses();
    r->observando = true;
}

void TdmVendas::LinhaPelasRegras(const QString& linha, bool gravada)
{
    RepeticaoDoLaco* r = laco_.repeticao.get();
    if (!r || !r->observando)
        return;
    const std::vector<db::LoggedRun>* log = db::StatementLog();
    const db::LoggedRun* insercao = nullptr;
    int insercoes = 0;
    bool escreveu = false, leuItens = false;
    for (size_t i = r->inicio; log && i < log->size(); ++i) {
        const db::LoggedRun& run = (*log)[i];
        if (run.kind != db::LoggedRun::Execute && run.kind != db::LoggedRun::Cursor)
            continue;
        const QString texto = TextoComparavel(run.sql);
        if (texto.startsWith(QLatin1String(insercaoItem))) {
            ++insercoes;
            insercao = &run;
        } else if (!texto.startsWith(QLatin1String("select")) && !texto.startsWith(QLatin1String("with"))) {
            // the record of a failure feeds no rule
            if (!texto.startsWith(QLatin1String(registroFalha)))
                escreveu = true;
        } else if (texto.contains(QLatin1String("avec85it")) && !LeituraDeFigura(texto)) {
            leuItens = true;
        }
    }
    RepeticaoDoLaco::Item m;
    const bool falou = MensagensAoUsuario() != r->mensagens || ui::InteractionUses() != r->usos;
    bool serve = gravada && insercoes == 1 && !leuItens && !falou && !laco_.estoqueAgiu && !laco_.creditoAgiu &&
                 !r->itens.count(linha);
    if (serve)
        m.valores = insercao->values;
    r->ParaDeObservar();
    // a post that wrote other rows changed what the items already made read: none stands for another line
    if (escreveu || insercoes > 1) {
        r->repete = false;
        r->itens.clear();
        return;
    }
    if (!serve)
        return;
    if (!r->insercao) {
        r->insercao = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1);
        r->insercao->SetSQLText(usVendaItem.InsertSQL.join('\n'));
        for (int i = 0; i < r->insercao->ParamCount(); ++i)
            r->colunas << r->insercao->GetParams()[i].Name.toUpper();
    }
    if (m.valores.size() != r->colunas.size())
        return;
    auto indice = [r](const char* c) { return int(r->colunas.indexOf(QString::fromLatin1(c))); };
    auto valor = [&m, &indice](const char* c) {
        const int i = indice(c);
        return i < 0 ? QVariant() : m.valores[i];
    };
    m.cod = indice("COD");
    m.ordem = indice("VEITORDEM");
    m.estoque = indice("ESTOQUE");
    m.reservado = indice("RESERVADO");
    m.modificado = indice("UGMODIFICADO");
    if (m.cod < 0 || valor("NUMERO_PEDIDO").toString() != laco_.pedido)
        return;
    m.ordemDaSequencia = m.ordem >= 0 && !valor("VEITORDEM").isNull() && valor("VEITORDEM").toInt() == valor("COD").toInt();
    m.produto = valor("CODIGO").toString();
    m.colecao = valor("COD_EMB_COLECAO").toString();
    m.entrega = valor("VEITENTREGA").toString();
    m.local = valor("LECODIGO").toString();
    m.quantidade = NumeroDe(valor("QUANTIDADE"));
    m.estoqueProduto = laco_.estoqueProduto;
    m.reservaLida = laco_.reservaLida;
    m.estoqueVerificado = laco_.estoqueVerificado;
    m.quantidadeVerificada = laco_.quantidadeVerificada;
    m.creditoVerificado = laco_.creditoVerificado;
    m.totalVerificado = laco_.totalVerificado;
    // the stock and reservation the item holds are the ones worked out again for each repeat
    const double estoque = laco_.estoqueProduto - laco_.reservaUsada;
    if ((m.estoque >= 0 && NumeroDe(m.valores[m.estoque]) != estoque) ||
        (m.reservado >= 0 && NumeroDe(m.valores[m.reservado]) != laco_.reservaUsada) ||
        (m.estoqueVerificado && laco_.disponivelVerificado != estoque))
        return;
    if (!r->comValorProprio) {
        r->comValorProprio.emplace();
        db::Query q(&dm_.Database1, &dm_.IBTransaction1);
        q.SetSQLText("select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME "
                     "= rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = 'AVEC85IT' and (rf.RDB$DEFAULT_SOURCE is not "
                     "null or f.RDB$DEFAULT_SOURCE is not null or rf.RDB$IDENTITY_TYPE is not null)");
        for (q.Open(); !q.Eof(); q.Next())
            r->comValorProprio->insert(q.Fields(0).AsString().toUpper());
    }
    QStringList nomes, parametros;
    for (int i = 0; i < m.valores.size(); ++i)
        if (!m.valores[i].isNull() || i == m.cod || i == m.ordem || i == m.estoque || i == m.reservado ||
            i == m.modificado || r->comValorProprio->contains(r->colunas[i])) {
            m.ligadas.push_back(i);
            nomes << r->colunas[i];
            parametros << ":" + r->colunas[i];
        }
    std::unique_ptr<db::Query>& reduzida = r->insercoesReduzidas[nomes.join(',')];
    if (!reduzida) {
        reduzida = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1);
        reduzida->SetSQLText("insert into AVEC85IT (" + nomes.join(", ") + ") values (" + parametros.join(", ") + ")");
        reduzida->Prepare();
    }
    m.insercao = reduzida.get();
    r->itens.emplace(linha, std::move(m));
}

bool TdmVendas::LinhaPeloItemFeito(const QString& linha)
{
    RepeticaoDoLaco* r = laco_.repeticao.get();
    if (!r || !r->repete || !laco_.ativo)
        return false;
    const auto achado = r->itens.find(linha);
    if (achado == r->itens.end())
        return false;
    const RepeticaoDoLaco::Item& m = achado->second;
    TdmFiscal* fiscal = dmFiscal();
    const QString& pedido = laco_.pedido;
    // the entry: the product's stock less its reservation by now
    const double reservado = fiscal ? fiscal->ReservaDoProduto(m.produto, m.reservaLida) : m.reservaLida;
    const double estoque = m.estoqueProduto - reservado;
    // the save: a stock or credit check that would act now goes through the rules
    if (m.estoqueVerificado) {
        const auto j = laco_.jaLancada.find(m.produto + QStringLiteral("\n\x01"));
        if (j == laco_.jaLancada.end() || m.quantidadeVerificada + j->second > estoque)
            return false;
    }
    const int cod = SequenciaVendasItem(pedido);
    if (m.creditoVerificado &&
        !(NumeroDe(Valor(dm_, "select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = ? and COD <> ?", {pedido, cod})) +
              m.totalVerificado <=
          rLimitePedido))
        return false;
    // the first item's values but what each repeat works out again (bound as they are: a copy of a whole row of
    // values for every repeat cost more than its binding)
    const QDateTime agora = m.modificado >= 0 ? QDateTime::currentDateTime() : QDateTime();
    auto valor = [&](int i) -> QVariant {
        if (i == m.cod || (m.ordemDaSequencia && i == m.ordem))
            return cod;
        if (i == m.estoque)
            return estoque;
        if (i == m.reservado)
            return reservado;
        if (i == m.modificado)
            return agora;
        return m.valores[i];
    };
    if (r->reservaNaEntrada && !m.produto.trimmed().isEmpty())
        fiscal->Reservado(m.produto, true, m.colecao);
    try {
        db::Params& p = m.insercao->GetParams();
        for (size_t k = 0; k < m.ligadas.size(); ++k)
            p[int(k)].SetValue(valor(m.ligadas[k]));
        m.insercao->ExecSQL();
    } catch (const std::exception&) {
        // the line goes through the rules, which report it as they do
        r->repete = false;
        return false;
    }
    // what the item's after-post does inside the loop
    pedidoSemItens_.clear();
    somasItens_->ItemAlterado(pedido, cod);
    laco_.proximaSequencia = std::max(laco_.proximaSequencia, cod + 1);
    if (fiscal)
        fiscal->ItemGravadoNaReserva(m.produto, m.quantidade, m.entrega);
    if (m.quantidade > 0)
        for (const QString& chave : {m.produto + QStringLiteral("\n\x01"), m.produto + '\n' + m.local}) {
            const auto it = laco_.jaLancada.find(chave);
            if (it != laco_.jaLancada.end())
                it->second += m.quantidade;
        }
    if (totaisNoFimDoLaco_)
        totaisPendentes_ = true;
    else
        PedidoVendaAtualizarTotalizador();
    if (r->reservaAposGravar && !m.produto.trimmed().isEmpty())
        fiscal->Reservado(m.produto, true, m.colecao);
    r->repetidos = true;
    return true;
}
