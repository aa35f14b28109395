// Order numbers by the branch's PVNUMERO scheme, the item sequence, the simulation tag and the serial
// number of a sold unit.
#include "sales/dmVendas.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QVariant>
#include <cmath>
#include <stdexcept>
#include <exception>
#include <memory>
#include <stdexcept>
#include <QStringList>
#include <QStringLiteral>

namespace {

// How a rule turns its statement's value into the number.
enum class Proximo { Prefixo, Gerador, Padrao };

// The numbering rules without a letter: option, option text, digits after the prefix, the statement
// (its prefix bound as :PREFIXO) and how its value becomes the number.
struct RegraNumeracao {
    const char* regra;
    const char* texto;
    // The width the number is padded to. Under rules "1" and "2" it is the whole number's width,
    // as their prefix is not written in front; the generator rule does not use it.
    int digitos;
    // Either a complete statement or three numbers split by "|", which ProximoNumeroVendas puts
    // into sqlSequenciaPrefixo: where the sequence starts, how many characters it has and how long
    // the prefix is.
    const char* sql;
    Proximo proximo;
};

// Finds the highest sequence among the orders with the same prefix and adds one; with no such
// order coalesce makes it 1. For "4|17|3" it reads 17 characters from the fourth on, where the
// first three are the prefix.
const char* const sqlSequenciaPrefixo =
    "select coalesce(max(cast(substring(numero_pedido from %1 for %2) as integer)), 0) + 1 from avec8501 "
    "where substring(numero_pedido from 1 for %3) = :PREFIXO";

// Regra falls back on the last row, so "P" must stay at the end. In the prefixed rules, prefix and
// digits together make twenty characters, 3 + 17 or 7 + 13; a change to one of these figures has
// to be carried to the others.
const RegraNumeracao regrasNumeracao[] = {
    {"1", "1 - 10 Dígitos", 10,
     "select coalesce(max(cast(numero_pedido as integer)), 0) + 1 from avec8501 "
     "where substring(numero_pedido from 1 for 1) = :PREFIXO",
     Proximo::Prefixo},
    {"2", "2 - 20 Dígitos", 20,
     "select coalesce(max(cast(numero_pedido as integer)), 0) + 1 from avec8501 "
     "where substring(numero_pedido from 1 for 1) = :PREFIXO",
     Proximo::Prefixo},
    {"F", "F - Código da Filial + Sequência", 17, "4|17|3", Proximo::Prefixo},
    {"I", "I - Identificador + Sequência", 17, "4|17|3", Proximo::Prefixo},
    {"V", "V - Filial + Vendedor + Sequência", 13, "8|13|7", Proximo::Prefixo},
    {"G", "G - Generator", 0, "select gen_id(GEN_VECODIGO,1) from rdb$database", Proximo::Gerador},
    // only numbers made of digits count, so one typed text never stops the numbering; padded to the column's
    // twenty characters they sort as their values do, and the first from the top, through the index of that very
    // expression, is the highest
    {"P", "P - Padrão 5 dígitos", 5,
     "select first 1 cast(numero_pedido as integer) + 1 from avec8501 where numero_pedido similar to '[0-9]+' "
     "order by lpad(numero_pedido, 20, '0') desc",
     Proximo::Padrao},
};

const RegraNumeracao& Regra(const QString& opcao)
{
    for (const RegraNumeracao& r : regrasNumeracao)
        if (opcao == QString::fromLatin1(r.regra))
            return r;
    // An empty or unknown option is no error: it is numbered by the last rule, the five-digit
    // default.
    return regrasNumeracao[std::size(regrasNumeracao) - 1];
}

// Pads and never cuts: 42 in 5 digits gives "00042", but 123456 stays whole and makes the number
// one character longer.
QString Zeros(qint64 valor, int digitos) { return QString::number(valor).rightJustified(digitos, '0'); }

// What the user left out to number the order: told, and no failure of the numbering to record.
struct FaltaDoUsuario : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The failure of numbering: reported, then the error that aborts the save.
[[noreturn]] void FalhaNumeracao(const std::exception& e)
{
    // A missing seller is the user's omission, so it is not recorded as a database failure; other
    // errors are recorded first and then shown.
    if (!dynamic_cast<const FaltaDoUsuario*>(&e))
        TratarExcecaoBanco("TdmGlobal.ProximoNumeroVendas", e);
    // The function is declared [[noreturn]], so this call has to leave by an exception. If it ever
    // returned, the behaviour would be undefined.
    MostraErro(QStringLiteral("Não foi possível localizar numero de pedido disponível.") + "\n" + TraduzirExcecao(e));
}

} // namespace

// Chooses between the table of rules and NumeroPorLetra, runs the statement and shapes its value
// into the order number. It reserves nothing in the order table: except under the generator rule,
// the number comes from the highest one stored, so a second call before the order is saved can
// give the same result.
QString TdmVendas::ProximoNumeroVendas(const QString& filial, const QString& tipo, const QString& vendedor)
{
    TraceScope t("[TdmGlobal.ProximoNumeroVendas]");
    const QString opcao = dm_.ParamEmpresa("PVNUMERO").trimmed().toUpper();
    t("PVNUMERO: " + opcao);
    auto valor = [&](const QString& sql, const QString& prefixo) -> QVariant {
        auto q = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quNumeroVendas");
        q->SetSQLText(sql);
        // The generator and default statements have no PREFIXO, and binding it is skipped for
        // them.
        if (q->GetParams().FindParam("PREFIXO"))
            q->ParamByName("PREFIXO").SetAsString(prefixo);
        TraceSQL(t, *q);
        q->Open();
        const QVariant v = q->Fields(0).Value();
        q->Close();
        return v;
    };
    QString numero;
    try {
        const bool semLetra = dm_.ParamEmpresa("UGLETRA").trimmed().isEmpty() &&
                              dm_.ParamEmpresa("UGLETRAPV").trimmed().isEmpty();
        // Rules "1", "2", "F" and "I" ignore the letter even when the company has one. The other
        // options, "V", "G" and "P" among them, reach the table only when both letter fields are
        // blank.
        if (QStringList{"1", "2", "F", "I"}.contains(opcao) || semLetra) {
            const RegraNumeracao& r = Regra(opcao);
            t(QString("Regra: ") + QString::fromUtf8(r.texto));
            QString prefixo;
            // Here the "0" merely selects the orders to look at. It is not put in front later,
            // because the padding supplies it: after "0000000041" the value 42 becomes
            // "0000000042".
            if (opcao == "1" || opcao == "2")
                prefixo = "0";
            else if (opcao == "F")
                prefixo = filial + "-";
            else if (opcao == "I") {
                prefixo = tipo == "1" ? "ORC" : "PED";
                // The special prefix is an extra: if the company code or the order's type cannot
                // be read, the error is dropped and the number keeps "ORC" or "PED".
                try {
                    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 17 && quVenda.Active() &&
                        !quVenda.IsEmpty() && quVenda.FieldByName("TIPO_OP").AsString() == "B")
                        prefixo = "CON";
                } catch (const std::exception&) {
                }
            } else if (opcao == "V") {
                if (vendedor.trimmed().isEmpty()) {
                    const QString aviso = QStringLiteral("Nessa opção é obrigatório informar o vendedor.");
                    ::MostraAviso(aviso);
                    // Thrown inside the try, so it reaches FalhaNumeracao, which knows this type
                    // and does not record it.
                    throw FaltaDoUsuario(aviso.toStdString());
                }
                // The statement expects exactly seven characters, two from the branch and five
                // from the seller. Branch "01" and seller "00012" give "0100012", followed by
                // thirteen digits.
                prefixo = filial.left(2) + vendedor.left(5);
            }
            QString sql = QString::fromLatin1(r.sql);
            if (sql.contains('|'))
                sql = QString::fromLatin1(sqlSequenciaPrefixo)
                          .arg(sql.section('|', 0, 0), sql.section('|', 1, 1), sql.section('|', 2, 2));
            const QVariant v = valor(sql, prefixo);
            switch (r.proximo) {
            case Proximo::Prefixo:
                numero = (opcao == "1" || opcao == "2" ? QString() : prefixo) + Zeros(v.toLongLong(), r.digitos);
                break;
            case Proximo::Gerador:
                // A Firebird generator moves outside the transaction, so two users do not get the
                // same value, and an order that is rolled back leaves a gap.
                numero = QString::number(v.toLongLong());
                break;
            case Proximo::Padrao:
                // The statement has already added one, so "00041" leads to "00042". A null value
                // becomes 0 and gives "00000".
                numero = Zeros(db::IsNullValue(v) ? 0 : v.toLongLong(), r.digitos);
                break;
            }
        } else {
            numero = NumeroPorLetra(filial, opcao, t);
        }
    } catch (const db::EAbort&) {
        // Must come before the general handler, so that a cancelled operation goes up as it is and
        // is not reported as a failure of the numbering.
        throw;
    } catch (const std::exception& e) {
        FalhaNumeracao(e);
    }
    t("Resultado: " + numero);
    return numero;
}

// Numbers an order as a letter followed by a sequence. "L" uses an unpadded count and "3" six
// digits, both taken from a numeric maximum at the end; the other options use four digits and the
// highest text. Options "3", and the others when PVCONTACOMISSAO is "M" or "4", may move on to the
// next letter.
QString TdmVendas::NumeroPorLetra(const QString& filial, const QString& opcao, const TraceScope& t)
{
    QString letra = dm_.CarregaDado("UGLETRA", "EA", "where codigo = " + StrToSQL(filial)).trimmed();
    const QString letraPV = dm_.CarregaDado("UGLETRAPV", "EA", "where codigo = " + StrToSQL(filial)).trimmed();
    // The letter for orders takes precedence over the general one. GravaLetraPedido writes to this
    // same field, which is how a new letter is found by the next order.
    if (!letraPV.isEmpty())
        letra = letraPV;
    t("Letra: " + letra);
    auto valor = [&](const QString& sql, const QString& l) -> QVariant {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quNumeroVendas");
        q.SetSQLText(sql);
        q.ParamByName("LETRA").SetAsString(l);
        TraceSQL(t, q);
        q.Open();
        const QVariant v = q.Fields(0).Value();
        q.Close();
        return v;
    };
    QString numero;
    if (opcao != "L") {
        const int largura = opcao == "3" ? 6 : 4;
        // This is a maximum of texts, not of numbers. It gives the highest sequence because the
        // digits are zero-padded to one width; without the padding "9" would stand above "10".
        const QString ultimo =
            valor(QString("select max(substring(numero_pedido From 2 For %1)) from avec8501 "
                          "where substring(numero_pedido from 1 for 1) = :LETRA")
                      .arg(largura),
                  letra)
                .toString()
                .trimmed();
        t("Último número: " + ultimo);
        const QString pvConta = dm_.ParamEmpresa("PVCONTACOMISSAO").trimmed().toUpper();
        const bool viraLetra = pvConta == "M" || pvConta == "4" || opcao == "3";
        if (viraLetra && (ultimo == "9999" || ultimo == "999999")) {
            const QString proxima = RetornaProximaLetra(letra);
            if (proxima.isEmpty())
                throw std::runtime_error(("Numeração esgotada para a letra " + letra + ".").toStdString());
            numero = proxima + "0001";
            // The letter is stored as soon as it is used. Without this the next order would read
            // the old letter, find its 9999 again and roll over once more.
            GravaLetraPedido(filial, proxima);
            // Option "3" works out its number again below and must do so under the new letter.
            letra = proxima;
        } else if (!ultimo.isEmpty()) {
            // without roll-over a letter ends at 9999: the next number would repeat for ever
            if (largura == 4 && ultimo == "9999")
                throw std::runtime_error(("Numeração esgotada para a letra " + letra + ".").toStdString());
            // After "A0041" the text read is "0041", and the result is "A0042". Under option "3"
            // this value is provisional and is replaced by the six-digit one below.
            numero = letra + Zeros(ultimo.toLongLong() + 1, 4);
        } else {
            numero = letra + "0001";
        }
    }
    // Numbers under "L" are not padded, so their maximum must be taken after the cast to integer:
    // after "A9" comes "A10", and a letter without orders starts at 1.
    if (opcao == "L")
        numero = letra + QString::number(valor("select coalesce(max(cast(substring(numero_pedido from 2 for 10) as "
                                               "integer)), 0) + 1 from avec8501 "
                                               "where substring(numero_pedido from 1 for 1) = :LETRA",
                                               letra)
                                             .toLongLong());
    else if (opcao == "3")
        numero = letra + Zeros(valor("select coalesce(max(cast(substring(numero_pedido from 2 for 6) as integer)), 0) "
                                     "+ 1 from avec8501 where substring(numero_pedido from 1 for 1) = :LETRA",
                                     letra)
                                   .toLongLong(),
                               6);
    return numero;
}

// The branch's letter moves on through the company record, with its after-post rule off for the post.
void TdmVendas::GravaLetraPedido(const QString& filial, const QString& letra)
{
    db::Query& emp = dm_.quEmpresa;
    // The company record is used only if it can be posted, is open on a row and belongs to this
    // branch; otherwise the letter would be written to another company or not at all.
    if (emp.UpdateObject && emp.Active() && !emp.IsEmpty() && dm_.FilialAtual() == filial) {
        const auto depois = emp.AfterPost;
        emp.AfterPost = nullptr;
        try {
            emp.Edit();
            emp.FieldByName("UGLETRAPV").SetAsString(letra);
            emp.Post();
        } catch (...) {
            // A failed post can leave the record in edit mode. It is cancelled while the
            // after-post rule is still off, and the rule is put back before the error goes on, so
            // a failure does not leave it disabled.
            if (emp.State() != db::DataSetState::dsBrowse)
                emp.Cancel();
            emp.AfterPost = depois;
            throw;
        }
        emp.AfterPost = depois;
        return;
    }
    // while the company record has no update object the row is written directly, in the same transaction
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quLetraPV");
    q.SetSQLText("update EA set UGLETRAPV = :LETRA where CODIGO = :FILIAL");
    q.ParamByName("LETRA").SetAsString(letra);
    q.ParamByName("FILIAL").SetAsString(filial);
    q.ExecSQL();
}

// Gives the next COD within an order: one above the highest stored, or 1 for an order without
// items. During an import loop the value kept in laco_ is returned without a query; this method
// does not advance it, and uses it only for the loop's own order.
int TdmVendas::SequenciaVendasItem(const QString& numeroPedido)
{
    TraceScope t("[TdmGlobal.SequenciaVendasItem]");
    // the import's loop knows the order's highest number since its first item
    if (laco_.ativo && laco_.proximaSequencia > 0 && numeroPedido == laco_.pedido)
        return laco_.proximaSequencia;
    // read in the main transaction, so that items a unit of work inserted a moment ago count
    // (run for every item entered: prepared once for the session)
    db::Query& q = dm::ComandoDoModulo(dm_, "Select Max(Cod) from Avec85it Where numero_pedido = :N", dm_.IBTransaction1);
    q.ParamByName("N").SetAsString(numeroPedido);
    q.Open();
    const int maior = int(std::trunc(q.Fields(0).AsFloat()));
    q.Close();
    // Gaps are not filled: items 1, 2 and 7 lead to 8, even if the ones between were deleted.
    const int r = maior > 0 ? maior + 1 : 1;
    t("Resultado: " + QString::number(r));
    if (laco_.ativo && numeroPedido == laco_.pedido)
        laco_.proximaSequencia = r;
    return r;
}

// Keeps the last five characters, so "0000000042" becomes "00042"; a number of five or fewer is
// returned whole. Orders that differ only further left get the same tag.
QString TdmVendas::PVRetornaNumeroSimulacao(const QString& numeroPedido)
{
    return numeroPedido.size() > 5 ? numeroPedido.right(5) : numeroPedido;
}

// Continues from the highest stored serial number or, when there is none, asks the user for the
// first. The pattern admits 1 to 18 digits, which keeps the cast to bigint in the sort within
// range and leaves out serials containing letters.
QString TdmVendas::RetornaNumeroSerieVenda(const QString& produto)
{
    TraceScope t("[TdmGlobal.RetornaNumeroSerieVenda]");
    // numeric order: "999" must not come above "1000"
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quNumeroSerie");
    QString sql = "select first 1 QUANTIDADE, VEITNUMEROSERIE from AVEC85IT "
                  "where VEITNUMEROSERIE similar to '[0-9]{1,18}'";
    // With "C" each product has its own series; otherwise the highest serial of all products is
    // continued and the produto argument plays no part.
    const bool porProduto = dm_.ParamEmpresa("GPGERANS").trimmed().toUpper() == "C";
    if (porProduto)
        sql += " and CODIGO = :PRODUTO";
    sql += " order by cast(VEITNUMEROSERIE as bigint) desc";
    q.SetSQLText(sql);
    if (porProduto)
        q.ParamByName("PRODUTO").SetAsString(produto);
    TraceSQL(t, q);
    q.Open();
    const QString serie = q.IsEmpty() ? QString() : q.FieldByName("VEITNUMEROSERIE").AsString().trimmed();
    const double quantidade = q.IsEmpty() ? 0 : q.FieldByName("QUANTIDADE").AsFloat();
    q.Close();
    QString r;
    if (!serie.isEmpty()) {
        // The stored serial is the first of its item's units, so the quantity is added, not one:
        // an item starting at 100 with 5 units covers 100 to 104, and the next one starts at 105.
        r = QString::number(qint64(std::nearbyint(serie.toDouble() + quantidade)));
    } else {
        double valor = 0;
        // If the prompt is cancelled the result stays empty, so callers must be ready for an empty
        // serial number.
        if (SelecionaValorNumerico(QStringLiteral("Número de Série "), QStringLiteral("Informe o Nº de Série inicial"),
                                   valor))
            r = QString::number(qint64(std::nearbyint(valor)));
    }
    t("Resultado: " + r);
    return r;
}
