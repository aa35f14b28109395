// Codes, widths and series of the toolbox, the users' price and origin permissions, the operation password,
// the period lock, currency quotes and fractional units.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/os/Protect.h"
#include "platform/ui/Interaction.h"
#include <cmath>
#include <exception>
#include <optional>
#include <QByteArray>
#include <QSet>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringLiteral>
#include <QVariant>
#include <utility>
#include <algorithm>
#include <initializer_list>

namespace {

// The first column of the first row of a statement with named parameters, on the main transaction; invalid
// when there is no row. Raises the database error.
QVariant ValorParametrizado(TdmGlobal& dm, const QString& sql, const std::initializer_list<std::pair<const char*, QVariant>>& p)
{
    // The query is local, so a lookup in progress elsewhere keeps its own statement. Values are
    // bound by name and never become part of the SQL text.
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quToolbox");
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : p)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    // Stays invalid when no row comes back, which callers read as an empty text through toString()
    // or as 0 through toInt().
    QVariant v;
    if (!q.IsEmpty())
        v = q.Fields(0).Value();
    q.Close();
    return v;
}

// The size test comes first and also guards serie[0]. "E1" matches 'E', while "E", "E10" and the
// lower-case "e1" do not.
bool SerieEletronica(const QString& serie, QChar letra) { return serie.size() == 2 && serie[0] == letra; }

// A negative width counts as zero; left() alone would return the whole text for it.
QString Corta(const QString& texto, int tamanho) { return texto.left(std::max(0, tamanho)); }

} // namespace

// ---------------------------------------------------------------- texts, series and rounding
QString RetornaCampoTamanho(const QString& texto, int tamanho)
{
    // The result has exactly tamanho characters: "ABC" at 5 becomes "ABC" and two blanks, "ABCDEF"
    // at 4 becomes "ABCD".
    return Corta(texto, tamanho).leftJustified(std::max(0, tamanho), ' ');
}

QString RetornaCampoTamanhoDireita(const QString& texto, int tamanho)
{
    // Only the padding moves to the left. A text that is too long still loses its end: "123456" at
    // 4 gives "1234", not "3456".
    return Corta(texto, tamanho).rightJustified(std::max(0, tamanho), ' ');
}

QString RetornaCampoTamanhoCaracter(const QString& texto, int tamanho, QChar caracter)
{
    // Puts the fill before the text, so "7" at 3 with '0' gives "007".
    return Corta(texto, tamanho).rightJustified(std::max(0, tamanho), caracter);
}

QString RetornaCampoTamanhoCaracterEsquerda(const QString& texto, int tamanho, QChar caracter)
{
    // Puts the fill after the text, so "7" at 3 with '0' gives "700"; zeros before a number need
    // the function above.
    return Corta(texto, tamanho).leftJustified(std::max(0, tamanho), caracter);
}

bool SerieNFe(const QString& serie) { return SerieEletronica(serie, 'E'); }
bool SerieNFSe(const QString& serie) { return SerieEletronica(serie, 'S'); }
bool SerieNFCe(const QString& serie) { return SerieEletronica(serie, 'C'); }

double Arredondamento(int modo, double valor)
{
    // Modes 1 to 3 keep two, one and no decimals, 4 to 8 round to 10 up to 100000, and 9 goes up
    // to a multiple of 5.
    switch (modo) {
    case 1: return ArredondaCasas(valor, 2);
    case 2: return ArredondaCasas(valor, 1);
    case 3: return ArredondaCasas(valor, 0);
    case 4: case 5: case 6: case 7: case 8: {
        // Mode 4 gives a step of 10 and mode 8 one of 100000. A value not above the step drops to
        // the next lower mode, so that a small amount is not rounded to zero: in mode 5, 1234
        // gives 1200, but 87 falls to mode 4 and gives 90. Negative values fall through to mode 3.
        const double passo = std::pow(10.0, modo - 3);
        if (valor <= passo)
            return Arredondamento(modo - 1, valor);
        return ArredondaCasas(valor / passo, 0) * passo;
    }
    case 9: {
        // a whole multiple of 5 is already there
        const double cinco = ArredondaCasas(valor / 5.0, 9);
        // Goes upwards: 12 gives 2.4, then 3, then 15. For a negative value up means towards zero,
        // so -12 gives -10.
        return std::ceil(cinco) * 5.0;
    }
    // An unknown mode, 0 included, leaves the value as it came.
    default: return valor;
    }
}

// ---------------------------------------------------------------- codes
bool ProdutoGenerico(const QString& codigoProduto)
{
    const QString c = codigoProduto.trimmed().toUpper();
    if (c.isEmpty())
        return false;
    if (c == "999")
        return true;
    // Without the data module only the fixed code above can be recognised, as the other two come
    // from company parameters.
    if (!dmGlobal)
        return false;
    for (const char* p : {"PRGENERICO1", "PRGENERICO2"}) {
        const QString g = dmGlobal->ParamEmpresa(p).trimmed().toUpper();
        if (!g.isEmpty() && g == c)
            return true;
    }
    return false;
}

bool VerificaContaCxBanco(const QString& conta)
{
    bool numero = false;
    // Text that is not a number, empty text included, and numbers up to 100 answer true without
    // touching the database; "101" is the first whole number looked up.
    const double n = conta.trimmed().toDouble(&numero);
    if (!numero || n <= 100)
        return true;
    if (!dmGlobal)
        return false;
    try {
        const QVariant v = ValorParametrizado(*dmGlobal, "select CONTA_DE_BANCO from ACXC9001 where CONTA = :CONTA",
                                              {{"CONTA", conta.trimmed()}});
        // An account with no row gives an empty text here and so answers false, the same as one
        // marked with anything but S.
        return v.toString().trimmed().toUpper() == "S";
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaContaCxBanco", e, conta);
        return false;
    }
}

// Gives the first day, data itself included, that has no 'F' row in AUGC3301. Weekends are not
// tested: they are skipped only when the table holds them.
QDate ProximoDiaUtilPorConfiguracao(const QDate& data)
{
    if (!data.isValid() || !dmGlobal)
        return data;
    TraceScope t("[ProximoDiaUtilPorConfiguracao]");
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFeriados");
        // one read of the holidays of the year ahead; a longer run of holidays goes on with the next read
        QDate dia = data;
        // Each round starts where the previous one stopped. After ten rounds without a free day
        // the loop ends and data is returned unchanged, so a badly filled table cannot keep it
        // running.
        for (int volta = 0; volta < 10; ++volta) {
            q.Close();
            q.SetSQLText("select cast(AGDATA as date) from AUGC3301 where AGID = 'F' and AGDATA >= :INICIO "
                         "and AGDATA < :FIM");
            q.ParamByName("INICIO").SetAsDate(dia);
            q.ParamByName("FIM").SetAsDate(dia.addDays(367));
            q.Open();
            QSet<QDate> feriados;
            for (; !q.Eof(); q.Next())
                feriados.insert(q.Fields(0).AsDate());
            q.Close();
            // The 367 steps match the window just read, whose end is exclusive; one step more
            // would test a day whose holidays were not loaded.
            for (int i = 0; i < 367; ++i, dia = dia.addDays(1))
                if (!feriados.contains(dia)) {
                    t("Resultado:" + dia.toString("dd/MM/yyyy"));
                    return dia;
                }
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ProximoDiaUtilPorConfiguracao", e, data.toString("dd/MM/yyyy"));
    }
    return data;
}

// ---------------------------------------------------------------- users and passwords
bool TdmGlobal::UsuarioVendedor()
{
    // Answered before the query: a user for whom UsuarioMestre() is true never counts as a seller,
    // even with a 'V' row.
    if (UsuarioMestre())
        return false;
    try {
        return ValorParametrizado(*this,
                                  "select count(*) from AUGC0501 where FTIPO = 'V' and upper(FOUSUARIO) = :USUARIO",
                                  {{"USUARIO", IbUserName.trimmed().toUpper()}})
                   .toInt() > 0;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("UsuarioVendedor", e);
        return false;
    }
}

// The answer is inverted: true means the user may not see prices. A missing data module or a
// failed query also answers true, so doubt denies.
bool UsuarioSemPermissaoPreco(const QString& usuario)
{
    if (!dmGlobal)
        return true;
    QString sujeito = usuario.trimmed().toUpper();
    // The group replaces the user only when permissions are kept by group and the question is
    // about the connected user, since IbUserGroup is that user's group. Any other user is looked
    // up by name.
    if (dmGlobal->ParamEmpresa("UGPERMISSAOMENU").trimmed().toUpper() == "G" && !IbUserGroup.trimmed().isEmpty() &&
        sujeito == IbUserName.trimmed().toUpper())
        sujeito = IbUserGroup.trimmed().toUpper();
    try {
        return ValorParametrizado(*dmGlobal, "select count(*) from AUGC71PE where PEID = 'V' and upper(PEUSUARIO) = :SUJEITO",
                                  {{"SUJEITO", sujeito}})
                   .toInt() == 0;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("UsuarioSemPermissaoPreco", e, sujeito);
        return true;
    }
}

// Here true means permitted, the reverse of UsuarioSemPermissaoPreco, so failures answer false.
// The group is not considered.
bool UsuarioPermitidoOrigem(const QString& usuario)
{
    if (!dmGlobal)
        return false;
    const QString item = dm::Configuracao("Permissoes/ItemOrigemProduto", "miPrincProdutosOrigem").toString().trimmed();
    try {
        // A row with a null PEPERMISSAO grants the item; only an explicit N refuses it, and no row
        // at all refuses it too.
        return ValorParametrizado(*dmGlobal,
                                  "select count(*) from AUGC71PE where PEID = 'M' and upper(PEUSUARIO) = :SUJEITO "
                                  "and upper(PENOMEOBJETO) = :ITEM and coalesce(upper(PEPERMISSAO), 'S') <> 'N'",
                                  {{"SUJEITO", usuario.trimmed().toUpper()}, {"ITEM", item.toUpper()}})
                   .toInt() > 0;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("UsuarioPermitidoOrigem", e, usuario);
        return false;
    }
}

void TdmGlobal::VerificaSenhaOperacao(const QString& codigoOperacao)
{
    TraceScope t("[TdmGlobal.VerificaSenhaOperacao]");
    // Only S and A turn the check on; any other value releases the operation without a prompt.
    const QString verifica = ParamEmpresa("OFVERIFICA").trimmed().toUpper();
    if (verifica != "S" && verifica != "A")
        return;
    QString gravada;
    try {
        gravada = ValorParametrizado(*this, "select OFSENHA from AFVC0901 where COD_OP = :CODIGO",
                                     {{"CODIGO", codigoOperacao.trimmed()}})
                      .toString();
    } catch (const std::exception& e) {
        // the password cannot be read: the operation is not released
        TratarExcecaoBanco("VerificaSenhaOperacao", e, codigoOperacao);
        ::MostraErro(QStringLiteral("Não foi possível verificar a senha da operação.") + "\n" + TraduzirExcecao(e));
    }
    // No stored password means the operation needs none. After a failed read gravada is empty too,
    // so this test counts on MostraErro above leaving by exception.
    if (gravada.trimmed().isEmpty())
        return;
    const std::optional<QString> digitada = ui::interaction().PromptPassword(
        QStringLiteral("Senha de Operação/Transação"),
        QStringLiteral("Informe a Senha para utilização de Operação/Transação código \"") + codigoOperacao + "\".");
    // The optional keeps a cancelled prompt apart from an empty password: cancelling aborts
    // without an error message, while an empty text goes on to the comparison.
    if (!digitada)
        throw db::EAbort();
    // The form of the stored value decides the path, so the hash test must come before the plain
    // comparison below.
    if (os::IsPasswordHash(gravada)) {
        if (!os::VerifyPassword(*digitada, gravada))
            ::MostraErro(QStringLiteral("Senha inválida."));
        return;
    }
    // an older database keeps the password in clear: accepted once, then kept only as its hash
    if (!os::ConstantTimeEquals(digitada->toUtf8(), gravada.toUtf8()))
        ::MostraErro(QStringLiteral("Senha inválida."));
    // The hash is bound as a parameter, and the condition trims the code just as the read above
    // did, so both reach the same row.
    UpdateCampoVariavelCommit("AFVC0901", "OFSENHA", os::HashPassword(*digitada),
                              "where COD_OP = " + StrToSQL(codigoOperacao.trimmed()));
}

// Answers true when the change is blocked, after showing the notice itself; callers only have to
// stop.
bool VerificaBloqueioAlteracao(const QDate& data, const QString& modulo)
{
    if (!dmGlobal || !data.isValid())
        return false;
    // T blocks every module, N only CB, and E every module except PV and OS. Any other value
    // blocks nothing and skips the date lookup.
    const QString regra = dmGlobal->ParamEmpresa("CBFECHAMES").trimmed().toUpper();
    const QString m = modulo.trimmed().toUpper();
    QString aviso;
    if (regra == "T")
        aviso = QStringLiteral("Não é possível alterar/excluir saldos anteriores ao período de processamento!");
    else if ((regra == "N" && m == "CB") || (regra == "E" && m != "PV" && m != "OS"))
        aviso = QStringLiteral("Não é possível alterar saldos anteriores ao período de processamento!");
    else
        return false;
    QDate processo;
    try {
        // The company query, when it is open and has the column, saves a trip to the database.
        db::Query& emp = dmGlobal->quEmpProc;
        if (emp.Active() && emp.FindField("PADATAPROCESSO"))
            processo = emp.FieldByName("PADATAPROCESSO").AsDate();
        else
            processo = ValorParametrizado(*dmGlobal,
                                          "select first 1 PADATAPROCESSO from AUGC01PA where PAEMPRESAATIVA = 'S'", {})
                           .toDate();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaBloqueioAlteracao", e, m);
        return false;
    }
    // The processing date itself is open: with the 10th stored, the 9th is blocked and the 10th is
    // not.
    if (!processo.isValid() || data >= processo)
        return false;
    MostraAviso(aviso);
    return true;
}

// ---------------------------------------------------------------- currencies and units
namespace {

// Year first and fixed width make text order equal to date order, which CotacaoMoeda relies on
// when it compares months: "202312" is below "202401".
QString AnoMes(const QDate& d) { return d.toString("yyyyMM"); }

// The quote of the day in the month's row, 0 when the row or the value is missing.
double CotacaoDoDia(db::Query& linha, const QDate& dia)
{
    if (linha.IsEmpty())
        return 0;
    // The row has one column for each day, numbered with two digits: the 5th is read from D05.
    db::Field* f = linha.FindField(QString("D%1").arg(dia.day(), 2, 10, QChar('0')));
    return f ? f->AsFloat() : 0;
}

// Leaves the month's row open for CotacaoDoDia. The text matches the one CotacaoMoedaZero
// prepares; keep the two equal.
void AbreMes(db::Query& q, const QString& moeda, const QDate& dia)
{
    q.Close();
    q.SetSQLText("select * from AGPC7601 where ANO_MES = :ANO_MES and MOEDA = :MOEDA");
    q.ParamByName("ANO_MES").SetAsString(AnoMes(dia));
    q.ParamByName("MOEDA").SetAsString(moeda);
    q.Open();
}

} // namespace

// Looks at the given day only and answers 0 when it has no quote, without the search backwards or
// the error of CotacaoMoeda.
double TdmGlobal::CotacaoMoedaZero(const QString& moeda, const QDate& data)
{
    try {
        // read for every item an order enters: the month's statement stays prepared for the session
        db::Query& q = dm::ComandoDoModulo(*this, "select * from AGPC7601 where ANO_MES = :ANO_MES and MOEDA = :MOEDA",
                                           IBTransaction1);
        AbreMes(q, moeda.trimmed(), data);
        const double r = CotacaoDoDia(q, data);
        // The statement outlives this call, so its cursor is closed here and not by a destructor.
        q.Close();
        return r;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CotacaoMoedaZero", e, moeda);
        return 0;
    }
}

double TdmGlobal::CotacaoMoeda(const QString& moeda, const QDate& data, bool retroceder)
{
    TraceScope t("[TdmGlobal.CotacaoMoeda]");
    const QString m = moeda.trimmed();
    double r = 0;
    try {
        db::Query q(&Database1, &IBTransaction1, "quCotacao");
        q.SetSQLText("select min(ANO_MES) from AGPC7601 where MOEDA = :MOEDA");
        q.ParamByName("MOEDA").SetAsString(m);
        q.Open();
        // The oldest month with a row is the lower bound of the search; without it a currency
        // whose quotes are all zero would be searched backwards without end.
        const QString primeiroMes = q.Fields(0).AsString().trimmed();
        q.Close();
        // A currency with no rows at all answers a quiet 0; the error below is for one that has
        // rows but no quote found.
        if (primeiroMes.isEmpty())
            return 0;
        AbreMes(q, m, data);
        r = CotacaoDoDia(q, data);
        // back day by day, but never before the currency's first month
        for (QDate dia = data.addDays(-1); r == 0 && retroceder && AnoMes(dia) >= primeiroMes; dia = dia.addDays(-1)) {
            // A new row is read only on crossing into another month: going from the 1st to the
            // last day of the month before, the two months differ. Other days reuse the open row.
            if (dia.month() != dia.addDays(1).month())
                AbreMes(q, m, dia);
            r = CotacaoDoDia(q, dia);
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CotacaoMoeda", e, m);
        return 0;
    }
    // Stands outside the try, so the handler above cannot turn this stop into a quiet 0.
    if (r == 0)
        ::MostraErro(QStringLiteral("Cotação da moeda não informada, dia ") + data.toString("dd/MM") +
                     ". Operação Abortada!");
    t("Resultado:" + QString::number(r, 'g', 15));
    return r;
}

double TdmGlobal::VerificaUnidadeFracionamento(const QString& unidade, bool mostrar, bool abortar, double quantidade)
{
    const QString u = unidade.trimmed();
    // Nothing to check without a unit, for zero or negative quantities, or for whole ones; the
    // 1e-9 margin forgives binary noise just above a whole number.
    if (u.isEmpty() || quantidade <= 0 || std::fabs(quantidade - std::trunc(quantidade)) < 1e-9)
        return quantidade;
    try {
        const QString fraciona =
            ValorParametrizado(*this, "select UMFRACIONA from UNMED where DESCRICAO = :UNIDADE", {{"UNIDADE", u}})
                .toString()
                .trimmed()
                .toUpper();
        // Only an explicit N forbids fractions. An unknown unit or an empty setting lets the
        // quantity through.
        if (fraciona != "N")
            return quantidade;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaUnidadeFracionamento", e, u);
        return quantidade;
    }
    // Cuts and never rounds up: 2.7 becomes 2 and 0.5 becomes 0, so the caller must be ready for
    // zero.
    const double inteira = std::trunc(quantidade);
    if (mostrar) {
        try {
            ::MostraAviso(QStringLiteral("Unidade de medida \"") + u +
                              QStringLiteral("\" não está configurada para permitir quantidades fracionadas."),
                          abortar);
        } catch (const db::EAbort&) {
            // the caller goes on with the integer part
        }
    }
    return inteira;
}
