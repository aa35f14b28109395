// The rules of the order header: a new order's defaults, the field rules (one table), the open, close and
// scroll work, the edit locks, the save gate and the after-save work, and the order-kind switch.
#include "sales/dmVendas.h"
#include "products/dmCompras.h"
#include "products/dmCustos.h"
#include "products/dmProdutos.h"
#include "finance/dmFinanceiro.h"
#include "sales/dmVendasInterno.h"
#include "sales/uEntradasVendas.h"
#include "fiscal/dmFiscal.h"
#include "sales/uServicosVendas.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <QStringLiteral>
#include <QChar>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>
#include <vector>
#include <QLatin1String>
#include <algorithm>

using vendas::Valor;

namespace {

using RegraCampoFn = std::function<void(TdmVendas&, db::Field&)>;
using TextoCampoFn = std::function<void(TdmVendas&, db::Field&, const QString&)>;

// Names the hook a table row binds to. LigaRegrasCabecalho maps Mudanca to OnChange, Validacao to
// OnValidate and Texto to OnSetText.
enum class EventoCampo { Mudanca, Validacao, Texto };

// One rule of a header field: the field, its event and what it does.
struct RegraCampo {
    // Looked up in quVenda with FieldByName when the rules are wired, so the name must match a
    // column of the header query.
    const char* campo;
    EventoCampo evento;
    // Called for Mudanca and Validacao rows. Texto rows leave it empty, and calling an empty
    // std::function throws, so the event and the filled member must agree.
    RegraCampoFn regra;
    // Called for Texto rows, with the text as typed. The default lets the other rows leave it out.
    TextoCampoFn texto = {};
};

// Turns a null result into an empty string, so the callers can compare codes and flags without
// testing for null first.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Pads a numeric code with zeros to five places: " 42 " gives "00042", while "123456" keeps its
// six digits. Text that is not a whole number comes back untouched with ok set to false, so the
// caller decides whether to accept it.
QString CincoDigitos(const QString& texto, bool* ok)
{
    const int n = texto.trimmed().toInt(ok);
    return *ok ? QString("%1").arg(n, 5, 10, QChar('0')) : texto;
}

// The active window when it is the sales-order window.
QWidget* JanelaVendasAtiva()
{
    // Qt returns null here when no window of the application is active, so a save made while
    // another program has the focus counts as made outside the sales window.
    QWidget* w = QApplication::activeWindow();
    return w && w->objectName() == "fmVendas" ? w : nullptr;
}

// Unlike JanelaVendasAtiva, this finds the sales window wherever it stands among the top-level
// windows, active or not.
QWidget* JanelaVendas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "fmVendas")
            return w;
    return nullptr;
}

// Clicks the window's button of that name when it has one.
bool ClicaBotao(QWidget* janela, const QString& nome)
{
    // A null window is accepted, so callers can pass the result of JanelaVendas or activeWindow
    // directly.
    if (!janela)
        return false;
    auto* b = janela->findChild<QAbstractButton*>(nome);
    if (!b)
        return false;
    // click() runs the connected slots before it returns and does nothing on a disabled button.
    // The true result therefore means that the button was found, not that its action ran.
    b->click();
    return true;
}

} // namespace

// ---------------------------------------------------------------- new order
void TdmVendas::quVendaNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaNewRecord]");
    // The calculated-fields handler is detached while the defaults go in, so it cannot run on a
    // half-filled record. It is called once by hand at the end.
    auto calc = ds.OnCalcFields;
    ds.OnCalcFields = nullptr;
    // Makes quVendaAUX2Validate return at once. Without it, the default order kind would start the
    // credit, overdue and stock checks on an order that has no customer or items yet.
    semValidacaoAux2_ = true;
    try {
        // Runs before the defaults, so nothing it writes can replace a value set below.
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        for (const char* c : {"VEPEDIDOIMPRESSO", "VEPEDIDOIMPRESSO2VIA", "VECREDITO", "VERECIBO"})
            ds.FieldByName(c).SetAsString("N");
        // Empty means neither "S" nor "N", the two values that the edit locks test for.
        ds.FieldByName("IMPRESSO_NF").SetAsString({});
        const QString abertura = Opcao("PVABERTURA").toUpper();
        // Options "O" and "B" start the order as "1" (Orçamento); any other value starts it as "0"
        // (Pedido de Venda). The codes are those of quVendaAUX2SetText.
        ds.FieldByName("AUX2").SetAsString(abertura == "O" || abertura == "B" ? "1" : "0");
        ds.FieldByName("BAIXA").SetAsString("F");
        // With these option values the seller comes from the login, matched in upper case against
        // FOUSUARIO. A login without a seller leaves the code empty.
        if (QStringList{"S", "1", "L", "2", "E", "B"}.contains(Opcao("PVUSUARIOVENDEDOR").toUpper()))
            ds.FieldByName("CODIGO_VENDEDOR")
                .SetAsString(Texto(Valor(dm_, "select first 1 FCOD from AUGC0501 where FOUSUARIO = ?", {IbUserName.toUpper()})));
        ds.FieldByName("VELOCAL").SetAsString(dm_.FilialAtual());
        // Only the AUX2 validation is silenced in this method, so the validation and change rules
        // of the customer field still run on this write.
        if (!Opcao("PVCLIENTEPADRAO").isEmpty())
            ds.FieldByName("CODIGO_CLIENTE").SetAsString(Opcao("PVCLIENTEPADRAO"));
        const QString obrigatorio = Opcao("PVOPERAOBRIGATORIO").toUpper();
        // Under "T" the remaining defaults are left out. GravacaoCabecalho then refuses a blank
        // operator or freight, so the user has to choose both.
        if (obrigatorio != "T") {
            if (obrigatorio == "U") {
                // the operator is read-only for the user under "U": the rule itself fills it
                db::Field& operador = ds.FieldByName("OPERADOR");
                // The former state is kept and put back, because quVendaAfterOpen is what decides
                // whether the field is read-only.
                const bool soLeitura = operador.ReadOnly;
                operador.ReadOnly = false;
                operador.SetAsString(IbUserName);
                operador.ReadOnly = soLeitura;
            }
            // Other values of the option leave the freight as it is.
            const QString frete = Opcao("UGFRETE");
            if (frete == "1" || frete == "2")
                ds.FieldByName("FRETE").SetAsString(frete);
            ds.FieldByName("VESEQCONTCARGA").SetAsInteger(0);
            // The validity is today plus seven days at midnight: an order started on the 10th gets
            // the 17th.
            if (Opcao("PVITEMCOTADO").toUpper() == "V")
                ds.FieldByName("VEDATAVALIDADE").SetAsDateTime(QDateTime(QDate::currentDate().addDays(7), QTime(0, 0)));
            if (Opcao("NFSE").toUpper() == "S")
                ds.FieldByName("VECIDADEPRESTSERV")
                    .SetValue(Valor(dm_, "select first 1 CODIGO from AUGC1601 where upper(NOME collate PT_PT) = ?",
                                    {Opcao("CIDADE").toUpper()}));
        }
    } catch (...) {
        // Both switches are put back before the exception goes on. Otherwise the dataset would
        // stay without calculated fields and the order kind without its validation for the orders
        // that follow.
        ds.OnCalcFields = calc;
        semValidacaoAux2_ = false;
        throw;
    }
    ds.OnCalcFields = calc;
    semValidacaoAux2_ = false;
    // Brings the calculated fields up to date with the finished defaults. The handler may be
    // empty, hence the test.
    if (calc)
        calc(ds);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// ---------------------------------------------------------------- open, close, scroll
void TdmVendas::quVendaBeforeOpen(db::DataSet& ds) { Log("[" + ds.Name + "Open]", "***INICIO"); }

// Sets the operator's read-only state afresh at each open, so a change of the option takes effect
// the next time the query opens. Under "U" the field is filled by quVendaNewRecord, which lifts
// the lock for its own write.
void TdmVendas::quVendaAfterOpen(db::DataSet& ds)
{
    Log("[" + ds.Name + "Open]", "***FIM");
    ds.FieldByName("OPERADOR").ReadOnly = Opcao("PVOPERAOBRIGATORIO").toUpper() == "U";
}

// Keeps the user from leaving an order without items when the option asks for it. A normal return
// lets the close go on; an EAbort leaves the order open.
void TdmVendas::quVendaBeforeClose(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFORECLOSE");
    // Without a connection the items cannot be counted and without a row there is nothing to
    // check, so both cases let the close pass.
    if (!dm_.Database1.Connected() || ds.IsEmpty() ||
        !QStringList{"V", "2", "J", "K"}.contains(Opcao("PVCONTACOMISSAO").toUpper()))
        return;
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    // A blank number has no stored order to look up. One item line is enough to let the order
    // close.
    if (numero.trimmed().isEmpty() ||
        Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {numero}).toInt() > 0)
        return;
    // Only the answer "Excluir" goes on to the delete. Any other result stops the close, so the
    // user can still add items.
    if (MostraPergunta("Não é possível salvar pedido sem itens! Deseja cancelar ou excluir pedido corrente?",
                       {"Cancelar", "Excluir"}) != "Excluir")
        throw db::EAbort();
    // The row is deleted by SQL and not through the dataset, so the BeforeDelete and AfterDelete
    // handlers of quVenda do not run here.
    vendas::Executa(dm_, "delete from AVEC8501 where NUMERO_PEDIDO = ?", {numero});
    dm_.ConfirmaRetendo();
}

// The item lines belong to the header row, so they close with it and no lines of an earlier order
// stay on screen.
void TdmVendas::quVendaAfterClose(db::DataSet&) { quVendaItem.Close(); }

// Reloads what hangs on the current order: items, receivables and the customer's last purchases.
// It is also called directly, by quVendaAfterPost and LocalDosItens, to refresh the display
// without moving the cursor.
void TdmVendas::quVendaAfterScroll(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaAfterScroll]");
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    const QString cliente = ds.FieldByName("CODIGO_CLIENTE").AsString();
    const QString filial = ds.FieldByName("VELOCAL").AsString();
    CarregaPedidoVendaItem(numero, Opcao("PVOCULTAENTREGUE"), {}, true);
    // receivables shown with the order: skipped with a trace while the receivables are not in the module
    const auto parcelas = [&](const QString& documento, const QString& pedido) {
        // The branch filter is added only when the order has a branch; a blank one searches the
        // receivables of all branches.
        if (TdmFinanceiro* financeiro = dmFinanceiro())
            financeiro->CarregaParcelasReceber(cliente, documento,
                                               filial.trimmed().isEmpty() ? QString()
                                                                          : " and Rec.CODIGO_FILIAL = " + StrToSQL(filial),
                                               pedido);
        else
            t("CarregaParcelasReceber: rotina não disponível");
    };
    // The two options choose the document to look for. CROPCAO "C" uses the order number and takes
    // precedence; otherwise CRSALVASIMULA "I" or "V" uses the simulation number with an "S" in
    // front.
    const QString simula = Opcao("CRSALVASIMULA").toUpper();
    const QString cropcao = Opcao("CROPCAO").toUpper();
    // the receivables of an order are found by its number only through the order argument
    if (cropcao == "C")
        parcelas(numero, numero);
    else if (simula == "I" || simula == "V")
        parcelas("S" + PVRetornaNumeroSimulacao(numero), {});
    // A separate test, not part of the choice above: with CROPCAO "M" and CRSALVASIMULA "I" both
    // loads run, and this one comes last.
    if (cropcao == "M" && ds.FieldByName("IMPRESSO_NF").AsString() == "S") {
        // An order may have several documents. The ordering takes the newest by date, then by exit
        // time, then by the highest series.
        const QVariant documento = Valor(dm_, "Select First 1 documento from acem1401 Where cod_pedido = ? order by DATA "
                                              "desc, HORA_SAIDA desc, SERIE_DOC desc",
                                         {numero});
        // The document number is searched with six digits, so 1234 becomes "001234". The null test
        // matters because a null would convert to 0 and search for "000000".
        if (!documento.isNull())
            parcelas(QString("%1").arg(documento.toInt(), 6, 10, QChar('0')), {});
    }
    if (NumeroCliente() == 17)
        CarregarAmbientesPedido(numero);
    // Needs both the purchasing module and a customer; a new order without a customer skips the
    // list.
    if (TdmCompras* compras = dmCompras(); compras && !cliente.isEmpty())
        compras->ListaUltimasCompras(cliente);
}

// ---------------------------------------------------------------- edit locks
namespace {

// The states that can lock an order. Impresso, NaFila and Faturado are judged from the values
// passed in, while GravadoReservado and OutroVendedor query the database.
enum class CondicaoTrava { Impresso, NaFila, Faturado, GravadoReservado, OutroVendedor };

// One lock of the order, selected by the value of the option passed to
// ImpedirAlteracaoPedidoReservado.
struct RegraTrava {
    const char* opcao;
    CondicaoTrava condicao;
    // When true, the row does not apply to a master user.
    bool excetoMestre;
    const char* texto;      // the prompt's label, or the warning
    bool senha;             // a password prompt (else a warning that aborts)
};

// Built on the first call and kept for the life of the program. Each option letter has a single
// row, so at most one lock applies to an order. "R" and "E" test the same condition and differ in
// that "R" lets a master user through.
const std::vector<RegraTrava>& RegrasTrava()
{
    static const std::vector<RegraTrava> r{
        {"I", CondicaoTrava::Impresso, false,
         "O sistema está configurado para não permitir alteração no pedido de vendas depois de impresso! Informe a senha para alterar pedido:",
         true},
        {"F", CondicaoTrava::NaFila, false,
         "O sistema está configurado para não permitir alteração no pedido de vendas depois de enviado para fila de impressão! Informe a senha para alterar pedido:",
         true},
        {"A", CondicaoTrava::Faturado, false,
         "O sistema está configurado para não permitir alteração no pedido de vendas após o mesmo ter gerado nota fiscal!",
         false},
        {"R", CondicaoTrava::GravadoReservado, true,
         "O sistema está configurado para não permitir alteração no pedido de vendas após o mesmo ter gerado nota fiscal ou reserva!",
         false},
        {"E", CondicaoTrava::GravadoReservado, false,
         "O sistema está configurado para não permitir alteração no pedido de vendas após o mesmo ter gerado nota fiscal ou reserva!",
         false},
        {"S", CondicaoTrava::OutroVendedor, true, "Apenas usuário \"Vendedor\" do pedido de venda pode alterar a reserva!",
         false},
    };
    return r;
}

} // namespace

// Finds the row for the option and tests its condition. It has no result value: a normal return
// means that the edit may go on, and a refusal leaves by exception. An option without a row in the
// table locks nothing.
void TdmVendas::ImpedirAlteracaoPedidoReservado(const QString& numero, const QString& opcao, const QString& vendedor,
                                                const QString& impresso, const QString& situacaoNF, int)
{
    TraceScope t("[TdmGlobal.ImpedirAlteracaoPedidoReservado]");
    for (const RegraTrava& r : RegrasTrava()) {
        // The option is compared without regard to case or outer blanks. UsuarioMestre is asked
        // only for the matching row, and only when that row exempts the master user.
        if (opcao.trimmed().toUpper() != QLatin1String(r.opcao) || (r.excetoMestre && UsuarioMestre()))
            continue;
        bool travado = false;
        switch (r.condicao) {
        case CondicaoTrava::Impresso: travado = impresso == "S"; break;
        case CondicaoTrava::NaFila: travado = situacaoNF == "N"; break;
        case CondicaoTrava::Faturado: travado = situacaoNF == "S"; break;
        // Reads the stored value and not the one in the dataset, because another station may have
        // changed the order since it was loaded. Either "S" or "N" locks it.
        case CondicaoTrava::GravadoReservado: {
            const QString gravado = Texto(Valor(dm_, "select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {numero}));
            travado = gravado == "S" || gravado == "N";
            break;
        }
        // Compares the order's seller with the seller code of the login. A login without a seller
        // code gives an empty string, so it is locked out of an order that has a seller.
        case CondicaoTrava::OutroVendedor:
            travado = vendedor != Texto(Valor(dm_, "select first 1 FCOD from AUGC0501 where FOUSUARIO = ?",
                                              {IbUserName.toUpper()}));
            break;
        }
        if (!travado)
            continue;
        // A locked order either asks for the special operations password or shows a warning that
        // aborts, as the row says.
        if (r.senha)
            VerificaValidadeSenhaComTexto(Opcao("SENHACONSIGNACAO"), QStringLiteral("Senha Para Operações Especiais"),
                                          QString::fromUtf8(r.texto));
        else
            MostraAviso(QString::fromUtf8(r.texto), true);
    }
}

// Runs the locks in turn before the record enters edit: the reservation option, the checked-items
// option and the situation's own lock. An exception from any of them keeps the record out of edit
// mode.
void TdmVendas::quVendaBeforeEdit(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaBeforeEdit]");
    DrvDevVerificarEvento(ds, "BEFOREEDIT");
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    // Passes the values of the loaded record; the rows that need the stored state query it
    // themselves.
    ImpedirAlteracaoPedidoReservado(numero, Opcao("PVTRANCARESERVA"), ds.FieldByName("CODIGO_VENDEDOR").AsString(),
                                    ds.FieldByName("VEPEDIDOIMPRESSO").AsString(), ds.FieldByName("IMPRESSO_NF").AsString(),
                                    ds.FieldByName("ASCODIGO").AsInteger());
    if (Opcao("PVCONTACOMISSAO").toUpper() == "H") {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quConferido");
        vendas::Abre(q, "select sum(AUX2), sum(QUANTIDADE) from AVEC85IT where NUMERO_PEDIDO = ?", {numero});
        // Both sums are cut to two decimals before they are compared, so tiny floating-point
        // remainders do not make a fully checked order look incomplete.
        const double conferido = Trunc2Casas(q.Fields(0).AsFloat()), quantidade = Trunc2Casas(q.Fields(1).AsFloat());
        // Asks for the password only when the whole order is checked: 10 of 10 asks, 7 of 10 stays
        // free. The test for a positive quantity keeps an order without items from counting as
        // checked.
        if (quantidade > 0 && conferido == quantidade)
            VerificaValidadeSenhaComTexto(Opcao("SENHACONSIGNACAO"), QStringLiteral("Senha Para Operações Especiais"),
                                          QStringLiteral("O sistema está configurado para não permitir alteração no pedido de vendas depois de conferido! Informe a senha para alterar pedido: "));
    }
    const int situacao = ds.FieldByName("ASCODIGO").AsInteger();
    // the situation changed by the last edit of this record does not ask again
    const bool mudouNaUltima = numeroUltimaEdicao_ == numero && !situacaoAntesDaEdicao_.isNull() &&
                               situacaoAntesDaEdicao_.toInt() != situacao;
    // The comparison above needs the values of the previous edit, so they are replaced only now.
    // Example: an edit starts with situation 3 and saves 5; the next edit of that order sees 3
    // against 5 and skips the password, then stores 5, so the edit after it asks again.
    numeroUltimaEdicao_ = numero;
    situacaoAntesDaEdicao_ = situacao;
    aux2AntesDaEdicao_ = ds.FieldByName("AUX2").AsString();
    // A situation of zero or less means none is set, so there is no lock to look up.
    if (situacao <= 0 || bIgnorarBloqueioSituacao || mudouNaUltima)
        return;
    db::Query s(&dm_.Database1, &dm_.IBTransaction1, "quSituacaoBloqueio");
    vendas::Abre(s, "select ASBLOQUEAREDICAO, ASSENHA from AATC01AS where ASCODIGO = ?", {situacao});
    // Only a situation marked "S" blocks the edit; a code missing from the table does not.
    if (s.IsEmpty() || s.FieldByName("ASBLOQUEAREDICAO").AsString().trimmed().toUpper() != "S")
        return;
    QString senha;
    // Cancelling the prompt ends quietly with EAbort, while a wrong password below shows a warning
    // first.
    if (!SelecionaSenha(QStringLiteral("Senha Situação"), QStringLiteral("Edição Bloqueada. Informe a senha da Situação."),
                        senha))
        throw db::EAbort();
    // Both sides are trimmed, so blanks around the typed or the stored password do not make the
    // check fail.
    if (!os::VerifyPassword(senha.trimmed(), s.FieldByName("ASSENHA").AsString().trimmed()))
        MostraAviso(QStringLiteral("Aviso: operação abortada.\nA senha informada não confere com a da Situação selecionada!"),
                    true);
}

// ---------------------------------------------------------------- save
void TdmVendas::RestauraValoresGravados(db::DataSet& ds)
{
    // Puts the value from before the edit back into each writable data field, leaving the dataset
    // in its current state. SenhaSituacaoGravacao uses it when the situation's password is
    // refused.
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        // Calculated and lookup fields have no stored value of their own, and read-only fields
        // cannot have been changed by the user, so both kinds are passed over.
        if (f.Kind != db::FieldKind::fkData || f.ReadOnly)
            continue;
        // The field's rules are taken off for this write. With them on, restoring a customer,
        // operation or order kind would run its checks and prompts again and overwrite fields
        // already restored.
        auto mudanca = f.OnChange;
        auto validacao = f.OnValidate;
        f.OnChange = nullptr;
        f.OnValidate = nullptr;
        f.SetValue(f.OldValue());
        f.OnChange = mudanca;
        f.OnValidate = validacao;
    }
}

// The save gate. It fills in missing values, checks the order and recalculates its totals, then
// hands over to GravacaoCabecalho. A failure in either part leaves as an exception, which cancels
// the post.
void TdmVendas::quVendaBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaBeforePost]");
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    auto calc = ds.OnCalcFields;
    ds.OnCalcFields = nullptr;
    // Puts the calculated-fields handler back when the method ends, by return or by exception, so
    // none of the exits below has to do it.
    struct Religa {
        db::DataSet& ds;
        db::DataSet::Event calc;
        ~Religa() { ds.OnCalcFields = calc; }
    } religa{ds, calc};
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    // On a new order this can still be blank, because the number is assigned later, in
    // GravacaoCabecalho.
    const QString numero = campo("NUMERO_PEDIDO").AsString();
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    // Decided here because the old value is no longer available once the post is done.
    // GravacaoCabecalho uses it for the situation's password and quVendaAfterPost for the e-mail.
    // On a new order any situation that is filled in counts as a change.
    situacaoMudou_ = !inserindo ? campo("ASCODIGO").OldValue() != campo("ASCODIGO").AsVariant()
                                : !campo("ASCODIGO").IsNull();
    // ---- steps 1 to 16 end silently on any failure
    try {
        // Automatic lots are for stored orders of kind "0" whose item lines are open and not
        // empty; a new order has no stored lines to work on yet.
        const QString lotes = Opcao("UGNSESPECIFICO").toUpper();
        if ((lotes == "A" || lotes == "3") && campo("AUX2").AsString() == "0" && !inserindo && quVendaItem.Active() &&
            !quVendaItem.IsEmpty()) {
            // The loop below uses dmFiscal() without testing it again, so it depends on this call
            // not returning.
            if (!dmFiscal())
                RotinaNaoDisponivel("PVLancamentoDeLoteAutomatico");
            // Walks the item dataset itself, so its cursor ends on the last line and not where the
            // user left it.
            for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next())
                dmFiscal()->PVLancamentoDeLoteAutomatico(quVenda, quVendaItem);
        }
        if (VerificaBloqueioAlteracao(campo("DATA_EMISSAO").AsDateTime().date(), "PV"))
            throw db::EAbort();
        // A negative AUX1 is stored as zero. The write fires the field's change rule,
        // TotaisAutomaticos.
        if (campo("AUX1").AsFloat() < 0)
            campo("AUX1").SetAsFloat(0);
        // Has to be filled before GravacaoCabecalho, which passes the branch to the numbering.
        if (campo("VELOCAL").AsString().isEmpty())
            campo("VELOCAL").SetAsString(dm_.FilialAtual());
        if (campo("DATA_EMISSAO").IsNull())
            campo("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        if (campo("DATA_ENTREGA").IsNull() && Opcao("PVDATAENTREGA").toUpper() == "S")
            campo("DATA_ENTREGA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        // The stored order says "S" but the record being saved does not, so this save would remove
        // the mark. Answering "Não" puts the "S" back; any other answer lets the change through
        // and records it in the log.
        if (!inserindo &&
            Texto(Valor(dm_, "select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {numero})) == "S" &&
            campo("IMPRESSO_NF").AsString() != "S") {
            if (MostraPergunta("Pedido no banco de dados está gravado com a situação de documento gerado. Tem certeza de que deseja atualizar situação? ",
                               {"Sim", "Não"}) == "Não")
                campo("IMPRESSO_NF").SetAsString("S");
            else
                dm_.GravaLog(IbUserName, "Alterou situação do pedido " + numero, "Retirado S do campo Impresso_nf ",
                             "AVEC8501", QDate::currentDate(), QTime::currentTime());
        }
        const QString cliente = campo("CODIGO_CLIENTE").AsString();
        // Either the purchase order number or the purchase order note satisfies a customer that
        // requires one; the save stops when both are blank.
        if (dm_.CarregaDado("CLOCOBRIGATORIA", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)) == "S" &&
            campo("NUMERO_O_COM").AsString().trimmed().isEmpty() && campo("VEOBSERVACAOOC").AsString().trimmed().isEmpty())
            MostraAviso(QStringLiteral("Para realizar venda para esse cliente é necessário informar número da ordem de compra!"),
                        true);
        PVValidacaoOperacaoTabela();
        const QString operacao = campo("OPERACAO").AsString();
        // "R" and "V" are two forms of the operation filter. "R" requires a rule of type P or A on
        // the operation. "V" requires one of type C, unless the order carries its own tax
        // condition in ORCTCODIGO.
        const QString bloqUF = Opcao("NFBLOQUEARUFOPERACAO").toUpper();
        if (bloqUF == "R" && Opcao("ATOPCAOCONTRATO").toUpper() != "E" &&
            Valor(dm_, "select count(*) from AFVC0901 where COD_OP = ? and OFREGRAFILTRO in ('P', 'A')", {operacao}).toInt() == 0)
            MostraAviso(QStringLiteral("Operação não permitida pelo filtro de regra! Verifique cadastro da operação."), true);
        if (bloqUF == "V" && campo("ORCTCODIGO").AsInteger() < 1 &&
            Valor(dm_, "select count(*) from AFVC0901 where COD_OP = ? and OFREGRAFILTRO = 'C'", {operacao}).toInt() == 0)
            MostraAviso(QStringLiteral("Operação não permitida pelo filtro de regra! Informe a Condição Tributária."), true);
        // Tests the text shown for the customer and not the stored code.
        if (campo("CODIGO_CLIENTE").DisplayText().trimmed().isEmpty())
            MostraErro(QStringLiteral("Campo 'Cliente' não informado."));
        if (operacao.trimmed().isEmpty())
            MostraErro(QStringLiteral("Campo 'Operação' não informado."));
        // The coalesce turns an empty type into '', so a null result can only mean that the
        // operation does not exist. An existing operation with a blank type passes, while types 5,
        // A, 0 and D get the same message as a missing one.
        const QVariant tipo = Valor(dm_, "select coalesce(TIPO_OP, '') from AFVC0901 where COD_OP = ?", {operacao});
        if (tipo.isNull() || QStringList{"5", "A", "0", "D"}.contains(tipo.toString().trimmed().toUpper()))
            MostraErro(QStringLiteral("Operação não encontrada no cadastro"));
        // Must come before the term check below and the credit check in GravacaoCabecalho, since
        // both read VALOR_TOTAL.
        PedidoVendaAtualizarTotalizador();
        if (Opcao("PVOPERAOBRIGATORIO").toUpper() == "V")
            PVValidaTabelaVencimento(campo("TABELA_VENCIMENTO").AsString(), campo("VALOR_TOTAL").AsFloat());
    } catch (const std::exception& e) {
        // A deliberate abort is not reported as a database failure, but both cases end in the same
        // EAbort, so the post is cancelled either way.
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("quVendaBeforePost", e);
        t("Operação Abortada");
        throw db::EAbort();
    }
    // ---- steps 18 to 34: an unexpected failure is shown
    try {
        // Comes after the first group of checks, so an order refused there has not taken a number.
        GravacaoCabecalho(ds);
    } catch (const std::exception& e) {
        // An abort is passed on unchanged, without another message, because whoever raised it has
        // already dealt with the user. Other errors are shown and then turned into an abort.
        if (OperacaoAbortada(e)) {
            TratarExcecaoBanco("quVendaBeforePost", e, "Geral");
            throw;
        }
        TratarExcecaoBanco("quVendaBeforePost", e, "Geral");
        MostraAviso("Falha ao salvar pedido de vendas\n" + TratarExcecao(e));
        throw db::EAbort();
    }
    // Traced last, so the log holds the values as they go to the database, including the number
    // and the user stamp.
    t(GetSQLtextComFields(ds));
}

// The second half of the save gate: required fields, seller, passwords and credit first, then the
// number, then the work that depends on the order kind, and the user stamp at the end. It refuses
// the save by throwing to quVendaBeforePost.
void TdmVendas::GravacaoCabecalho(db::DataSet& ds)
{
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const QString obrigatorio = Opcao("PVOPERAOBRIGATORIO").toUpper();
    const QString tabela = campo("TABELA_VENCIMENTO").AsString();
    const QString cliente = campo("CODIGO_CLIENTE").AsString();
    const QString operacao = campo("OPERACAO").AsString();
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    // The operator is required under "S", "L" and "T". Under "T" the freight is required as well,
    // and so is a valid due-date table, except for a master user.
    if ((obrigatorio == "S" || obrigatorio == "L" || obrigatorio == "T") && campo("OPERADOR").AsString().trimmed().isEmpty())
        MostraErro(QStringLiteral("Campo 'Operador' não informado."));
    if (obrigatorio == "T") {
        if (!UsuarioMestre() && !TabelaVencimentoValida(tabela))
            MostraErro(QStringLiteral("Campo 'Tabela Vencimento' não informado."));
        if (campo("FRETE").AsString().trimmed().isEmpty())
            MostraErro(QStringLiteral("Campo 'Frete' não informado."));
    }
    // An operation marked "T" needs a valid due-date table whatever the option above says, and a
    // master user is not exempt.
    if (Texto(Valor(dm_, "select OFCUPOMFISCAL from AFVC0901 where COD_OP = ?", {operacao})) == "T" &&
        !TabelaVencimentoValida(tabela))
        MostraAviso(QStringLiteral("Operação/Transação selecionada necessita de tabela de vencimento!\nSelecione uma tabela de vencimento válida e tente novamente."),
                    true);
    const QString usuarioVendedor = Opcao("PVUSUARIOVENDEDOR").toUpper();
    // Under "R" the representative is replaced at each save by the partner code of the login; a
    // login without a code leaves the field as it is.
    if (usuarioVendedor == "R") {
        const QString fcod = Texto(Valor(dm_, "select first 1 FCOD from AUGC0501 where FOUSUARIO = ?", {IbUserName.toUpper()}));
        if (!fcod.isEmpty())
            campo("COD_REPRES").SetAsString(fcod);
    }
    // Under "V" the order passes to the seller who saves it, unless that seller supervises the
    // current one. If seller 00010 has supervisor 00003, a save by 00003 keeps 00010, while a save
    // by 00007 changes the order to 00007.
    if (usuarioVendedor == "V") {
        const QString meu = Texto(Valor(dm_, "select max(FCOD) from AUGC0501 where FTIPO = 'V' and FOUSUARIO = ?",
                                        {IbUserName.toUpper()}));
        const QString supervisor = Texto(Valor(dm_, "select FOSUPERVISOR from AUGC0501 where FCOD = ?",
                                               {campo("CODIGO_VENDEDOR").AsString()}));
        if (!meu.isEmpty() && meu != supervisor)
            campo("CODIGO_VENDEDOR").SetAsString(meu);
    }
    const QString contaComissao = Opcao("PVCONTACOMISSAO").toUpper();
    if (contaComissao == "Z")
        PVAtivarCliente(cliente);
    // Asked only when this save changes the situation: "X" wants the password of the new
    // situation, "Y" that of the previous one.
    if ((contaComissao == "X" || contaComissao == "Y") && situacaoMudou_)
        SenhaSituacaoGravacao(ds, contaComissao == "X");
    // the due date compared as a value: the customer's few titles are read by the customer's key
    if (Opcao("CLDEFAULT").toUpper() == "B" &&
        Valor(dm_, "select count(*) from ACRC5001 where CODIGO_CLIENTE = ? and DATA_VENCIMENTO + 0 < current_date and "
                   "DATA_PAGAMENTO is null and coalesce(VALOR_PAGO, 0) = 0 and (coalesce(trim(SITUACAO_DOCUMENTO), '') "
                   "= '' or CRIRRECUPERAVEL = 'S')",
              {cliente}).toInt() > 0)
        MostraAviso(QStringLiteral("Pedido encontra-se pendente de liberação pelo Financeiro."));
    const int numeroCliente = NumeroCliente();
    const bool controle = Opcao("CLMOSTRACREDITO").toUpper() == "T" || numeroCliente == 32;
    // Orders without a due-date table, without a positive total or marked "C" are not checked
    // against the credit limit.
    if (controle && !tabela.trimmed().isEmpty() && campo("VALOR_TOTAL").AsFloat() > 0 &&
        campo("IMPRESSO_NF").AsString() != "C" && (numeroCliente != 32 || campo("AUX2").AsString() == "0")) {
        // An "N" on the operation is final and switches the check off. Otherwise the due-date
        // table's flag replaces the operation's: operation "S" with a blank table flag leaves the
        // check to the operation type.
        QString credito = Texto(Valor(dm_, "select OFCREDITO from AFVC0901 where COD_OP = ?", {operacao})).trimmed().toUpper();
        if (credito != "N")
            credito = Texto(Valor(dm_, "select TVCREDITO from AFVT0101 where CODIGO = ?", {tabela})).trimmed().toUpper();
        const QString tipo = TipoOperacao(operacao).trimmed();
        // Types 2 and 4 are checked unless the flag is "N", other types only when it is "S".
        // LimiteCredito stands last, so it is calculated only for orders that need it.
        if ((tipo == "2" || tipo == "4" || credito == "S") && credito != "N" &&
            !LimiteCredito(cliente, campo("VALOR_TOTAL").AsFloat(), false))
            MostraAviso(QStringLiteral("O limite de crédito deste cliente está ultrapassado. Venda Abortada!"), true);
    }
    // A stored order keeps its number; a new one gets its number here, even if the field already
    // shows something.
    if (campo("NUMERO_PEDIDO").DisplayText().trimmed().isEmpty() || inserindo) {
        // Starts the count that OnPostError raises when the number turns out to be taken, so each
        // save has its full set of attempts.
        numerosPedidoTomados_ = 0;
        db::Field& n = campo("NUMERO_PEDIDO");
        n.ReadOnly = false;
        try {
            // The number is built from the branch, the order kind and the seller, so the branch
            // default and the change of seller above must already be done.
            n.SetAsString(ProximoNumeroVendas(campo("VELOCAL").AsString(), campo("AUX2").AsString(),
                                              campo("CODIGO_VENDEDOR").AsString()));
        } catch (...) {
            // The field is locked again even when the numbering fails, so the user cannot type a
            // number by hand.
            n.ReadOnly = true;
            throw;
        }
        n.ReadOnly = true;
    }
    const QString aux2 = campo("AUX2").AsString();
    // Empty for a new order, so its first save counts as a change of kind: "" differs from "0".
    const QString aux2Antes = inserindo ? QString() : Texto(campo("AUX2").OldValue());
    // The user has to be in the sales window, because this branch asks a question and reloads the
    // items on screen.
    if (JanelaVendasAtiva() && aux2 != aux2Antes && numeroCliente == 40) {
        if (aux2 == "0") {
            const QString modo = MostraPergunta(QStringLiteral("O tipo esta sendo modificado para Pedido.\rInforme o modo inserção dos itens."),
                                                {"Aberto", "Fechado"});
            const QString n = campo("NUMERO_PEDIDO").AsString();
            // A line of 2 inside a collection of 3 becomes 6. When no collection line is found the
            // factor is 1 and the quantity stays.
            if (modo == "Aberto") {
                // the closed collections open: each line takes its collection's quantity
                vendas::Executa(dm_,
                                "update AVEC85IT it set it.OBS = null, it.QUANTIDADE = it.QUANTIDADE * coalesce((select "
                                "first 1 g.QUANTIDADE from AVEC85IT g where g.NUMERO_PEDIDO = it.NUMERO_PEDIDO and g.COD = "
                                "it.VEITSEQUENCIAGENERICO and g.CODIGO = it.VEITCODIGOGENERICO), 1) where it.NUMERO_PEDIDO = ? "
                                "and it.OBS = 'COLECAO FECHADA'",
                                {n});
                // Has to follow the update, which reads its factors from lines of the same order.
                // The lines just opened now have a null OBS, so the condition "OBS is not null"
                // spares them.
                vendas::Executa(dm_,
                                "delete from AVEC85IT where NUMERO_PEDIDO = ? and VEITCODIGOGENERICO is null and OBS is "
                                "not null and OBS <> 'COLECAO FECHADA'",
                                {n});
                dm_.ConfirmaRetendo();
            }
            // The lines were changed by SQL, so the item dataset must be read again to show them.
            CarregaPedidoVendaItem(n, Opcao("PVOCULTAENTREGUE"), {}, modo == "Fechado");
        }
    } else if (JanelaVendasAtiva() && aux2 != aux2Antes && contaComissao == "5") {
        CarregaPedidoVendaItem(campo("NUMERO_PEDIDO").AsString(), Opcao("PVOCULTAENTREGUE"), {}, aux2 != "0");
    }
    // Applies to a stored quotation that becomes an order; a new order has no earlier kind and is
    // not asked. Cancelling that prompt throws and so stops the save.
    if (aux2Antes == "1" && aux2 == "0" && Opcao("PVABERTURA").toUpper() == "B" && JanelaVendasAtiva())
        PVVerificaTrocaOrcamento();
    if (Opcao("NFBLOQUEARUFOPERACAO").toUpper() == "P")
        PVVerificaAlteracaoOperacaoItem();
    // The query may lack this column and the partners module may be absent; either case skips the
    // step.
    if (ds.FindField("TIPO_CLIENTE") && dmParceiros)
        dmParceiros->ClienteRegistroAcao(ds, "V", cliente);
    if (contaComissao == "T")
        RetornaMenorTabelaVencimento();
    if (numeroCliente == 44 && aux2 == "0" && quVendaItem.Active() && !quVendaItem.IsEmpty()) {
        const double limite = ParteFinanceiro("RetornaLimiteCompras").RetornaLimiteCompras(cliente, tabela);
        // The sum is cut to whole units before it is compared. With a limit of 1000, items worth
        // 1000.90 pass and items worth 1001.00 ask for the password.
        if (limite < std::trunc(TdmGlobal::LacoDeSoma(quVendaItem, "TOTAL_UNIT")))
            VerificaValidadeSenhaComTexto(Opcao("SENHAMORREL"), QStringLiteral("Senha para liberação de venda"),
                                          QStringLiteral("Cliente excedeu o limite de compras!"));
    }
    // Stamped last, once the checks above have passed.
    campo("VEUSUARIO").SetAsString(IbUserName);
    campo("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
}

// The situation's password when the save changes the situation (the new one under "X", the previous under "Y").
void TdmVendas::SenhaSituacaoGravacao(db::DataSet& ds, bool nova)
{
    try {
        // In an edit, OldValue still holds the situation the order had before the user changed it.
        const QVariant codigo = nova ? ds.FieldByName("ASCODIGO").AsVariant() : ds.FieldByName("ASCODIGO").OldValue();
        // Without a code there is no password to ask for, for example under "Y" when the order had
        // no situation before.
        if (codigo.isNull())
            return;
        db::Query s(&dm_.Database1, &dm_.IBTransaction1, "quSenhaSituacao");
        vendas::Abre(s, "select ASDESCRICAO, ASSENHA from AATC01AS where ASCODIGO = ?", {codigo.toInt()});
        // A situation without a stored password can be set or left freely.
        if (s.IsEmpty() || s.FieldByName("ASSENHA").AsString().trimmed().isEmpty())
            return;
        QString senha;
        const bool digitou = SelecionaSenha(QStringLiteral("Senha Situação"),
                                            "Informe a senha da Situação \"" +
                                                s.FieldByName("ASDESCRICAO").AsString().trimmed() + "\".",
                                            senha);
        // Cancelling the prompt counts the same as a wrong password.
        if (!digitou || !os::VerifyPassword(senha.trimmed(), s.FieldByName("ASSENHA").AsString().trimmed())) {
            // the pending changes go; the order stays in edit with its stored values
            RestauraValoresGravados(ds);
            // Comes after the restore, because the abort it raises leaves the method at once.
            MostraAviso(QStringLiteral("Aviso: operação abortada.\nA senha informada não confere com a da Situação selecionada!"),
                        true);
        }
    } catch (const db::EAbort&) {
        // EAbort has to be caught ahead of std::exception. Otherwise the general handler below
        // would take the refused password for a database error and the save would go on.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("quVendaBeforePost", e, "(quVendaASCODIGO.OldValue <> quVendaASCODIGO.NewValue)");
    }
}

// The work that needs the order already stored. It commits first, writes the log, refreshes the
// row and then runs the optional steps for production, prices, simulation, e-mail and queue.
void TdmVendas::quVendaAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaAfterPost]");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    // Commits before the steps below, so a failure in one of them does not undo the saved order.
    dm_.ConfirmaRetendo();
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    dm_.GravaLogComChave(IbUserName, "Alterou Pedido de Venda " + numero,
                         "Cliente/Data/Operação: " + ds.FieldByName("CODIGO_CLIENTE").AsString() + "/" +
                             ds.FieldByName("DATA_EMISSAO").DisplayText() + "/" + ds.FieldByName("OPERACAO").DisplayText(),
                         "AVEC8501", QDate::currentDate(), QTime::currentTime(), numero);
    // the refresh runs the order's calculated fields again
    ds.Refresh();
    // An order marked "C" loses its production orders. The deletion needs a commit of its own, as
    // the one above has already run.
    if (QStringList{"S", "P", "X"}.contains(Opcao("GPGERAPV").toUpper()) && ds.FieldByName("IMPRESSO_NF").AsString() == "C") {
        ExcluiOrdemProducaoPedido(numero);
        dm_.ConfirmaRetendo();
    }
    const QString precoAnterior = Opcao("PVPCOANTERIOR").toUpper();
    // The price review needs the sales window to exist, but not to be the active one.
    if (precoAnterior == "R" && JanelaVendas())
        RevisaItensDoPedido();
    else if (precoAnterior == "C" && quVendaItem.Active() && !quVendaItem.IsEmpty()) {
        // The costs module is optional; without it the prices stay as they are and the trace says
        // so.
        if (TdmCustos* custos = dmCustos())
            custos->AtualizaPrecoMoedaLaco(quVendaItem, "MOCODIGO", "VEITVALORMOEDA", "VALOR", "VEITMOEDACOTACAO",
                                           "VEITMOEDACOTACAODATA");
        else
            t("AtualizaPrecoMoedaLaco: rotina não disponível");
    }
    const QString simula = Opcao("CRSALVASIMULA").toUpper();
    if (simula == "I" || simula == "V") {
        PVSimularParcelamento(true);
        // Under "V" the new simulation is compared with the receivables, and the scroll work runs
        // again so that the receivables on screen match it.
        if (simula == "V") {
            PVVerificaSimulacaoDiferenteCR(numero);
            quVendaAfterScroll(ds);
        }
    }
    const int situacao = ds.FieldByName("ASCODIGO").AsInteger();
    // Set by quVendaBeforePost for this same save.
    if (situacaoMudou_) {
        try {
            PVEnviarEmailPorSituacao(numero, situacao);
        } catch (const std::exception& e) {
            // The order is already committed, so a failed e-mail is reported and the remaining
            // steps still run.
            TratarExcecaoBanco("quVendaAfterPost", e, "Situação");
        }
    }
    // An order already marked "N" is in the queue and is not sent again. Sending means clicking
    // the button of the sales window, so nothing happens when that window does not exist.
    if (situacao > 0 && ds.FieldByName("IMPRESSO_NF").AsString() != "N" &&
        Texto(Valor(dm_, "select ASENVIAFILA from AATC01AS where ASCODIGO = ?", {situacao})).trimmed().toUpper() == "S")
        ClicaBotao(JanelaVendas(), "bbFila");
}

// ---------------------------------------------------------------- order kind
void TdmVendas::quVendaAUX2SetText(db::Field& campo, const QString& texto)
{
    const QString numero = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    // Only the change from a sales order back to a quotation asks, and only when a production
    // order exists. The conditions run from cheap to costly, so the query is skipped in the other
    // cases.
    if (campo.AsString() == "0" && texto == QStringLiteral("Orçamento") &&
        Valor(dm_, "select count(*) from Agpc10op where veCodigo = ? and opCodigo > 0", {numero}).toInt() > 0 &&
        MostraPergunta("Pedido já gerou Ordem de Produção! Tem certeza de que deseja continuar?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // Pairs the text shown to the user with the code stored in AUX2. Text outside the table leaves
    // the field as it was.
    const struct {
        const char* texto;
        const char* codigo;
    } tipos[] = {{"Pedido de Venda", "0"}, {"Orçamento", "1"}, {"Fornecimento", "2"}, {"Amostras", "3"}};
    for (const auto& t : tipos)
        if (texto == QString::fromUtf8(t.texto)) {
            // This write goes through the field's validation, so quVendaAUX2Validate can still
            // refuse the new kind.
            campo.SetAsString(QString::fromLatin1(t.codigo));
            return;
        }
}

// Decides whether the order may change to the new kind and does the work of the change. The
// refusals come by exception, so the credit, blocked-customer and overdue checks stand before the
// stock step.
void TdmVendas::quVendaAUX2Validate(db::Field& campo)
{
    // The flag is set while a new order gets its defaults and while this method is already
    // running.
    if (semValidacaoAux2_ || campo.AsString().isEmpty())
        return;
    TraceScope t("[TdmGlobal.quVendaAUX2Validate]");
    // Keeps a write to AUX2 made by one of the steps below from starting the whole validation
    // again.
    semValidacaoAux2_ = true;
    struct Religa {
        bool& b;
        // Clearing the flag is enough, because the method gets this far only when it was false.
        ~Religa() { b = false; }
    } religa{semValidacaoAux2_};
    db::DataSet& v = quVenda;
    const QString novo = campo.AsString();
    const QString cliente = v.FieldByName("CODIGO_CLIENTE").AsString();
    const QString numero = v.FieldByName("NUMERO_PEDIDO").AsString();
    const QString tipoOp = TipoOperacao(v.FieldByName("OPERACAO").AsString()).trimmed();
    const double total = v.FieldByName("VALOR_TOTAL").AsFloat();
    const int numeroCliente = NumeroCliente();
    // 1. credit: no check without a limit (-1); a value computed for another customer is not used
    if (novo == "0" && QStringList{"2", "4", "7"}.contains(tipoOp) && Opcao("CLDEFAULT").toUpper() != "D" &&
        numeroCliente != 25 && !(rLimitePedido == -1 && sClienteLimitePedido == cliente)) {
        bool excede;
        double restante = rLimitePedido;
        // The limit already held for this customer is compared directly with the total. For
        // another customer LimiteCredito works it out again.
        if (sClienteLimitePedido == cliente) {
            excede = total > rLimitePedido;
        } else {
            excede = !LimiteCredito(cliente, total, false);
            // Shows what was left before this order by taking its total out of the debt. With
            // limit 1000, debt 900, total 300 and 100 in ultimoNaoDesdobrado_, that is 1000 - (900
            // - 300 + 100) = 300. A negative result is shown as zero.
            restante = std::max(0.0, ultimoLimite_ - (ultimoDebito_ - total + ultimoNaoDesdobrado_));
        }
        if (excede) {
            const QString texto = "Não há limite de crédito disponível para efetuar a venda!\nLimite de crédito : " +
                                  vendas::TextoMoeda(v.FieldByName("LIMITE_CREDITO").AsFloat()) +
                                  "\nLimite Restante   : " + vendas::TextoMoeda(restante) +
                                  "\nValor do Orçamento: " + vendas::TextoMoeda(total);
            if (numeroCliente == 32)
                MostraAviso(texto, true);
            // The question is skipped when the finance module accepts the sale for this user.
            // Otherwise only the answer "Sim" continues.
            if (!(dmFinanceiro() && dmFinanceiro()->ValidaLimCredPorUsuario()) &&
                MostraPergunta(texto + "\nDeseja continuar?", {"Não", "Sim"}) != "Sim")
                throw db::EAbort();
        }
    }
    if (novo == "0" && Opcao("GPGERAPV").toUpper() == "X")
        InserirVendaItemOrdemProducao(numero);
    // The kind stored in the database, compared with the new one to tell a saved quotation that
    // becomes an order. A new order has no stored row, so it does not match "1".
    const QString gravado = Texto(Valor(dm_, "select AUX2 from AVEC8501 where NUMERO_PEDIDO = ?", {numero}));
    if (Opcao("CLMOSTRAOBS").toUpper() == "L" && gravado == "1" && novo == "0") {
        db::Query c(&dm_.Database1, &dm_.IBTransaction1, "quClienteObs");
        vendas::Abre(c, "select OBSERVACAO, CLTEXTO, TIPO_CLIENTE from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
        if (!c.IsEmpty()) {
            // The free text is cut to 1000 characters to keep the prompt at a workable size.
            const QString obs = c.FieldByName("OBSERVACAO").AsString(), texto = c.FieldByName("CLTEXTO").AsString().left(1000);
            if (!(obs + texto).trimmed().isEmpty() &&
                MostraPergunta("Observações do Cliente:\n" + obs + "\n" + texto, {"OK", "Serasa"}) == "Serasa")
                AbrirSerasa();
            // The observations are shown first, so the user can read them before the blocked
            // customer is refused.
            if (c.FieldByName("TIPO_CLIENTE").AsString() == "3" && Opcao("CLDEFAULT").toUpper() != "T")
                MostraAviso(QStringLiteral("Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro do mesmo. "),
                            true);
        }
    }
    const QString atraso = Opcao("PVATRASOCLIENTE").toUpper();
    // "F" switches the overdue check off and "S" or "A" applies it to every kind of order. With
    // the other values it runs only when the order becomes "0".
    if (atraso != "F" && numeroCliente != 25 && !cliente.trimmed().isEmpty() &&
        (novo == "0" || atraso == "S" || atraso == "A"))
        PVVerificaBloqueioAtraso(cliente, true);
    // Placed after the credit and overdue checks, so a change they refuse does not reach the
    // stock.
    if (novo == "0")
        EstoqueNaTrocaDeTipo(numero);
    if (novo == "0" && Opcao("GPITEMGENERICO") == "3") {
        if (!dmProdutos())
            RotinaNaoDisponivel("CriaProdutoComposto");
        dmProdutos()->CriaProdutoComposto(numero);
    }
    // An empty or non-numeric option converts to 0, which switches the notice off.
    if (Opcao("CLDIASAVISOSERASA").toInt() > 0 && gravado == "1" && novo == "0")
        VerificaDiasTivorna(cliente);
}

void TdmVendas::PVVerificaTrocaOrcamento()
{
    TraceScope t("[TdmGlobal.PVVerificaTrocaOrcamento]");
    // This runs inside quVendaBeforePost. The handler is taken off while the question is open, so
    // a post started in the meantime does not enter the save gate a second time.
    auto antes = quVenda.BeforePost;
    quVenda.BeforePost = nullptr;
    QString resposta;
    try {
        resposta = MostraPergunta("Desejar atualizar estoque ou enviar para fila de impressão?",
                                  {"Atualizar", "Fila", "Cancelar"});
    } catch (...) {
        quVenda.BeforePost = antes;
        throw;
    }
    // Put back before the buttons are clicked, so a save started by their action passes through
    // the gate as usual.
    quVenda.BeforePost = antes;
    // The prompt has closed by now, so the active window is looked up again for the click. An
    // answer other than the two handled here aborts the save.
    if (resposta == "Atualizar")
        ClicaBotao(QApplication::activeWindow(), "sbBaixa");
    else if (resposta == "Fila")
        ClicaBotao(QApplication::activeWindow(), "bbFila");
    else
        throw db::EAbort();
}

// ---------------------------------------------------------------- field rules
void TdmVendas::LigaRegrasCabecalho(TdmGlobal&)
{
    // Connects the header query to this object. The handlers capture this, so they must not be
    // called after the object is gone.
    db::Query& v = quVenda;
    v.OnNewRecord = [this](db::DataSet& ds) { quVendaNewRecord(ds); };
    v.BeforeOpen = [this](db::DataSet& ds) { quVendaBeforeOpen(ds); };
    v.AfterOpen = [this](db::DataSet& ds) { quVendaAfterOpen(ds); };
    v.BeforeClose = [this](db::DataSet& ds) { quVendaBeforeClose(ds); };
    v.AfterClose = [this](db::DataSet& ds) { quVendaAfterClose(ds); };
    v.AfterScroll = [this](db::DataSet& ds) { quVendaAfterScroll(ds); };
    v.BeforeEdit = [this](db::DataSet& ds) { quVendaBeforeEdit(ds); };
    v.BeforePost = [this](db::DataSet& ds) { quVendaBeforePost(ds); };
    v.AfterPost = [this](db::DataSet& ds) { quVendaAfterPost(ds); };
    // a new order's number that another station holds (its order not committed yet, so the numbering did not see
    // it): the next number of the same scheme, never a refusal
    v.OnPostError = [this](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        // Leaving without setting the action keeps the error as it came. The counter goes up only
        // for a used key on a new order. If tentativasNumeracao were 5, four new numbers would be
        // tried and the fifth collision would be reported.
        if (ds.State() != db::DataSetState::dsInsert || !ChaveJaUsada(e) || ++numerosPedidoTomados_ >= tentativasNumeracao)
            return;
        db::Field& n = ds.FieldByName("NUMERO_PEDIDO");
        const QString seguinte = NumeroSeguinte(n.AsString());
        // An empty result means that no following number could be formed, so the original error
        // stands.
        if (seguinte.isEmpty())
            return;
        Log("[TdmGlobal.quVendaBeforePost]", "Número " + n.AsString() + " já usado: " + seguinte);
        // The number field is normally read-only; exchange opens it and keeps the former state for
        // the line after the write.
        const bool soLeitura = std::exchange(n.ReadOnly, false);
        n.SetAsString(seguinte);
        n.ReadOnly = soLeitura;
        // Asks the dataset to post the same record again, now with the new number.
        acao = db::DataAction::daRetry;
    };
    v.BeforeDelete = [this](db::DataSet& ds) { quVendaBeforeDelete(ds); };
    v.AfterDelete = [this](db::DataSet& ds) { quVendaAfterDelete(ds); };

    // Static because the handlers wired below keep references to its elements: a local table would
    // leave them dangling. The rules receive the object as a parameter, so one table serves every
    // instance.
    static const std::vector<RegraCampo> regras{
        {"CODIGO_CLIENTE", EventoCampo::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) { s.quVendaCODIGO_CLIENTESetText(f, t); }},
        {"CODIGO_CLIENTE", EventoCampo::Validacao, [](TdmVendas& s, db::Field& f) { s.quVendaCODIGO_CLIENTEValidate(f); }},
        {"CODIGO_CLIENTE", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaCODIGO_CLIENTEChange(f); }},
        {"OPERACAO", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaOPERACAOChange(f); }},
        {"ASCODIGO", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaASCODIGOChange(f); }},
        {"CODIGO_VENDEDOR", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.CotacoesAJustificar(f, true); }},
        {"OPERADOR", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.CotacoesAJustificar(f, false); }},
        {"COD_REPRES", EventoCampo::Mudanca,
         [](TdmVendas& s, db::Field& f) { s.ComissaoParceiro(f.AsString(), "VECOMISSAOREP"); }},
        {"CODIGO_ENTREGA", EventoCampo::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) {
             // Pads the code under "S": "42" becomes "00042". Text that is not a number is stored
             // as typed, since the result in ok is not used here.
             bool ok = false;
             f.SetAsString(s.Opcao("CLCODIGOZERO").toUpper() == "S" ? CincoDigitos(t, &ok) : t);
         }},
        {"CODIGO_ENTREGA", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.EnderecoEntrega(f.AsString()); }},
        {"FOCODIGOREDESPACHO", EventoCampo::Texto, {},
         [](TdmVendas&, db::Field& f, const QString& t) {
             // A blank is stored as it is, so the user can clear the carrier.
             if (t.trimmed().isEmpty()) {
                 f.SetAsString(t);
                 return;
             }
             bool ok = false;
             const QString codigo = CincoDigitos(t, &ok);
             // An invalid code shows a warning and leaves the previous value in the field.
             if (!ok) {
                 MostraAviso(QStringLiteral("Código do Transportador de Redespacho Inválido"));
                 return;
             }
             f.SetAsString(codigo);
         }},
        {"VELOCAL", EventoCampo::Validacao, [](TdmVendas& s, db::Field&) { s.RevisaItensDoPedido(); }},
        {"VELOCAL", EventoCampo::Mudanca, [](TdmVendas& s, db::Field& f) { s.LocalDosItens(f.AsString()); }},
        {"ORCTCODIGO", EventoCampo::Validacao, [](TdmVendas& s, db::Field&) { s.RevisaItensDoPedido(); }},
        {"ORCTCODIGO", EventoCampo::Mudanca,
         [](TdmVendas&, db::Field& f) { Log("[TdmGlobal.quVendaORCTCODIGOChange]", "Alterou condição tributária para " + f.AsString()); }},
        {"DESCONTO_GERAL", EventoCampo::Mudanca, [](TdmVendas& s, db::Field&) { s.TotaisAutomaticos(); }},
        {"AUX1", EventoCampo::Mudanca, [](TdmVendas& s, db::Field&) { s.TotaisAutomaticos(); }},
        {"BCCODIGO", EventoCampo::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // This is only a notice: an unknown bank code stays in the field. A blank code is not
             // looked up.
             if (!f.AsString().trimmed().isEmpty() &&
                 Valor(s.Dm(), "select count(*) from AUGC0901 where codigo_banco = ?", {f.AsString()}).toInt() == 0)
                 MostraAviso(QStringLiteral("Banco não encontrado!"));
         }},
        {"ANCODIGO", EventoCampo::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // A code of zero or less leaves the buyer's name as it is.
             if (f.AsInteger() > 0)
                 s.quVenda.FieldByName("VECOMPRADOR")
                     .SetAsString(Texto(Valor(s.Dm(), "select ANNOME from AUGC3701 where ANCODIGO = ?", {f.AsInteger()})));
         }},
        {"VECAMPOFILTRO", EventoCampo::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             if (s.NumeroCliente() != 17 || s.quVenda.FieldByName("AUX2").AsString() != "1")
                 return;
             // Reloads the item lines with the filter added; an empty filter value shows them all
             // again.
             s.CarregaPedidoVendaItemAvancado(s.quVenda.FieldByName("NUMERO_PEDIDO").AsString(),
                                              s.Opcao("PVOCULTAENTREGUE"), {}, true, true,
                                              f.AsString().isEmpty() ? QString()
                                                                     : " and it.veitcampofiltro = " + StrToSQL(f.AsString()));
         }},
        {"IMPRESSO_NF", EventoCampo::Mudanca,
         [](TdmVendas&, db::Field& f) { Log("[TdmGlobal.quVendaIMPRESSO_NFChange]", "Impresso_NF:" + f.AsString()); }},
        {"TABELA_VENCIMENTO", EventoCampo::Mudanca,
         [](TdmVendas& s, db::Field& f) { s.quVendaTABELA_VENCIMENTOChange(f); }},
        {"AUX2", EventoCampo::Texto, {}, [](TdmVendas& s, db::Field& f, const QString& t) { s.quVendaAUX2SetText(f, t); }},
        {"AUX2", EventoCampo::Validacao, [](TdmVendas& s, db::Field& f) { s.quVendaAUX2Validate(f); }},
    };
    // The reference matters: the lambdas capture the table element itself, and a copy made by the
    // loop would be gone after each turn.
    for (const RegraCampo& r : regras) {
        db::Field& f = v.FieldByName(QString::fromLatin1(r.campo));
        switch (r.evento) {
        case EventoCampo::Mudanca:
            // A field has one handler per event, so a second row with the same field and event
            // would replace the first. To combine two actions, put them in one rule.
            f.OnChange = [this, &r](db::Field& campo) { r.regra(*this, campo); };
            break;
        case EventoCampo::Validacao:
            f.OnValidate = [this, &r](db::Field& campo) { r.regra(*this, campo); };
            break;
        case EventoCampo::Texto:
            f.OnSetText = [this, &r](db::Field& campo, const QString& texto) { r.texto(*this, campo, texto); };
            break;
        }
    }
}

// ---------------------------------------------------------------- the rules the table calls
void TdmVendas::quVendaOPERACAOChange(db::Field& campo)
{
    const QString operacao = campo.AsString();
    // Also ends the second call that comes when this rule clears the field itself, further down.
    if (operacao.trimmed().isEmpty())
        return;
    TraceScope t("[TdmGlobal.quVendaOPERACAOChange]");
    db::DataSet& v = quVenda;
    const QString cliente = v.FieldByName("CODIGO_CLIENTE").AsString();
    dm_.VerificaSenhaOperacao(operacao);
    // The checks below depend on the customer, so the customer must be chosen before the
    // operation.
    if (!ClienteValido(cliente))
        MostraErro(QStringLiteral("Cliente não encontrado. Selecione cliente válido antes da operação"));
    VerificaVendaConsignada(cliente, operacao);
    const QString verEstado = Opcao("NFVERESTADO").toUpper();
    if (verEstado == "S" || verEstado == "A") {
        if (!dmFiscal())
            RotinaNaoDisponivel("VerificaVendaEstadoCFOP");
        // A false result stops the change without a message from this method.
        if (!dmFiscal()->VerificaVendaEstadoCFOP(cliente, operacao))
            throw db::EAbort();
    }
    db::Query op(&dm_.Database1, &dm_.IBTransaction1, "quOperacaoPedido");
    vendas::Abre(op, "select * from AFVC0901 where COD_OP = ?", {operacao});
    if (!op.IsEmpty()) {
        // Columns copied from the operation to the order. Either side may lack a column, which is
        // then skipped, so the list can be wider than the query.
        const struct {
            const char* destino;
            const char* origem;
        } colunas[] = {{"TIPO_OP", "TIPO_OP"},           {"OFISENTOIE", "OFISENTOIE"}, {"ASSUME_ICMS_SN", "ASSUME_ICMS_SN"},
                       {"ICMS", "ICMS"},                 {"VAL_ITEM_IPI", "VAL_ITEM_IPI"}, {"BASE_CALC_IPI", "BASE_CALC_IPI"},
                       {"PERC_CALC", "PERC_CALC"},       {"OFMARKUPMINIMO", "OFMARKUPMINIMO"}, {"DESC_OP_NF", "DESC_OP_NF"},
                       {"COD_OP", "COD_OP"},             {"COD_NATUREZA", "COD_NATUREZA"}};
        for (const auto& c : colunas)
            if (db::Field* destino = v.FindField(c.destino))
                if (db::Field* origem = op.FindField(c.origem))
                    destino->SetValue(origem->AsVariant());
        // An operation marked "Z" clears the due-date table. This happens before the check at the
        // end, which then reads the cleared value.
        if (db::Field* cupom = op.FindField("OFCUPOMFISCAL"); cupom && cupom->AsString() == "Z")
            v.FieldByName("TABELA_VENCIMENTO").SetAsString({});
    }
    if (Opcao("NFBLOQUEARUFOPERACAO").toUpper() == "S") {
        const QString estado = dm_.CarregaDado("ESTADO", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente));
        const QString estados = " where OFCODIGO = " + StrToSQL(operacao) + " and coalesce(OUID, 'O') in ('O', '')";
        // An operation without listed states is open to all, and so is a customer without a state.
        // Once states are listed, the customer's must be among them: with SP and RJ listed, a
        // customer from MG is refused.
        if (!estado.trimmed().isEmpty() && dm_.CarregaNumeroInteiro("count(*)", "AFVC09OU", estados) > 0 &&
            dm_.CarregaNumeroInteiro("count(*)", "AFVC09OU", estados + " and OUUF = " + StrToSQL(estado)) == 0)
            MostraAviso(QStringLiteral("Estado não permitido para essa operação/transação!"), true);
    }
    EstoqueNaTrocaDeOperacao(campo);
    if (VendaPrazoClienteOperacaoTabela(cliente, operacao, v.FieldByName("TABELA_VENCIMENTO").AsString())) {
        // Cleared before the message, so the refused operation does not stay in the order. The
        // write calls this rule again, which returns at once on the blank value.
        campo.SetAsString({});
        MostraErro(QStringLiteral("Não permitida vendas à prazo para este cliente. Cliente cadastrado com tipo de pagamento à Vista ou Cheque."));
    }
}

// Shared by the seller and operator fields: the flag selects the option value, "S" or "P", and the
// column searched. The question is a reminder, so declining it does not undo the change.
void TdmVendas::CotacoesAJustificar(db::Field& campo, bool vendedor)
{
    const QString codigo = campo.AsString();
    if (codigo.trimmed().isEmpty())
        return;
    const QString cotado = Opcao("PVITEMCOTADO").toUpper();
    // Looks for quotations from before today that have no justification in OBS. The question comes
    // last and appears only when the counts find something.
    if (vendedor && cotado == "S" &&
        Valor(dm_, "select count(*) from AUGC0501 where FCOD = ? and FTIPO = 'V'", {codigo}).toInt() > 0 &&
        Valor(dm_, "select count(*) from AVEC85LX where LXID = 'C' and OBS is null and FOCODIGOVENDEDOR = ? and "
                   "DATA_EMISSAO < current_date",
              {codigo}).toInt() > 0 &&
        MostraPergunta("Vendedor Possui Cotações a Serem Justificadas! Deseja justificar agora?", {"Sim", "Não"}) == "Sim")
        vendas::ChamaEntrada("AbrirCotacaoJustificar", {codigo, QString()});
    if (!vendedor && cotado == "P" &&
        Valor(dm_, "select count(*) from AVEC85LX where LXID = 'C' and OBS is null and OPERADOR = ? and "
                   "DATA_EMISSAO < current_date",
              {codigo}).toInt() > 0 &&
        MostraPergunta("Operador possui cotações a serem justificadas! Deseja justificar agora?", {"Sim", "Não"}) == "Sim")
        vendas::ChamaEntrada("AbrirCotacaoJustificar", {QString(), codigo});
    // The seller's commission follows the code whatever the option above says.
    if (vendedor)
        ComissaoParceiro(codigo, "VECOMISSAOVEN");
}

void TdmVendas::ComissaoParceiro(const QString& codigo, const QString& coluna)
{
    if (codigo.trimmed().isEmpty())
        return;
    // A missing partner or a null commission converts to 0, and then the commission already in the
    // order is kept.
    const double comissao = Valor(dm_, "select FCOMISSAO from AUGC0501 where FCOD = ?", {codigo}).toDouble();
    if (comissao > 0)
        quVenda.FieldByName(coluna).SetAsFloat(comissao);
}

void TdmVendas::EnderecoEntrega(const QString& codigo)
{
    const QStringList colunas{"BAIRRO", "CEP", "CIDADE", "ESTADO", "ENDERECO", "NOME"};
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quClienteEntrega");
    // A blank code leaves the query closed, so the loop tests the code before it touches the
    // query.
    if (!codigo.trimmed().isEmpty())
        vendas::Abre(q, "select BAIRRO, CEP, CIDADE, ESTADO, ENDERECO, NOME from AUGC0301 where CODIGO_CLIENTE = ?", {codigo});
    // Each column goes to the field of the same name with ENT in front, such as CEP to ENTCEP. A
    // blank or unknown code sets them all to null, so no address of the previous recipient
    // remains.
    for (const QString& c : colunas)
        if (db::Field* f = quVenda.FindField("ENT" + c))
            f->SetValue(codigo.trimmed().isEmpty() || q.IsEmpty() ? QVariant() : q.FieldByName(c).AsVariant());
}

void TdmVendas::LocalDosItens(const QString& filial)
{
    if (NumeroCliente() != 52)
        return;
    const QString numero = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    // Takes the lowest location code of the branch when it has several.
    const QString local =
        Texto(Valor(dm_, "select first 1 CODIGO from ACEC1401 where LEFILIAL = ? order by CODIGO", {filial}));
    // Changes all the lines of the order in one statement, outside the item dataset. The scroll
    // work that follows reads them again.
    dm_.ExecutaSQLComita("update AVEC85IT set LECODIGO = " + StrToSQL(local) + " where NUMERO_PEDIDO = " + StrToSQL(numero));
    quVendaAfterScroll(quVenda);
    // The review runs through the window's own button and is skipped when the user is working in
    // another window.
    if (QWidget* w = JanelaVendasAtiva())
        ClicaBotao(w, "SbRevisar");
}

void TdmVendas::TotaisAutomaticos()
{
    const QString opcao = Opcao("PVCONTACOMISSAO").toUpper();
    // Recalculating the totals can write to the discount or AUX1 fields, whose change rules lead
    // back here. The flag stops that loop.
    if ((opcao == "A" || opcao == "2") && !recalculando_) {
        recalculando_ = true;
        try {
            PedidoVendaAtualizarTotalizador();
        } catch (...) {
            // Without this reset, one failed recalculation would leave the automatic totals
            // switched off from then on.
            recalculando_ = false;
            throw;
        }
        recalculando_ = false;
    }
}
