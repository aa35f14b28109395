/*
 * Shows the finance editors and lists as modal grid windows described by TJanelaGrade tables. The
 * usual path is to check that the dataset and its loader are registered, call the loader, build
 * the window, show it and close the dataset through a guard. The forecast goes through two steps:
 * one loads the rows for a kind of record, the other shows them and enforces cost centres. The two
 * read-only lists build their own SQL on the shared query dmGlobal->quTmp, so nothing else may use
 * that query while their window is open.
 */
#include "search/uPesquisaFinanceiro.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <utility>

namespace {

// ---------------------------------------------------------------- the forecast of a record

// The mark of quCXPrev and the caption suffix of each kind.
struct TipoPrevisao {
    const char* tipo;
    int marca;
};
// The marks are written out because they do not follow the position: 5 is not used, so "T" in
// sixth place has mark 6. The mark goes into the Tag of quCXPrev before its rows are loaded.
const TipoPrevisao tiposPrevisao[] = {{"R", 0}, {"P", 1}, {"C", 2}, {"X", 3}, {"F", 4},
                                      {"T", 6}, {"S", 7}, {"E", 8}, {"I", 9}};

const std::vector<TColunaJanela> colunasPrevisao{
    {"xcCodigo", "Código", 70, colBotao},
    {"descricao", "Descrição", 200, colSomenteLeitura},
    {"xpValor", "Valor", 70},
    {"xpObservacao", "Observação", 200},
    {"evCodigo", "Código Veículo", 90, colBotao},
    {"ivCodigo", "Código Item Ver.", 90, colBotao}};
// The last entry is a hidden column with no field that still takes a position. For kind "T" the
// stock columns are appended after it, so they stand at positions 4 and 5 counting from zero.
const std::vector<TColunaJanela> colunasContabeis{
    {"xpLocal", "Filial", 70},
    {"PCCODIGOCREDITO", "Conta Contábil Crédito", 120, colBotao},
    {"PCCODIGODEBITO", "Conta Contábil Débito", 120, colBotao},
    {"", "", -1, colOculta}};
const std::vector<TColunaJanela> colunasEstoque{
    {"PCCODIGODEBITOESTOQUE", "Conta Contábil Débito Estoque", 160, colBotao},
    {"PCCODIGOCREDITOESTOQUE", "Conta Contábil Crédito Estoque", 160, colBotao}};
const std::vector<TColunaJanela> colunasImpostos{
    {"xpLocal", "Filial", 70},
    {"XPOBSERVACAO", "Imposto", 100, colBotao},
    {"PCCODIGOCREDITO", "Conta Contábil Crédito Venda", 160, colBotao},
    {"PCCODIGODEBITO", "Conta Contábil Débito Venda", 160, colBotao},
    {"", "", -1, colOculta},
    {"PCCODIGODEBITOESTOQUE", "Conta Contábil Débito Compra", 160, colBotao},
    {"PCCODIGOCREDITOESTOQUE", "Conta Contábil Crédito Compra", 160, colBotao},
    {"PCCODIGODEBITODEVOLUCAO", "Conta Contábil Débito Devolução", 160, colBotao},
    {"PCCODIGOCREDITODEVOLUCAO", "Conta Contábil Crédito Devolução", 160, colBotao}};

// The kind's column layout: columns, client width (0 keeps 400) and grid layout.
TJanelaGrade JanelaPrevisao(const QString& tipo, const QString& sufixo)
{
    // Kinds "R", "P", "C" and "X", and a kind not named here, take the general columns in the last
    // branch. Each column set has its own layout name, so a width saved for one does not disturb
    // another.
    TJanelaGrade j{tpdCXPrevisao, "Previsão do Fluxo de Caixa " + sufixo, 400, janPopupGeral};
    if (tipo == "F" || tipo == "S" || tipo == "E") {
        j.colunas = colunasContabeis;
        j.layout = "fmPesquisa_quCxPrevCtb";
    } else if (tipo == "T") {
        j.colunas = colunasContabeis;
        j.colunas.insert(j.colunas.end(), colunasEstoque.begin(), colunasEstoque.end());
        j.largura = 680;
        j.layout = "fmPesquisa_quCxPrevCtbOPERACAO";
    } else if (tipo == "I") {
        j.colunas = colunasImpostos;
        j.largura = 850;
        j.layout = "fmPesquisa_quCxPrevCtbIMPOSTOS";
    } else {
        j.colunas = colunasPrevisao;
        j.layout = "fmPesquisa_quCxPrev";
    }
    return j;
}

// Some forecast row lacks the cost centre its account requires.
bool FaltaCentroCusto(db::DataSet& prev)
{
    // Walks the dataset itself, so the cursor moves: it stops on the first offending row, or at
    // the end when none is found. An empty forecast lacks nothing and gives false. The account
    // table is queried once per row visited.
    for (prev.First(); !prev.Eof(); prev.Next()) {
        const QString obrigatorio = dmGlobal->CarregaDado("XCCCUSTOOBRIG", "acxc9001",
                                                          "Where conta = " + StrToSQL(prev.FieldByName("XCCODIGO").AsString()));
        // A cost centre below 1 counts as not filled in. With code 0 the row offends only if its
        // account is marked "S"; with code 3 it passes whatever the account says.
        if (prev.FieldByName("CCCODIGO").AsInteger() < 1 && obrigatorio.trimmed() == "S")
            return true;
    }
    return false;
}

// Saves a title being inserted; for receivables and payables without its before-post rule, that once.
void SalvaInserindo(db::DataSet& ds, bool semRegra)
{
    // A record being edited or only browsed is left alone; just a new one is stored here.
    if (ds.State() != db::DataSetState::dsInsert)
        return;
    if (!semRegra) {
        dmGlobal->SalvarAlteracoes(ds);
        return;
    }
    // Takes the handler out and leaves it empty for this one Post. Both the normal path and the
    // catch put it back, so a failed Post does not leave the dataset without its rule.
    auto regra = std::exchange(ds.BeforePost, nullptr);
    try {
        ds.Post();
        // The retaining commit makes the title permanent but keeps the transaction context, so
        // datasets open on it stay usable.
        if (dmGlobal->IBTransaction1.InTransaction())
            dmGlobal->IBTransaction1.CommitRetaining();
    } catch (...) {
        ds.BeforePost = std::move(regra);
        throw;
    }
    ds.BeforePost = std::move(regra);
}

// A dataset that is not registered reads as empty text, which lets the callers below pass its
// fields on without testing the pointer each time.
QString Texto(db::DataSet* ds, const char* campo) { return ds ? ds->FieldByName(campo).AsString() : QString(); }

QString DataTexto(db::DataSet* ds, const char* campo)
{
    // A null date gives empty text instead of a formatted default date; 5 March 2024 gives
    // "05/03/2024".
    return ds && !ds->FieldByName(campo).IsNull() ? ds->FieldByName(campo).AsDateTime().date().toString("dd/MM/yyyy")
                                                  : QString();
}

// ---------------------------------------------------------------- the satellite editors

const TJanelaGrade janelaContaVal{
    tpdCXPrevisao, "Outros Valores da Conta", 500, janPopupGeral,
    {{"ovData", "Data", 70, colBotao},
     {"ovValor", "Valor", 100},
     {"ovTipo", "Tipo", 70, 0, {"Informativo", "Devolução", "Juros"}},
     {"ovObservacao", "Observação", 200}},
    {{-1, "Valores válidos somente para baixar pelo cadastro de contas a receber"}, {50, ""}},
    "fmPesquisa_CROutrosValores"};

const TJanelaGrade janelaFormasPagamento{
    tpdBancoFormasPagamento, "Cadastro de Formas de Pagamento", 500, 0,
    {{"bccodigo", "Banco", 50},
     {"bccodigoagencia", "Agencia", 50},
     {"tvcodigo", "Tab.Venc.", 50, colBotao},
     {"descricao", "Descrição", 150},
     {"bctvvalor", "Valor Inicial", 80},
     {"bctvjuros", "% Juros", 80}},
    {}, "fmPesquisa_BancoFormasPagamento"};

const TJanelaGrade janelaOpcoesBancarias{
    tpdOpcoesBancariasEspecificas, "Opções Bancárias Específicas", 560, janPopupGeral,
    {{"BCCODIGO", "Código do Banco", 90, colBotao},
     {"BCCLDESCONTOPERC", "Desconto (%)", 70},
     {"BCCLDESCONTODIASVENC", "Desconto Até x Dias do Vencimento", 220},
     {"BCCLPROTESTODIAS", "Dias para Protesto", 120}},
    {}, "dbgdPesquisa_opbanco"};

const TJanelaGrade janelaDiasFixos{
    tpdComposicaoGenerica, "Dias Fixos de Vencimento", 0, janPopupGeral, {{"TVDFDIA", "Dias Fixos"}}, {},
    "dbgdPesquisa_TVDiaFixo"};

const TJanelaGrade janelaItensConta{
    tpdComposicaoGenerica, "Itens do Documento ", 450, janSomenteLeitura | janMultiSelecao,
    {{"codigoProduto", "Código", 50},
     {"descricao", "Descrição", 250},
     {"qunatidadeProduto", "Qtde.", 50},
     {"Valor_Total_Unit", "Valor Total", 70}}};

// A dataset of another part with its loader; a missing one is the placeholder notice.
db::DataSet* Disponivel(db::DataSet* TDataSetsPesquisa::*membro, const char* nome, bool carregador)
{
    // The member pointer picks the dataset out of the shared registry, so one check serves all
    // owners. The loaders have different signatures and are therefore passed only as "is it
    // registered"; the name serves the log alone. Callers must stop on null, as the user has
    // already been told.
    db::DataSet* ds = DataSetsPesquisa().*membro;
    if (ds && carregador)
        return ds;
    Log("[TfmPesquisa]", QString::fromLatin1(nome) + " não disponível");
    MostraAviso("Rotina não disponível neste módulo.");
    return nullptr;
}

// The dataset closed however the editor ends.
struct Fecha {
    // Accepts null and only logs a failed close, since it may run while another exception is on
    // its way. Where it is declared matters: a guard declared before the window closes the dataset
    // after the window is gone, one declared after it closes the dataset first.
    db::DataSet* ds;
    ~Fecha()
    {
        try {
            if (ds)
                ds->Close();
        } catch (const std::exception& e) {
            Log("[TfmPesquisa]", QString("Falha ao fechar: ") + e.what());
        }
    }
};

// The editor pattern: window, dataset, layout loaded, shown modally, layout saved.
int Edita(const TJanelaGrade& janela, db::DataSet& ds, bool salvarLayout = true)
{
    JanelaDaLista f;
    MontaJanelaGrade(*f, janela, &ds);
    f->SetStayOnTop(false);
    const int r = f->ShowModal();
    // The window can be gone once ShowModal returns, so the grid is touched only while it is
    // alive. The modal result was taken before and is returned either way. A description without a
    // layout name saves nothing.
    if (salvarLayout && janela.layout && f.Viva())
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, QString::fromUtf8(janela.layout));
    return r;
}

} // namespace

// Works in three groups. "R" and "P" read the registered receivable or payable title and ignore
// the caller's dataset, "I" needs no record at all, and the other known kinds read the record
// passed in. In each case a new record is stored before its keys are read, the Tag is set before
// the loader runs, and the window follows.
bool SelecionaCXPrevisao(const QString& tipo, db::DataSet* ds)
{
    TraceScope t("[SelecionaCXPrevisao]");
    auto& carrega = ServicosPesquisa().CarregaCXPrevisao;
    db::DataSet* prev = Disponivel(&TDataSetsPesquisa::quCXPrev, "quCXPrev", static_cast<bool>(carrega));
    if (!prev)
        return false;
    int marca = -1;
    // A kind not in the table keeps the mark -1, which keeps it out of the branch for the caller's
    // record below.
    for (const TipoPrevisao& p : tiposPrevisao)
        if (tipo == QLatin1String(p.tipo))
            marca = p.marca;
    QString sufixo;
    if (tipo == "R" || tipo == "P") {
        db::DataSet* titulo = tipo == "R" ? DataSetsPesquisa().quReceber : DataSetsPesquisa().quPagar;
        // The new title is posted without its before-post rule here, while the other kinds are
        // saved below with their rules in force.
        if (titulo)
            SalvaInserindo(*titulo, true);
        prev->Tag = marca;
        if (tipo == "R")
            carrega(Texto(titulo, "NUMERO_DOCUMENTO"), Texto(titulo, "CODIGO_CLIENTE"), Texto(titulo, "SEQUENCIA"), "R",
                    Texto(titulo, "CODIGO_FILIAL"), {}, {}, {});
        else
            carrega(Texto(titulo, "NUMERO_DOCUMENTO"), Texto(titulo, "CODIGO_FORNECEDOR"),
                    Texto(titulo, "SEQUENCIA_DOCUMENTO"), "P", Texto(titulo, "PGLOCAL"), {}, {}, {});
        // Gives a title such as "Previsão do Fluxo de Caixa  - Vencimento 05/03/2024"; without a
        // due date the text ends after "Vencimento".
        sufixo = " - Vencimento " + DataTexto(titulo, tipo == "R" ? "DATA_VENCIMENTO" : "DATA_VCTO");
    } else if (tipo == "I") {
        prev->Tag = marca;
        carrega({}, {}, {}, "I", {}, {}, {}, {});
    } else if (marca >= 0 && ds) {
        SalvaInserindo(*ds, false);
        prev->Tag = marca;
        if (tipo == "C") {
            carrega({}, {}, {}, "C", Texto(ds, "ACLOCAL"), Texto(ds, "ACCodigo"), {}, {});
            sufixo = "- Código Contrato " + Texto(ds, "ACCodigo") + " - Início " + DataTexto(ds, "ACDATAIMPLANTACAO");
        } else if (tipo == "X") {
            carrega({}, Texto(ds, "Codigo_Fornecedor"), Texto(ds, "Sequencia"), "X", "01", {}, {}, {});
        } else if (tipo == "F") {
            carrega({}, {}, {}, "F", {}, {}, Texto(ds, "CONTA"), {});
            sufixo = " Contas ";
        } else if (tipo == "T") {
            // For kinds "T", "S" and "E" the key travels as a ready SQL condition in the last
            // argument. It must start with "and" and use the alias xp, because the loader receives
            // it as a piece of query text.
            carrega({}, {}, {}, "T", {}, {}, {}, "and xp.ofCodigo = " + StrToSQL(Texto(ds, "COD_OP")));
        } else if (tipo == "S") {
            carrega({}, {}, {}, "S", {}, {}, {}, "and xp.clCodigo = " + StrToSQL(Texto(ds, "CODIGO_CLIENTE")));
        } else if (tipo == "E") {
            carrega({}, {}, {}, "E", {}, {}, {}, "and xp.foCodigo = " + StrToSQL(Texto(ds, "FCOD")));
        }
    }
    return CXPrevMostraJanelaPrevisao(tipo, sufixo);
}

bool CXPrevMostraJanelaPrevisao(const QString& tipo, const QString& sufixo)
{
    const QString tag = "[CXPrevMostraJanelaPrevisao]";
    Log(tag, "***INICIO");
    db::DataSet* prev = DataSetsPesquisa().quCXPrev;
    if (!prev) {
        MostraAviso("Rotina não disponível neste módulo.");
        return false;
    }
    // Declared before the window, so on every way out the window is destroyed first and the
    // dataset closed after it.
    Fecha fecha{prev};
    JanelaDaLista f;
    const TJanelaGrade janela = JanelaPrevisao(tipo, sufixo);
    MontaJanelaGrade(*f, janela, prev);
    f->SetStayOnTop(false);
    bool ok = f->ShowModal() == ui::mrOk;
    // The dataset is tested because it may have been closed while the window was up. The check
    // runs whichever button closed the window, so cancelling does not get past a missing cost
    // centre.
    if (prev->Active() && dmGlobal->ParamEmpresa("CXOBRIGACENTROCUSTO").trimmed() == "S" &&
        (tipo == "R" || tipo == "P")) {
        Log(tag, "Vai validar Centro de Custo");
        // The check leaves the cursor on the offending row, so the window comes back on the line
        // to be completed. It repeats until no row lacks a centre or the window no longer exists,
        // and the result is that of the last closing.
        while (FaltaCentroCusto(*prev) && f.Viva()) {
            MostraAviso("Você deve informar o centro de custo em todos os lançamentos.");
            ok = f->ShowModal() == ui::mrOk;
        }
    }
    Log(tag, "***FIM");
    return ok;
}

void MostraContasPrevisionadas(const QString& tipo, const QString& conta, const QString& filial, const QString& data1,
                               const QString& data2)
{
    TraceScope t("[MostraContasPrevisionadas]");
    JanelaDaLista f;
    db::Query& q = dmGlobal->quTmp;
    // quTmp is shared across the program, so whatever it still held is closed before it gets new
    // SQL.
    q.Close();
    const bool pagar = tipo == "P";
    QString sql;
    // Any kind other than "P" lists receivables. Both statements give the amount and the person
    // the same names, Valor and Nome, so one column table serves both. The exists test lists a
    // title once even when several of its forecast rows use the account: two rows of 50 on account
    // 10 give one line, not two.
    if (!pagar)
        sql = "Select Rec.VALOR_DOCUMENTO as Valor, Rec.*, (Select Pres.Nome from augc0301 Pres where Rec.Codigo_cliente=Pres.Codigo_cliente) as Nome from ACRC5001 Rec where exists (select 1 from ACXC94XP "
              "Prev where Prev.xpId = 'R' and Prev.xpEmitente = Rec.Codigo_Cliente and Prev.xpDocumento = "
              "Rec.numero_documento and Prev.xpLocal = Rec.codigo_filial and Prev.crSequencia = Rec.Sequencia and "
              "Prev.XCCODIGO = " +
              StrToSQL(conta) + ")" +
              dmGlobal->AdicionaFiltro("Rec.DATA_VENCIMENTO", data1, data2, db::FieldType::ftDate, "F") +
              dmGlobal->AdicionaFiltro("Rec.codigo_filial", filial, {}, db::FieldType::ftString, "I");
    else
        sql = "Select Pag.VALOR_DCTO as Valor, Pag.*, (Select Pres.FNOME from augc0501 Pres where Pag.Codigo_Fornecedor=Pres.fCod) as Nome from ACPC6001 Pag where exists (select 1 from ACXC94XP Prev "
              "where Prev.xpId = 'P' and Prev.xpEmitente = Pag.Codigo_Fornecedor and Prev.xpDocumento = "
              "Pag.numero_documento and Prev.xpLocal = Pag.pgLocal and Prev.cpSequencia = Pag.Sequencia_documento and "
              "Prev.XCCODIGO = " +
              StrToSQL(conta) + ")" +
              dmGlobal->AdicionaFiltro("Pag.Data_Vcto", data1, data2, db::FieldType::ftDate, "F") +
              dmGlobal->AdicionaFiltro("Pag.pgLocal", filial, {}, db::FieldType::ftString, "I");
    q.SetSQLText(sql);
    q.Open();
    Fecha fecha{&q};
    dmGlobal->SetaMascaraField(q);
    const TJanelaGrade janela{tpdPesquisaContasPrevisao, "Contas Associadas à Previsão", 500, janSomenteLeitura,
                              {{"NUMERO_DOCUMENTO", "Documento", 100},
                               {"Nome", pagar ? "Fornecedor" : "Cliente", 200},
                               {"Valor", "Valor", 70},
                               {pagar ? "Data_Vcto" : "Data_Vencimento", "Vencimento", 100}}};
    MontaJanelaGrade(*f, janela, &q);
    // The kind is part of the name, so receivables and payables keep separate layouts, for example
    // "fmPesquisa_ContaPrevisao_P".
    const QString layout = "fmPesquisa_ContaPrevisao_" + tipo;
    SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, true, layout);
    f->ShowModal();
    if (f.Viva())
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, layout);
}

void SelecionaContaVal(const QString& documento, const QString& emitente, const QString& filial,
                       const QString& sequencia, const QString& tipo)
{
    TraceScope t("[SelecionaContaVal]");
    auto& carrega = ServicosPesquisa().CarregaContaVal;
    db::DataSet* ds = Disponivel(&TDataSetsPesquisa::quContaVal, "quContaVal", static_cast<bool>(carrega));
    if (!ds)
        return;
    carrega(documento, emitente, filial, sequencia, tipo);
    Fecha fecha{ds};
    // The Tag tells the dataset's owner which side the rows belong to: 0 for a receivable, 1 for
    // any other kind.
    ds->Tag = tipo == "R" ? 0 : 1;
    Edita(janelaContaVal, *ds);
}

void MostrarBancoFormasPagamento(db::DataSet& formas)
{
    TraceScope t("[MostrarBancoFormasPagamento]");
    // A dataset that is already open is shown as it is, without reloading. Otherwise it is loaded
    // for the current row of quBanco. It is the caller's dataset, so it stays open afterwards.
    if (!formas.Active()) {
        if (!ServicosPesquisa().CarregaBancoFormasPagamento) {
            MostraAviso("Rotina não disponível neste módulo.");
            return;
        }
        db::DataSet* banco = DataSetsPesquisa().quBanco;
        ServicosPesquisa().CarregaBancoFormasPagamento(Texto(banco, "CODIGO_BANCO"), Texto(banco, "COD_AGENCIA"));
    }
    Edita(janelaFormasPagamento, formas);
}

void MostraOpcoesBancariasEspecificas(const QString& identificador, const QString& codigo)
{
    TraceScope t("[MostraOpcoesBancariasEspecificas]");
    auto& carrega = ServicosPesquisa().CarregaOpcoesBancariasEspecificas;
    db::DataSet* ds = Disponivel(&TDataSetsPesquisa::QuOpBanco, "QuOpBanco", static_cast<bool>(carrega));
    if (!ds)
        return;
    carrega(identificador, codigo);
    // Works on a copy, because the extra column depends on the company and the shared description
    // is constant.
    TJanelaGrade janela = janelaOpcoesBancarias;
    // Text that is not a number converts to 0, so an empty setting leaves the column out.
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt() == 6)
        janela.colunas.push_back(
            {"BCCLBASEDESCONTO", "Base para Desconto", 150, 0, {"T-Total da NF", "P-Total dos Produtos"}});
    // the window releases itself; the title click saves its layout
    QPointer<TfmPesquisa> f = new TfmPesquisa();
    fmPesquisa = f;
    MontaJanelaGrade(*f, janela, ds);
    f->ShowModal();
}

bool TVAbreCadastroDiasFixos(const QString& tabela)
{
    TraceScope t("[TVAbreCadastroDiasFixos]");
    auto& carrega = ServicosPesquisa().CarregaTabelaVencimentoDF;
    db::DataSet* ds = Disponivel(&TDataSetsPesquisa::quTabVencDF, "quTabVencDF", static_cast<bool>(carrega));
    if (!ds)
        return false;
    carrega(tabela);
    Fecha fecha{ds};
    return Edita(janelaDiasFixos, *ds) == ui::mrOk;
}

void AbreItensContaReceber(const QString& documento, const QString& cliente, const QString& filial, QString serie)
{
    TraceScope t("[AbreItensContaReceber]");
    if (documento.trimmed().isEmpty())
        MostraErro("Documento Inválido!");
    if (cliente.trimmed().isEmpty())
        MostraErro("Cliente Inválido!");
    if (filial.trimmed().isEmpty())
        MostraErro("Local Inválido!");
    // The series is taken by value so the answer can replace it here. A cancelled prompt leaves it
    // empty and the query still runs, matching only items stored with an empty series.
    if (serie.trimmed().isEmpty())
        serie = ui::interaction()
                    .PromptText("Série", "O documento selecionado não possui série, informe a série da nota fiscal referente à conta:")
                    .value_or(QString());
    JanelaDaLista f;
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    // The left join keeps items whose product is no longer in the product table; they appear with
    // an empty description.
    q.SetSQLText("select It.*, Prod.Descricao from Acem14it It left join Acec1101 Prod on It.CodigoProduto = "
                 "Prod.Codigo where it.Documento = " +
                 StrToSQL(documento) + " and it.Cod_Cli = " + StrToSQL(cliente) + " and it.Serie = " + StrToSQL(serie) +
                 " and it.meLocal = " + StrToSQL(filial));
    q.Open();
    dmGlobal->SetaMascaraField(q);
    // Copied so the document number can be added to the title: document 123 gives "Itens do
    // Documento 123".
    TJanelaGrade janela = janelaItensConta;
    janela.titulo += documento;
    MontaJanelaGrade(*f, janela, &q);
    f->SetStayOnTop(false);
    f->ShowModal();
}
