/*
 * Supplies report templates with their data and opens them for preview or printing. A single
 * TDmRelOut, created on first use and owned by dmGlobal, holds the queries and the borrowed
 * settlement datasets. A caller first opens or links the data, then asks ModeloRelatorio for a
 * template, which is loaded from a JSON resource and bound to datasets through the link names in
 * the modelos table. The two AbreFr functions wrap that sequence with logging and turn failures
 * into log lines or a message.
 */
#include "uDmRelOut.h"
#include "core/uChaves.h"
#include "auxiliary/uDataOut.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/report/Template.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// Key under which dmGlobal stores the module; lookup and insertion must use the same one.
const char* const nomeParte = "RelOut";

// AUGC0301 is joined twice, as the customer (cli) and as the delivery address (ent), hence the ENT
// aliases that keep the two apart. The outer joins still return the quotation when a related
// record is absent.
const QString sqlOrcamento = QStringList{
    "select Orc.*, op.TIPO_OP, op.ASSUME_ICMS_SN, op.ICMS, op.VAL_ITEM_IPI, op.PERC_CALC, op.BASE_CALC_IPI,",
    "  op.OFMARKUPMINIMO, op.OFISENTOIE, cli.NOME, cli.CLDESCONTO, cli.ENDERECO, cli.BAIRRO, cli.ENDERECO_ENTREGA,",
    "  cli.BAIRRO_ENTREGA, cli.CEP, cli.CEP_ENTREGA, cli.CGC_CNPJ, cli.CIDADE, cli.ESTADO, cli.CLIE, cli.OBSERVACAO,",
    "  cli.TELEFONE1, cli.TELEFONE2, cli.LIMITE_CREDITO, cli.TIPO_PAGAMENTO, cli.CLINSCRICAOGP, cli.CLOCOBRIGATORIA,",
    "  cli.CLVINCULO, cli.CONTATO, ent.BAIRRO as ENTBAIRRO, ent.CEP as ENTCEP, ent.CIDADE as ENTCIDADE,",
    "  ent.ENDERECO as ENTENDERECO, ent.ESTADO as ENTESTADO, ent.NOME as ENTNOME, ra.RACOR,",
    "  tv.OBSERVACAO_DA_TABELA, tv.DESCRICAO as TABVENCDESC",
    "from AVEC85OR Orc",
    "left outer join AFVC0901 op on op.COD_OP = " + chaves::SQLOperacao("Orc.OPERACAO"),
    "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = Orc.CODIGO_CLIENTE",
    "left outer join AUGC0301 ent on ent.CODIGO_CLIENTE = Orc.CODIGO_ENTREGA",
    "left outer join RAMO ra on ra.COD_RAMO = cli.RAMO",
    "left outer join AFVT0101 tv on tv.CODIGO = Orc.TABELA_VENCIMENTO",
    "where Orc.NUMERO_PEDIDO = :NUMERO_PEDIDO and Orc.NUMERO_REVISAO = :NUMERO_REVISAO",
}.join('\n');

// A null IPI, discount or stock counts as zero, so it cannot turn a whole sum null. With VALOR
// 100, QUANTIDADE 2, IPI 10 and DESCONTO 5, the unit value with IPI is 110, less discount 104.50,
// and the line total with IPI before discount 220. Estoque is net of QTDE_PRODUCAO: 10 in stock
// with 3 there gives 7.
const QString sqlOrcamentoItem = QStringList{
    "select it.*, pr.DESCRICAO, pr.PCO_VENDA, pr.PCO_CUSTO, pr.PRCMV, pr.UNIDADE_MEDIDA, pr.OUTRO_CODIGO,",
    "  pr.COM_FAB_S_FS as Origem, ma.MARCA, gr.CODIGO as GRUPO, gr.DESCRICAO as DESCRICAOGRUPO,",
    "  coalesce(pr.QTDE_PRODUCAO, 0) as Reservado,",
    "  (coalesce(pr.ESTOQUE, 0) - coalesce(pr.QTDE_PRODUCAO, 0)) as Estoque,",
    "  (it.TOTAL_UNIT * (1 + coalesce(it.IPI, 0) / 100.00)) as veitValorIPICalc,",
    "  (it.VALOR * (1 + coalesce(it.IPI, 0) / 100.00)) as veitValorUnitarioIPI,",
    "  (it.VALOR * (1 + coalesce(it.IPI, 0) / 100.00) * (1 - coalesce(it.DESCONTO, 0) / 100.00))",
    "    as veitValorComIPIDesconto,",
    "  (it.VALOR * it.QUANTIDADE * (1 + coalesce(it.IPI, 0) / 100.00)) as veitValorIPISemDesconto",
    "from AVEC85ORIT it",
    "left outer join ACEC1101 pr on pr.CODIGO = it.CODIGO",
    "left outer join ACEC1301 ma on ma.CODIGO = pr.COD_EMB_COLECAO",
    "left outer join ACEC1201 gr on gr.CODIGO = it.GRCODIGO",
    "where it.NUMERO_PEDIDO = :NUMERO_PEDIDO and it.NUMERO_REVISAO = :NUMERO_REVISAO",
    "order by it.COD",
}.join('\n');

// Each template with the data links it prints, by the names it sees them under.
struct ModeloRelOut {
    const char* nome;
    // Split without trimming, so a space beside a semicolon would become part of the name.
    const char* ligacoes;   // ";"-separated
};
const ModeloRelOut modelos[] = {
    {"frCompraVenda", "RelCompraVenda;Dados empresa (Out)"},
    {"frVendasOrcamento", "dsRelOrcamento;dsRelOrcamentoItem;Dados empresa (Out)"},
    {"frxAcertoConsignacao", "frxDBFiltros;frxDBJvAcerto;Dados empresa (Out)"},
    {"FrxContagem", "Contagem;Contagem Detalhe;Contagem Item;Contagem Totalizadores"},
    {"frxContagemVinhos", "Contagem;Contagem Detalhe;Contagem Item;Contagem Totalizadores;Dados Da Empresa (Out)"},
};

// The match is exact, including case. The pointer refers to the static table, so it stays valid
// and must not be freed.
const ModeloRelOut* Modelo(const QString& nome)
{
    for (const ModeloRelOut& m : modelos)
        if (nome == QLatin1String(m.nome)) return &m;
    return nullptr;
}

const RegistroInstrucoes instrucoesRelOut{"TDmRelOut", [] { return QStringList{sqlOrcamento, sqlOrcamentoItem}; }};

// The flag exists only so that its initialiser runs during static initialisation and registers the
// two functions.
const bool criadorRegistrado = [] {
    RegistrarCriadorRelOut(CriarDmRelOut, DmRelOutExiste);
    return true;
}();

} // namespace

// All three queries share dmGlobal's main database and transaction. The purchase and sale query
// gets no SQL here, only its calculated text fields and the handler that fills them.
TDmRelOut::TDmRelOut(TdmGlobal& dm)
    : quRelCompraVenda(&dm.Database1, &dm.IBTransaction1, "quRelCompraVenda"),
      quRelOrcamento(&dm.Database1, &dm.IBTransaction1, "quRelOrcamento"),
      quRelOrcamentoItem(&dm.Database1, &dm.IBTransaction1, "quRelOrcamentoItem")
{
    for (db::Query* q : {&quRelCompraVenda, &quRelOrcamento, &quRelOrcamentoItem})
        dm.LigarTrace(*q);
    quRelOrcamento.SetSQLText(sqlOrcamento);
    quRelOrcamentoItem.SetSQLText(sqlOrcamentoItem);
    for (const char* campo : {"diaSemana", "servico", "oficina", "balcao", "internet", "devolucao", "vendaBruta",
                              "vendaLiq", "res", "resultado"})
        quRelCompraVenda.AddField(campo, db::FieldType::ftString, 30, db::FieldKind::fkCalculated);
    quRelCompraVenda.OnCalcFields = [this](db::DataSet& ds) { quRelCompraVendaCalcFields(ds); };
}

TDmRelOut::~TDmRelOut() = default;

// Keeps plain pointers without taking ownership. Call it before loading frxAcertoConsignacao,
// because links are resolved at load time, and keep both datasets alive while that report is in
// use.
void TDmRelOut::LigaAcerto(db::DataSet* filtros, db::DataSet* acerto)
{
    JvMDFiltros = filtros;
    JvAcerto = acerto;
}

QStringList TDmRelOut::NomesModelos()
{
    QStringList r;
    for (const ModeloRelOut& m : modelos)
        r << QString::fromLatin1(m.nome);
    return r;
}

// Null means there is nothing to bind, either because the name is not known here or because its
// dataset is not available. Only the company link ignores case.
db::DataSet* TDmRelOut::Ligacao(const QString& nome)
{
    if (nome == "RelCompraVenda") return &quRelCompraVenda;
    if (nome == "dsRelOrcamento") return &quRelOrcamento;
    if (nome == "dsRelOrcamentoItem") return &quRelOrcamentoItem;
    if (nome == "frxDBFiltros") return JvMDFiltros;
    if (nome == "frxDBJvAcerto") return JvAcerto;
    if (nome.compare("Dados empresa (Out)", Qt::CaseInsensitive) == 0) return dmGlobal ? &dmGlobal->quEmpresa : nullptr;
    return nullptr;
}

std::unique_ptr<report::Report> TDmRelOut::ModeloRelatorio(const QString& nome)
{
    const ModeloRelOut* m = Modelo(nome);
    // Checked before loading, so only names listed in the table ever form a resource path.
    if (!m) throw std::runtime_error(("Modelo de relatório desconhecido: " + nome).toStdString());
    std::unique_ptr<report::Report> r = report::Template::Load(":/acompanhamento/" + nome + ".json");
    r->Name = nome;
    if (nome == "frCompraVenda") r->AttachRules = RegrasCompraVenda;
    // The hook has to be called here, since assigning it does not run it; this happens before any
    // dataset is bound.
    if (r->AttachRules) r->AttachRules(*r);
    for (const QString& ds : QString::fromLatin1(m->ligacoes).split(';'))
        if (db::DataSet* d = Ligacao(ds)) r->SetDataSet(ds, d);
    return r;
}

// Header and items get the same number and revision, so they always describe one quotation. Each
// query is closed before its parameters change, so that Open fetches the new rows; both are left
// open for the report to read.
void TDmRelOut::AbreOrcamento(const QString& numero, int revisao)
{
    for (db::Query* q : {&quRelOrcamento, &quRelOrcamentoItem}) {
        q->Close();
        q->ParamByName("NUMERO_PEDIDO").SetAsString(numero);
        q->ParamByName("NUMERO_REVISAO").SetAsInteger(revisao);
        q->Open();
    }
}

// Only looks, and never creates the module as DmRelOut would.
bool DmRelOutExiste() { return dmGlobal && dmGlobal->ParteDe<TDmRelOut>(nomeParte); }

TDmRelOut* DmRelOut()
{
    if (!dmGlobal) return nullptr;
    if (auto* m = dmGlobal->ParteDe<TDmRelOut>(nomeParte)) return m;
    // Ownership moves to dmGlobal here, which is why the pointer is looked up again afterwards.
    // Callers must not delete it.
    dmGlobal->AdicionarParte(nomeParte, std::make_unique<TDmRelOut>(*dmGlobal));
    return dmGlobal->ParteDe<TDmRelOut>(nomeParte);
}

void CriarDmRelOut() { DmRelOut(); }

// Data is opened before the template is loaded and shown. Any standard exception, including the
// one for a missing module, ends in the log only, so the caller gets no sign that the report did
// not open.
void AbreFrOrcamentoRevisao(const QString& numero, int revisao)
{
    const QString tag = "[AbreFrOrcamentoRevisao]";
    Log(tag, "***INICIO");
    try {
        TDmRelOut* m = DmRelOut();
        if (!m) throw std::runtime_error("módulo de dados não criado");
        m->AbreOrcamento(numero, revisao);
        std::unique_ptr<report::Report> r = m->ModeloRelatorio("frVendasOrcamento");
        ExibirRelatorioFR(*r);
    } catch (const std::exception& e) {
        Log(tag, db::ExceptionClassName(e) + ": " + QString::fromUtf8(e.what()));
    }
    Log(tag, "***FIM");
}

// Expects LigaAcerto to have supplied the datasets. "Visualizar" previews and "Imprimir" prepares
// and prints; with another value nothing is shown, and only the log lines are written.
void AbreFrAcerto(const QString& modo)
{
    const QString tag = "[AbreFrAcerto]";
    Log(tag, "***INICIO");
    try {
        TDmRelOut* m = DmRelOut();
        if (!m) throw std::runtime_error("módulo de dados não criado");
        if (modo == "Visualizar") {
            std::unique_ptr<report::Report> r = m->ModeloRelatorio("frxAcertoConsignacao");
            ExibirRelatorioFR(*r);
        } else if (modo == "Imprimir") {
            std::unique_ptr<report::Report> r = m->ModeloRelatorio("frxAcertoConsignacao");
            r->Prepare();
            ImprimirRelatorioFR(*r, QString());
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Log(tag, " EXCEPTION --> " + QString::fromUtf8(e.what()));
        MostraAviso("Erro 2: " + QString::fromUtf8(e.what()));
    }
    Log(tag, "***FIM");
}
