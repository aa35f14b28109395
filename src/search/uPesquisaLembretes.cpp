/*
 * Runs the reminder queries and shows their rows in modal grid windows. The registration at the
 * bottom reads the company parameters and calls the start-up lists in a fixed order. Routines that
 * depend on a user first look up that user's code and leave quietly without one, then hand their
 * SQL and a TLembrete description to MostraLembrete. That helper owns its query, skips the window
 * when there are no rows, and can pass the confirmed row to an action. The invoicing and contract
 * lists share dmGlobal->quAux instead, so they close it before use and again at the end.
 */
#include "search/uPesquisaLembretes.h"
#include "core/uChaves.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaListas.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace {

// ---- the common form of the salesperson and service-order lists

struct TLembrete {
    TJanelaGrade janela;     // kind, caption (the person's name follows), columns, grid layout
    const char* campoValor;  // summed into "Valor Total: "
};

// The fields named here have to come out of the select in VerificaVendedorContasReceber, where OBS
// and NomeVendedor are aliases. Width 0 leaves the size alone, since MostraLembrete maximizes the
// window anyway.
const TLembrete lembreteReceber{
    {tpdCRVendedorAtrasado, "Contas a Receber Aberta/Atraso - Vendedor: ", 0, janSomenteLeitura | janMultiSelecao,
     {{"nome", "Nome", 200},
      {"telefone1", "Fone", 100},
      {"data_emissao", "Emissão", 50},
      {"Data_vencimento", "Vcto.", 50},
      {"VALOR_DOCUMENTO", "Valor", 100},
      {"CRNUMEROCHEQUE", "Cheque", 70},
      {"OBS", "Observação", 300},
      {"NOMEVENDEDOR", "Vendedor", 300},
      {"CONTATO", "Contato", 300}},
     {}, "fmPesquisa_VendedorCR"},
    "VALOR_DOCUMENTO"};

const TLembrete lembreteOrcamentos{
    {tpdOrcamentosVencidos, "Orçamentos Com data de Validade Vencida - Vendedor: ", 0, janSomenteLeitura | janMultiSelecao,
     {{"numero_pedido", "Numero Pedido", 100},
      {"nome", "Nome", 200},
      {"telefone1", "Fone", 100},
      {"data_emissao", "Emissão", 50},
      {"vedatavalidade", "Validade.", 50},
      {"VALOR_TOTAL", "Valor", 100},
      {"ENTREGUE", "Observação", 300},
      {"NOMEVENDEDOR", "Vendedor", 300},
      {"CONTATO", "Contato", 300}},
     {}, "fmPesquisa_OrcamentosVencidos"},
    "VALOR_TOTAL"};

// Must stay above the two descriptions that use it: objects at namespace scope in one source file
// are initialized in the order they are written, so a list placed lower would still be empty when
// ColunasOrdemServico copies it.
const std::vector<TColunaJanela> colunasOrdemServico{
    {"aocodigo", "Numero OS", 100},     {"cliente", "Cliente", 200},      {"telefone1", "Fone", 100},
    {"aodataentrada", "Entrada", 50},   {"aodatasaida", "Saida", 50},     {"aovalortotal", "Valor", 100},
    {"AOATENDENTE", "Atendente", 200},  {"NOMEVENDEDOR", "Vendedor", 200}};

// Appends to a copy the one column in which the two service-order lists differ, so the shared
// vector is not changed.
std::vector<TColunaJanela> ColunasOrdemServico(const TColunaJanela& ultima)
{
    std::vector<TColunaJanela> c = colunasOrdemServico;
    c.push_back(ultima);
    return c;
}

const TLembrete lembreteOSPendente{
    {tpdOSPendente, "Ordens de serviço Pendente", 0, janSomenteLeitura | janMultiSelecao,
     ColunasOrdemServico({"AOCONTATO", "Contato", 100}), {}, "fmPesquisa_OrdemServicoPendente"},
    "aovalortotal"};

const TLembrete lembreteOSTecnico{
    {tpdOSInacabadaTecnico, "Ordens de serviço Pendente", 0, janSomenteLeitura | janMultiSelecao,
     ColunasOrdemServico({"asdescricao", "Situação", 100}), {}, "fmPesquisa_OrdemServicoInacabadaTecnico"},
    "aovalortotal"};

// Closing is the last step of a reminder, so a failure here is logged under the query's name and
// does not reach the caller.
void FechaSemFalha(db::Query& q)
{
    try {
        q.Close();
    } catch (const std::exception& e) {
        Log("[" + q.Name + "]", QString("Falha ao fechar: ") + e.what());
    }
}

// Shows the list when it has rows; answers the confirmed row to the caller's action.
void MostraLembrete(const TLembrete& l, const QString& nome, const QStringList& sql,
                    const std::function<void(db::Query&)>& aoConfirmar = {})
{
    // Declared before the window so that it is destroyed after it: the grid stays bound to this
    // query for as long as the window exists.
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    q->SQL = sql;
    q->Open();
    dmGlobal->SetaMascaraField(*q);
    if (q->IsEmpty()) {
        FechaSemFalha(*q);
        return;
    }
    JanelaDaLista f;
    TJanelaGrade janela = l.janela;
    janela.titulo += nome;
    MontaJanelaGrade(*f, janela, q.get());
    f->PopupPesq = true;
    f->NomeTipo = QString::fromLatin1(TipoDinamico(l.janela.tipo).nome);
    // Written after MontaJanelaGrade, whose panel list is empty for these reminders, so the total
    // is what stays in the first panel. Rows of 100 and 250 show a sum of 350 with two decimals.
    f->stInformacao->Panels(0).SetText(
        "Valor Total: " + db::FormatFloat("###,###,###,###,##0.00", TdmGlobal::LacoDeSoma(*q, QString::fromLatin1(l.campoValor))));
    f->setWindowState(Qt::WindowMaximized);
    const bool confirmado = f->ShowModal() == ui::mrOk;
    // The action reads the row under the cursor, so it runs before the query is closed. Without an
    // action, as with the receivables, confirming just closes the list.
    if (confirmado && aoConfirmar && q->Active() && !q->IsEmpty())
        aoConfirmar(*q);
    FechaSemFalha(*q);
}

// Menu items are run through the main window; without one the request is logged and nothing is
// opened.
void AbreDoMenu(const char* item)
{
    if (JanelaPrincipal())
        ExecutarItemPrincipal(QString::fromLatin1(item));
    else
        Log("[TfmPesquisa]", QString("Sem janela principal: ") + item);
}

void AbreOrdemServico(db::Query& q)
{
    AbreDoMenu("miPrincATecOrdemServico");
    pacotes::CarregaOrdemServico(q.FieldByName("aocodigo").AsInteger());
}

// The salesperson of a user: code and name ("" when the user has none).
QString VendedorDoUsuario(const QString& usuario, QString& nome)
{
    const QString codigo = dmGlobal->CarregaDado("fCod", "AUGC0501", "where FOUSUARIO = " + StrToSQL(usuario));
    nome = dmGlobal->CarregaDado("fnome", "AUGC0501", "where FOUSUARIO = " + StrToSQL(usuario));
    return codigo;
}

// Gives the select up to its last join; the caller appends the where and order clauses as further
// lines. Extra columns must start with a comma and the extra join with a space, because both are
// glued to existing text. The outer joins keep a service order whose customer, technician or sales
// order is missing.
QStringList SelecaoOrdemServico(const QString& extraColunas, const QString& extraJuncao)
{
    return {"Select os.*, cl.nome as cliente, cl.observacao as OBSCLI, cl.CGC_CNPJ, cl.NUMERO_IDENTIDADE, cl.TELEFONE1, ",
            "       cl.TELEFONE2, cl.CLIE, cl.INSCRICAO_municipal, cl.ENDERECO, cl.CIDADE, cl.CEP, cl.BAIRRO, cl.ESTADO, ",
            "       cl.PESSOA_FISICAOUJURIDICA, cl.CONTATO, cl.FAX, cl.NOME_FANTASIA, cl.EMAIL, cl.CLDESCONTO, ",
            "       cl.LIMITE_CREDITO, tec.ATNOME as Tecnico, PedV.IMPRESSO_NF, Ramo.raCor, Vend.fNome as NomeVendedor, ",
            "       Opera.Desc_Op_Nf as Operacao, TabVcto.Descricao as TabelaVencimento, Repres.FNome as NomeRepresentante" +
                extraColunas,
            "from AATC01AO os ",
            "     left outer join augc0301 cl on (os.clcodigo = cl.codigo_cliente) ",
            "     left outer join aatc06at tec on (os.atcodigo = tec.atcodigo) ",
            "     left outer join AVEC8501 PedV on (os.veCodigo = PedV.NUMERO_PEDIDO) ",
            "     left outer join Ramo on (Cl.Ramo = Ramo.cod_Ramo) ",
            "     left outer join Augc0501 Vend on (os.FoCodigoVendedor = Vend.Fcod) ",
            "     left outer join Afvc0901 Opera on (Opera.COD_OP = " + chaves::SQLOperacao("os.OfCodigo") + ") ",
            "     left outer join Afvt0101 TabVcto on (os.TvCodigo = TabVcto.Codigo) ",
            "     left outer join Augc0501 Repres on (os.FoCodigoRepresentante = Repres.Fcod) ",
            "     left outer join augc0301 clcob on (os.CLCODIGOCLIENTECOBRANCA = clcob.codigo_cliente) " + extraJuncao};
}

// Age in years of 365 days: 14610 days, or forty calendar years, give about 40.03 before the cast
// to integer.
const char* const idadeCliente = "cast( (cast('now' as timestamp)  -(cl.CLDATANASCIMENTO) )/365 as integer)";

// Shared by the count and the listing in MostrarContratoItemIdadeMaxima, so both look at the same
// rows. A product limit of 0 or null means no limit, and the comparison is strict: with a limit of
// 40, an age of 40 is not listed and 41 is.
QString OrigemContratoIdade()
{
    return QString(" from Aatc05acit it left outer join aatc05ac co on (it.accodigo = co.accodigo) "
                   " left outer join augc0301 cl on (co.clcodigo = cl.codigo_cliente) "
                   " left outer join acec1101 pr on (pr.codigo = it.prcodigo) "
                   " where cl.CLDATANASCIMENTO is not null and pr.pridademaxima > 0 and pr.pridademaxima < ") +
           idadeCliente;
}

// Coalesce turns a null Impresso_nf into a blank; without it, "not in" would yield null and the
// order would drop out. The alias is a parameter because the outer query and the customer's sum
// must agree on what is open.
QString AbertoNaFilial(const QString& alias, const QString& filial)
{
    return "Coalesce(" + alias + ".Impresso_nf, ' ') not in ('S', 'C') and " + alias + ".Aux2 = '0' and " + alias +
           ".veLocal = " + StrToSQL(filial);
}

} // namespace

void VerificaPedidoFaturamentoPorValor(const QString& filial)
{
    TraceScope t("[VerificaPedidoFaturamentoPorValor]");
    const QString arquivo = ArquivoPrograma("ACVMNF.INI");
    double digitado = 0;
    bool soDigitado = false;
    if (!QFileInfo::exists(arquivo)) {
        double valor = 0;
        if (SelecionaValorNumericoDouble("Valor Mínimo", "Informe o valor mínimo:", valor)) {
            digitado = valor;
            // under "-NaoGravar" the file is not written: the value typed holds for this list
            if (bNaoGravarArquivo)
                soDigitado = true;
            else
                SalvarLinhasTXT(arquivo, {"[Valor Mínimo Nota Fiscal]", db::FormatFloat("0.00", valor)});
        }
    }
    double minimo = digitado;
    // A value typed and saved is read back from the file as on a later run; the unsaved one skips
    // the reading.
    if (!soDigitado) {
        // The number stands on the line after the section header, the order in which it is written
        // above. If it cannot be read, the user is warned and the list goes on with the value
        // typed in this run, or 0.
        if (const std::optional<double> lido = TextoParaNumero(dmGlobal->RetornaLinhaArquivo(arquivo, 1).trimmed()))
            minimo = *lido;
        else
            MostraAviso("Valor mínimo de faturamento inválido! Verifique o arquivo ACVMNF.INI e tente novamente.");
    }
    // A negative minimum in the file switches the list off; 0 does not.
    if (minimo < 0)
        return;
    db::Query& q = dmGlobal->quAux;
    q.Close();
    // With a minimum of 500, orders of 300 and 250 issued today for one customer add up to 550, so
    // both are listed; 300 alone is not, nor is a total of exactly 500. An open order issued
    // before today is listed whatever its value.
    q.SQL = QStringList{
        "Select Ped.*, Cli.Nome, Vend.fnome from AVEC8501 Ped ",
        "     left outer join AUGC0301 Cli on (Cli.codigo_cliente = Ped.Codigo_cliente) ",
        "     left outer join AUGC0501 Vend on (Vend.fCod = Ped.CODIGO_VENDEDOR) ",
        "where " + AbertoNaFilial("Ped", filial),
        "  and ((Ped.Data_emissao < " + DateToSQL(QDate::currentDate()) + ") or ",
        "       ((select sum(Soma.valor_Total) from AVEC8501 Soma where Soma.Codigo_cliente = Ped.Codigo_cliente and " +
            AbertoNaFilial("Soma", filial) + ") > " + ValueToSQL(minimo) + ")) ",
        "Order by Cli.Nome, Ped.Data_Emissao"};
    q.Open();
    dmGlobal->SetaMascaraField(q);
    {
        JanelaDaLista f;
        MontaJanelaGrade(*f,
                         {tpdComposicaoGenerica, "Pedidos Liberados Para Faturamento", 700, janSomenteLeitura | janMultiSelecao,
                          {{"numero_pedido", "Nº Pedido", 50},
                           {"data_emissao", "Emissão", 70},
                           {"nome", "Cliente", 250},
                           {"fnome", "Vendedor", 200},
                           {"valor_total", "Valor", 70}},
                          {}, "fmPesquisa_PedidoLiberadoNF"},
                         &q);
        f->PopupPesq = true;
        f->ShowModal();
        // The window may be gone after closing, and the column layout can be stored only while the
        // grid still exists. The name is the one MontaJanelaGrade loaded it under.
        if (f.Viva())
            SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, "fmPesquisa_PedidoLiberadoNF");
    }
    FechaSemFalha(q);
}

void VerificaVendedorContasReceber(const QString& usuario)
{
    TraceScope t("[VerificaVendedorContasReceber]");
    QString nome;
    const QString vendedor = VendedorDoUsuario(usuario, nome);
    if (vendedor.trimmed().isEmpty())
        return;
    // The note is cut to 200 characters and cast to Varchar for the grid. Its key is joined from
    // branch, document, customer and sequence, the sequence as a whole number.
    QStringList sql{
        "Select Rec.*, Cli.Nome, Cli.Telefone1, Cli.CONTATO, ",
        "       Cast (SubString(obs.OBTEXTO from 1 for 200) as Varchar(200)) as OBS, Vend.fNome as NomeVendedor, ",
        "       an.antelefone as VENDA_FONE, an.anemail as VENDA_EMAIL, an.annome as VENDA_CONTATO ",
        "from ACRC5001 Rec ",
        "     left outer join AUGC0301 Cli on (Rec.CODIGO_CLIENTE = Cli.CODIGO_CLIENTE) ",
        "     left outer join Augc70ob Obs on (obs.obID = 'R' and obs.obSequencia = 4 and obs.obCodigo = ",
        "          Rec.CODIGO_FILIAL||Rec.NUMERO_DOCUMENTO||Rec.CODIGO_CLIENTE||CAST(Rec.SEQUENCIA AS INTEGER)) ",
        "     left outer join AUGC0501 Vend on (Rec.CODIGO_VENDEDOR = Vend.fCod) ",
        "     left outer join avec8501 ped on (ped.numero_pedido = Rec.pedido) ",
        "     left outer join augc3701 an on (an.ancodigo = ped.ancodigo) ",
        "where Rec.Data_pagamento is null "};
    // The master user and salespeople of type S see the receivables of all salespeople; others see
    // their own. For the master user the type is not looked up, as the first test already decides.
    if (!UsuarioMestre() &&
        dmGlobal->CarregaDado("FOVENDEDORTIPO", "AUGC0501", "WHERE FCOD =" + StrToSQL(vendedor)) != "S")
        sql << " and Rec.CODIGO_VENDEDOR = " + StrToSQL(vendedor);
    // Titles in legal collection are left out where the receivables carry that mark; a database without the
    // column has none, and the list must still open.
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "1" &&
        dmGlobal->VerificaExistenciaTabelaCampo("ACRC5001", "JURIDICO"))
        sql << " and (rec.juridico is null or rec.juridico <> 'S')";
    sql << "Order by Rec.Data_vencimento ";
    if (bDetectarErroSQL)
        MostraAvisoExtenso("VerificaVendedorContasReceber", sql.join("\r"), false, "Confirmação");
    t(sql.join("\r"));
    MostraLembrete(lembreteReceber, nome, sql);
}

void VerificaVendedorOrcamentosPendentes(const QString& usuario)
{
    QString nome;
    const QString vendedor = VendedorDoUsuario(usuario, nome);
    if (vendedor.trimmed().isEmpty())
        return;
    // AUX2 '1' picks the quotations, where AbertoNaFilial asks for '0'. The limit includes today,
    // so a quotation valid until today is already listed, while one with no validity date is not.
    const QStringList sql{
        "Select Ped.*, Ope.Tipo_op, Ope.ASSUME_ICMS_SN, Ope.ICMS, Ope.VAL_ITEM_IPI, Ope.PERC_CALC, Ope.BASE_CALC_IPI, ",
        "       Ope.OFMARKUPMINIMO, Ope.OFISENTOIE, Cli.Nome, Cli.clDesconto, Cli.BAIRRO, Cli.BAIRRO_ENTREGA, Cli.CEP, ",
        "       Cli.CEP_ENTREGA, Cli.CGC_CNPJ, Cli.CIDADE, Cli.CIDADE_ENTREGA, Cli.CLIE, Cli.ENDERECO, ",
        "       Cli.ENDERECO_ENTREGA, Cli.ESTADO, Cli.ESTADO_ENTREGA, Cli.OBSERVACAO, Cli.TELEFONE1, Cli.TELEFONE2, ",
        "       Cli.LIMITE_CREDITO, Cli.Tipo_Pagamento, Cli.CLINSCRICAOGP, Cli.CLOCOBRIGATORIA, Cli.CLVINCULO, Cli.CONTATO, ",
        "       Ent.BAIRRO as EntBairro, Ent.CEP as EntCEP, Ent.CIDADE as EntCidade, Ent.ENDERECO as EntEndereco, ",
        "       Ent.ESTADO as EntEstado, Ent.NOME as EntNome, Ram.raCor, Tab.OBSERVACAO_DA_TABELA, ",
        "       Vend.fNome as NomeVendedor ",
        "from AVEC8501 Ped ",
        "     left outer join Afvc0901 Ope on (Ope.COD_OP = " + chaves::SQLOperacao("Ped.Operacao") + ") ",
        "     left outer join Augc0301 Cli on (Ped.codigo_cliente = Cli.codigo_cliente) ",
        "     left outer join Augc0301 Ent on (Ped.codigo_Entrega = Ent.codigo_cliente) ",
        "     left outer join Ramo Ram on (Cli.ramo = Ram.Cod_ramo) ",
        "     left outer join AFVT0101 Tab on (Ped.TABELA_VENCIMENTO = Tab.Codigo) ",
        "     left outer join AUGC0501 Vend on (Ped.CODIGO_VENDEDOR = Vend.fCod) ",
        "where Ped.AUX2 = '1' and Ped.VEDATAVALIDADE <= " + DateToSQL(QDate::currentDate()) +
            // a quotation with a lost-sale reason is left out where the orders carry that reason; a database
            // without the column has none, and the list must still open
            (dmGlobal->VerificaExistenciaTabelaCampo("AVEC8501", "JUSTIFICATIVAVENDASPERDIDAS")
                 ? QStringLiteral(" and Ped.JUSTIFICATIVAVENDASPERDIDAS is null ")
                 : QStringLiteral(" ")),
        "and Ped.CODIGO_VENDEDOR = " + StrToSQL(vendedor),
        "Order by Ped.Numero_pedido "};
    // Runs while the query is still open on the confirmed row. The order screen is opened first,
    // then the number goes to the loading service if one is registered.
    MostraLembrete(lembreteOrcamentos, nome, sql, [](db::Query& q) {
        AbreDoMenu("miPrincFaturamentoPedido");
        if (ServicosPesquisa().CarregaPedidoVenda)
            ServicosPesquisa().CarregaPedidoVenda(q.FieldByName("numero_pedido").AsString());
        else
            RotinaAusente("CarregaPedidoVenda");
    });
}

void VerificaOrdemServicoPendente(const QString& usuario)
{
    const QString supervisor =
        dmGlobal->CarregaDado("fCod", "AUGC0501",
                              "where FOUSUARIO = " + StrToSQL(usuario) + " and FTIPO in ('N','H','G','P') and FOVENDEDORTIPO = 'S'");
    // The code is only a gate: the user must have an entry of one of these types marked S. It does
    // not enter the query, and the caption gets no name.
    if (supervisor.trimmed().isEmpty())
        return;
    QStringList sql = SelecaoOrdemServico(QString(), QString());
    sql << "Order by os.aodatasaida desc ";
    MostraLembrete(lembreteOSPendente, QString(), sql, AbreOrdemServico);
}

void VerificaOrdemServicoInacabadaTecnico()
{
    TraceScope t("[VerificaOrdemServicoInacabadaTecnico]");
    const QString tecnico = dmGlobal->CarregaDado("ATCODIGO", "AATC06AT", "where ATUSUARIO = " + StrToSQL(IbUserName));
    if (tecnico.trimmed().isEmpty())
        return;
    QStringList sql = SelecaoOrdemServico(", sit.asdescricao ", " left outer join AATC01AS sit on (os.ascodigo = sit.ascodigo) ");
    // The code is turned into a number and written without quotes, so " 12 " becomes 12. A null
    // AOBAIXA counts as unfinished.
    sql << "where os.ATCODIGO = " + QString::number(tecnico.trimmed().toInt()) + " and coalesce(os.AOBAIXA,'') <> 'S' "
        << " Order by os.aodataENTRADA desc ";
    MostraLembrete(lembreteOSTecnico, QString(), sql, AbreOrdemServico);
}

void MostrarContratoItemIdadeMaxima()
{
    TraceScope t("[MostrarContratoItemIdadeMaxima]");
    const QString origem = OrigemContratoIdade();
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select count(*) " + origem);
    q.Open();
    const int linhas = q.Fields(0).AsInteger();
    q.Close();
    if (linhas == 0)
        return;
    q.SetSQLText(QString("select it.accodigo as Contrato, cl.nome as cliente, ") + idadeCliente +
                 " as idade, pr.descricao as item, pr.pridademaxima as limite " + origem);
    try {
        q.Open();
    } catch (const std::exception& e) {
        Log("[MostrarContratoItemIdadeMaxima]", QString("Falha ao abrir: ") + e.what());
    }
    {
        JanelaDaLista f;
        // No columns are described, so the aliases in the select are what names them. The panel
        // entry blanks the first panel and keeps its width.
        MontaJanelaGrade(*f, {tpdComposicaoGenerica, "Contratos com idade excedida", 800, janSomenteLeitura, {}, {{-1, ""}}},
                         &q);
        f->PopupPesq = true;
        f->ShowModal();
    }
    FechaSemFalha(q);
}

namespace {

// The start-up lists in their order, each under its switch.
const bool lembretesRegistrados = [] {
    // Initializing the constant is what runs this registration while the program starts; the step
    // stored here runs later, at the reminder stage of the connection.
    RegistrarEtapaConexao(EtapaConexao::Lembretes, [](TdmGlobal& dm) {
        const auto parametro = [&dm](const char* campo) { return dm.ParamEmpresa(QString::fromLatin1(campo)).trimmed(); };
        // The lists open modally, so the next one waits until the user closes the one before.
        if (parametro("PVCONTACOMISSAO") == "F")
            VerificaPedidoFaturamentoPorValor(parametro("CODIGO"));
        if (parametro("CRBANCOOBRIGATORIO") == "V")
            VerificaVendedorContasReceber(IbUserName);
        if (parametro("ATREMANUFATURA") == "A")
            MostrarContratoItemIdadeMaxima();
        if (parametro("OPCAOLOGON") == "O")
            VerificaOrdemServicoPendente(IbUserName);
        if (parametro("UGESPECIFICOEMPRESA") == "45")
            VerificaOrdemServicoInacabadaTecnico();
    });
    return true;
}();

} // namespace
