// The product pickers over the search window, the insert button of the side views and the quoted items.
#include "products/uPesquisaProdutos.h"
#include "products/uServicosProdutos.h"
#include "products/uPesquisaProdutosInterno.h"
#include "products/uCalculoCusto.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "prompts/uAutorizacao.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTime>
#include <cmath>
#include <memory>


// Read by SelecionaInseriProduto: with "BARRAS", the inserted row receives OUTRO_CODIGO instead of
// the product code, provided the product has one.
QString sInserirProdutoComCodigoBarras;

namespace {

// Creates the window into its global pointer and frees it when the picker ends, whatever the path.
struct JanelaPicker {
    explicit JanelaPicker(bool restaurar)
    {
        // The global pointer and dono refer to the same window. Only dono owns it, so code that
        // reaches the window through the global must not delete it.
        fmPesquisaProdutos = new TfmPesquisaProdutos();
        dono.reset(fmPesquisaProdutos);
        TfmPesquisaProdutos& f = *fmPesquisaProdutos;
        // The picker starts with no caller restriction. SelecionaInseriProduto fills both texts
        // afterwards, before the window is shown.
        f.insercao.ligacaoChamador.clear();
        f.insercao.filtroChamador.clear();
        f.ConfiguraVisualizacaoPesquisa(restaurar);
        Maximiza();
        dmGlobal->CarregarConfiguracaoJanela(&f, bModoDraveControlAtivo, false);
        // The button stays hidden because bbInserirClick needs a target dataset in insercao.
        // SelecionaInseriProduto, which sets one, decides its visibility again.
        f.Controle("bbInserir")->setVisible(false);
    }
    ~JanelaPicker()
    {
        // The query is closed while its window still exists, and the global is cleared last.
        // Values of the chosen row must therefore be read before the picker leaves its scope.
        if (dono) {
            dono->quConsulta().Close();
            dono.reset();
        }
        fmPesquisaProdutos = nullptr;
    }
    void Maximiza()
    {
        const QString m = pesqprod::Param("UGMAXIMIZAJANELA");
        // Adding the maximized flag with "or" keeps the other window state flags as they are.
        if (m == "S" || m == "O")
            dono->setWindowState(dono->windowState() | Qt::WindowMaximized);
    }
    TfmPesquisaProdutos& operator*() { return *dono; }
    std::unique_ptr<TfmPesquisaProdutos> dono;
};

// After F6: the product register opens and the picker's work ends quietly.
void AbreCadastroProduto()
{
    // Without a main window there is no menu item to run, so the call does nothing.
    if (JanelaPrincipal())
        ExecutarItemPrincipal("miPrincProdutosCadProduto");
}

QString Booleano(bool v) { return v ? "True" : "False"; }

// The quantity of an inserted row, by the first rule that holds; nullopt: not set.
std::optional<double> QuantidadeInserida(const QString& tipo, bool naoNegativo, double disponivel, double estoque)
{
    // Each rule pairs a test with the function that computes its quantity. A null function means
    // that the rule applies but the quantity field must be left alone.
    struct Regra {
        std::function<bool()> vale;
        std::function<double()> quantidade;
    };
    // The order decides. OSPECA with naoNegativo gives 0 for an available quantity of -3 and 1 for
    // 5. BALANÇO with a stock of 12 gives 12, but with naoNegativo set the earlier general rule
    // wins and gives 0. The names are in capitals, so tipo must arrive trimmed and in upper case.
    const Regra regras[] = {
        {[&] { return pesqprod::Param("PVDESCONTOPRCL") == "O" && tipo == "VENDA"; }, nullptr},
        {[&] { return tipo == "OSPECA" && naoNegativo && disponivel < 0; }, [] { return 0.0; }},
        {[&] { return tipo == "OSPECA" && naoNegativo; }, [] { return 1.0; }},
        {[&] { return naoNegativo; }, [] { return 0.0; }},
        {[&] { return tipo == "BALANÇO"; }, [&] { return estoque; }},
        {[] { return true; }, [] { return 1.0; }},
    };
    // Later tests are not evaluated once a rule holds. The last rule always holds, so a quantity
    // of 1 is the fallback.
    for (const Regra& r : regras)
        if (r.vale())
            return r.quantidade ? std::optional<double>(r.quantidade()) : std::nullopt;
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- SelecionaProduto

bool SelecionaProduto(QString& codigo, QString& descricao, double& custo, double& venda, double& icms, double& ipi,
                      double& desconto, bool restaurar)
{
    TraceScope t("[SelecionaProduto]");
    bool resultado = false;
    try {
        // The parameter chooses between two searches. The one by application knows only code and
        // description, hence the untouched price arguments.
        if (pesqprod::Param("PRAPLICACAO") == "S") {
            // the catalogue's search by application; the price variables stay as they were
            if (ServicosProdutos().SelecionaProdutoAplicacao)
                resultado = ServicosProdutos().SelecionaProdutoAplicacao(codigo, descricao);
            else
                MostrarJanelaIndisponivel("Pesquisa Produto");
        } else {
            // The window lives only inside this branch, so it is already closed and freed when the
            // product register may be opened below.
            JanelaPicker janela(restaurar);
            TfmPesquisaProdutos& f = *janela;
            resultado = f.ShowModal() == ui::mrOk;
            if (resultado) {
                // The outputs are cleared only after a confirmation, so a cancelled search leaves
                // the caller's values intact. A confirmation over an empty or closed query returns
                // true with blank texts and zeros.
                codigo.clear();
                descricao.clear();
                custo = venda = icms = ipi = desconto = 0;
                db::Query& q = f.quConsulta();
                if (q.Active() && !q.IsEmpty()) {
                    codigo = q.FieldByName("CODIGOPROD").AsString();
                    descricao = q.FieldByName("DESCRICAO").AsString();
                    custo = q.FieldByName("PCO_CUSTO").AsFloat();
                    venda = q.FieldByName("PCO_VENDA").AsFloat();
                    icms = q.FieldByName("PERCENTUAL_ICMS").AsFloat();
                    ipi = q.FieldByName("AIQ_IPI").AsFloat();
                    desconto = q.FieldByName("DESCONTO").AsFloat();
                }
            }
        }
        // Going to the register replaces the choice: the caller gets false even if the search had
        // been confirmed, and must not use the outputs.
        if (bPesqProdAbreCadastroProduto) {
            AbreCadastroProduto();
            resultado = false;
        }
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        // EAbort ends the picker without a message; other exceptions are reported here and do not
        // reach the caller.
        TratarExcecaoBanco("SelecionaProduto", &e);
        MostraAviso(QString::fromUtf8(e.what()));
    }
    t("Resultado:" + Booleano(resultado));
    return resultado;
}

// ---------------------------------------------------------------- SelecionaMultiplosProdutos

bool SelecionaMultiplosProdutos(QStringList& codigos)
{
    TraceScope t("[SelecionaMultiplosProdutos]");
    // Cleared before the window opens, so a cancelled search returns an empty list and not the
    // codes of an earlier call.
    codigos.clear();
    bool resultado = false;
    // Taken outside the try so that the handlers can also finish it.
    ui::ProgressWindow& p = ui::progress();
    try {
        JanelaPicker janela(false);
        TfmPesquisaProdutos& f = *janela;
        resultado = f.ShowModal() == ui::mrOk;
        if (resultado) {
            db::Query& q = f.quConsulta();
            // The list of marked rows is taken before the loop moves the query's cursor. There is
            // no fallback to the current row here: a confirmation with an empty selection gives
            // true and an empty list.
            const QList<db::Bookmark> marcadas = f.Grade().SelectedRows();
            const int n = int(marcadas.size());
            p.Start(n, "Preparando a lista com os itens selecionados...");
            for (int i = 0; i < n; ++i) {
                // The counter starts at 0 and the text at 1: with three rows the user reads 1, 2
                // and 3 of 3.
                p.Step("Carregando " + QString::number(i + 1) + "º item de " + QString::number(n));
                // FieldByName reads the current row, so the cursor has to be moved before the code
                // is taken.
                q.GotoBookmark(marcadas[i]);
                codigos << q.FieldByName("CODIGOPROD").AsString();
            }
            q.Close();
        }
        p.Finish();
    } catch (const db::EAbort&) {
        // Each way out finishes the progress window, otherwise it could stay on screen after an
        // abort or an error.
        p.Finish();
    } catch (const std::exception& e) {
        p.Finish();
        TratarExcecaoBanco("SelecionaMultiplosProdutos", &e);
        MostraAviso("Falha ao selecionar múltiplos produtos\n" + QString::fromUtf8(e.what()));
    }
    t("Códigos no Retorno:" + codigos.join(","));
    t("Resultado:" + Booleano(resultado));
    return resultado;
}

// ---------------------------------------------------------------- SelecionaInseriProduto

namespace {
// The products chosen in the search by application, each a row of the target: a single one stays unposted for
// the caller to complete.
bool InsereProdutosAplicacao(db::DataSet* dados, const QString& campoQuantidade, const QString& campoCodigo,
                             const QString& campoValor)
{
    // The search by application is a service filled in by another part of the program. While it is
    // empty the user is told so and the caller gets false, as after a cancelled search.
    if (!ServicosProdutos().SelecionaMultiplosProdutoAplicacao) {
        MostrarJanelaIndisponivel("Pesquisa Produto");
        return false;
    }
    QStringList codigos, descricoes;
    if (!ServicosProdutos().SelecionaMultiplosProdutoAplicacao(codigos, descricoes))
        return false;
    // Without a target there is nothing to write, but the choice was confirmed, so the answer is
    // still true.
    if (!dados)
        return true;
    if (!dados->Active())
        dados->Open();
    for (const QString& codigo : codigos) {
        // A new row is added only from browse state. If the caller already has a row in insertion
        // or editing, the first product goes into that row.
        if (dados->State() == db::DataSetState::dsBrowse)
            dados->Append();
        dados->FieldByName(campoCodigo).SetAsString(codigo);
        // Quantity and value become 1 only where they are still 0, so a 2.5 already in the field
        // is kept. A blank name or a field that the dataset lacks is passed over.
        for (const QString& campo : {campoQuantidade, campoValor})
            if (db::Field* f = campo.isEmpty() ? nullptr : dados->FindField(campo); f && f->AsFloat() == 0)
                f->SetAsFloat(1);
        // Posting brings the dataset back to browse, which is what lets the next turn append. With
        // three codes, three rows are posted.
        if (codigos.size() >= 2)
            dados->Post();
    }
    return true;
}
} // namespace

bool SelecionaInseriProduto(const QString& tipo, db::DataSet* dados, const QString& campoQuantidade,
                            const QString& campoCodigo, const QString& campoValor, const QString& campoDesconto,
                            bool naoNegativo, bool mostrarInserir, const QString& naoUsado,
                            const QString& tabelaPagamento)
{
    (void)naoUsado;
    // tipo selects the destination of the chosen rows: "EDIT" writes to a text field,
    // "CALCULOAQUISICAO" feeds the open cost calculation, and other kinds add rows to dados. That
    // loop writes only code and quantity; the value and discount field names serve the insert
    // button.
    TraceScope t("[SelecionaInseriProduto]");
    t("Tipo:" + tipo);
    t("sCampoQtde:" + campoQuantidade);
    t("sCampoCodigo:" + campoCodigo);
    t("sCampoValor:" + campoValor);
    t("sCampoDesconto:" + campoDesconto);
    t("oDados:" + (dados ? dados->Name : QString()));
    // The comparisons below use this form, so " edit " and "EDIT" are the same kind.
    const QString tipoMaiusculo = tipo.trimmed().toUpper();
    // the window that called: its text field receives the codes of kind "EDIT"
    QPointer<QWidget> chamador = QApplication::activeWindow();
    bool resultado = false;
    try {
        // The search by application takes over completely: tipo, the discount field and the
        // customer restriction play no part in it.
        if (pesqprod::Param("PRAPLICACAO") == "S")
            return InsereProdutosAplicacao(dados, campoQuantidade, campoCodigo, campoValor);
        JanelaPicker janela(false);
        TfmPesquisaProdutos& f = *janela;
        auto* fornecedor = f.findChild<ui::MaskEdit*>("edFornecedor");
        fornecedor->SetText({});
        // For a purchase, the search starts with the supplier of the open quCompra already filled
        // in, and the label changes to show that the field holds a code.
        if (pesqprod::Param("OCPESQPROD") == "S" && tipoMaiusculo == "COMPRA")
            if (db::DataSet* compra = dmGlobal->DataSetPorNome("quCompra"); compra && compra->Active()) {
                f.findChild<QLabel*>("laFornecedor")->setText("Código Fornecedor");
                fornecedor->SetText(compra->FieldByName("CODIGO_FORNECEDOR").AsString());
            }
        // Several rows can be marked; the loop after the confirmation handles each of them.
        f.Grade().SetMultiSelect(true);
        f.ConfiguraVisualizacaoPesquisa(false);
        // insercao is how this function talks to bbInserirClick, which runs while ShowModal is
        // still active. It must be complete before the window is shown.
        TfmPesquisaProdutos::Insercao& ins = f.insercao;
        ins.campoQuantidade = campoQuantidade;
        ins.campoCodigo = campoCodigo;
        ins.campoValor = campoValor;
        ins.campoDesconto = campoDesconto;
        // The payment table's discount is added to the one typed in the window by bbInserirClick:
        // 5 typed plus 2 here writes 7. A blank table code adds nothing.
        ins.descontoExtra = tabelaPagamento.trimmed().isEmpty()
                                ? 0
                                : dmGlobal->CarregaNumero("DESCONTO", "AFVT0101",
                                                          "where CODIGO = " + StrToSQL(tabelaPagamento.trimmed()));
        ins.dados = dados;
        // Overrides the hiding done when the picker was created.
        f.Controle("bbInserir")->setVisible(mostrarInserir);
        // customer restriction: only products with a price row for the order's customer
        QString cliente;
        // "S" restricts sales order items by the customer of the open order; "A" restricts
        // production items by the customer of their production order. If no customer is found, the
        // search stays unrestricted.
        if (pesqprod::Param("CLAPENASPERMITIDO") == "S" && dados && dados->Name.compare("quVendaItem", Qt::CaseInsensitive) == 0) {
            if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->Active())
                cliente = venda->FieldByName("CODIGO_CLIENTE").AsString().trimmed();
            if (!cliente.isEmpty())
                ins.ligacaoChamador = " Left Outer Join Acec11pd RelPd On (Prod.Codigo = RelPd.prCodigo and not(RelPd.prCodigo is null) and RelPd.clCodigo = " + StrToSQL(cliente) + ") ";
        } else if (pesqprod::Param("CLAPENASPERMITIDO") == "A" && dados &&
                   dados->Name.compare("quProducaoItem", Qt::CaseInsensitive) == 0) {
            // The production item carries only its order's code, so the customer is looked up in
            // that order.
            if (db::Field* op = dados->FindField("opCodigo"))
                cliente = dmGlobal->CarregaDado("CLCODIGO", "AGPC10OP", "where OPCODIGO = " + StrToSQL(op->AsString()));
            if (!cliente.isEmpty())
                ins.ligacaoChamador = " Left Outer Join Acec11pd RelPd On (RelPd.prCodigo = Prod.Codigo and not(RelPd.prCodigo is null) and RelPd.clCodigo = " + StrToSQL(cliente) + ") ";
        }
        // Join and filter belong together. The left join alone would keep products without a price
        // row, with RelPd.prCodigo null, and this condition removes them. The filter without the
        // join would name an alias that the statement does not have.
        if (!ins.ligacaoChamador.isEmpty())
            ins.filtroChamador = " and (RelPd.prCodigo IS NOT NULL) ";
        dmGlobal->CarregarConfiguracaoJanela(&f, bModoDraveControlAtivo, false);
        resultado = f.ShowModal() == ui::mrOk;
        t("Result:" + QString(resultado ? "true" : "false"));
        db::Query& q = f.quConsulta();
        if (resultado && q.Active() && !q.IsEmpty()) {
            // If no row is marked, the current one counts as the selection, so confirming on a
            // single product is enough.
            const QList<db::Bookmark> marcadas = f.Grade().SelectedRows().isEmpty()
                                                     ? QList<db::Bookmark>{q.GetBookmark()}
                                                     : f.Grade().SelectedRows();
            // Keeps the controls from following the cursor through each bookmark.
            q.DisableControls();
            // The destructor turns the controls on again on every way out of the block, including
            // break and exceptions. It runs before the query is closed below.
            struct Reativa {
                db::Query& q;
                ~Reativa() { q.EnableControls(); }
            } reativa{q};
            t("Linhas selecionadas:" + QString::number(marcadas.size()));
            for (db::Bookmark b : marcadas) {
                q.GotoBookmark(b);
                t("Linha " + QString::number(q.RecNo()) + " está selecionada");
                const QString produto = q.FieldByName("CODIGOPROD").AsString();
                if (tipoMaiusculo == "EDIT") {
                    // The field is sought by name in the window that was active when the picker
                    // was called. The QPointer turns null if that window has been destroyed
                    // meanwhile.
                    QLineEdit* campo = chamador ? chamador->findChild<QLineEdit*>(campoCodigo) : nullptr;
                    // Fallback over the other visible windows: the search window is skipped, and
                    // the first field found ends the search because campo is no longer null.
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (!campo && w != &f && w->isVisible())
                            campo = w->findChild<QLineEdit*>(campoCodigo);
                    if (campo)
                        campo->setText(campo->text().isEmpty() ? StrToSQL(produto)
                                                               : campo->text() + ", " + StrToSQL(produto));
                    continue;
                }
                if (tipoMaiusculo == "CALCULOAQUISICAO") {
                    // Without an open calculation the remaining rows have nowhere to go either, so
                    // the loop ends after one message.
                    if (!CalculoCustoAberto) {
                        MostrarJanelaIndisponivel("Cálculo de Aquisição");
                        break;
                    }
                    CalculoCustoAberto->InsereProdutoPesquisa(produto);
                    continue;
                }
                t("Tipo = \"ELSE\" --> Inserindo produto normal");
                if (!dados)
                    break;
                if (!dados->Active())
                    dados->Open();
                // As in the search by application, a row that the caller already has in insertion
                // receives the first product.
                if (dados->State() == db::DataSetState::dsBrowse)
                    dados->Append();
                t("Criou novo registro(append)");
                db::Field& codigoCampo = dados->FieldByName(campoCodigo);
                // A product with a blank OUTRO_CODIGO falls back to its own code, even in "BARRAS"
                // mode.
                const QString barras = q.FieldByName("OUTRO_CODIGO").AsString().trimmed();
                if (sInserirProdutoComCodigoBarras == "BARRAS" && !barras.isEmpty())
                    codigoCampo.SetText(barras);
                else
                    codigoCampo.SetText(produto);
                // An empty result from QuantidadeInserida leaves the quantity as the new row has
                // it, which is different from writing 0.
                if (!campoQuantidade.isEmpty())
                    if (const auto qtde = QuantidadeInserida(tipoMaiusculo, naoNegativo,
                                                             q.FieldByName("Disponivel").AsFloat(),
                                                             q.FieldByName("ESTOQUE").AsFloat()))
                        dados->FieldByName(campoQuantidade).SetAsFloat(*qtde);
                // A single product for quMovItem stays open for the caller to complete. With two
                // or more, each must be posted so that the next can be appended.
                if (dados->Name.compare("quMovItem", Qt::CaseInsensitive) == 0 && marcadas.size() <= 1) {
                    t("Não deu POST");
                } else {
                    t("vai dar o POST");
                    dados->Post();
                }
            }
        }
        // Reached after a cancelled search as well, once the chosen rows have been read.
        q.Close();
        if (bPesqProdAbreCadastroProduto)
            AbreCadastroProduto();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SelecionaInseriProduto", &e);
        MostraAviso("Falha ao executar procedimento\n" + QString::fromUtf8(e.what()));
    }
    return resultado;
}

// ---------------------------------------------------------------- the insert button and the quoted items

void TfmPesquisaProdutos::bbInserirClick()
{
    // Inserts the current product while the search stays open. The limits are checked first; then
    // the row is appended, receives code and price or discount, and is posted after the quantity
    // is confirmed.
    TraceScope t("[TfmPesquisaProdutos.bbInserirClick]");
    db::Query& q = quConsulta();
    db::DataSet* dados = insercao.dados;
    if (!dados || !q.Active() || q.IsEmpty())
        return;
    // Calculos is called with false for the duration of the insertion, and the value it returned
    // is handed back on leaving, also when an exception or an EAbort ends the method.
    struct Calculos {
        TfmPesquisaProdutos& f;
        bool antes;
        ~Calculos() { pesqprod::Calculos(f, antes); }
    } calculos{*this, pesqprod::Calculos(*this, false)};
    // An edit still pending in the target is discarded, so the product gets a row of its own.
    if (dados->State() != db::DataSetState::dsBrowse)
        dados->Cancel();
    // Chosen values and limits all pass through Trunc2Casas, so the comparisons below work at the
    // same precision.
    const double precoEscolhido = Trunc2Casas(findChild<ui::NumberEdit*>("edValorVenda")->AsFloat());
    const double descontoEscolhido = Trunc2Casas(findChild<ui::NumberEdit*>("edDescontoPerc")->AsFloat());
    // The master user skips both the limits and the password.
    if (!UsuarioMestre()) {
        double precoMinimo = 0, descontoMaximo = 0;
        // temLinha must accompany each use of the limits. Without a simulator line they could
        // still be 0, and a discount of 5 would count as above the maximum.
        const bool temLinha = pesqprod::UltimaLinhaSimulador(*this, precoMinimo, descontoMaximo);
        precoMinimo = Trunc2Casas(precoMinimo);
        descontoMaximo = Trunc2Casas(descontoMaximo);
        bool pedirSenha = false;
        if (!pesqprod::Param("MARGEMMINIMASENHA").isEmpty() && pesqprod::Param("I_CE") == "M") {
            // The product's own discount comes first, and its group's is used when that is 0 or
            // less. With 0 on the product and 10 on the group, a simulator discount of 12 asks for
            // the password.
            double maximo = q.FieldByName("DESCONTO").AsFloat();
            if (maximo <= 0)
                maximo = dmGlobal->CarregaNumero("DESCONTO", "ACEC1201",
                                                 "where CODIGO = " + StrToSQL(q.FieldByName("GRUPO").AsString()));
            pedirSenha = temLinha && descontoMaximo > Trunc2Casas(maximo);
        }
        // With "A", passing a limit asks for the password instead of raising the error. For a
        // minimum price of 90, choosing 85 asks for it. The "or" keeps a request already made
        // above.
        if (pesqprod::Param("REPOUSO") == "A") {
            pedirSenha = pedirSenha || (temLinha && (precoMinimo > precoEscolhido || descontoMaximo < descontoEscolhido));
        } else if (temLinha) {
            if (descontoEscolhido > descontoMaximo)
                MostraErro("Apenas o administrador do sistema pode dar um desconto maior que o permitido.");
            if (precoEscolhido < precoMinimo)
                MostraErro("Apenas o administrador do sistema pode selecionar um valor menor que o permitido.");
        }
        // the margin password is kept hashed: the prompt compares the typed one with it
        if (pedirSenha)
            VerificaValidadeSenhaComTexto(pesqprod::Param("MARGEMMINIMASENHA"), "Senha para valor menor",
                                          "Informe a senha para permitir venda de itens com valor menor que o permitido:");
    }
    dados->Append();
    t("oDadosInserir=" + dados->Name);
    dados->FieldByName(insercao.campoCodigo).SetText(q.FieldByName("CODIGOPROD").AsString());
    t("oDadosInserir.FieldByName.text =" + insercao.campoCodigo);
    const QString modo = pesqprod::Param("ATMODOINSERIRPECA");
    // Mode "1" applies to every target, mode "2" only to quOSPecas. Both write the chosen price
    // and force the discount to 0.
    const bool especial = modo == "1" || (modo == "2" && dados->Name.compare("quOSPecas", Qt::CaseInsensitive) == 0);
    if (especial) {
        if (!insercao.campoDesconto.isEmpty())
            dados->FieldByName(insercao.campoDesconto).SetAsFloat(0);
        if (!insercao.campoValor.isEmpty())
            dados->FieldByName(insercao.campoValor).SetAsFloat(precoEscolhido);
    } else if (descontoEscolhido > 0 || insercao.descontoExtra > 0) {
        if (!insercao.campoDesconto.isEmpty())
            dados->FieldByName(insercao.campoDesconto).SetAsFloat(descontoEscolhido + insercao.descontoExtra);
    } else if (!insercao.campoValor.isEmpty()) {
        dados->FieldByName(insercao.campoValor).SetAsFloat(precoEscolhido);
    }
    double quantidade = 1;
    // The row is already in insertion here, so giving up must cancel it before the EAbort ends the
    // click silently.
    if (!SelecionaValorNumerico("Quantidade", "Informe a quantidade desejada do produto:", quantidade)) {
        dados->Cancel();
        throw db::EAbort();
    }
    if (!insercao.campoQuantidade.isEmpty()) {
        dados->FieldByName(insercao.campoQuantidade).SetAsFloat(quantidade);
        t("sCampoInserirQuantidade =" + insercao.campoQuantidade);
        t("oDadosInserir.FieldByName(sCampoInserirQuantidade).AsFloat =" + QString::number(quantidade));
    }
    try {
        dados->Post();
        // Reset only after a successful post; a failed one leaves the flag as it was.
        insercao.detalhesVistos = false;
    } catch (const db::EAbort&) {
        // Cancelling takes the rejected row out of the target. An EAbort continues to the caller,
        // while other errors are reported here and end.
        dados->Cancel();
        throw;
    } catch (const std::exception& e) {
        dados->Cancel();
        TratarExcecaoBanco("TfmPesquisaProdutos.bbInserirClick", &e);
    }
}

void TfmPesquisaProdutos::InserirProdutoCorrente(bool perguntarQuantidade)
{
    // Records the current product as a quoted item of the open sales order, directly in AVEC85LX
    // and independently of insercao.dados.
    TraceScope t("[TfmPesquisaProdutos.InserirProdutoCorrente]");
    db::DataSet* venda = PedidoVendaCabecalho();
    db::Query& q = quConsulta();
    if (!venda || !venda->Active() || !q.Active() || q.IsEmpty())
        return;
    double quantidade = 1;
    // Giving up the question does not give up the item: it is recorded with quantity 1.
    if (perguntarQuantidade && !SelecionaValorNumerico("Quantidade", "Informe a quantidade:", quantidade))
        quantidade = 1;
    // A header field that does not exist is read as blank instead of raising an error.
    auto texto = [venda](const char* campo) {
        const db::Field* f = venda->FindField(campo);
        return f ? f->AsString().trimmed() : QString();
    };
    QString pedido = texto("NUMERO_PEDIDO");
    // An order that has no number yet files its items under "00000", and their sequence is counted
    // there too.
    if (pedido.isEmpty())
        pedido = "00000";
    // COD is numbered within the order: if the highest so far is 7, this item gets 8.
    const int cod = dmGlobal->MaximoDado("COD", "AVEC85LX", "NUMERO_PEDIDO", pedido) + 1;
    const double preco = Trunc2Casas(q.FieldByName("PCO_VENDA").AsFloat());
    // Names and values are paired by position, so a new column needs its value at the same place
    // in the list below.
    const QStringList colunas = {"LXID", "COD", "CODIGO", "QUANTIDADE", "DESCONTO", "ICMS", "IPI", "NUMERO_PEDIDO",
                                 "TOTAL_UNIT", "VALOR", "DATA_EMISSAO", "LXHORA", "FOCODIGOVENDEDOR", "CLCODIGO",
                                 "OPERADOR"};
    // The price goes to both TOTAL_UNIT and VALOR without being multiplied: 3 units at 10 store 10
    // in each.
    const QVariantList valores = {"C", cod, q.FieldByName("CODIGOPROD").AsString(), quantidade,
                                  q.FieldByName("DESCONTO").AsFloat(), q.FieldByName("PERCENTUAL_ICMS").AsFloat(),
                                  q.FieldByName("AIQ_IPI").AsFloat(), pedido, preco, preco, QDate::currentDate(),
                                  QTime::currentTime(), texto("CODIGO_REPRESENTACAO"), texto("CODIGO_CLIENTE"),
                                  texto("OPERADOR")};
    // If the insertion fails, the flag and the focus stay as they are.
    if (!dmGlobal->InsertTable("AVEC85LX", colunas, valores, nullptr, true))
        return;
    insercao.detalhesVistos = false;
    // Brings the user back to the grid after the question, ready for the next product.
    activateWindow();
    Grade().setFocus();
}

void TfmPesquisaProdutos::miInseriItemCotadoClick()
{
    db::DataSet* venda = PedidoVendaCabecalho();
    // Without an open order the click ends here, before the quantity question and the message.
    if (!venda || !venda->Active())
        return;
    InserirProdutoCorrente(true);
    MostraAviso("Operação efetuada com sucesso!");
}

// ---------------------------------------------------------------- the services other windows call

namespace {

// The variable exists so that its initializer runs at program start and registers both pickers,
// letting other windows reach them without including this module. The parameters are read at each
// call, not at registration.
const bool pickersRegistrados = [] {
    ServicosPesquisa().SelecionaProduto = [](QString& codigo, QString& descricao) {
        // The prices are required by SelecionaProduto but dropped here, since this service returns
        // only code and description.
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        return SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, pesqprod::Param("UGRECUPERAPESQ") != "N");
    };
    ServicosPesquisa().SelecionaInseriProduto = [](db::DataSet& ds, const QString& campoCodigo) {
        // The blank kind takes the normal insertion path, and the blank quantity name means that
        // only the code is written. The insert button stays hidden.
        SelecionaInseriProduto("", &ds, {}, campoCodigo, {}, {}, pesqprod::Param("ACEITA_NEGATIVO") != "S", false, {}, {});
    };
    return true;
}();

} // namespace
