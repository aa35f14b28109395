// The register's stock, production, configuration and serial-number tabs: the stock count, the movement and
// analysis searches, the product made an equipment, the production package's windows, the contract lock
// of a unique-serial product and the colours of its serial numbers.
#include "catalogue/uProdutoAnalise.h"
#include "catalogue/uProdutoInterno.h"
#include "ui_uProduto.h"
#include "admin/dmAdmin.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaProdutos.h"
#include <QDate>
#include <QEvent>
#include "core/uDataModProdutos.h"
#include "platform/ui/Guard.h"
#include <QPushButton>

using namespace cadprod;

namespace {

// The production captions that explain their cost fields.
// clang-format off
const QString kCustoComposicao = QStringLiteral("Este custo refere-se ao somatório dos custos calculados em cada matéria-prima inserida no programa de composição  da produção.");
const QString kPesoLiquido = QStringLiteral("Este peso é calculado com base nas matérias primas inseridas no programa de composição da produção desse item, e o seguinte  cálculo é efetuados: \r- Somatório da Quantidade multiplicada pelo % de Cálculo \rO % de cálculo é usado para casos em que no processo de produção há perda ou acréscimo de massa da matéria prima ");
const QString kCustoUnitario = QStringLiteral("O custo unitário de composição pode ser calculado de três formas:\r1º) Caso a origem do produto for \"2 - PRODUTO ACABADO PRODUZIDO\" e o nº de volumes for maior que zero, o custo unitário de produção será o Custo da Composição dividido pelo Nº de Volumes;\r2º) Caso o parâmetro nos dados da empresa esteja para dividir o valor da composição pelo peso, e o peso for maior que zero, o custo unitário de produção será o Custo da Composição dividido pelo Peso Líquido; 3º) Caso não se encaixe em nenhum dos casos, o custo unitário de produção será o Custo da Composição. ");
const QString kCustoFases = QStringLiteral("Este custo refere-se ao somatório dos custos calculados em cada processo/CC/fase inserida no programa de fases  da produção.");
const QString kCustoAdministrativo = QStringLiteral("Este custo é o resultado da multiplicação do custo das fases pelo valor médio do centro de custo de código \"1\", que deve  conter um índice de custo administrativo de produção\rO centro de custo de código \"1\" é reservado para Custos Administrativos");
// clang-format on
struct LegendaMensagem {
    const char* legenda;
    const QString* mensagem;
};
// The table pairs a caption's object name with its text, which LigaEstoque resolves through
// findChild, so a name here must match the form's. Two captions, Label97 and laPercQuebra, share
// the unit cost text. Only addresses are stored, and the strings live as long as the program, so
// the click handlers may keep them.
const LegendaMensagem kLegendasMensagem[] = {
    {"Label95", &kCustoComposicao}, {"Label96", &kPesoLiquido},   {"Label97", &kCustoUnitario},
    {"laPercQuebra", &kCustoUnitario}, {"Label93", &kCustoFases}, {"Label94", &kCustoAdministrativo},
};

// Runs the action when the control loses the focus.
QString Hoje() { return QDate::currentDate().toString("dd/MM/yy"); }
// addMonths keeps the day where it can and otherwise falls back to the month's last one: on
// 31/03/24 this gives 29/02/24.
QString MesPassado() { return QDate::currentDate().addMonths(-1).toString("dd/MM/yy"); }

// Reads the product again after a sibling window or a calculation may have changed its row. An
// empty code, as when no product is current, does nothing.
void Recarrega(const QString& codigo)
{
    if (!codigo.isEmpty())
        P().CarregarProduto(codigo);
}

// The product's first serial number when each of its units has its own, else none.
QString SerieDaComposicao()
{
    // Only products controlled by unit serial ("Ú") in a register with the equipment option get a
    // serial. The others return an empty string, and the composition is then opened without one.
    if (!Vale(chave::equipamento) || Texto(Produtos(), "PRGERANS") != "Ú")
        return {};
    // FIRST 1 limits the answer to one row, and coalesce turns a null number into an empty string.
    return dmGlobal->CarregaDado("FIRST 1 coalesce(NSNUMERO, '')", "AUGC50NS", " where PRCODIGO = " + StrToSQL(CodigoAtual()));
}

} // namespace

// Connects the tabs' buttons and captions to their actions. Most handlers capture nothing and call
// CodigoAtual() when clicked, so they follow the product current at that moment and not the one
// current when the form was built.
void TfmProduto::LigaEstoque()
{
    Ui::TfmProduto& u = *ui_;
    ui::OnClick(u.SBBal, this, [this] { bbBalancoClick(); });
    ui::OnClick(u.bbPesqDetalhada, this, [this] { bbPesqDetalhadaClick(); });
    CliqueLegenda(u.laProdutoEquipamento, [this] { laProdutoEquipamentoClick(); });
    CliqueLegenda(u.LbFilial, [] { HabFilialInsDel("P", CodigoAtual()); });
    ui::OnClick(u.bbPesqEstLocal, this, [] { SelecionaPosicionamentoLocal(CodigoAtual()); });
    // shown only where a saved layout brings them back
    ui::OnClick(u.bbCalcularEstoqueMinimo, this, [] {
        if (!dmFiscal())
            return;
        // Read once, so that the calculation and the reload name the same product.
        const QString codigo = CodigoAtual();
        dmFiscal()->ProdutoCalcularEstoqueMinimoMaximo(codigo, false, false, true, true);
        Recarrega(codigo);
    });
    CliqueLegenda(u.laListaPreco, [] { siblings::ShowWindow("Prd", "fmProdutoListaPreco"); });
    CliqueLegenda(u.Label98, [] { siblings::Call("Mor3Pro70", "AbrirDesempenhoProduto", {CodigoAtual()}); });
    CliqueLegenda(u.Label108, [] {
        // The composition opens on the product's own serial with 1 as last argument, while the
        // volumes caption below opens the same window with an empty serial and 0. The reload
        // afterwards brings back what that window may have changed in the product.
        siblings::Call("Mor3Pro70", "AbrirComposicao", {CodigoAtual(), SerieDaComposicao(), 1});
        Recarrega(CodigoAtual());
    });
    CliqueLegenda(u.Label109, [] {
        siblings::Call("Mor3Pro70", "AbrirFases", {CodigoAtual()});
        Recarrega(CodigoAtual());
    });
    CliqueLegenda(u.laProdutoConfiguracaoEquipamento, [] {
        siblings::Call("Mor3Pro70", "AbrirComposicao", {CodigoAtual(), SerieDaComposicao(), 1});
        Recarrega(CodigoAtual());
    });
    CliqueLegenda(u.laNVolumes, [] {
        siblings::Call("Mor3Pro70", "AbrirComposicao", {CodigoAtual(), QString(), 0});
        Recarrega(CodigoAtual());
    });
    CliqueLegenda(u.laGradeCorTamanho, [] { siblings::Call("Mor3Prd70", "SelecionaProdutoGrade", {CodigoAtual()}); });
    CliqueLegenda(u.laCheckList, [] { siblings::Call("Mor3Out70", "SelecionaCheckList", {CodigoAtual()}); });
    CliqueLegenda(u.laNSProd, [] {
        siblings::Call("Mor3Out70", "AbreNumeroSerie", {CodigoAtual(), QString(), QString(), QString(), 0});
    });
    // The init capture copies the pointer out of the table entry, so the handler does not depend
    // on the loop variable.
    for (const LegendaMensagem& l : kLegendasMensagem)
        CliqueLegenda(findChild<QWidget*>(l.legenda), [m = l.mensagem] { MostraAviso(*m); });
    ui::DBGrid& ns = *u.dbgdProdutoNumerosSerie;
    ns.SetMultiSelect(true);
    // Runs for each cell drawn. The handler is stored in the grid it refers to, so the captured
    // reference lasts as long as it is needed.
    ns.OnCellColor = [&ns](int, ui::GridColumn&, ui::CellStyle& s) {
        db::DataSet* ds = ns.DataSet();
        // The serial dataset may be absent, closed or without the status column when the grid
        // paints, and FieldByName comes only after these tests. Selected rows also leave here, so
        // they keep the grid's selection colours and stay distinguishable.
        if (!ds || !ds->Active() || !ds->FindField("NSSTATUS") || ns.IsSelected(ds->GetBookmark()))
            return;
        const QString status = ds->FieldByName("NSSTATUS").AsString().trimmed();
        // Status "I" is white on red, "R" black on yellow, and anything else, blank included,
        // black on white. The status is trimmed first, so a padded "I " still counts as "I".
        s.Background = status == "I" ? QColor(Qt::red) : status == "R" ? QColor(Qt::yellow) : QColor(Qt::white);
        s.Foreground = status == "I" ? QColor(Qt::white) : QColor(Qt::black);
    };
    // A text edit receives its mouse clicks on the viewport, so the handler is attached there and
    // not to the control itself.
    CliqueLegenda(
        u.meConfiguracaoEspecificacao->viewport(),
        [this] {
            // The contract check must come before the save: it ignores a row in browse state, so
            // once the edit was posted it would have nothing to stop. When it aborts, neither the
            // save nor the specification window is reached.
            BloqueioContrato();
            dmGlobal->SalvarAlteracoes(Produtos());
            dmParceiros->InserirObservacaoAdicional("obTexto", CodigoAtual(), "P", 2, dmParceiros->quObsGeral, false,
                                                    0, {});
            // The window may have changed the stored text, so the control is filled again from the
            // product's specification.
            ui_->meConfiguracaoEspecificacao->setPlainText(P().RetornaProdutoEspecificacao(CodigoAtual()));
        },
        true);
    VerificaBloqueioContrato = [this] { BloqueioContrato(); };
    // the configuration: the registers behind the captions, and the lists that follow type and maker
    CliqueLegenda(u.laConfiguracaoTipo, [] { ExecutaItemMenu("miPrincProdutosCadTipo"); });
    CliqueLegenda(u.laConfiguracaoFabricante, [] {
        ExecutaItemMenu("miPrincFornecedorCadFornecedor");
        // The maker may have been altered in the register just shown, so the current product's
        // maker is loaded again.
        if (dmParceiros)
            dmParceiros->CarregaPrestador(Texto(Produtos(), "FOFABRICANTE"));
    });
    CliqueLegenda(u.laConfiguracaoModelo, [] { ExecutaItemMenu("miVeicModelo"); });
    CliqueLegenda(u.laConfiguracaoEspecificacao, [] { ExecutaItemMenu("miVeicModelo"); });
    // The lists cascade: leaving the type refills the makers for that type, and leaving the maker
    // refills the models for type and maker together. Both read the product's row, not the
    // control.
    AoSairDe(u.dblcConfiguracaoTipo, [] { CarregaFabricantesTipo(Produtos().FieldByName("PNCODIGO").AsInteger()); });
    AoSairDe(u.dblcConfiguracaoFabricante, [] {
        CarregaModelosTipoFabricante(Produtos().FieldByName("PNCODIGO").AsInteger(), Texto(Produtos(), "FOFABRICANTE"));
    });
}

namespace cadprod {

// Pending edits are saved before the question is asked, so answering "Não" cancels the count but
// not the save.
void BalancoProduto(db::DataSet& produto)
{
    dmGlobal->SalvarAlteracoes(produto);
    if (MostraPergunta(QString("Tem certeza de que deseja efetuar balanço do Produto ") + "\"" +
                           Texto(produto, "DESCRICAO") + "\"" + " ?",
                       {"Sim", "Não"}) == "Sim")
        siblings::ShowWindow("Prd", "fmProdutoBalanco");
}

// Both searches cover one month up to today, for example 15/02/24 to 15/03/24. Any answer other
// than "Movimento" leads to the analysis.
void PesquisaMovimentoOuAnalise(const QString& codigo)
{
    if (MostraPergunta("Deseja efetuar pesquisa de movimento por item ou análise?", {"Movimento", "Análise"}) ==
        "Movimento")
        siblings::Call("Mor3Prd70", "SelecionaMovimentoItem", {codigo, MesPassado(), Hoje()});
    else
        SelecionaAnaliseProduto(codigo, MesPassado(), Hoje());
}

// Stops the change of a unit-serial product whose current serial number belongs to a contract. It
// returns quietly when there is nothing to protect: a closed dataset, another kind of serial
// control, or a row not being edited or inserted.
void BloqueioContratoProduto(db::DataSet& q)
{
    if (!q.Active() || Texto(q, "PRGERANS") != "Ú" || q.State() == db::DataSetState::dsBrowse)
        return;
    const QString codigo = Texto(q, "CODIGO");
    // The serial dataset is found by name and loaded through the sibling module only when it is
    // missing or closed.
    db::DataSet* ns = dmGlobal->DataSetPorNome("quNSProduto");
    if (!ns || !ns->Active())
        siblings::Call("Mor3Out70", "CarregaNumerosSerieProduto",
                       {codigo, QString(), QString(), QString("quNSProduto"), QString()});
    // Looked up again because the pointer taken before the load may have been null. If there is
    // still no open dataset or it has no rows, no contract can be found and the edit goes on.
    ns = dmGlobal->DataSetPorNome("quNSProduto");
    if (!ns || !ns->Active() || ns->IsEmpty())
        return;
    // The contract is read from the table for the serial row the dataset stands on. A null
    // contract becomes 0 and lets the edit pass, while 57, for instance, aborts it.
    const int contrato = dmGlobal->CarregaNumeroInteiro(
        "coalesce(ACCODIGO, 0)", "AUGC50NS", " where NSCODIGO = " + QString::number(ns->FieldByName("NSCODIGO").AsInteger()));
    if (contrato > 0)
        MostraAviso(QString("Aviso: operação abortada.\rProduto") + " " + "\"" + Texto(q, "DESCRICAO") + "\"" + " " +
                        "\r\n" + "não pode ser alterado por estar em Contrato.",
                    true);
}

} // namespace cadprod

void TfmProduto::bbBalancoClick() { BalancoProduto(Produtos()); }

void TfmProduto::bbPesqDetalhadaClick()
{
    // Taken before the search windows open, so the reload returns to this product whatever was
    // selected meanwhile.
    const QString codigo = CodigoAtual();
    PesquisaMovimentoOuAnalise(codigo);
    Recarrega(codigo);
}

// Creates an equipment row from the current product. All refusals come before the transaction
// starts, so a rejected product leaves the equipment table untouched.
void TfmProduto::laProdutoEquipamentoClick()
{
    TraceScope t("TfmProduto.laProdutoEquipamentoClick");
    const QString codigo = ui_->dbedCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        MostraAviso("Selecione um produto válido para poder transforma-lo em equipamento!");
        return;
    }
    // A product may be linked to one equipment at most through this action, so an existing link
    // ends it here.
    if (dmGlobal->CarregaNumeroInteiro("count(*)", "AATC03AE", "WHERE PRCODIGO = " + StrToSQL(codigo)) > 0) {
        MostraAviso("Já existe um ou mais equipamentos vinculados a este produto!");
        return;
    }
    db::Query& q = Produtos();
    int aecodigo = 0;
    // Under this setting the equipment takes the product's own code and only groups 001 and 003
    // qualify. Otherwise it takes the next free number.
    if (Param("UGESPECIFICOEMPRESA") == "18") {
        const QString grupo = Texto(q, "GRUPO");
        if (grupo != "001" && grupo != "003")
            MostraAviso("Este produto não pode ser transformado em equipamento!", true);
        bool ok = false;
        // Leading zeros are lost, so "00123" becomes equipment 123. Letters or a value beyond the
        // int range clear ok, and the notice below aborts.
        aecodigo = codigo.toInt(&ok);
        if (!ok)
            MostraAviso("O código do produto não é numérico; o equipamento não foi criado.", true);
    } else {
        // One above the highest code: 42 after 41, and 1 on an empty table, where MAX is null and
        // coalesce supplies 0.
        aecodigo = dmGlobal->CarregaNumeroInteiro("coalesce(MAX(AECODIGO), 0) + 1", "AATC03AE", "");
    }
    // Brand and model are looked up from the product's collection and line codes. An empty code
    // skips its query and leaves the text empty.
    const QString colecao = Texto(q, "COD_EMB_COLECAO");
    const QString linha = Texto(q, "LBCODIGO");
    const QString marca =
        colecao.isEmpty() ? QString()
                          : dmGlobal->CarregaDado("coalesce(MARCA,'')", "ACEC1301", "WHERE CODIGO = " + StrToSQL(colecao));
    const QString modelo =
        linha.isEmpty() ? QString()
                        : dmGlobal->CarregaDado("coalesce(LBDESCRICAO,'')", "AUGC05LB", "WHERE LBCODIGO = " + StrToSQL(linha));
    // committed on its own before the message, so cancelling the product's edit cannot undo it
    db::Transaction tr(&dmGlobal->Database1);
    tr.StartTransaction();
    try {
        db::Query ins(&dmGlobal->Database1, &tr, "quEquipamento");
        ins.SetSQLText("INSERT INTO AATC03AE \r(AECODIGO, AEDESCRICAO, AEMARCA, AEMODELO, AEOBSERVACAO, AETIPO, "
                       "AEIDENTIFICADOR, AEATIVO, PRCODIGO) \rVALUES \r(:AECODIGO, :AEDESCRICAO, :AEMARCA, :AEMODELO, "
                       ":AEOBSERVACAO, :AETIPO, :AEIDENTIFICADOR, :AEATIVO, :PRCODIGO)");
        ins.ParamByName("AECODIGO").SetAsInteger(aecodigo);
        ins.ParamByName("AEDESCRICAO").SetAsString(ui_->dbedDescricao->text());
        ins.ParamByName("AEMARCA").SetAsString(marca);
        ins.ParamByName("AEMODELO").SetAsString(modelo);
        ins.ParamByName("AEOBSERVACAO").SetAsString(q.FieldByName("COMPLEMENTO_DESC").AsString());
        ins.ParamByName("AETIPO").SetAsString(QString());
        ins.ParamByName("AEIDENTIFICADOR").SetAsString("E");
        ins.ParamByName("AEATIVO").SetAsString("S");
        ins.ParamByName("PRCODIGO").SetAsString(codigo);
        ins.ExecSQL();
        tr.Commit();
    } catch (...) {
        // Rolls back only while the transaction is still open, then rethrows so that the success
        // message is not shown and the caller learns of the error.
        if (tr.InTransaction())
            tr.Rollback();
        throw;
    }
    MostraAviso("Equipamento criado com sucesso!\rEquipamento código " +
                QString::number(dmGlobal->CarregaNumeroInteiro("MAX(AECODIGO)", "AATC03AE", "")));
}

void TfmProduto::BloqueioContrato() { BloqueioContratoProduto(Produtos()); }
