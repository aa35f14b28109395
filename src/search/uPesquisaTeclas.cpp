// The key rules of the grid window as one ordered table: the first row whose key, shift state, kind or
// flag and panel text match runs, and no later row is tested. The grid gets the key afterwards anyway.
#include "core/uEntradasPacotes.h"
#include "core/uChaves.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaNumeroSerie.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <iterator>
#include <memory>
#include <QLatin1String>
#include <exception>

namespace {

// Turns a key press in the grid window into one action. RegraTeclaPesquisa and
// ExecutaRegraTeclaPesquisa both look the key up through RegraDaTecla, so the number reported and
// the action run come from the same search of regrasTecla. The actions work on the form's own
// dataset, or on datasets and callbacks reached through DataSetsPesquisa, ServicosPesquisa and
// dmGlobal. Many ask the user for dates, texts or a choice first, then write, commit through
// ComitaTecla and reopen a dataset so the grid shows the result. The two holiday generations at
// the end are plain functions that rules 2 and 3 call.
enum class Shift { Qualquer, ExatamenteCtrl, NaoSoAlt };

// One row of the table. casa gets the form as const, so testing rows does not change it, while
// executa gets it writable. Both are plain function pointers, so a row can hold a function or a
// lambda without captures. numero is what RegraTeclaPesquisa returns and what the log shows, so it
// should stay tied to its rule.
struct RegraTecla {
    int numero;
    int tecla;
    Shift shift;
    bool (*casa)(const TfmPesquisa&);
    void (*executa)(TfmPesquisa&);
};

// Gives an empty text when dmGlobal does not exist yet. The trim lets callers compare the
// parameter directly, as UneCarregaPedidos does with "55".
QString ParamTecla(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// The result is null both when the form has no dataset and when its dataset is not a db::Query.
// Actions that replace the SQL text must test it before use.
db::Query* QueryDaGrade(TfmPesquisa& f) { return dynamic_cast<db::Query*>(f.DataSet()); }

// CommitRetaining makes the work permanent but keeps the transaction context, so open datasets can
// go on reading. The test avoids a commit when no transaction is active. Unlike ParamTecla, this
// needs dmGlobal to exist.
void ComitaTecla()
{
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

// Reads a field without raising an error: a null dataset, a closed one and a missing field all
// come back as an empty text. Callers therefore cannot tell these cases from a field that is
// really empty.
QString CampoTecla(db::DataSet* ds, const char* campo)
{
    db::Field* f = ds && ds->Active() ? ds->FindField(QLatin1String(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// Fixed to Brazilian Portuguese, so the date text handed to the account generation does not change
// with the regional settings of the machine.
QString DataCurta(const QDate& d) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d, QLocale::ShortFormat); }

// ---------------------------------------------------------------- 1 and 32

void Desenvolvedor(TfmPesquisa& f)
{
    f.RetornaTipo();
    if (f.NomeTipo.isEmpty())
        MostraAviso("Janela não possui DraveDeveloper!", true);
    pacotes::SelecionarDeveloper(QApplication::activeWindow(), &f);
    f.showMinimized();
}

// ---------------------------------------------------------------- 4 customer prices

void CopiaPrecosCliente(TfmPesquisa&)
{
    QString origem, descricao;
    // The routine is a callback that may not be set. It is tested before the call, and
    // RotinaAusente gets its name when it is empty. The other actions that use ServicosPesquisa
    // follow the same pattern.
    if (!ServicosPesquisa().SelecionaProduto)
        return RotinaAusente("SelecionaProduto");
    if (!ServicosPesquisa().SelecionaProduto(origem, descricao))
        return;
    db::DataSet* produtos = DataSetsPesquisa().quProdutos;
    const QString destino = CampoTecla(produtos, "CODIGO");
    // PRCODIGO and PDSEQUENCIA are left out because InstrucaoCopiaPrecosCliente writes both
    // itself, the first as the destination code and the second as a new number. Keeping them here
    // would name each column twice in the insert.
    const QString colunas = dmGlobal->RetornarCamposVariosExceto("ACEC11PD", ",", {"PRCODIGO", "PDSEQUENCIA"});
    // Firebird 3 gives every row of one insert-select the same max()+1: the rows are copied one by one, each
    // with the Part's statement narrowed to one source row, so each sees the numbers taken before it.
    const QString sql = InstrucaoCopiaPrecosCliente(origem, destino, colunas);
    // The same condition as in InstrucaoCopiaPrecosCliente: take the source rows whose PXCODIGO
    // the destination does not have yet. If the source has 1, 2 and 3 and the destination has 2,
    // the rows for 1 and 3 are copied. The two texts must change together, or the list of rows and
    // the insert would disagree.
    const QString semBanda = " Where prCodigo = " + StrToSQL(origem) +
                             " and (select count(*) from acec11pd ss where ss.PXCODIGO = pd.PXCODIGO and ss.prCodigo=" +
                             StrToSQL(destino) + ") = 0";
    // The numbers arrive as one text joined by commas. Skipping empty parts makes an empty answer
    // an empty list, so the loop below does nothing and the action still ends with its success
    // message.
    const QStringList sequencias =
        dmGlobal->CarregaVariosDados("pd.PDSEQUENCIA", "Acec11pd pd", semBanda + " order by pd.PDSEQUENCIA").split(',', Qt::SkipEmptyParts);
    // Must be read before the first insert, because it marks where the new rows begin. With a
    // highest number of 7 the copies get 8, 9 and so on, and the undo below deletes what is above
    // 7.
    const int antes = dmGlobal->CarregaNumeroInteiro("max(PDSEQUENCIA)", "Acec11pd", "where prCodigo = " + StrToSQL(destino));
    bool ok = true;
    // The assignment inside the condition is intended: ok keeps the last result and the first
    // failure ends the loop. The statement repeats the PXCODIGO test, so if two source rows share
    // a PXCODIGO, the second finds the first one's copy and inserts nothing. Passing the number
    // through toInt drops any padding.
    for (const QString& seq : sequencias)
        if (!(ok = dmGlobal->ExecutaSQL(sql + " and pd.PDSEQUENCIA = " + QString::number(seq.trimmed().toInt()))))
            break;
    if (!ok) {
        // nothing half-copied stays behind
        dmGlobal->ExecutaSQL("delete from Acec11pd where prCodigo = " + StrToSQL(destino) + " and PDSEQUENCIA > " +
                             QString::number(antes));
        return;
    }
    if (db::DataSet* pc = DataSetsPesquisa().quProdCli) {
        pc->Close();
        pc->Open();
    }
    ComitaTecla();
    MostraAviso("Operação efetuada com sucesso!");
}

// ---------------------------------------------------------------- 5, 6 vehicles

void VeiculoFiltroData(TfmPesquisa& f)
{
    db::Query* q = QueryDaGrade(f);
    if (!q)
        return;
    QDate inicio = QDate::currentDate(), fim = QDate::currentDate();
    // Cancelling a date prompt does not cancel the action. The date goes back to today, so
    // cancelling both filters from today to today.
    if (!SelecionaData("Filtro Por Data", "Informe a data inicial:", inicio))
        inicio = QDate::currentDate();
    if (!SelecionaData("Filtro Por Data", "Informe a data final:", fim))
        fim = QDate::currentDate();
    // The statement is kept only the first time and put back before each new filter. Without this,
    // a second F3 would add its dates to a statement that already holds the earlier ones.
    if (f.SQLOriginal.isEmpty())
        f.SQLOriginal = q->SQLText();
    q->Close();
    q->SetSQLText(f.SQLOriginal);
    const QString filtro = dmGlobal->AdicionaFiltro("pm.PmData", inicio.toString("dd/MM/yyyy"), fim.toString("dd/MM/yyyy"),
                                                    db::FieldType::ftDate, "F");
    // The filter text starts with its own joining "and", which LancamentoFiltroData needs after
    // its Where. AlocaFiltro takes a bare condition, as FiltroRapidoProduto passes it, so the
    // first four characters are cut. The length test keeps an empty filter from being added.
    if (!filtro.isEmpty())
        TdmGlobal::AlocaFiltro(filtro.mid(4), *q);
    q->Open();
    // The caption decides the Tag. The lengths 10 and 9 are those of the two words, so the
    // comparison is an exact test of the start of the caption, accents included. Any other caption
    // leaves the Tag as it was, and rewording the caption changes the result.
    if (f.Caption().left(10) == "Manutenção")
        q->Tag = 2;
    else if (f.Caption().left(9) == "Abastecer")
        q->Tag = 1;
}

void VeiculoAcertoTotal(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    double valor = 0;
    if (!ds || !SelecionaValorNumerico("Acerto de Total", "Informe o valor total:", valor))
        return;
    EditaSeNavegando(*ds);
    // the typed total is stored as typed; every other rule of the post still runs (number, kind, required fields)
    struct Informado {
        // The flag is global, so it is raised by an object whose destructor lowers it even when
        // setting the field or posting throws. Left on, it would also apply to later posts that
        // have no typed total. It returns to false, not to an earlier value, so uses must not be
        // nested.
        Informado() { bPMCTotalInformado = true; }
        ~Informado() { bPMCTotalInformado = false; }
    } informado;
    ds->FieldByName("PMVALORTOTAL").SetAsFloat(valor);
    ds->Post();
}

// ---------------------------------------------------------------- 9 to 15 serial numbers

QString ProdutoItemVenda() { return CampoTecla(PedidoVendaItens(), "CODIGO"); }

// The text of the first status panel is part of the rule: if a caption is reworded where the panel
// is filled, the key stops matching. fromUtf8 is needed because several of the texts carry
// accents. This test accepts the words anywhere in the panel.
bool Painel0Contem(const TfmPesquisa& f, const char* texto) { return TextoPainel(f, 0).contains(QString::fromUtf8(texto)); }
// Demands the whole panel text, which tells apart rules 14 and 15: both are F6 on the same kind of
// list and differ only in the caption.
bool Painel0E(const TfmPesquisa& f, const char* texto) { return TextoPainel(f, 0) == QString::fromUtf8(texto); }
bool NumeroSerie(const TfmPesquisa& f) { return f.tpdTipoCorrente == tpdNumeroSerie; }

// The product comes from the current item of the open sales order. With no open order
// ProdutoItemVenda is empty, and the condition compares prCodigo with an empty text.
void NSDisponiveisPedido(TfmPesquisa& f)
{
    TrocaListaNumeroSerie(f, {" Where ns.prCodigo = " + StrToSQL(ProdutoItemVenda()), " and ns.nsStatus = 'D'"},
                          "Duplo clique para selecionar ", &TfmPesquisa::dbgdPesquisaDblClickSelecaoNS, "Pedido", "VeCodigo");
}

// The counterpart of NSDisponiveisPedido under the same panel text: F8 lists status 'D' and F9
// lists status 'E', with the same double-click handler.
void NSVendidosPedido(TfmPesquisa& f)
{
    TrocaListaNumeroSerie(f, {"Where ns.prCodigo = " + StrToSQL(ProdutoItemVenda()) + " and ns.nsStatus = 'E'"},
                          "Duplo clique para selecionar número de série", &TfmPesquisa::dbgdPesquisaDblClickSelecaoNS, "Pedido",
                          "VeCodigo");
}

// Takes the product from the form's ProdutoNS instead of the sales order, and passes the
// contract's double-click handler, title and field.
void NSDisponiveisContrato(TfmPesquisa& f)
{
    TrocaListaNumeroSerie(f, {" Where ns.prCodigo = " + StrToSQL(f.ProdutoNS) + " and ns.nsStatus = 'D'"},
                          "Duplo clique para selecionar número de série", &TfmPesquisa::dbgdPesquisaDblClickSelecaoNSContrato,
                          "Código Contrato", "acCodigo");
}

// Rule 13, which runs this, has no panel test, so it is what F7 does on a serial number list when
// rule 12 did not match. Placed above rule 12, it would take that rule's key.
void NSDisponiveisOrdemServico(TfmPesquisa& f)
{
    TrocaListaNumeroSerie(f, {" Where ns.prCodigo = " + StrToSQL(f.ProdutoNS) + " and ns.nsStatus = 'D'"},
                          "Duplo clique para selecionar número de série",
                          &TfmPesquisa::dbgdPesquisaDblClickSelecaoNSOrdemServico, "Ordem de Serviço", "aoCodigo");
}

void NSPesquisaLote(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    if (!ds)
        return;
    // the lot condition is for this search only, however it ends
    struct CondicaoLote {
        // Copies the lot condition into the global that holds the search default. The destructor
        // empties it, so a later search does not inherit the lot restriction.
        CondicaoLote() { sPesqCondicaoLoteDefault = sNumeroSerieCondicaoLote; }
        ~CondicaoLote() { sPesqCondicaoLoteDefault.clear(); }
    };
    QString resposta;
    bool escolhido = false;
    {
        // The inner block ends right after the search, so the condition is already cleared when
        // the record is edited and posted below.
        CondicaoLote condicao;
        // The answer is one text with the chosen values joined by "^", in the order of the field
        // list. PegaValorColuna picks them by position starting at 1, so 3 is NSNUMERO and 6 is
        // NSNUMEROCOMPLEMENTAR. Changing the order of the list means changing the numbers below.
        escolhido = SelecionaPesquisaGeral(
            tpNumeroSerie, {"PRCODIGO", "NSPOSICIONAMENTO", "NSNUMERO", "NSVENCIMENTO", "NSFABRICACAO", "NSNUMEROCOMPLEMENTAR"},
            "^", resposta);
    }
    if (!escolhido)
        return;
    EditaSeNavegando(*ds);
    ds->FieldByName("prcodigo").SetAsString(PegaValorColuna(resposta, "^", 1));
    ds->FieldByName("NSPOSICIONAMENTO").SetAsString(PegaValorColuna(resposta, "^", 2));
    ds->FieldByName("NSNUMERO").SetAsString(PegaValorColuna(resposta, "^", 3));
    // a date item only when it reads as a date after 01/01/1901; anything else leaves the field
    const auto data = [](const QString& texto, db::Field& campo) {
        // The first ten characters drop a time part: "05/03/2024 00:00:00" is read as
        // "05/03/2024", that is 5 March. Text in another form gives an invalid date and fails the
        // next test.
        const QDate d = QDate::fromString(texto.trimmed().left(10), "dd/MM/yyyy");
        if (d.isValid() && d > QDate(1901, 1, 1))
            campo.SetAsDate(d);
    };
    data(PegaValorColuna(resposta, "^", 4), ds->FieldByName("NSVENCIMENTO"));
    data(PegaValorColuna(resposta, "^", 5), ds->FieldByName("NSFABRICACAO"));
    ds->FieldByName("NSNUMEROCOMPLEMENTAR").SetAsString(PegaValorColuna(resposta, "^", 6));
    ds->Post();
}

void NSDadosCompra(TfmPesquisa&)
{
    // CampoTecla tolerates a dataset that is null or closed, so the call is still made in that
    // case, with empty codes.
    db::DataSet* dev = DataSetsPesquisa().quDevItem;
    MostrarNSDocumentoCompraDevolucao(CampoTecla(dev, "PRCODIGO"), CampoTecla(dev, "DECODIGO"), CampoTecla(dev, "DELOCAL"), false);
}

void NSGerarFaixa(TfmPesquisa&)
{
    ui::HookModeScope gancho(ui::HookMode::Search);   // the general hook comes back whatever happens
    QString inicial, final;
    // The second prompt appears only after the first was confirmed, and the numbers are generated
    // only after both were.
    if (Seleciona1Texto("Nº Série", "Informe o número inicial:", inicial) &&
        Seleciona1Texto("Nº Série", "Informe o número final:", final))
        pacotes::NSGerarNumeroPorFaixaCorrente(inicial, final);
}

// ---------------------------------------------------------------- 16 operation by state

void CopiaUFOperacao(TfmPesquisa& f)
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, r2, r3, "cod_op"))
        return;
    // This is the destination, the operation now open. The code chosen in the search is the
    // source, and r2 and r3 only take search results that are not used here.
    const QString atual = CampoTecla(DataSetsPesquisa().quOperacao, "COD_OP");
    // the chosen code is the register's number; the state rows hold it as text, padded or not
    const QVariant escolhida = chaves::ValorOperacao(codigo);
    // Copies the state rows of the chosen operation to the current one. Gen_ID advances the
    // generator for each row, so one insert-select can number many rows, unlike the max()+1 in
    // CopiaPrecosCliente. If the chosen code has no numeric value the condition ends in "= null",
    // which is not true for any row, so nothing is copied.
    dmGlobal->ExecutaSQL("Insert into AFVC09OU (OFCODIGO, OUCODIGO, OUUF, OUID) Select " + StrToSQL(atual) +
                         ",  Gen_ID(GEN_OUCODIGO, 1), ouUF, 'O' From AFVC09OU " + "Where " + chaves::SQLOperacao("ofCodigo") +
                         " = " + (escolhida.isNull() ? QStringLiteral("null") : QString::number(escolhida.toLongLong())));
    ComitaTecla();
    if (db::DataSet* ds = f.DataSet()) {
        ds->Close();
        ds->Open();
    }
    // The check on ColumnCount keeps the loop within range for a grid with one column or none.
    // ApplyColumns follows the loop so it works on the final visibility.
    for (int i = 0; i < 2 && i < f.dbgdPesquisa->ColumnCount(); ++i)
        f.dbgdPesquisa->Columns(i).Visible = false;
    f.dbgdPesquisa->ApplyColumns();
}

// ---------------------------------------------------------------- 17, 18 fiscal-book entries

void LancamentoCadastraCliente(TfmPesquisa&)
{
    const QString r = MostraPergunta("Deseja cadastrar pessoa física ou jurídica?", {"Física", "Jurídica"});
    // Any answer other than "Física" leads to the item for companies.
    const QString item = r == "Física" ? "miPrincClienteCadPFisica" : "miPrincClienteCadJuridica";
    if (JanelaPrincipal())
        ExecutarItemPrincipal(item);
    else
        RotinaAusente(item);
}

void LancamentoFiltroData(TfmPesquisa&)
{
    QDate inicio = QDate::currentDate(), fim = QDate::currentDate();
    // Unlike VeiculoFiltroData, cancelling either date leaves the list as it was: the query is
    // closed only after both are confirmed.
    if (!SelecionaData("Informe a Data Inicial", "Informe a Data Inicial", inicio) ||
        !SelecionaData("Informe a Data Final", "Informe a Data Final", fim))
        return;
    auto* q = dynamic_cast<db::Query*>(DataSetsPesquisa().quLFMov);
    if (!q)
        return RotinaAusente("quLFMov");
    q->Close();
    // The earlier filter has to go first, or a second F9 would add a second Where. The condition
    // on CODIGO that follows gives the later parts a Where to join with "and", whether or not the
    // company condition is added.
    TdmGlobal::LimpaFiltro(*q);
    q->SQL << "Where (CODIGO >0) ";
    const QString processada = CampoTecla(&dmGlobal->quEmpProc, "PACODIGO");
    // An empty or non-numeric code converts to 0, so with no company being processed the condition
    // is left out and entries are not limited by iAux2.
    if (processada.toInt() > 0)
        q->SQL << " and  (iAux2=" + StrToSQL(processada) + ")";
    q->SQL << dmGlobal->AdicionaFiltro("DATA_DOC_FIS", inicio.toString("dd/MM/yyyy"), fim.toString("dd/MM/yyyy"),
                                       db::FieldType::ftDate, "F");
    q->Open();
}

// ---------------------------------------------------------------- 19 to 23 a customer's orders

void UneCarregaPedidos(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    if (!ds)
        return;
    const bool excluir = MostraPergunta("Excluir itens não selecionados?", {"Sim", "Não"}) == "Sim";
    if (!ServicosPesquisa().UnirPedidos)
        return RotinaAusente("UnirPedidos");
    // Only the answer "Sim" makes excluir true. The comparison with "55" passes on a
    // company-specific parameter, and ParamTecla has already trimmed it.
    ServicosPesquisa().UnirPedidos(*f.dbgdPesquisa, *ds, excluir, ParamTecla("UGESPECIFICOEMPRESA") == "55", false);
    ds->Close();
    ds->Open();
}

void ItensDataEntrega(TfmPesquisa& f)
{
    db::Query* q = QueryDaGrade(f);
    QDate data = QDate::currentDate();
    if (!q || !SelecionaData("Data de Entrega", "Informe a data futura de entrega do item:", data))
        return;
    q->Close();
    // InstrucaoItensEntrega ends in an open "=", so the quoted date must come directly after it.
    // The date goes month first: 5 March 2024 becomes '03/05/24'. The coalesce keeps items whose
    // veitentrega is null, since null <> 'E' is not true in SQL. f.SQLOriginal is not touched, so
    // F11 and F12 go back to the statement kept there.
    q->SetSQLText(InstrucaoItensEntrega() + "'" + data.toString("MM/dd/yy") + "'" + "\r" +
                  "    and coalesce(it.veitentrega, '') <> 'E'");
    q->Open();
}

void EntregaItens(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    if (!ds)
        return;
    // The bookmark and the order number are taken before the loop moves the cursor. The current
    // row counts as selected, so F10 with no marked rows still handles the row the user stands on.
    const db::Bookmark atual = ds->GetBookmark();
    const QString pedido = ds->FieldByName("numero_pedido").AsString();
    ds->DisableControls();
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const bool selecionada = f.dbgdPesquisa->IsSelected(ds->GetBookmark()) || ds->GetBookmark() == atual;
            // Two conditions must hold: the row is selected or was current, and its VEITENTREGA is
            // exactly "F". Rows in another state are passed over even when selected.
            if (ds->FieldByName("VEITENTREGA").AsString() != "F" || !selecionada)
                continue;
            const QString condicao = "Where Numero_pedido=" + StrToSQL(ds->FieldByName("Numero_pedido").AsString()) +
                                     "  and Cod          =" + StrToSQL(ds->FieldByName("Cod").AsString());
            // today as a date literal: the "mm/dd/yy" text bound to the date column was read day first and lost
            dmGlobal->UpdateCampoData("avec85it", "veitEntregaData", QDate::currentDate(), condicao);
            // UpdateCampo receives the value as SQL text, hence the quotes inside the string,
            // while UpdateCampoData above takes a real date.
            dmGlobal->UpdateCampo("avec85it", "veitEntrega", "'I'", condicao);
            // Commits row by row, so if a later row throws, the rows already handled stay changed.
            ComitaTecla();
        }
    } catch (...) {
        // DisableControls must be paired with EnableControls on every way out, or the grid would
        // stay frozen. The exception then goes on to the caller, and the order is not reloaded nor
        // the form closed.
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
    ds->First();
    if (ServicosPesquisa().CarregaPedidoVenda)
        ServicosPesquisa().CarregaPedidoVenda(pedido);
    else
        RotinaAusente("CarregaPedidoVenda");
    f.Close();
}

void FiltroRapidoProduto(TfmPesquisa& f)
{
    db::Query* q = QueryDaGrade(f);
    QString texto;
    if (!q || !Seleciona1Texto("Localização Rápida", "Informe um trecho da descrição do produto:", texto))
        return;
    q->Close();
    q->SetSQLText(f.SQLOriginal);
    // The original statement is already back at this point, so confirming a blank text removes the
    // quick filter and shows the full list. Containing in Firebird finds the text anywhere in the
    // description and ignores case.
    if (!texto.trimmed().isEmpty())
        TdmGlobal::AlocaFiltro("Prod.Descricao Containing " + StrToSQL(texto), *q);
    q->Open();
}

void OrdemPedidos(TfmPesquisa& f)
{
    db::Query* q = QueryDaGrade(f);
    if (!q)
        return;
    q->Close();
    q->SetSQLText(f.SQLOriginal);
    const QString r = MostraPergunta("Selecione o campo para ordenação:", {"Nº Pedido", "Descrição"});
    // Any answer other than "Descrição" orders by order number. The query may already be open
    // after AlocaOrderBy, which is why Active is tested before opening it.
    TdmGlobal::AlocaOrderBy(r == "Descrição" ? "Prod.Descricao" : "Ped.Numero_pedido", *q, true);
    if (!q->Active())
        q->Open();
}

// ---------------------------------------------------------------- 24 generic list

void ExcluiSelecionados(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    if (!ds)
        return;
    ds->First();
    // Only the branch that keeps the row calls Next. With rows A, B and C and both A and B
    // selected, deleting A puts the cursor on B; an extra Next there would jump to C and leave B
    // undeleted.
    while (!ds->Eof()) {
        if (f.dbgdPesquisa->IsSelected(ds->GetBookmark()))
            ds->Delete();   // the cursor stands on the next row
        else
            ds->Next();
    }
    MostraAviso("Operação efetuada com sucesso!");
}

// ---------------------------------------------------------------- 25 to 29 fixed payments

const QString cGeracao = "Geração automática de contas";

// inicio and fim are written only when both prompts are confirmed, so on false the caller's texts
// are untouched. The dates go out as Brazilian short-format text, the form in which the generation
// routines receive them.
bool DuasDatas(const QString& t1, const QString& t2, QString& inicio, QString& fim)
{
    QDate d1 = QDate::currentDate(), d2 = QDate::currentDate();
    if (!SelecionaData(cGeracao, t1, d1) || !SelecionaData(cGeracao, t2, d2))
        return false;
    inicio = DataCurta(d1);
    fim = DataCurta(d2);
    return true;
}

// Each fixed payment action calls this first, so that the generation works on saved data. The save
// therefore happens even if the user then cancels the prompts.
void PostaFixoTecla()
{
    if (db::DataSet* fixo = DataSetsPesquisa().quFixo)
        dmGlobal->SalvarAlteracoes(*fixo);
}

// Mind the argument order: periodo receives the end of the range and inicial the start. The letter
// tells the routine which mode to run: "I" for F2, "P" or "M" for F8 and "F" for F9.
void GeraConta(const QString& periodo, const QString& frequencia, const QString& inicial)
{
    if (!ServicosPesquisa().GerarContaAutomatica)
        return RotinaAusente("GerarContaAutomatica");
    ServicosPesquisa().GerarContaAutomatica(periodo, "P", frequencia, inicial);
}

// The variant for selected rows, used by F11 with "M" and F12 with "S". It also hands over the
// grid, from which the selection can be read, and takes the end of the range first, like
// GeraConta.
void GeraUnica(TfmPesquisa& f, const QString& periodo, const QString& frequencia, const QString& inicial)
{
    if (!ServicosPesquisa().GerarContaAutomaticaUnica)
        return RotinaAusente("GerarContaAutomaticaUnica");
    ServicosPesquisa().GerarContaAutomaticaUnica(periodo, "P", frequencia, inicial, *f.dbgdPesquisa);
}

const QString cDataInicio = "Informe a data de início da geração das parcelas:";
const QString cDataAte = "Informe até qual data deseja gerar:";

void FixoCompleta(TfmPesquisa&)
{
    PostaFixoTecla();
    QString inicio, fim;
    if (DuasDatas(cDataInicio, cDataAte, inicio, fim))
        GeraConta(fim, "I", inicio);
}

void FixoPeriodo(TfmPesquisa&)
{
    PostaFixoTecla();
    TraceScope t("[TfmPesquisa.FormKeyDown]");
    t("(key = vk_f8) and (tpdTipoCorrente = tpdCPPagamentoFixo)");
    const QString r = MostraPergunta("Deseja gerar pagamentos fixos Individual ou por Período?", {"Individual", "Período"});
    QString inicial, final;
    // "Individual" asks for one month and sends an empty start. Any other answer asks for two
    // months and sends both. The texts, such as 01/05, are passed on as typed, without a check
    // here.
    if (r == "Individual") {
        if (Seleciona1Texto(cGeracao, "Informe o mês e ano a gerar (Exemplo: 01/05 para janeiro de 2005):", final))
            GeraConta(final, "P", QString());
    } else if (Seleciona1Texto(cGeracao, "Informe o mês e ano inicial a gerar (Exemplo: 01/05 para janeiro de 2005):", inicial) &&
               Seleciona1Texto(cGeracao, "Informe o mês e ano Final a gerar (Exemplo: 01/05 para janeiro de 2005):", final))
        GeraConta(final, "M", inicial);
}

void FixoFrequencia(TfmPesquisa&)
{
    PostaFixoTecla();
    TraceScope t("[TfmPesquisa.FormKeyDown]");
    t("(key = vk_f9) and (tpdTipoCorrente = tpdCPPagamentoFixo)");
    QString inicio, fim;
    if (DuasDatas(cDataInicio, cDataAte, inicio, fim))
        GeraConta(fim, "F", inicio);
}

void FixoPeriodoSelecao(TfmPesquisa& f)
{
    PostaFixoTecla();
    TraceScope t("[TfmPesquisa.FormKeyDown]");
    t("(key = vk_f11) and (tpdTipoCorrente = tpdCPPagamentoFixo)");
    // Marks the row the user stands on, so the generation has at least one selected row even when
    // nothing was marked before.
    f.dbgdPesquisa->SetCurrentRowSelected(true);
    QString inicio, fim;
    if (DuasDatas("Informe a data inicial para geração das contas:", "Informe a data final para geração das contas:", inicio,
                  fim))
        GeraUnica(f, fim, "M", inicio);
}

void FixoFrequenciaSelecao(TfmPesquisa& f)
{
    PostaFixoTecla();
    TraceScope t("[TfmPesquisa.FormKeyDown]");
    t("(key = vk_f12) and (tpdTipoCorrente = tpdCPPagamentoFixo)");
    f.dbgdPesquisa->SetCurrentRowSelected(true);
    QString inicio, fim;
    if (DuasDatas(cDataInicio, cDataAte, inicio, fim))
        GeraUnica(f, fim, "S", inicio);
}

// ---------------------------------------------------------------- 30, 31 quickly registered products

void PreCadastroNoPedido(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    db::DataSet* itens = PedidoVendaItens();
    if (!ds || !itens)
        return RotinaAusente("quVendaItem");
    // Each listed product becomes an order item with quantity 1. Items are posted one at a time,
    // so an error is logged and ends the loop while the ones already posted remain, and neither
    // the refresh nor the success message is reached.
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            itens->Append();
            itens->FieldByName("CODIGO").SetAsString(ds->FieldByName("CODIGO").AsString());
            itens->FieldByName("QUANTIDADE").SetAsFloat(1);
            itens->Post();
        }
    } catch (const std::exception& e) {
        Log("[TfmPesquisa.FormKeyDown]", QString("Pré-cadastro interrompido: ") + e.what());
        return;
    }
    itens->Refresh();
    MostraAviso("Pré-Cadastro(s) inserido(s) com sucesso.");
}

void PreCadastroNasFaltas(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    if (!ds)
        return;
    db::DataSet* venda = PedidoVendaCabecalho();
    QString pedido = CampoTecla(venda, "NUMERO_PEDIDO");
    // With no order open the shortages are recorded under the number "00000", and the numbering
    // below then continues among the rows of that number.
    if (pedido.isEmpty())
        pedido = "00000";
    const QString cliente = CampoTecla(venda, "CODIGO_CLIENTE"), operador = CampoTecla(venda, "OPERADOR"),
                  vendedor = CampoTecla(venda, "CODIGO_VENDEDOR");
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const QString codigo = ds->FieldByName("CODIGO").AsString();
            double quantidade = 1;
            // Cancelling the quantity does not skip the product. It is recorded with quantity 1,
            // set again in case the prompt changed the variable.
            if (!SelecionaValorNumerico("Quantidade", "Informe a quantidade para o item " + codigo, quantidade))
                quantidade = 1;
            // Read again for each product because the previous insert has already used a number.
            // If the highest cod of the order is 4, the first product gets 5 and the next gets 6.
            const int cod = dmGlobal->CarregaNumeroInteiro("max(cod)", "avec85lx", "where numero_pedido = " + StrToSQL(pedido)) + 1;
            const double preco = Trunc2Casas(ds->FieldByName("PCO_VENDA").AsFloat());
            // quExec is shared through dmGlobal, so whatever it last ran is closed before the new
            // text is set. The parameter names below must match the ones in that text.
            dmGlobal->quExec.Close();
            dmGlobal->quExec.SetSQLText(
                "Insert into Avec85lx(LxId,  COD,  CODIGO,  quantidade,  DESCONTO,  ICMS,  IPI,  NUMERO_PEDIDO,  TOTAL_UNIT, VALOR, "
                "Obs, data_emissao, foCodigoVendedor, CLCODIGO, lxHora, OPERADOR)               Values  (:LxId, :COD, :CODIGO, "
                ":quantidade, :DESCONTO, :ICMS, :IPI, :NUMERO_PEDIDO, :TOTAL_UNIT, :VALOR, :Obs, :data_emissao, "
                ":foCodigoVendedor, :CLCODIGO, :lxHora, :OPERADOR)  ");
            auto& p = dmGlobal->quExec;
            p.ParamByName("LxId").SetValue("C");
            p.ParamByName("COD").SetValue(cod);
            p.ParamByName("CODIGO").SetValue(codigo);
            p.ParamByName("quantidade").SetValue(quantidade);
            p.ParamByName("DESCONTO").SetValue(0.0);
            p.ParamByName("ICMS").SetValue(ds->FieldByName("PERCENTUAL_ICMS").AsFloat());
            p.ParamByName("IPI").SetValue(ds->FieldByName("AIQ_IPI").AsFloat());
            p.ParamByName("NUMERO_PEDIDO").SetValue(pedido);
            p.ParamByName("TOTAL_UNIT").SetValue(preco);
            p.ParamByName("VALOR").SetValue(preco);
            // An empty QVariant stores a null in Obs.
            p.ParamByName("Obs").SetValue(QVariant());
            p.ParamByName("data_emissao").SetValue(QDate::currentDate());
            p.ParamByName("foCodigoVendedor").SetValue(vendedor);
            p.ParamByName("CLCODIGO").SetValue(cliente);
            p.ParamByName("lxHora").SetValue(QDateTime::currentDateTime());
            p.ParamByName("OPERADOR").SetValue(operador);
            p.ExecSQL();
            // Committed per product: after an error in the loop, the shortages already inserted
            // stay.
            ComitaTecla();
        }
    } catch (const std::exception& e) {
        Log("[TfmPesquisa.FormKeyDown]", QString("Pré-cadastro interrompido: ") + e.what());
        return;
    }
    MostraAviso("Pré-Cadastro(s) inserido(s) nas faltas.");
}

// ---------------------------------------------------------------- 33 to 35 products of a supplier

void DescontoTodos(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    double desconto = 0;
    if (!ds || !SelecionaValorNumerico("% Desconto", "Informe o % de Desconto dos Produtos que Deseja Aplicar:", desconto))
        return;
    ds->DisableControls();
    {
        // The inner block limits the busy cursor to the loop, and it is given back on both ways
        // out. The catch repeats the two closing steps, so the list returns to its first row and
        // the grid is live again before the error goes on.
        ui::BusyCursor ocupado;
        try {
            for (ds->First(); !ds->Eof(); ds->Next()) {
                ds->Edit();
                ds->FieldByName("FIPRODUTODESCONTO").SetAsFloat(desconto);
                ds->Post();
            }
        } catch (...) {
            ds->First();
            ds->EnableControls();
            throw;
        }
    }
    ds->First();
    ds->EnableControls();
}

void LocalizaCodigoFornecedor(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    QString trecho;
    if (!ds || !Seleciona1Texto("Pesquisa Rápida", "Informe um trecho do código do fornecedor do produto desejado:", trecho))
        return;
    // The search moves the cursor to a matching row and does not filter the list. Upper and lower
    // case count as equal, and a part of the code is enough.
    db::LocateOptions o;
    o.CaseInsensitive = true;
    o.PartialKey = true;
    ds->Locate("FICODIGOFORNECEDOR", trecho, o);
}

void ExcluiProdutosFornecedor(TfmPesquisa&)
{
    const QString codigo = CampoTecla(DataSetsPesquisa().quPrestador, "FCOD");
    // The code is read back from the table before it is used. If the supplier is not found there,
    // confirmado is empty and the test below leaves before asking, so the delete does not run with
    // an empty supplier code.
    const QString confirmado = dmGlobal->CarregaDado("fCod", "Augc0501", "Where fCod = " + StrToSQL(codigo));
    const QString nome = dmGlobal->CarregaDado("fNOME", "augc0501", "where fcod=" + StrToSQL(confirmado));
    if (confirmado.isEmpty() ||
        MostraPergunta("Deseja excluir todos os produtos fornecidos por " + nome + "?", {"Sim", "Não"}) != "Sim")
        return;
    dmGlobal->DeletaRegistros("Augm2101", "Where Fornecedor = " + StrToSQL(confirmado));
    ComitaTecla();
    if (db::DataSet* pf = DataSetsPesquisa().quProdXForn) {
        pf->Close();
        pf->Open();
    }
}

// ---------------------------------------------------------------- 36 fixed assets

void ExcluiAtivosSelecionados(TfmPesquisa& f)
{
    // The dataset is tested before the question, so the user is not asked when there is nothing to
    // delete from. The loop then follows the same pattern as ExcluiSelecionados.
    db::DataSet* ds = f.DataSet();
    if (!ds || MostraPergunta("Tem certeza de que deseja EXCLUIR TODOS registros selecionados?", {"Sim", "Não"}) != "Sim")
        return;
    ds->First();
    while (!ds->Eof()) {
        if (f.dbgdPesquisa->IsSelected(ds->GetBookmark()))
            ds->Delete();
        else
            ds->Next();
    }
}

bool TipoTecla(const TfmPesquisa& f, TTipoPesquisaDinamica t) { return f.tpdTipoCorrente == t; }

// clang-format off
const RegraTecla regrasTecla[] = {
    { 1, Qt::Key_R,      Shift::ExatamenteCtrl, [](const TfmPesquisa&) { return UsuarioMestre(); }, Desenvolvedor},
    { 2, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdAgendaFeriado); }, [](TfmPesquisa&) { AgendaInserirSabadoDomingo(); }},
    { 3, Qt::Key_F9,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdAgendaFeriado); }, [](TfmPesquisa&) { AgendaInserirDias(); }},
    { 4, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdClienteXProduto); }, CopiaPrecosCliente},
    { 5, Qt::Key_F3,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdVeiculoKM); }, VeiculoFiltroData},
    { 6, Qt::Key_F4,     Shift::NaoSoAlt, [](const TfmPesquisa& f) { return TipoTecla(f, tpdVeiculoKM); }, VeiculoAcertoTotal},
    { 7, Qt::Key_F3,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdEtiquetaProduto); }, [](TfmPesquisa& f) { f.ImportaDocumentoEntradaEtiqueta(); }},
    { 8, Qt::Key_F4,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdEtiquetaProduto); }, [](TfmPesquisa& f) { f.ImportaFornecedorEtiqueta(); }},
    { 9, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f) && Painel0Contem(f, "Mostrar NS Disponível"); }, NSDisponiveisPedido},
    {10, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f) && Painel0Contem(f, "esquisar Lote"); }, NSPesquisaLote},
    {11, Qt::Key_F9,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f) && Painel0Contem(f, "Mostrar NS Disponível"); }, NSVendidosPedido},
    {12, Qt::Key_F7,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f) && Painel0Contem(f, "Mostrar NS Contrato Disponível"); }, NSDisponiveisContrato},
    {13, Qt::Key_F7,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f); }, NSDisponiveisOrdemServico},
    {14, Qt::Key_F6,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f) && Painel0E(f, "F6 - Mostrar Dados da Compra"); }, NSDadosCompra},
    {15, Qt::Key_F6,     Shift::Qualquer, [](const TfmPesquisa& f) { return NumeroSerie(f) && Painel0E(f, "F6 - Gerar Números de Série"); }, NSGerarFaixa},
    {16, Qt::Key_F3,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdOperacaoUF); }, CopiaUFOperacao},
    {17, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return f.bLancamentosEPP; }, LancamentoCadastraCliente},
    {18, Qt::Key_F9,     Shift::Qualquer, [](const TfmPesquisa& f) { return f.bLancamentosEPP; }, LancamentoFiltroData},
    {19, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdPesquisaClientePedido); }, UneCarregaPedidos},
    {20, Qt::Key_F9,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdPesquisaClientePedido); }, ItensDataEntrega},
    {21, Qt::Key_F10,    Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdPesquisaClientePedido); }, EntregaItens},
    {22, Qt::Key_F11,    Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdPesquisaClientePedido); }, FiltroRapidoProduto},
    {23, Qt::Key_F12,    Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdPesquisaClientePedido); }, OrdemPedidos},
    {24, Qt::Key_Delete, Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCadastroListagem); }, ExcluiSelecionados},
    {25, Qt::Key_F2,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCPPagamentoFixo); }, FixoCompleta},
    {26, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCPPagamentoFixo); }, FixoPeriodo},
    {27, Qt::Key_F9,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCPPagamentoFixo); }, FixoFrequencia},
    {28, Qt::Key_F11,    Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCPPagamentoFixo); }, FixoPeriodoSelecao},
    {29, Qt::Key_F12,    Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCPPagamentoFixo); }, FixoFrequenciaSelecao},
    {30, Qt::Key_F7,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCadastroRapido); }, PreCadastroNoPedido},
    {31, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return TipoTecla(f, tpdCadastroRapido); }, PreCadastroNasFaltas},
    {32, Qt::Key_Escape, Shift::Qualquer, [](const TfmPesquisa&) { return true; }, [](TfmPesquisa& f) { f.Close(); }},
    {33, Qt::Key_F8,     Shift::Qualquer, [](const TfmPesquisa& f) { return f.bProdutoXFornecedor; }, DescontoTodos},
    {34, Qt::Key_F10,    Shift::Qualquer, [](const TfmPesquisa& f) { return f.bProdutoXFornecedor; }, LocalizaCodigoFornecedor},
    {35, Qt::Key_F9,     Shift::Qualquer, [](const TfmPesquisa& f) { return f.bProdutoXFornecedor; }, ExcluiProdutosFornecedor},
    {36, Qt::Key_F7,     Shift::Qualquer, [](const TfmPesquisa& f) { return f.DataSet() && f.DataSet()->Name == "quPatAtivoFixo"; }, ExcluiAtivosSelecionados},
};
// clang-format on
static_assert(std::size(regrasTecla) == 36);

bool ShiftCasa(Shift s, Qt::KeyboardModifiers m)
{
    // Qt also reports bits such as the keypad one. They are removed because the comparisons below
    // are exact, and an extra bit would make Ctrl+R fail.
    m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (s) {
    // Exact equality: Ctrl+R matches, Ctrl+Shift+R does not.
    case Shift::ExatamenteCtrl: return m == Qt::ControlModifier;
    // Refuses Alt alone, so Alt+F4 stays free for closing the window instead of starting
    // VeiculoAcertoTotal. F4 alone, or with Ctrl and Alt together, still passes.
    case Shift::NaoSoAlt: return m != Qt::AltModifier;
    default: return true;
    }
}

const RegraTecla* RegraDaTecla(const TfmPesquisa& f, int tecla, Qt::KeyboardModifiers m)
{
    // Row order decides when several rows fit. Rule 12 must stay above 13, which accepts any
    // serial number list, and the rows that test the list kind come before rules 33 to 35, which
    // test only a flag on the same function keys. The && chain calls casa last, so the form is
    // looked at only once key and modifiers fit. The pointer returned refers to a constant table
    // and stays valid.
    for (const RegraTecla& r : regrasTecla)
        if (r.tecla == tecla && ShiftCasa(r.shift, m) && r.casa(f))
            return &r;
    return nullptr;
}

} // namespace

// Defined outside the unnamed namespace so that other files can set it. NSPesquisaLote only reads
// it, when it copies the text into the search default.
QString sNumeroSerieCondicaoLote;

// Answers which rule would run without running it. Rule numbers start at 1, so 0 means that no
// rule matches.
int RegraTeclaPesquisa(const TfmPesquisa& f, int tecla, Qt::KeyboardModifiers modificadores)
{
    const RegraTecla* r = RegraDaTecla(f, tecla, modificadores);
    return r ? r->numero : 0;
}

bool ExecutaRegraTeclaPesquisa(TfmPesquisa& f, int tecla, Qt::KeyboardModifiers modificadores)
{
    const RegraTecla* r = RegraDaTecla(f, tecla, modificadores);
    if (!r)
        return false;
    // Logged before the action, so the log names the rule even when the action throws.
    Log("[TfmPesquisa.FormKeyDown]", "Regra " + QString::number(r->numero));
    r->executa(f);
    // True means that a rule matched, not that its work was done: it is also returned when the
    // user cancelled a prompt. Exceptions the action does not catch, such as the EAbort from
    // PeriodoAgenda, pass through to the caller.
    return true;
}

QString InstrucaoCopiaPrecosCliente(const QString& origem, const QString& destino, const QString& colunas)
{
    // The number is the destination's highest plus one: 7 gives 8. With no rows, max is null, null
    // plus one is null, and coalesce makes it 1. The text ends inside the Where without an order
    // clause, because CopiaPrecosCliente appends one more "and". colunas must not be empty, or two
    // commas would meet.
    return " Insert Into Acec11pd (PRCODIGO, " + colunas + ", PDSEQUENCIA) " + " Select " + StrToSQL(destino) + ", " +
           colunas + ", " + " Coalesce( (select max(ss.PDSEQUENCIA)+1 from Acec11pd ss where ss.prCodigo=" +
           StrToSQL(destino) + ") , 1) from Acec11pd  pd " + " Where prCodigo = " + StrToSQL(origem) +
           " and (select count(*) from acec11pd ss where ss.PXCODIGO = pd.PXCODIGO and ss.prCodigo=" + StrToSQL(destino) +
           ") = 0";
}

QString InstrucaoItensEntrega()
{
    // The last line stops after "=", so the caller must append the date. The outer joins keep an
    // item whose product, customer or seller is missing, but the date condition on the item leaves
    // out orders without items. SQLOperacao wraps the order's operation so that it can be compared
    // with the register's COD_OP.
    const QStringList linhas = {
        "select ped.numero_pedido, ped.data_emissao, ped.data_entrega, ped.codigo_cliente, ped.codigo_vendedor,",
        "       ped.entregue, ped.aux1, ped.aux2, prod.descricao as descprod, prod.prcodigofornecedor, it.valor, it.cod,",
        "       it.codigo, it.quantidade, it.total_unit, it.veitentrega, it.veitentregaquantidade, it.desconto, ven.fnome,",
        "       cli.nome, tab.descricao, prod.estoque, ped.vevalordespesa, ped.veobservacaopagamento, ped.veobservacaooc,",
        "       ped.desconto_geral, emb.descricao as embalagemmarca, ope.desc_op_nf",
        "from avec8501 ped",
        "left outer join augc0301 cli on ped.codigo_cliente = cli.codigo_cliente",
        "left outer join avec85it it on ped.numero_pedido = it.numero_pedido",
        "left outer join acec1101 prod on it.codigo = prod.codigo",
        "left outer join acec1301 emb on prod.cod_emb_colecao = emb.codigo",
        "left outer join afvt0101 tab on ped.tabela_vencimento = tab.codigo",
        "left outer join augc0501 ven on ped.codigo_vendedor = ven.fcod",
        "left outer join afvc0901 ope on ope.COD_OP = " + chaves::SQLOperacao("ped.operacao"),
        "where 1 = 1",
        "  and it.veitentregadata = ",
    };
    return linhas.join("\r");
}

// ---------------------------------------------------------------- the holiday generations

namespace {

// Both dates start as today. Cancelling either one throws EAbort, which leaves the whole key
// action before any day is inserted. The function returns true or throws, so its callers do not
// test the result.
bool PeriodoAgenda(QDate& inicio, QDate& fim)
{
    inicio = fim = QDate::currentDate();
    if (!SelecionaData("Início", "Informe data inicial", inicio) || !SelecionaData("Fim", "Informe data Final", fim))
        throw db::EAbort();
    return true;
}

void InsereDiaAgenda(db::DataSet& agenda, const QDate& dia)
{
    // Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0 and adding one
    // gives 1; Monday becomes 2 and Saturday, 6, becomes 7.
    const QString digito = QString::number(dia.dayOfWeek() % 7 + 1);   // 1 Sunday .. 7 Saturday
    agenda.Append();
    agenda.FieldByName("AGDATA").SetAsDate(dia);
    agenda.FieldByName("AGDIASEMANA").SetAsString(digito);
    // The same digit that is stored as AGDIASEMANA is used to look up the text for COMPROMISSO, so
    // the two fields agree.
    agenda.FieldByName("COMPROMISSO").SetAsString(RetornaSituacaoEquivalente(digito, "DIASEMANA"));
    agenda.Post();
}

} // namespace

void AgendaInserirSabadoDomingo()
{
    TraceScope t("[TdmGlobal.AgendaInserirSabadoDomingo]");
    db::DataSet* agenda = DataSetsPesquisa().quAgenda;
    if (!agenda)
        return RotinaAusente("quAgenda");
    QDate inicio, fim;
    PeriodoAgenda(inicio, fim);
    const QString r = MostraPergunta("Desejar gerar automaticamente qual dia?", {"Sábado", "Domingo", "Ambos"});
    // The end date itself is not generated: from 1 to 8 March the loop covers 1 to 7, and two
    // equal dates insert nothing. Here 6 is Saturday and 7 is Sunday in Qt's count, not the digits
    // that InsereDiaAgenda stores. An answer other than the three offered inserts nothing.
    for (QDate d = inicio; d < fim; d = d.addDays(1))
        if ((d.dayOfWeek() == 7 && (r == "Domingo" || r == "Ambos")) || (d.dayOfWeek() == 6 && (r == "Sábado" || r == "Ambos")))
            InsereDiaAgenda(*agenda, d);
}

void AgendaInserirDias()
{
    TraceScope t("[TdmGlobal.AgendaInserirDias]");
    db::DataSet* agenda = DataSetsPesquisa().quAgenda;
    // Tested before the prompts, so the user is not asked for a period that could not be filled.
    if (!agenda)
        return RotinaAusente("quAgenda");
    QDate inicio, fim;
    PeriodoAgenda(inicio, fim);
    // The same half-open range as in AgendaInserirSabadoDomingo, but without a weekday test: each
    // day from the start up to the one before the end gets a row.
    for (QDate d = inicio; d < fim; d = d.addDays(1))
        InsereDiaAgenda(*agenda, d);
}
