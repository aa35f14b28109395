// The measure rows of an order item (AVEC85VEME) and of a document item (ACEM14MEME), and the grid windows in
// which they are typed. The item rules derive the item's quantity from them afterwards.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uArquivoGravavel.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "shared/uGlobal.h"

namespace {

using F = db::FieldType;

// The three parameters together pin one order item, so the result is all the measure rows of that
// item. VEMECODIGO is left out because it only tells those rows apart.
const char* const medSelecaoVenda = "select * from AVEC85VEME where PRCODIGO = :PRCODIGO and VEITCODIGO = :VEITCODIGO "
                                    "and VECODIGO = :VECODIGO";
// Seven columns name the document item here, against three for the order item. MEITDATA is stored
// with each row but is not part of the search.
const char* const medSelecaoNota =
    "select * from ACEM14MEME where MEITDOCUMENTO = :MEITDOCUMENTO and MEITSEQUENCIA = :MEITSEQUENCIA and "
    "MEITLOCAL = :MEITLOCAL and MEITSERIE = :MEITSERIE and MEITOPCODIGO = :MEITOPCODIGO and "
    "MEITCLCODIGO = :MEITCLCODIGO and MEITPRCODIGO = :MEITPRCODIGO";

// Positions carry meaning in both lists: 0 to 2 are the typed measures and 3 is the total.
// medMedidasDoProduto fills the first three and medAntesGravar writes the last, so a reordering
// would mix factors and result.
const char* const medCamposVenda[] = {"VEMEMEDIDA1", "VEMEMEDIDA2", "VEMEMEDIDA3", "VEMEMEDIDATOTAL"};
const char* const medCamposNota[] = {"MEMEMEDIDA1", "MEMEMEDIDA2", "MEMEMEDIDA3", "MEMEMEDIDATOTAL"};

bool medCliente7() { return dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 7; }
bool medDuasMedidas() { return dmGlobal->ParamEmpresa("VE2MEDIDAS") == "I"; }

// Customer 7 types boards by their product's length, width and diameter.
void medMedidasDoProduto(db::DataSet& ds, const char* const (&campos)[4], const QString& produto)
{
    // For other customers the measures stay as the new-record handler left them.
    if (!medCliente7())
        return;
    // Order matches the measure columns: the length goes to measure 1, the width to 2 and the
    // diameter to 3. Each is looked up separately in the product table.
    const char* const dimensoes[] = {"PRCOMPRIMENTO", "PRLARGURA", "PRDIAMETRO"};
    for (int i = 0; i < 3; ++i)
        ds.FieldByName(campos[i]).SetAsFloat(
            dmGlobal->CarregaNumero(dimensoes[i], "ACEC1101", "where CODIGO = " + StrToSQL(produto)));
}

// Shared by the BeforePost of both measure queries; the column list tells it which table's names
// to use.
void medAntesGravar(db::DataSet& ds, const char* const (&campos)[4])
{
    // Has to come before the product below, so that a measure left blank counts as zero and gives
    // a total of 0.
    TdmGlobal::ZerarNumericFieldNull(ds);
    // With measures 200, 50 and 30 the product is 300000 and the stored total 0.3. For other
    // customers the total is not computed here and keeps what the row holds.
    if (medCliente7())
        ds.FieldByName(campos[3]).SetAsFloat(ds.FieldByName(campos[0]).AsFloat() * ds.FieldByName(campos[1]).AsFloat() *
                                             ds.FieldByName(campos[2]).AsFloat() / 1000000.0);
    // Raised last, so that whatever is attached to the event sees the zeroed fields and the
    // computed total.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

QString medValor(const char* dataset, const char* campo) { return ValorCorrenteOut(dataset, campo).toString(); }

// The window's place: line 1 its top, line 2 its left, when whole numbers.
void medLePosicao(TfmPesquisa& f, const QString& arquivo)
{
    bool topo = false, esquerda = false;
    const int t = dmGlobal->RetornaLinhaArquivo(arquivo, 1).trimmed().toInt(&topo);
    // Without a readable top the window keeps its default placement, even when the left is
    // readable.
    if (!topo)
        return;
    f.WindowPosition = ui::Position::poDesigned;
    const int l = dmGlobal->RetornaLinhaArquivo(arquivo, 2).trimmed().toInt(&esquerda);
    // A bad left alone does not discard the top. With lines "120" and "abc" the window moves to
    // its current x and y 120.
    f.move(esquerda ? l : f.x(), t);
}

// What step 5 does after the window, also when it failed: layout and place saved, dataset closed, window freed.
struct medLimpeza {
    // A QPointer turns null if the window is destroyed elsewhere, and the destructor then skips
    // the saving instead of touching a dead object.
    QPointer<TfmPesquisa> f;
    // Not owned: it points at a query of dmOut, which has to outlive this guard.
    db::DataSet* ds;
    QString layout, arquivo, cabecalho;
    // Runs on a normal return as well as while an exception from the load or the modal window
    // unwinds, so the openers need no cleanup of their own.
    ~medLimpeza()
    {
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        // That is why a failed write is swallowed here.
        try {
            if (f) {
                SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, layout);
                SalvarLinhasTXT(arquivo, {cabecalho, QString::number(f->y()), QString::number(f->x())});
            }
        } catch (...) {
            // the window goes even when its layout cannot be written
        }
        // Declared after the saving, because the layout and the place are read from the live
        // window. Being outside the try, it also runs when the saving failed.
        LiberaJanelaGrade libera{f, ds};
    }
};

// Both openers fill this by position, so the field order is part of the contract: swapping the two
// neighbouring flags would compile and quietly change both windows.
struct medJanela {
    const char* titulo;
    int largura;
    bool maximizada, sempreVisivel;
    std::vector<TColunaJanela> colunas;
    const char* layout;
};

// Builds the window over a dataset that the caller loads afterwards, and leaves showing it to the
// caller as well. The returned pointer is not owning; limpeza frees the window.
TfmPesquisa* medAbre(const medJanela& j, db::DataSet& ds, medLimpeza& limpeza)
{
    CriarDataOut();
    // Stored in limpeza at once, so that a failure in any of the steps below still frees the
    // window.
    limpeza.f = NovaJanelaGrade({tpdComposicaoGenerica, QString::fromUtf8(j.titulo), j.largura, janPopupGeral,
                                 j.colunas, {}, j.layout},
                                &ds);
    TfmPesquisa& f = *limpeza.f;
    f.SetStayOnTop(j.sempreVisivel);
    // The saved place is applied before the maximized flag, and that flag is added to the current
    // state so that other state bits survive.
    medLePosicao(f, limpeza.arquivo);
    if (j.maximizada)
        f.setWindowState(f.windowState() | Qt::WindowMaximized);
    return &f;
}

// The constant exists for the side effect of its initializer, which registers both windows under a
// name with typed arguments.
const bool medEntradas = [] {
    AcrescentarEntradaOut({"AbreVendaItemMedida", {"pedido:texto", "produto:texto", "sequencia:inteiro"},
                           [](QVariantList& a) {
                               // QList's value() yields an empty QVariant past the end of the
                               // list, so missing arguments arrive as empty texts and a sequence
                               // of 0.
                               AbreVendaItemMedida(a.value(0).toString(), a.value(1).toString(), a.value(2).toInt());
                               return QVariant();
                           }});
    AcrescentarEntradaOut({"AbreNotaItemMedida",
                           {"documento:texto", "operacao:texto", "cliente:texto", "filial:texto", "serie:texto",
                            "produto:texto", "sequencia:inteiro"},
                           [](QVariantList& a) {
                               // The order of the declared arguments above, of these indexes and
                               // of the function's parameters has to agree. Six of them are texts,
                               // so a swap would not be noticed by the compiler.
                               AbreNotaItemMedida(a.value(0).toString(), a.value(1).toString(), a.value(2).toString(),
                                                  a.value(3).toString(), a.value(4).toString(), a.value(5).toString(),
                                                  a.value(6).toInt());
                               return QVariant();
                           }});
    return true;
}();

} // namespace

void TdmOut::LigaMedidas()
{
    ConectaQueryOut(quVendaItemMed);
    ConectaQueryOut(quMovItemMed);

    quVendaItemMed.SetSQLText(medSelecaoVenda);
    // The returned names go on to LigaGravacaoColunas, so a column declared here is also one that
    // is written to the table.
    const QStringList colunasVenda =
        DeclaraCamposOut(quVendaItemMed, {{"VEMECODIGO", F::ftSmallint, 0, "Sequência"},
                                          {"VEITCODIGO", F::ftInteger, 0, "Sequência do Item"},
                                          {"VECODIGO", F::ftString, 20, "Número do Pedido de Venda"},
                                          {"PRCODIGO", F::ftString, 11, "Código do Produto"},
                                          {"VEMEMEDIDA1", F::ftFloat, 0, "Medida 1", "###,###,##0.00"},
                                          {"VEMEMEDIDA2", F::ftFloat, 0, "Medida 2", "###,###,##0.00"},
                                          {"VEMEMEDIDA3", F::ftFloat, 0, "Medida 3", "###,###,##0.00"},
                                          {"VEMEMEDIDATOTAL", F::ftFloat, 0, "Medida Total", "###,###,##0.00"},
                                          // the order and item again, as the table requires them
                                          {"NUMERO_PEDIDO", F::ftString, 20, "Número do Pedido de Venda"},
                                          {"COD", F::ftInteger, 0, "Sequência do Item"}});
    // VEMECODIGO starts again for each order item, so it identifies a row only together with
    // product, order and item.
    const QStringList chaveVenda{"PRCODIGO", "VECODIGO", "VEITCODIGO", "VEMECODIGO"};
    LigaGravacaoColunas(quVendaItemMed, usVendaItemMed, "AVEC85VEME", colunasVenda, chaveVenda);
    usVendaItemMed.RefreshSQL = {"select * from AVEC85VEME where PRCODIGO = :PRCODIGO and VECODIGO = :VECODIGO and "
                                 "VEITCODIGO = :VEITCODIGO and VEMECODIGO = :VEMECODIGO"};
    // With the two-measure setting, the current order item is shown again after a save, so that
    // what is on screen follows the new measures.
    DeclararQuery(quVendaItemMed, {.aposGravar = [](db::DataSet&) {
                                       if (medDuasMedidas())
                                           MostraVendaItemCorrenteOut(false);
                                   }});
    // Takes the highest number of the item plus one: rows 1, 2 and 5 give 6, and gaps are not
    // refilled. It reads the order and item from the row itself, so those columns must be filled
    // before it is called.
    auto numeraVenda = [this](db::DataSet& ds) {
        ds.FieldByName("VEMECODIGO").SetAsInteger(
            dm_.CarregaNumeroInteiro("max(VEMECODIGO)", "AVEC85VEME",
                                     "where VECODIGO = " + StrToSQL(ds.FieldByName("VECODIGO").AsString()) +
                                         " and VEITCODIGO = " + QString::number(ds.FieldByName("VEITCODIGO").AsInteger())) +
            1);
    };
    quVendaItemMed.OnNewRecord = [numeraVenda](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        // The keys come from the order's current item, not from the arguments the window was
        // loaded with. That item must therefore stay the current one while rows are added.
        db::DataSet* item = PedidoVendaItens();
        ds.FieldByName("VEITCODIGO").SetAsInteger(ValorCorrenteOut(item, "COD").toInt());
        ds.FieldByName("VECODIGO").SetAsString(ValorCorrenteOut(item, "NUMERO_PEDIDO").toString());
        ds.FieldByName("PRCODIGO").SetAsString(ValorCorrenteOut(item, "CODIGO").toString());
        numeraVenda(ds);
        // Needs PRCODIGO already in the row, and comes after the zeroing so that the product's
        // dimensions are not wiped.
        medMedidasDoProduto(ds, medCamposVenda, ds.FieldByName("PRCODIGO").AsString());
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    quVendaItemMed.BeforePost = [](db::DataSet& ds) {
        // Copied at each post, so the duplicate columns cannot drift from VECODIGO and VEITCODIGO.
        ds.FieldByName("NUMERO_PEDIDO").SetAsString(ds.FieldByName("VECODIGO").AsString());
        ds.FieldByName("COD").SetAsInteger(ds.FieldByName("VEITCODIGO").AsInteger());
        medAntesGravar(ds, medCamposVenda);
    };
    // The number given to the new row is provisional; the same routine draws it again on saving,
    // when other rows may have been stored meanwhile.
    NumeraNaGravacao(quVendaItemMed, numeraVenda);
    // The handler already in place is captured before this assignment replaces it, and is called
    // first so that its work is kept.
    quVendaItemMed.BeforeOpen = [antes = quVendaItemMed.BeforeOpen](db::DataSet& ds) {
        if (antes)
            antes(ds);
        // Chosen at each opening because it depends on a company parameter. Two decimals would
        // hide the last digit of a customer 7 total such as 0.125.
        const QString formato = medCliente7() ? "###,###,##0.000" : "###,###,##0.00";
        for (const char* c : medCamposVenda)
            ds.FieldByName(c).DisplayFormat = ds.FieldByName(c).EditFormat = formato;
    };
    // Existe and Fechar are tested before they are called because either may be unset.
    quVendaItemMed.AfterClose = [](db::DataSet&) {
        TJanelaVendaImagemDetalhe& j = JanelaVendaImagemDetalhe();
        if (medDuasMedidas() && j.Existe && j.Existe() && j.Fechar)
            j.Fechar();
    };

    quMovItemMed.SetSQLText(medSelecaoNota);
    const QStringList colunasNota =
        DeclaraCamposOut(quMovItemMed, {{"MEMECODIGO", F::ftInteger, 0, "Código"},
                                        {"MEITDOCUMENTO", F::ftString, 6, "Documento"},
                                        {"MEITDATA", F::ftDateTime, 0, "Data", nullptr, "!99/99/00;1;_"},
                                        {"MEITLOCAL", F::ftString, 2, "Filial"},
                                        {"MEITOPCODIGO", F::ftString, 5, "Código Operação"},
                                        {"MEITCLCODIGO", F::ftString, 5, "Código Cliente"},
                                        {"MEITSERIE", F::ftString, 2, "Série"},
                                        {"MEITPRCODIGO", F::ftString, 11, "Código Produto"},
                                        {"MEITSEQUENCIA", F::ftInteger, 0, "Sequência Item"},
                                        {"MEMEMEDIDA1", F::ftFloat, 0, "Medida 1", "###,###,##0.000"},
                                        {"MEMEMEDIDA2", F::ftFloat, 0, "Medida 2", "###,###,##0.000"},
                                        {"MEMEMEDIDA3", F::ftFloat, 0, "Medida 3", "###,###,##0.000"},
                                        {"MEMEMEDIDATOTAL", F::ftFloat, 0, "Medida Total", "###,###,##0.000"}});
    // MEMECODIGO alone is the key here, unlike the four-column key of the order's measures,
    // because it is numbered over the whole table.
    LigaGravacaoColunas(quMovItemMed, usMovItemMed, "ACEM14MEME", colunasNota, {"MEMECODIGO"});
    usMovItemMed.RefreshSQL = {"select * from ACEM14MEME where MEMECODIGO = :MEMECODIGO"};
    DeclararQuery(quMovItemMed);
    // No condition limits the search: if the highest code in the table is 412, the next row takes
    // 413, whichever document it belongs to.
    auto numeraNota = [this](db::DataSet& ds) {
        ds.FieldByName("MEMECODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(MEMECODIGO)", "ACEM14MEME", "") + 1);
    };
    quMovItemMed.OnNewRecord = [numeraNota](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        // Each pair gives the column of the measure row first and the column of the current
        // document item second.
        const std::pair<const char*, const char*> copias[] = {
            {"MEITDOCUMENTO", "DOCUMENTO"}, {"MEITLOCAL", "MELOCAL"},     {"MEITSERIE", "SERIE"},
            {"MEITOPCODIGO", "COD_OP"},     {"MEITCLCODIGO", "COD_CLI"}, {"MEITPRCODIGO", "CODIGOPRODUTO"}};
        for (const auto& [destino, origem] : copias)
            ds.FieldByName(destino).SetAsString(medValor("quMovItem", origem));
        // Carried as a variant so that it stays a date instead of passing through text; a null
        // date leaves the column as it is.
        const QVariant data = ValorCorrenteOut("quMovItem", "DATA");
        if (!data.isNull())
            ds.FieldByName("MEITDATA").SetAsVariant(data);
        ds.FieldByName("MEITSEQUENCIA").SetAsInteger(ValorCorrenteOut("quMovItem", "SEQUENCIA").toInt());
        numeraNota(ds);
        medMedidasDoProduto(ds, medCamposNota, ds.FieldByName("MEITPRCODIGO").AsString());
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    quMovItemMed.BeforePost = [](db::DataSet& ds) { medAntesGravar(ds, medCamposNota); };
    NumeraNaGravacao(quMovItemMed, numeraNota);
}

// Closes first, since the text and the parameters are about to change, and binds by name, so the
// order of the lines does not matter.
void TdmOut::CarregaVendaItemMedida(const QString& pedido, const QString& produto, int sequencia)
{
    quVendaItemMed.Close();
    quVendaItemMed.SetSQLText(medSelecaoVenda);
    quVendaItemMed.ParamByName("PRCODIGO").SetAsString(produto);
    quVendaItemMed.ParamByName("VEITCODIGO").SetAsInteger(sequencia);
    quVendaItemMed.ParamByName("VECODIGO").SetAsString(pedido);
    quVendaItemMed.Open();
}

// The parameters are not in the order of the statement's conditions, and six of them are texts.
// Callers must follow this signature, because a swap would simply find no rows or the wrong ones.
void TdmOut::CarregaNotaItemMedida(const QString& documento, const QString& operacao, const QString& cliente,
                                   const QString& filial, const QString& serie, const QString& produto, int sequencia)
{
    quMovItemMed.Close();
    quMovItemMed.SetSQLText(medSelecaoNota);
    quMovItemMed.ParamByName("MEITDOCUMENTO").SetAsString(documento);
    quMovItemMed.ParamByName("MEITSEQUENCIA").SetAsInteger(sequencia);
    quMovItemMed.ParamByName("MEITLOCAL").SetAsString(filial);
    quMovItemMed.ParamByName("MEITSERIE").SetAsString(serie);
    quMovItemMed.ParamByName("MEITOPCODIGO").SetAsString(operacao);
    quMovItemMed.ParamByName("MEITCLCODIGO").SetAsString(cliente);
    quMovItemMed.ParamByName("MEITPRCODIGO").SetAsString(produto);
    quMovItemMed.Open();
}

// Prepares the cleanup guard, builds the window, loads the rows and then blocks in the modal
// window. The rows are edited through the dataset, and nothing is returned to the caller.
void AbreVendaItemMedida(const QString& pedido, const QString& produto, int sequencia)
{
    TraceScope t("[AbreVendaItemMedida]");
    CriarDataOut();
    if (medDuasMedidas())
        MostraVendaItemCorrenteOut(true);
    // Built with a null window before medAbre runs, so that the guard already exists when the
    // window is created. Its layout name must equal the one passed to medAbre, or the saved
    // columns would not be found again.
    medLimpeza limpeza{nullptr, &dmOut->quVendaItemMed, "dbgdPesquisaMEDIDASPRODUTO",
                       ArquivoProgramaGravavel("fmPesquisa_VendaItemMedida.ini"),
                       QStringLiteral("[Posição da Janela de Medidas do Item do Pedido de Vendas]")};
    // Only two measures are shown here, and the window is maximized for customer 7 alone.
    TfmPesquisa* f = medAbre({"Medidas do Produto", 200, medCliente7(), false,
                              {{"VEMEMEDIDA1", ""}, {"VEMEMEDIDA2", ""}}, "dbgdPesquisaMEDIDASPRODUTO"},
                             dmOut->quVendaItemMed, limpeza);
    dmOut->CarregaVendaItemMedida(pedido, produto, sequencia);
    f->ShowModal();
}

// Follows the same course as the order item's window, but is always maximized, stays on top and
// shows all three measures with their total.
void AbreNotaItemMedida(const QString& documento, const QString& operacao, const QString& cliente,
                        const QString& filial, const QString& serie, const QString& produto, int sequencia)
{
    TraceScope t("[AbreNotaItemMedida]");
    CriarDataOut();
    medLimpeza limpeza{nullptr, &dmOut->quMovItemMed, "dbgdPesquisaNotaItemMedida",
                       ArquivoProgramaGravavel("fmPesquisa_NotaItemMedida.ini"),
                       QStringLiteral("[Posição da Janela de Medidas do Item da Nota Fiscal]")};
    TfmPesquisa* f = medAbre({"Medidas do Item", 0, true, true,
                              {{"MEMEMEDIDA1", ""}, {"MEMEMEDIDA2", ""}, {"MEMEMEDIDA3", ""}, {"MEMEMEDIDATOTAL", ""}},
                              "dbgdPesquisaNotaItemMedida"},
                             dmOut->quMovItemMed, limpeza);
    // Must precede the sum below, which walks the loaded rows.
    dmOut->CarregaNotaItemMedida(documento, operacao, cliente, filial, serie, produto, sequencia);
    // computed once: it does not follow the edits
    f->stInformacao->Panels(0).SetText(
        "Total: " + db::FormatFloat("###,###,###,###,##0.00",
                                    TdmGlobal::LacoDeSoma(dmOut->quMovItemMed, "MEMEMEDIDATOTAL")));
    f->ShowModal();
}
