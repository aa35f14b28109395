// The price rows that tie products to customers (special prices, price bands) and the product rows that tie
// products to suppliers, on the grid window.
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaProdutos.h"
#include "search/uServicosPesquisa.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace {

// Trimmed so that the one-letter mode comparisons below also match a padded value. Without the
// data module the result is an empty string, which equals none of those modes.
QString ParamPreco(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// A failed close ends in the log. The guard below calls this from its destructor, where an
// escaping exception would terminate the program; the name serves just to label the log line.
void FechaNomeadoSemFalha(db::DataSet& ds, const QString& nome)
{
    try {
        ds.Close();
    } catch (const std::exception& e) {
        Log("[" + nome + "]", QString("Falha ao fechar: ") + e.what());
    }
}

// Holds a reference, so the dataset must be declared before the guard and outlive it. The close
// then happens on whatever path leaves the function, an abort included, and after the return
// values have been read from the fields.
struct FechaPrecosAoSair {
    db::DataSet& ds;
    ~FechaPrecosAoSair() { FechaNomeadoSemFalha(ds, ds.Name); }
};

// The letters P and X are the PDID values SelecionaProdutoFaixaPreco filters on: 'P' for the bands
// of a product, 'X' for the bands tied to a customer.
const QStringList identificadoresPreco{"P - Produto", "G - Grupo", "X - Faixa Cliente", "S - Sub-Grupo"};

// The customer and product modes differ only in the first two columns.
std::vector<TColunaJanela> ColunasPrecoCliente(bool porCliente)
{
    // With the customer fixed, rows are told apart by product code and description; with the
    // product fixed, by customer code and name. Both variants yield the same number of columns, so
    // the later positions do not shift between modes.
    return {porCliente ? TColunaJanela{"prCODIGO", "Código", 50, colBotao} : TColunaJanela{"clCodigo", "Código", 50, colBotao},
            porCliente ? TColunaJanela{"Descricao", "Descrição", 300, colSomenteLeitura}
                       : TColunaJanela{"NOMECLIENTE", "Nome", 300, colSomenteLeitura},
            {"Pco_venda", "Preço Cadastro", 70, colSomenteLeitura},
            {"pdDesconto", "% Desconto", 80},
            {"pdValor", "Preço Especial", 80},
            {"", "", -1, colOculta},
            {"", "", -1, colOculta},
            {"PDQUANTIDADEMAXIMA", "Qtde. Máxima", 80},
            {"", "", -1, colOculta},
            {"PDQUANTIDADEMINIMA", "Qtde. Mínima", 80},
            {"prDescricaoComercial", "Descrição Comercial", 300, colSomenteLeitura},
            {"PDID", "Identificador", 100, 0, identificadoresPreco}};
}

// The statement of the price query up to its condition (the joins are the query owner's).
QStringList SelecaoSemCondicao(const db::Query& q)
{
    // Keeps lines until the first one that begins with "where" in any letter case, and drops that
    // line and all that follow, the "order by" included. The lines "select ...", "from ...",
    // "where pd.CLCODIGO = 5", "order by ..." leave the first two. The condition must therefore
    // start its own line; a statement without such a line comes back whole.
    QStringList r;
    for (const QString& linha : q.SQL) {
        if (linha.trimmed().startsWith("where", Qt::CaseInsensitive))
            break;
        r << linha;
    }
    return r;
}

const std::vector<TColunaJanela> colunasFaixa{
    {"pxCODIGO", "Código", 50, colBotao}, {"PDFAIXAVENDA", "Faixa", 250, colSomenteLeitura}, {"PDVALOR", "Preço", 80}};

// The change columns of the supplier rows are drawn in the button-face colour.
const QColor corFaceBotao(240, 240, 240);

// The list needs both the dataset and the loader that fills it. The pointer is assigned even when
// the loader is absent, so callers must go by the result and not by the pointer.
bool DisponivelFornecedor(const QString& titulo, db::DataSet*& ds)
{
    ds = DataSetsPesquisa().quProdXForn;
    if (ds && ServicosPesquisa().CarregaProdutoXFornecedor)
        return true;
    Log("[TfmPesquisa]", "Rotina não disponível: CarregaProdutoXFornecedor");
    MostrarJanelaIndisponivel(titulo);
    return false;
}

} // namespace

// The customer wins when both codes are given. The query belongs to the caller: its condition and
// order are rewritten here and it is left closed. Discount and price change only on OK, so the
// caller's values survive a cancel, while the customer code is returned either way as long as the
// query is still open.
bool SelecionaDescontoProdutoCliente(const QString& cliente, const QString& produto, db::Query& consulta,
                                     double& desconto, double& valor, bool somenteEscolha, QString& clienteRetorno)
{
    TraceScope t("[SelecionaDescontoProdutoCliente]");
    // The true argument makes the notice abort by exception, so below this point at least one of
    // the codes is not blank.
    if (cliente.trimmed().isEmpty() && produto.trimmed().isEmpty())
        MostraAviso("Cliente inválido!", true);
    const bool porCliente = !cliente.trimmed().isEmpty();
    // Declared outside the inner block on purpose: the window is destroyed at the end of that
    // block, the fields are read next, and the query closes last, on return.
    FechaPrecosAoSair fecha{consulta};
    QStringList sql;
    bool escolhido = false;
    {
        JanelaDaLista janela;
        TfmPesquisa& f = *janela;
        f.SetDataSet(&consulta);
        ui::DBGrid& g = *f.dbgdPesquisa;
        if (somenteEscolha) {
            g.ReadOnly = true;
            g.SetRowSelect(true);
        }
        f.SetClientSize(600, f.height());
        if (porCliente) {
            f.tpdTipoCorrente = tpdProdutoXCliente;
            f.SetCaption("Descontos de Produtos para Cliente - " +
                         dmGlobal->CarregaDado("NOME", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)));
        } else {
            f.tpdTipoCorrente = tpdClienteXProduto;
            f.SetCaption("Descontos de Produtos para Cliente - " +
                         dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", " where CODIGO = " + StrToSQL(produto)));
            DefineTextoPainel(f, 0, "F8 - Importar de Outro Item");
        }
        f.PopupGeral = true;
        AcrescentaColunasGrade(g, ColunasPrecoCliente(porCliente));

        consulta.Close();
        // The text being cut may be the one an earlier call wrote. Because the condition and the
        // order are added as separate lines, the next call removes them again and they do not pile
        // up.
        sql = SelecaoSemCondicao(consulta);
        sql << (porCliente ? "where pd.CLCODIGO = " + StrToSQL(cliente) : "where pd.PRCODIGO = " + StrToSQL(produto));
        // Mode X groups the rows by band and then customer name; the other modes sort by product
        // description, customer name and band code.
        sql << (ParamPreco("PVDESCONTOPRCL") == "X" ? QString("order by pd.PDFAIXAVENDA, cli.NOME")
                                                     : QString("order by pr.DESCRICAO, cli.NOME, pd.PXCODIGO"));
        consulta.SQL = sql;
        if (bDetectarErroSQL)
            MostraAvisoExtenso("[SelecionaDescontoProdutoCliente] Sql Descontos: ", sql.join("\n"), false, "Confirmação");
        consulta.Open();
        // Each mode has its own layout name because the first two columns show different fields; a
        // shared layout would mix the product and customer columns.
        SalvarConfiguracaoDBGridComNome(g, true, porCliente ? "dbgdPesquisa_ProdCli" : "dbgdPesquisa_CliProd");
        const QString modo = ParamPreco("PVDESCONTOPRCL");
        if (modo == "F" || modo == "M")
            if (ui::GridColumn* faixa = g.FindColumn("PDFAIXAVENDA"))
                if (auto& lista = ServicosPesquisa().ClienteListaFaixaCadastrada) {
                    faixa->PickList = lista();
                    g.ApplyColumns();
                }
        dmGlobal->CarregarConfiguracaoJanela(&f, bModoDraveControlAtivo, false, "Prod_Cli");
        // The result is kept in a variable outside the block because the window no longer exists
        // when the fields are read.
        escolhido = f.ShowModal() == ui::mrOk;
    }
    // The fields are read only from an open query. If it was closed while the window was up, all
    // three output arguments keep the values the caller passed in.
    if (consulta.Active()) {
        clienteRetorno = consulta.FieldByName("CLCODIGO").AsString();
        if (escolhido) {
            desconto = consulta.FieldByName("PDDESCONTO").AsFloat();
            valor = consulta.FieldByName("PDVALOR").AsFloat();
        }
    }
    return escolhido;
}

// Lists the PDID 'P' rows of the product and narrows them by the company mode. Mode K filters by
// customer instead of by user, mode X also admits the customer's own bands, and mode Z adds a
// location condition; the outputs are written only on OK.
bool SelecionaProdutoFaixaPreco(const QString& produto, const QString& cliente, int faixaSempre, double& preco,
                                double& comissao, QString& observacao, int& faixa)
{
    const QString tag = "[SelecionaProdutoFaixaPreco]";
    Log(tag, "Inicio");
    if (produto.trimmed().isEmpty()) {
        Log(tag, "Produto Inválido");
        MostraAviso("Produto inválido!", true);
    }
    // The query is local, and the guard declared after it is destroyed first, so the close takes
    // place while the query still exists.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFaixaPreco");
    FechaPrecosAoSair fecha{q};
    bool escolhido = false;
    {
        JanelaDaLista janela;
        TfmPesquisa& f = *janela;
        f.SetDataSet(&q);
        f.SetCaption("Faixas de Preço - Produtos :" +
                     dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", " where CODIGO = " + StrToSQL(produto)));
        ui::DBGrid& g = *f.dbgdPesquisa;
        g.SetRowSelect(true);
        g.ConfirmDelete = true;
        f.PopupPesq = true;
        AcrescentaColunasGrade(g, colunasFaixa);

        const QString modo = ParamPreco("PVDESCONTOPRCL");
        // the customer's own bands, as numbers (the list goes into the statement)
        QStringList faixasCliente;
        // The codes arrive as one comma-separated text and are parsed to integers because they are
        // joined into the statement instead of being bound. The text "3, 7,,x" gives 3 and 7:
        // empty pieces are skipped and a piece that is not a number is dropped.
        if (modo == "X")
            for (const QString& c : dmGlobal->CarregaVariosDados("PXCODIGO", "ACEC11PD",
                                                                 " where CLCODIGO = " + StrToSQL(cliente) + " and PDID = 'X'")
                                        .split(',', Qt::SkipEmptyParts)) {
                bool ok = false;
                const int n = c.trimmed().toInt(&ok);
                if (ok)
                    faixasCliente << QString::number(n);
            }
        QStringList sql{"select pd.*, px.PXOBSERVACAO", "from ACEC11PD pd",
                        "left outer join ACEC1101 pr on pr.CODIGO = pd.PRCODIGO",
                        "left outer join ACEC11PX px on px.PXCODIGO = pd.PXCODIGO",
                        "where pd.PRCODIGO = :PRODUTO and pd.PDID = 'P'"};
        // A band passes when its user list names the current user or is blank, or when it is the
        // band the caller always wants. The coalesce matters because the left join gives null for
        // a row without a matching band record. The parenthesis opened here is closed when the
        // line is added; for customer bands 3 and 7 it ends in "or pd.PXCODIGO in (3,7))". An
        // empty list must add nothing, since "in ()" is not valid SQL.
        if (modo != "K") {
            QString c = " and (position(:USUARIO in coalesce(px.PXUSUARIO, '')) > 0 or coalesce(px.PXUSUARIO, '') = '' "
                        "or px.PXUSUARIO = ' ' or pd.PXCODIGO = :FAIXA";
            if (!faixasCliente.isEmpty())
                c += " or pd.PXCODIGO in (" + faixasCliente.join(",") + ")";
            sql << c + ")";
        } else {
            sql << " and (pd.CLCODIGO = :CLIENTE or pd.PXCODIGO > 0)";
        }
        // A null location passes, so a band without one is offered everywhere.
        if (modo == "Z")
            sql << " and (px.PXLOCAL is null or px.PXLOCAL = :LOCAL)";
        sql << "order by pr.DESCRICAO, pd.PDFAIXAVENDA";
        q.SQL = sql;
        QStringList valores{"PRODUTO=" + produto};
        q.ParamByName("PRODUTO").SetAsString(produto);
        // These tests must mirror the ones that built the statement: USUARIO and FAIXA occur in it
        // only outside mode K, CLIENTE only in mode K, and LOCAL only in mode Z. The list of
        // values serves the log line alone.
        if (modo != "K") {
            q.ParamByName("USUARIO").SetAsString(IbUserName);
            q.ParamByName("FAIXA").SetAsInteger(faixaSempre);
            valores << "USUARIO=" + IbUserName << "FAIXA=" + QString::number(faixaSempre);
        } else {
            q.ParamByName("CLIENTE").SetAsString(cliente);
            valores << "CLIENTE=" + cliente;
        }
        if (modo == "Z") {
            q.ParamByName("LOCAL").SetAsString(ParamPreco("CODIGO"));
            valores << "LOCAL=" + ParamPreco("CODIGO");
        }
        if (bDetectarErroSQL)
            MostraAvisoExtenso("Faixa de Preços", sql.join("\n"), false, "Confirmação");
        Log(tag, sql.join(" ") + " [" + valores.join(", ") + "]");
        q.Open();
        dmGlobal->SetaMascaraField(q);
        SalvarConfiguracaoDBGridComNome(g, true, "dbgdPesquisa_ProdFaixa");
        f.bFaixaPreco = true;
        escolhido = f.ShowModal() == ui::mrOk;
    }
    // The query is still open here because its guard runs after the return value is set.
    if (escolhido) {
        preco = q.FieldByName("PDVALOR").AsFloat();
        comissao = q.FieldByName("PDCOMISSAO").AsFloat();
        observacao = q.FieldByName("PXOBSERVACAO").AsString();
        faixa = q.FieldByName("PXCODIGO").AsInteger();
    }
    Log(tag, "Fim");
    return escolhido;
}

// The guard is declared before the window, so the window is destroyed first and the dataset closes
// afterwards.
void MontarProdutoFornecedor(bool modoLista, db::DataSet* ds, const QString& campo, const QString& fornecedor)
{
    TraceScope t("[MontarProdutoFornecedor]");
    db::DataSet* produtos = nullptr;
    if (!DisponivelFornecedor("Produtos Fornecidos", produtos))
        return;
    FechaPrecosAoSair fecha{*produtos};
    JanelaDaLista janela;
    TfmPesquisa& f = *janela;
    QStringList lista;
    if (modoLista) {
        // the list sets its own columns: the saved column file is not applied
        f.bSemPassosAoMostrar = true;
        // Without an open dataset the code list stays empty. The walk covers all rows with the
        // bound controls switched off, and leaves the cursor on the first row, not on the row
        // where the caller had it.
        if (ds && ds->Active()) {
            ds->DisableControls();
            for (ds->First(); !ds->Eof(); ds->Next())
                lista << StrToSQL(ds->FieldByName(campo).AsString());
            ds->First();
            ds->EnableControls();
        }
    }
    std::vector<TColunaJanela> colunas{{"produto", "Código ", 70, colBotao},
                                       {"descricao", "Descrição", modoLista ? 350 : 220, colSomenteLeitura},
                                       {"FICODIGOFORNECEDOR", "Código no Fornecedor", 110}};
    // The discount, cost and tax columns go in before the two change columns, so the order of
    // these inserts is the order on screen. List mode ends with 5 columns, the full mode with 10.
    if (!modoLista)
        colunas.insert(colunas.end(), {{"FIPRODUTODESCONTO", "% Desconto"},
                                       {"pco_venda", "Preço Custo", 70},
                                       {"FIPRODUTOIcms", "% Icms", 50},
                                       {"FIPRODUTOIpi", "% Ipi", 50},
                                       {"FIPRODUTOIssqn", "% Issqn", 50}});
    colunas.insert(colunas.end(), {{"fiDataAlteracao", "Alterado", 50, colSomenteLeitura},
                                   {"fiUsuario", "Usuário", 50, colSomenteLeitura}});
    const TJanelaGrade d{tpdProdutoXFornecedor,
                         "Produtos Fornecidos Por " +
                             dmGlobal->CarregaDado("fNOME", "AUGC0501", " where fcod = " + StrToSQL(fornecedor)),
                         600, janPopupGeral, colunas,
                         {{170, "F10 - Pesquisa Rápida Produto"}, {170, "F9 - Excluir Todos Produtos"},
                          {-1, "F8 - Atualizar % Desconto dos Produtos"}}};
    // One loader serves both directions: here the product is empty and the supplier filled, while
    // MontarFornecedorProduto passes the product and leaves the other two empty.
    ServicosPesquisa().CarregaProdutoXFornecedor(QString(), fornecedor, lista.join(","));
    MontaJanelaGrade(f, d, produtos);
    f.bProdutoXFornecedor = true;
    ui::DBGrid& g = *f.dbgdPesquisa;
    // Has to follow MontaJanelaGrade, as the columns are looked up in the finished grid; a column
    // that is not found is passed over.
    for (const char* c : {"fiDataAlteracao", "fiUsuario"})
        if (ui::GridColumn* col = g.FindColumn(c))
            col->Color = corFaceBotao;
    dmGlobal->CarregarConfiguracaoJanela(&f, bModoDraveControlAtivo, false, "Prod_Forn");
    f.ShowModal();
}

void MontarFornecedorProduto(const QString& produto)
{
    TraceScope t("[MontarFornecedorProduto]");
    db::DataSet* fornecedores = nullptr;
    if (!DisponivelFornecedor("Fornecedores do Produto", fornecedores))
        return;
    FechaPrecosAoSair fecha{*fornecedores};
    JanelaDaLista janela;
    TfmPesquisa& f = *janela;
    f.SetCaption("Fornecedores de " +
                 dmGlobal->CarregaDado("descricao", "ACEC1101", " where codigo = " + StrToSQL(produto)));
    f.SetDataSet(fornecedores);
    ServicosPesquisa().CarregaProdutoXFornecedor(produto, QString(), QString());
    f.PopupPesq = true;
    ui::DBGrid& g = *f.dbgdPesquisa;
    // The whole grid is locked, so the code in the supplier's catalogue can be seen but not
    // changed here, unlike in MontarProdutoFornecedor.
    g.ReadOnly = true;
    f.SetClientSize(600, f.height());
    AcrescentaColunasGrade(g, {{"FORNECEDOR", "Código ", 100, colBotao},
                               {"Fnome", "Nome", 300, colSomenteLeitura},
                               {"FICODIGOFORNECEDOR", "Código no Fornecedor", 150}});
    f.ShowModal();
}
