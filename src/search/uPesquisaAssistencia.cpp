/*
 * Runs four modal pick or edit windows over SQL queries, each built from a constant window
 * description that MontaJanelaGrade applies to a JanelaDaLista. Two of them edit the caller's own
 * query in place through EditaRegistro. The others read the chosen rows back into output
 * parameters, from a query of their own or from the shared quTmp. Guards declared after the window
 * close the query before the window is destroyed, also when an exception passes through. Output
 * codes change only after OK, except that the equipment list is emptied before its window opens.
 */
#include "search/uPesquisaAssistencia.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

namespace {

// A template: the caller copies it and appends the order number to the title. The layout name is
// also the one the grid settings are stored under when the window closes.
const TJanelaGrade janelaEquipamentosSolicitados{
    tpdComposicaoGenerica, "Equipamentos Solicitados do Pedido: ", 580, janPopupGeral,
    {{"COD", "Sequência", 65, colSomenteLeitura},
     {"CODIGO", "Código", 85, colSomenteLeitura},
     {"QUANTIDADE", "Qtde.", 65, colSomenteLeitura},
     {"DESCRICAO", "Descrição", 280, colSomenteLeitura}},
    {}, "dbgdPesquisa_AssEquipamentosSolicitados"};

// The code column is hidden because the user picks by serial number and model; the result is read
// from the query's field, not from the grid.
const TJanelaGrade janelaEquipamentosCliente{
    tpdComposicaoGenerica, "Seleção de Equipamentos", 0, janSomenteLeitura | janMultiSelecao,
    {{"evnsnumero", "Nº de Série", 30},
     {"evmodelo", "Modelo", 250},
     {"evcodigo", "Modelo", 10, colOculta}}};

const TJanelaGrade janelaItensVerificacao{
    tpdItemVerificacao, "Itens de Verificação para o Veículo", 0, janSomenteLeitura,
    {{"ivCODIGO", "Código", 50},
     {"ivDescricao", "Descrição", 200}}};

const TJanelaGrade janelaContadores{
    tpdContContrato, "Contadores do Contrato", 550, janPopupGeral,
    {{"coCodigo", "Cód Medidor", 70, colBotao},
     {"codescricao", "Medidor", 100},
     {"ACITNUMEROSERIE", "Número Série", 70},
     {"ACITCODATAFATURAMENTO", "Data Faturamento", 90},
     {"ACITCODATA", "Data Lançamento", 90},
     {"ACITCOCONTADORTOTAL", "Contador", 70},
     {"", "", -1, colOculta}}};

const TJanelaGrade janelaFranquias{
    tpdFranquiaPorGrupoContrato, "Franquia Por Grupo do Contrato", 550, janPopupGeral,
    {{"coCodigo", "Cód Grupo", 70, colBotao},
     {"codescricao", "Grupo", 100},
     {"FGFRANQUIA", "Franquia", 70},
     {"FGVALORDOEXC", "Valor do Excedente", 110},
     {"", "", -1, colOculta},
     {"", "", -1, colOculta},
     {"", "", -1, colOculta}}};

// The caller's query of a register: a pending edit posted and the query closed however the window ends.
struct FechaRegistro {
    db::Query& q;
    // A destructor that lets an exception out ends the program, so a failed post is caught and
    // logged here. The caller's result is already computed by then and does not change.
    ~FechaRegistro()
    {
        try {
            dmGlobal->SalvarAlteracoes(q);
        } catch (const std::exception& e) {
            Log("[" + q.Name + "]", QString("Falha ao gravar: ") + e.what());
        }
        q.Close();
    }
};

// Opens the caller's query, whose SQL must already be set, and shows it for editing. The guard
// also runs when the window is cancelled, so false does not mean that nothing was stored.
bool EditaRegistro(const TJanelaGrade& janela, db::Query& q)
{
    JanelaDaLista f;
    FechaRegistro fecha{q};
    q.Open();
    MontaJanelaGrade(*f, janela, &q);
    return f->ShowModal() == ui::mrOk;
}

// quTmp is the picker's for the call: closed however it ends.
struct FechaTmp {
    ~FechaTmp() { dmGlobal->quTmp.Close(); }
};

} // namespace

// The outputs are written only on OK with a current row; otherwise the caller's values stay as
// they were.
bool SelecionaAssEquipamentosSolicitados(const QString& pedido, QString& produto, int& sequencia, double& valor)
{
    TraceScope t("[SelecionaAssEquipamentosSolicitados]");
    JanelaDaLista f;
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    q->Name = "quAssPesqEqpSol";
    // Both halves of DESCRICAO go through coalesce because joining text with null gives null in
    // SQL: an item without a note, or without a product record, would otherwise lose the half it
    // has.
    q->SetSQLText("select it.*, coalesce(prod.DESCRICAO, '') || coalesce(cast(substring(ob.OBTEXTO from 1 for 9999) as "
                  "varchar(9999)), '') as DESCRICAO from AVEC85IT it left join ACEC1101 prod on (prod.CODIGO = it.CODIGO) "
                  "left join AUGC70OB ob on (ob.OBID = 'V' and ob.OBCODIGO = it.NUMERO_PEDIDO and ob.OBSEQUENCIA = it.COD) "
                  "where it.NUMERO_PEDIDO = " +
                  StrToSQL(pedido));
    q->Open();
    TJanelaGrade janela = janelaEquipamentosSolicitados;
    // An order passed as " 1234 " gives the title "Equipamentos Solicitados do Pedido: 1234".
    janela.titulo += pedido.trimmed();
    MontaJanelaGrade(*f, janela, q.get());
    // OK can also be pressed on an empty grid, where there is no row to read.
    const bool ok = f->ShowModal() == ui::mrOk && q->Active() && !q->IsEmpty();
    if (ok) {
        produto = q->FieldByName("CODIGO").AsString();
        sequencia = q->FieldByName("COD").AsInteger();
        valor = q->FieldByName("VALOR").AsFloat();
    }
    // The window may be gone after the modal loop, so the grid is touched only while it still
    // exists.
    if (f.Viva())
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, QString::fromUtf8(janela.layout));
    q->Close();
    return ok;
}

bool SelecionaAssEquipamentoCliente(const QString& cliente, QStringList& equipamentos)
{
    TraceScope t("[SelecionaAssEquipamentoCliente]");
    if (cliente.trimmed().isEmpty()) {
        MostraAviso("Código do Cliente Inválido");
        throw db::EAbort();
    }
    // Emptied after the check, so an invalid customer code leaves the caller's list untouched.
    equipamentos = QStringList();
    JanelaDaLista f;
    FechaTmp fecha;
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    // The condition on ACEVSITUACAO drops contracts without linked equipment, although the joins
    // are left joins.
    q.SetSQLText("select ev.EVNSNUMERO, ev.EVMODELO, ev.EVCODIGO from AATC05AC ac left join AATC05ACEV acev on "
                 "(acev.ACCODIGO = ac.ACCODIGO) left join AUGC20EV ev on (ev.EVCODIGO = acev.EVCODIGO) where ac.CLCODIGO = " +
                 StrToSQL(cliente) + " and acev.ACEVSITUACAO = 'A'");
    q.Open();
    MontaJanelaGrade(*f, janelaEquipamentosCliente, &q);
    if (f->ShowModal() != ui::mrOk)
        return false;
    // the rows' order, not the order they were picked in
    QList<db::Bookmark> marcas = f->dbgdPesquisa->SelectedRows();
    // Walks the whole query and keeps the marked rows: with rows 3 and 1 marked in that order, the
    // list gets row 1 first. True means OK was pressed, so the list can be empty if no row was
    // marked.
    for (q.First(); !q.Eof(); q.Next())
        if (marcas.contains(q.GetBookmark()))
            equipamentos << q.FieldByName("EVCODIGO").AsString();
    return true;
}

bool SelecionaItemVerificacao(int veiculo, int& item)
{
    TraceScope t("[SelecionaItemVerificacao]");
    if (veiculo <= 0) {
        MostraAviso("Código do Veículo");
        throw db::EAbort();
    }
    JanelaDaLista f;
    FechaTmp fecha;
    db::Query& q = dmGlobal->quTmp;
    // quTmp is shared, so whatever it still holds from an earlier use is closed before its SQL is
    // replaced.
    q.Close();
    q.SetSQLText("select eviv.*, iv.IVDESCRICAO from AUGC20EVIV eviv left join AUGC20IV iv on (iv.IVCODIGO = eviv.IVCODIGO) "
                 "where eviv.EVCODIGO = " +
                 QString::number(veiculo));
    q.Open();
    MontaJanelaGrade(*f, janelaItensVerificacao, &q);
    const bool ok = f->ShowModal() == ui::mrOk && q.Active() && !q.IsEmpty();
    if (ok)
        item = q.FieldByName("IVCODIGO").AsInteger();
    return ok;
}

bool SelecionaContadoresContrato(int item, db::Query& contadores)
{
    TraceScope t("[SelecionaContadoresContrato]");
    contadores.Close();
    // The test on med.COID keeps only readings whose meter record exists with type 'M'; the other
    // left joins may leave their columns null.
    contadores.SetSQLText("select co.*, it.PRCODIGO as CODIGOPRODUTO, it.ACITNUMEROSERIE, med.CODESCRICAO, prod.DESCRICAO "
                          "from AATC05ACITCO co left join AATC05ACIT it on (it.ACITCODIGO = co.ACITCODIGO) "
                          "left join AATC05CO med on (med.COCODIGO = co.COCODIGO) left join ACEC1101 prod on "
                          "(prod.CODIGO = it.PRCODIGO) where co.ACITCODIGO = " +
                          QString::number(item) + " and med.COID = 'M' order by co.ACITCODATAFATURAMENTO");
    // The SQL is shown before EditaRegistro opens the query, so it can be read even if opening
    // then fails.
    if (bDetectarErroSQL)
        MostraAvisoExtenso("SelecionaContadoresContrato", contadores.SQLText(), false, "Confirmação");
    return EditaRegistro(janelaContadores, contadores);
}

bool FranquiaPorGrupoContrato(int contrato, db::Query& franquias)
{
    TraceScope t("[FranquiaPorGrupoContrato]");
    franquias.Close();
    // There is no condition on the group here, so a franchise whose group record is missing is
    // still listed, with an empty description.
    franquias.SetSQLText("select fg.*, gr.CODESCRICAO from AATC05FG fg left join AATC05CO gr on (gr.COCODIGO = fg.COCODIGO) "
                         "where fg.ACCODIGO = " +
                         QString::number(contrato) + " order by gr.CODESCRICAO");
    if (bDetectarErroSQL)
        MostraAviso("[SQL]\r" + franquias.SQLText());
    return EditaRegistro(janelaFranquias, franquias);
}
