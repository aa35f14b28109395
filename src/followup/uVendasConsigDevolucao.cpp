// The return order a consignment settlement turns into (methods of TfmVendasConsignacao).
#include "followup/uVendasConsig.h"
#include "followup/uVendasConsigInterno.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
#include "invoicing/uDevolucao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "ui_uVendasConsig.h"
#include <QCheckBox>
#include <QDate>
#include <QGuiApplication>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using consignacao::Consulta;

// Binds the values by name and runs one statement on a fresh query, so no parameter of an earlier
// statement can linger. It does not commit: the insert in InserirProdutoDevolucao has to stand or
// fall with the rest of the return.
void Executa(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText(sql);
    for (const auto& [n, v] : valores) q->ParamByName(n).SetValue(v);
    q->ExecSQL();
}

// An empty answer means the branch has no stock location. EmitirDevolucaoAcerto refuses the return
// on it when NFOBRIGARLOCAL is "S"; elsewhere the empty text is carried on until Nulo turns it
// into NULL.
QString LocalDaFilial(const QString& filial)
{
    auto q = Consulta("select first 1 CODIGO from ACEC1401 where LEFILIAL = :F", {{"F", filial}});
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

// An empty text becomes an invalid QVariant, which is bound as SQL NULL, so an item without a
// location gets NULL in LECODIGO and not an empty string.
QVariant Nulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

} // namespace

// Acts as the gate in front of EmitirDevolucaoAcerto: input checks first, then a question naming
// the customer, and only the answer "Sim" goes on. The checks on the grid look at the row it
// stands on; the other rows are filtered later, in the emitting loop.
void TfmVendasConsignacao::bbGerarDevolucaoClick()
{
    // The lines below count on MostraAviso with true not returning; otherwise the method would
    // reach the question without a customer.
    if (ui_->dbcbCliente->currentText().trimmed().isEmpty()) MostraAviso(QString::fromUtf8("Cliente Inválido!"), true);
    if (JvAcerto.Active() && !JvAcerto.IsEmpty()) {
        const double saldo = JvAcerto.FieldByName("saldo").AsFloat();
        const double acerto = JvAcerto.FieldByName("mtacerto").AsFloat();
        // rounded as the old system did: to the even whole number on a half
        if (saldo < acerto && std::nearbyint(acerto) > std::nearbyint(JvAcerto.FieldByName("miquantidade").AsFloat()))
            MostraAviso(QString::fromUtf8("Quantidade do acerto não pode ser maior que o Saldo."), true);
        // A row with flag "2" is itself a settlement, as the message says, so no return may start
        // from it. The emitting loop takes rows with flag "1" only.
        if (JvAcerto.FieldByName("flag").AsString() == "2")
            MostraAviso(QString::fromUtf8("Não é permitido gerar entrada a partir de um Acerto."), true);
    }
    const QString cliente = ui_->dbcbCliente->KeyValue().toString();
    // The question names the column that QuantidadeAcerto reads for the same state of the check
    // box, so the two have to change together.
    const QString texto =
        ui_->ckDevolParcial->isChecked()
            ? QString::fromUtf8("Tem certeza de que deseja efetuar nota de devolução parcial das quantidades informadas na coluna \"Novo Acerto\", para cliente ")
            : QString::fromUtf8("Tem certeza de que deseja efetuar nota de devolução total das quantidades informadas na coluna \"Saldo\", para cliente ");
    auto q = Consulta("select NOME from AUGC0301 where CODIGO_CLIENTE = :C", {{"C", cliente}});
    // A customer not found in AUGC0301 gives an empty name; the question is still asked, with the
    // code alone.
    const QString nome = q->IsEmpty() ? QString() : q->Fields(0).AsString();
    if (MostraPergunta(texto + cliente + " - " + nome + "?", {"Sim", QString::fromUtf8("Não")}) == "Sim")
        EmitirDevolucaoAcerto(cliente, ui_->dbcbCliente->currentText());
}

// Looks up location, operation and supplier first, then writes header, items and lots in one unit,
// and deals with the windows last. A refusal during the lookups therefore leaves no return header.
// The new number is answered whether or not the user opens the return.
int TfmVendasConsignacao::EmitirDevolucaoAcerto(const QString& cliente, const QString& nomeCliente)
{
    TraceScope t("[TfmVendasConsignacao.EmitirDevolucaoAcerto]");
    const EsperaAcerto espera(*this);
    // Checked once before anything is written, because InserirProdutoDevolucao repeats this lookup
    // for each item and would store an empty location as NULL.
    if (dmGlobal->ParamEmpresa("NFOBRIGARLOCAL") == "S" && LocalDaFilial(dmGlobal->ParamEmpresa("CODIGO")).isEmpty())
        MostraErro(QString::fromUtf8("Local de estoque obrigatório, verificar parâmetro nos dados da empresa."));
    QString operacao;
    {
        auto q = Consulta("select first 1 COD_OP from AFVC0901 where TIPO_OP = 'A'", {});
        if (q->IsEmpty())
            MostraErro(QString::fromUtf8("Não há operações do tipo \"A - Entrada de Consignação \" cadastrada. Operação Abortada!"));
        // Pads the code with zeros on the left to five characters: "12" becomes "00012". A longer
        // code is kept whole.
        operacao = QString("%1").arg(q->Fields(0).AsString().trimmed(), 5, QChar('0'));
    }
    QString fornecedor;
    {
        // The supplier is found by the customer's displayed name, with upper and lower case
        // treated alike: "Loja Azul" finds "LOJA AZUL". A name that differs by a word counts as
        // not registered and leads to the question below.
        auto q = Consulta("select first 1 FCOD from AUGC0501 where upper(FNOME) = upper(:N)", {{"N", nomeCliente.trimmed()}});
        fornecedor = q->IsEmpty() ? QString() : q->Fields(0).AsString().trimmed();
    }
    if (fornecedor.isEmpty()) {
        if (MostraPergunta(QString::fromUtf8("Cliente não está cadastrado como fornecedor. Deseja Cadastrar?"),
                           {"Sim", "Cancelar"}) != "Sim")
            throw db::EAbort();
        // The new supplier's code is expected back in fornecedor. The test for an empty text that
        // follows catches a conversion that gave none.
        dmParceiros->TransformaClienteEmFornecedor(cliente, false, fornecedor, false);
        fornecedor = fornecedor.trimmed();
    }
    if (fornecedor.isEmpty())
        MostraErro(QString::fromUtf8("Não foi possível encontrar cliente no cadastro de fornecedores, não é possível emitir nota de devolução"));

    // Read before the loop moves the grid: document and branch come from the row the user stood
    // on, which EsperaAcerto restores after its own scan. This branch is then used for the header
    // and for the item rows.
    const QString documento = JvAcerto.FieldByName("medocumento").AsString();
    const QString filial = JvAcerto.FieldByName("melocal").AsString();
    const bool lotesConsignados = dmGlobal->ParamEmpresa("UGNSESPECIFICO").trimmed() == "2";
    int numero = 0;
    // a header refused by its own rules is not left half-typed in the shared dataset
    struct Desfaz {
        // Runs when the block is left, by an exception too. Because the object is declared before
        // the unit starts, a failing unit is unwound first and the pending edit is dropped
        // afterwards. A closed or merely browsing dataset is left alone.
        ~Desfaz()
        {
            db::Query& dev = dmFiscal()->quDev;
            if (dev.Active() && dev.State() != db::DataSetState::dsBrowse) dev.Cancel();
        }
    };
    // header, items and lots are one unit: a failing item leaves no return behind
    {
        Desfaz desfaz;
        dmGlobal->UmaUnidade("EmitirDevolucaoAcerto", [&] {
            db::Query& dev = dmFiscal()->quDev;
            dmFiscal()->CarregaDevolucao(0, filial);
            dev.Append();
            dev.FieldByName("DEDATAEMISSAO").SetAsDate(QDate::currentDate());
            dev.FieldByName("FNCODIGO").SetAsString(fornecedor);
            dev.FieldByName("OFCODIGO").SetAsString(operacao);
            dev.FieldByName("DEFILAIMPRESSAO").SetAsString("N");
            dev.FieldByName("DEREFERENCIADOCUMENTO").SetAsString(documento);
            dev.FieldByName("DELOCAL").SetAsString(filial);
            dev.Post();
            // DECODIGO is not set here, so it has to be read after Post and before Close. Items,
            // lots and the totals hang on it, and the capture by reference carries it out of the
            // unit.
            numero = dev.FieldByName("DECODIGO").AsInteger();
            dev.Close();
            // Counts written items, not grid rows: of three rows where the second has nothing to
            // settle, the first and third become items 0 and 1.
            int sequencia = 0;
            for (JvAcerto.First(); !JvAcerto.Eof(); JvAcerto.Next()) {
                const double quantidade = QuantidadeAcerto(JvAcerto);
                // The same test as in HaQuantidadeParaAcerto, so once the guard has let the method
                // through, at least one row passes.
                if (JvAcerto.FieldByName("flag").AsString() != "1" || quantidade <= 0) continue;
                const QString produto = JvAcerto.FieldByName("prcodigo").AsString();
                const double valor = JvAcerto.FieldByName("mivalorunitario").AsFloat();
                const double desconto = JvAcerto.FieldByName("midesconto").AsFloat();
                // the row's own operation and customer: the window's stay empty unless a document was picked
                const QString operacaoLinha = JvAcerto.FieldByName("ofcodigo").AsString();
                // The lot search in RegistrarNSItemDevolvido compares the customer exactly, so the
                // row's own code goes first and the window's customer serves only when the row has
                // none.
                const QString clienteLinha = JvAcerto.FieldByName("clcodigo").AsString().isEmpty()
                                                 ? cliente
                                                 : JvAcerto.FieldByName("clcodigo").AsString();
                // Quantity sold, ICMS and IPI go in as 0. The total takes the discount as a
                // percentage: 3 pieces at 10.00 with 10 give 3 * 10 * (1 - 0.10) = 27.00.
                InserirProdutoDevolucao(numero, produto, sequencia, 0, quantidade, desconto, 0, 0, valor,
                                        quantidade * valor * (1 - desconto / 100), JvAcerto.FieldByName("medocumento").AsString(),
                                        filial, operacao, clienteLinha, JvAcerto.FieldByName("meserie").AsString(),
                                        JvAcerto.FieldByName("misequencia").AsInteger(), operacaoLinha);
                // With option "2" the lots come from the consignment's own records. Otherwise the
                // serial number routine gets the item's key (branch, sequence, return number), so
                // it must run before sequencia goes up.
                if (lotesConsignados) {
                    RegistrarNSItemDevolvido(numero, produto, JvAcerto.FieldByName("medocumento").AsString(), clienteLinha,
                                             JvAcerto.FieldByName("meserie").AsString(), operacaoLinha,
                                             JvAcerto.FieldByName("melocal").AsString());
                } else {
                    LinhaNumeroSerie l;
                    l.filial = filial;
                    l.sequencia = sequencia;
                    l.outras.insert("DECODIGO", QString::number(numero));
                    dmFiscal()->NumeroSerieProdutoObrigatorio(produto, l, quantidade, false);
                }
                ++sequencia;
            }
            // Needs the items in place, hence after the loop, yet still inside the unit so that a
            // failure here undoes the return as well.
            dmFiscal()->SomaDevolucaoItem(numero, filial, true);
            dmGlobal->ConfirmaRetendo();
        });
    }
    t("Devolucao=" + QString::number(numero));
    // With ckDevolucaoAutomatica on, the && skips the question and the return is opened at once.
    // Otherwise any answer but "Sim" ends here, with the return already stored.
    if (!ui_->ckDevolucaoAutomatica->isChecked() &&
        MostraPergunta(QString::fromUtf8("Operação efetuada com sucesso! Número do pedido inserido ") + QString::number(numero) +
                           QString::fromUtf8(". Pedido foi enviando para fila de impressão, deseja abrir pedido de devolução?"),
                       {"Sim", QString::fromUtf8("Não")}) != "Sim")
        return numero;
    AbrirJanelaModulo("TfmDevolucao", ModoJanela::PrimeiroUso, QString::fromUtf8("Pedido Devolução"));
    // Loaded after the window is opened, so nothing done during opening can replace this return in
    // the shared dataset.
    dmFiscal()->CarregaDevolucao(numero, filial);
    if (ui_->ckDevolucaoAutomatica->isChecked()) {
        // In automatic mode the return window takes the goods into stock and closes while this
        // window stays; in the other mode this window closes and the return stays open. The
        // pointer is tested because the window may not exist.
        if (fmDevolucao) {
            fmDevolucao->EntrarMercadoriaEstoque(false);
            fmDevolucao->Close();
        }
    } else {
        Close();
    }
    return numero;
}

// Writes one item together with its reference to the consignment row. The two operations are not
// interchangeable: operacao is the return's own and serves to find the location, while
// operacaoReferencia is the consignment's and is stored.
void TfmVendasConsignacao::InserirProdutoDevolucao(int devolucao, const QString& produto, int sequencia,
                                                   double quantidadeVendida, double quantidade, double desconto,
                                                   double icms, double ipi, double valor, double total,
                                                   const QString& documento, const QString& filial,
                                                   const QString& operacao, const QString& cliente,
                                                   const QString& serie, int sequenciaReferencia,
                                                   const QString& operacaoReferencia)
{
    TraceScope t("[TfmVendasConsignacao.InserirProdutoDevolucao]");
    QString local;
    // Later sources win: the branch's location, then the operation's if it has one, then the
    // company's under NFOBRIGARLOCAL. If these give 1, 2 and 3, then 3 is stored, or 2 with
    // NFOBRIGARLOCAL off. DVVERITEM "V" skips the first two.
    if (dmGlobal->ParamEmpresa("DVVERITEM") != "V") {
        if (dmGlobal->ParamEmpresa("LOCALESTOQUE") == "S") local = LocalDaFilial(filial);
        const QString daOperacao = VerificaLocalEstoqueOperacao(operacao, "LECODIGO", cliente, nullptr);
        if (!daOperacao.isEmpty()) local = daOperacao;
    }
    // Looks up the company's own code, not filial, and replaces whatever was found above. It is
    // the same lookup that EmitirDevolucaoAcerto has already checked for an empty answer.
    if (dmGlobal->ParamEmpresa("NFOBRIGARLOCAL") == "S") local = LocalDaFilial(dmGlobal->ParamEmpresa("CODIGO"));
    // no commit here: the return's unit commits
    Executa("insert into ADEC01DEIT (DECODIGO, PRCODIGO, DEITSEQUENCIA, DEITQUANTIDADEVENDIDA, DEITQUANTIDADE, "
            "DEITDESCONTO, DEITICMS, DEITIPI, DEITVALOR, DEITVALORTOTAL, DEITREFERENCIADOCUMENTO, DELOCAL, LECODIGO, "
            "DEITREFERENCIASEQUENCIA, DEITREFERENCIACLCODIGO, DEITREFERENCIALOCAL, DEITREFERENCIAOFCODIGO, "
            "DEITREFERENCIASERIE) values (:DECODIGO, :PRCODIGO, :SEQ, :VENDIDA, :QTD, :DESCONTO, :ICMS, :IPI, :VALOR, "
            ":TOTAL, :DOC, :FILIAL, :LOCAL, :REFSEQ, :REFCLI, :REFFILIAL, :REFOP, :REFSERIE)",
            {{"DECODIGO", devolucao}, {"PRCODIGO", produto}, {"SEQ", sequencia}, {"VENDIDA", quantidadeVendida},
             {"QTD", quantidade}, {"DESCONTO", desconto}, {"ICMS", icms}, {"IPI", ipi}, {"VALOR", valor},
             {"TOTAL", total}, {"DOC", documento}, {"FILIAL", filial}, {"LOCAL", Nulo(local)},
             {"REFSEQ", sequenciaReferencia}, {"REFCLI", cliente}, {"REFFILIAL", filial},
             {"REFOP", operacaoReferencia}, {"REFSERIE", serie}});
}

// Works out for each lot of the consignment item what orders have not taken, and writes a row for
// that rest under the return. Lots are matched on product, document, customer, series, operation
// and branch together, so one value that differs from the consignment's finds nothing.
void TfmVendasConsignacao::RegistrarNSItemDevolvido(int devolucao, const QString& produto, const QString& documento,
                                                    const QString& cliente, const QString& serie,
                                                    const QString& operacao, const QString& filial)
{
    TraceScope t("[TfmVendasConsignacao.RegistrarNSItemDevolvido]");
    // The rows that bind a lot to an order subtract from it whether the trigger left them "N" or turned them
    // into "S" (the consignment operation); a return row already written is no consignment lot.
    auto livres = Consulta(
        "select ns.NSNUMERO, coalesce(ns.NSQUANTIDADE, 0) - coalesce((select sum(p.NSQUANTIDADE) from AUGC50NS p "
        "where p.PRCODIGO = ns.PRCODIGO and p.NSNUMERO = ns.NSNUMERO and p.MEDOCUMENTO = ns.MEDOCUMENTO and "
        "p.CLCODIGO = ns.CLCODIGO and p.MESERIE = ns.MESERIE and p.OFCODIGO = ns.OFCODIGO and p.MELOCAL = ns.MELOCAL "
        "and p.VECODIGO is not null and p.NSMOVIMENTO in ('N', 'S')), 0) as LIVRE from AUGC50NS ns "
        "where coalesce(ns.VECODIGO, '') = '' and coalesce(ns.DECODIGO, 0) = 0 and ns.PRCODIGO = :P and "
        "ns.MEDOCUMENTO = :D and ns.CLCODIGO = :C and ns.MESERIE = :S and ns.OFCODIGO = :O and ns.MELOCAL = :F "
        "order by ns.NSCODIGO",
        {{"P", produto}, {"D", documento}, {"C", cliente}, {"S", serie}, {"O", operacao}, {"F", filial}});
    for (livres->First(); !livres->Eof(); livres->Next()) {
        // A lot of 10 bound to orders with 4 and 3 has 3 left, and a row of 3 is written; a lot
        // bound in full is skipped. The negated comparison also skips a value that is not a
        // number.
        const double livre = Trunc2Casas(livres->FieldByName("LIVRE").AsFloat());
        if (!(livre > 0)) continue;
        // A Firebird generator is not rolled back with the transaction, so an undone return leaves
        // a gap in the numbers but no duplicate key. rdb$database holds one row, so one number is
        // drawn.
        auto codigo = Consulta("select gen_id(GEN_NSCODIGO, 1) from rdb$database", {});
        iAuxiliarGeral = codigo->Fields(0).AsInteger();
        // VECODIGO stays null and DECODIGO carries the return. The filled DECODIGO keeps this row
        // from being read as a consignment lot by the query above on a later call.
        Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, "
                "CLCODIGO, MELOCAL, NSSTATUS, DECODIGO, NSMOVIMENTO, NSQUANTIDADE) values (:COD, :NUM, :P, null, :D, "
                ":S, :O, :C, :F, 'I', :DEV, 'N', :Q)",
                {{"COD", iAuxiliarGeral}, {"NUM", livres->FieldByName("NSNUMERO").AsVariant()}, {"P", produto},
                 {"D", documento}, {"S", serie}, {"O", operacao}, {"C", cliente}, {"F", filial}, {"DEV", devolucao},
                 {"Q", livre}});
        dmGlobal->ConfirmaRetendo();
    }
}
