// The recipients of a mass mailing: up to three selects (customers, suppliers, contacts) by "Destino", each
// with the conditions of the filters that apply to its source; typed lists taken apart and quoted.
#include "messaging/Uemailauto.h"
#include "messaging/UemailautoInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "shared/uGlobal.h"
#include "ui_Uemailauto.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace maladireta {

const std::vector<ColunaPesquisa>& ColunasPesquisa()
{
    static const std::vector<ColunaPesquisa> c = {
        {"Codigo", "Código", 75}, {"Nome", "Nome", 185}, {"Email", "Email", 231}, {"ID", "Tipo", 80}};
    return c;
}

QString ListaSQL(const QString& texto)
{
    QStringList codigos;
    for (QString c : texto.split(',')) {
        c = c.trimmed();
        while (c.size() >= 1 && (c.startsWith('\'') || c.startsWith('"')))
            c.remove(0, 1);
        while (c.size() >= 1 && (c.endsWith('\'') || c.endsWith('"')))
            c.chop(1);
        c = c.trimmed();
        if (!c.isEmpty())
            codigos << StrToSQL(c);
    }
    return codigos.isEmpty() ? QString() : "(" + codigos.join(", ") + ")";
}

QString CodigoClassificacao(const QString& entrada)
{
    const QString t = entrada.trimmed();
    return t.isEmpty() ? QString() : t.left(1);
}

QString TextoMemo(const QPlainTextEdit* memo)
{
    const QString t = memo->toPlainText();
    if (t.isEmpty())
        return {};
    return t.split('\n').join("\r\n") + "\r\n";
}

} // namespace maladireta

namespace {

using maladireta::CodigoClassificacao;
using maladireta::ListaSQL;

// The three sources: their select (the e-mail column of the customers by "Email Comercial") and their rows.
struct Fonte {
    const char* id;
    const char* select;
};
const Fonte kFontes[] = {
    {"C", "select cast(c.CODIGO_CLIENTE as varchar(10)) as Codigo, cast(c.NOME as varchar(100)) as Nome, "
          "cast(c.CONTATO as varchar(100)) as Contato, cast({EMAIL} as varchar(100)) as Email, "
          "cast('C' as varchar(1)) as ID from AUGC0301 c where c.CODIGO_CLIENTE is not null"},
    {"F", "select cast(f.FCOD as varchar(10)) as Codigo, cast(f.FNOME as varchar(100)) as Nome, "
          "cast(f.FCONTATO as varchar(100)) as Contato, cast(f.FOBS2 as varchar(100)) as Email, "
          "cast('F' as varchar(1)) as ID from AUGC0501 f where f.FCOD is not null"},
    {"A", "select cast(a.ANCODIGO as varchar(10)) as Codigo, cast(a.ANNOME as varchar(100)) as Nome, "
          "cast(a.ANCONTATO as varchar(100)) as Contato, cast(a.ANEMAIL as varchar(100)) as Email, "
          "cast('A' as varchar(1)) as ID from AUGC3701 a "
          "left join AUGC0301 c on a.ANVINCULOCATEGORIA = 'C' and c.CODIGO_CLIENTE = a.ANVINCULOCODIGO "
          "where a.ANCODIGO is not null"},
};

// The customers' registration date is kept as "dd/mm/yy" text: compared as the date it holds.
const char* const kDataCadastroCliente =
    "(case when c.DATA_CADASTRO similar to '[0-9]{2}/[0-9]{2}/[0-9]{2}' "
    "then cast(replace(c.DATA_CADASTRO, '/', '.') as timestamp) end)";

// month * 100 + day of a date, so a birthday range may run across the new year.
const char* const kDiaDoAno = "(extract(month from a.ANDATA) * 100 + extract(day from a.ANDATA))";

int DiaDoAno(const QDate& d) { return d.month() * 100 + d.day(); }

QString DataTexto(const ui::DateEdit* ed)
{
    return ed->IsBlank() ? QString() : ed->text();
}

// A list condition: in (or, excluding, not in) the codes typed; "" when the list holds no code.
QString CondicaoLista(const QString& coluna, const QString& lista, bool exceto)
{
    const QString l = ListaSQL(lista);
    if (l.isEmpty())
        return {};
    return exceto ? " and coalesce(" + coluna + ", '') not in " + l : " and " + coluna + " in " + l;
}

// The line-of-business list of a customer: its own line or one of its further lines (AUGC03RR).
QString CondicaoRamos(const QString& cliente, const QString& ramo, const QString& lista, bool exceto)
{
    const QString l = ListaSQL(lista);
    if (l.isEmpty())
        return {};
    const QString vinculo = "exists (select 1 from AUGC03RR rr where rr.CLCODIGO = " + cliente +
                            " and rr.RACODIGO in " + l + ")";
    if (exceto)
        return " and coalesce(" + ramo + ", '') not in " + l + " and not " + vinculo;
    return " and (" + ramo + " in " + l + " or " + vinculo + ")";
}

bool Excetos(const QLabel* rotulo) { return rotulo->text().contains("(Excetos)"); }

// The chosen field of a register's list, by its label: only a stored column of the register's own table.
QString CondicaoCampo(const QString& alias, const char* dataSet, const char* tabela, const QComboBox* campos,
                      const QLineEdit* valor)
{
    if (valor->text().trimmed().isEmpty() || campos->currentText().isEmpty())
        return {};
    db::DataSet* ds = dmGlobal->DataSetPorNome(dataSet);
    if (!ds)
        return {};
    const QString campo = GetFieldbyDisplay(campos->currentText(), *ds);
    const db::Field* f = ds->FindField(campo);
    if (!f || f->Kind != db::FieldKind::fkData || !dmGlobal->VerificaExistenciaTabelaCampo(tabela, campo))
        return {};
    return dmGlobal->AdicionaFiltro("upper(" + alias + "." + campo + ")", valor->text().toUpper(), {},
                                    db::FieldType::ftString, "C");
}

} // namespace

QString TfmEmailAutomatico::SQLPesquisa()
{
    TdmGlobal& dm = *dmGlobal;
    Ui::TfmEmailAutomatico& u = *ui_;
    const int destino = Destino();
    const bool ramoStatus = u.laFiltroDiverso->text() == "Ramo/Status";
    const bool codigoCliente = u.laSelCod->text() == "Clientes";
    const QString aniversarioIni = DataTexto(u.mdAniversarioIni), aniversarioFim = DataTexto(u.mdAniversarioFim);
    const QString cadastroIni = DataTexto(u.mdCadastroIni), cadastroFim = DataTexto(u.mdCadastroFim);
    QStringList selects;

    if (destino == 0 || destino == 3) {
        const bool comercial = u.ckEmailComercial->isChecked();
        QString s = QString(kFontes[0].select).replace("{EMAIL}", comercial ? "c.EMAILCOMERCIAL" : "c.EMAIL");
        s += CondicaoLista("c.CODIGO_CLIENTE", u.edCodIni->text(), false);
        s += dm.AdicionaFiltro("c.CLDATANASCIMENTO", aniversarioIni, aniversarioFim, db::FieldType::ftDateTime, "F");
        s += dm.AdicionaFiltro(kDataCadastroCliente, cadastroIni, cadastroFim, db::FieldType::ftDateTime, "F");
        s += dm.AdicionaFiltro("c.CIDADE", u.edCidade->text(), {}, db::FieldType::ftString, "C");
        s += dm.AdicionaFiltro("c.ESTADO", u.cbEstado->currentText(), {}, db::FieldType::ftString, "C");
        s += dm.AdicionaFiltro("c.TIPO_CLIENTE", CodigoClassificacao(u.cbClassificaCliente->currentText()), {},
                               db::FieldType::ftString, "=");
        if (u.ckExcClassInativo->isChecked())
            s += dm.AdicionaFiltro("c.TIPO_CLIENTE", "5", {}, db::FieldType::ftString, "E");
        s += CondicaoRamos("c.CODIGO_CLIENTE", "c.RAMO", u.edRamosCli->text(), Excetos(u.laRamosCli));
        s += CondicaoLista("c.CODIGO_REPRESENTACAO", u.edVendedoresCli->text(), Excetos(u.laVendedoresCli));
        s += CondicaoLista("c.FOREPRESENTADA", u.edRepresentantesCli->text(), Excetos(u.laRepresentantesCli));
        if (ramoStatus)
            s += dm.AdicionaFiltro("c.RAMO", u.edRamoIni->text(), u.edRamoFim->text(), db::FieldType::ftString, "F");
        if (codigoCliente)
            s += dm.AdicionaFiltro("c.CODIGO_CLIENTE", u.edCodCliIni->text(), u.edCodCliFim->text(),
                                   db::FieldType::ftString, "F");
        s += CondicaoCampo("c", "quCliente", "AUGC0301", u.cbCamposCli, u.edAlternativoCli);
        selects << s;
    }
    if (destino == 1 || destino == 3) {
        QString s = kFontes[1].select;
        s += CondicaoLista("f.FCOD", u.edCodIni->text(), false);
        s += dm.AdicionaFiltro("f.UGINSERIDO", cadastroIni, cadastroFim, db::FieldType::ftDateTime, "F");
        s += dm.AdicionaFiltro("f.FCIDADE", u.edCidade->text(), {}, db::FieldType::ftString, "C");
        s += dm.AdicionaFiltro("f.FUF", u.cbEstado->currentText(), {}, db::FieldType::ftString, "C");
        s += dm.AdicionaFiltro("f.FOCLASSIFICACAO", CodigoClassificacao(u.cbClassificaFornecedor->currentText()), {},
                               db::FieldType::ftString, "=");
        if (ramoStatus)
            s += dm.AdicionaFiltro("f.FSTATUS", u.edRamoIni->text(), u.edRamoFim->text(), db::FieldType::ftString,
                                   "F");
        s += CondicaoCampo("f", "quPrestador", "AUGC0501", u.cbCamposFor, u.edAlternativoFor);
        selects << s;
    }
    if (destino == 2 || destino == 3) {
        QString s = kFontes[2].select;
        s += CondicaoLista("a.ANVINCULOCODIGO", u.edCodIni->text(), false);
        s += dm.AdicionaFiltro("a.UGINSERIDO", cadastroIni, cadastroFim, db::FieldType::ftDateTime, "F");
        // birthdays by day and month, a range that passes the new year wrapping round
        const QDate de = u.mdAniversarioIni->Date(), ate = u.mdAniversarioFim->Date();
        if (de.isValid() && ate.isValid())
            s += DiaDoAno(de) <= DiaDoAno(ate)
                     ? QString(" and %1 between %2 and %3").arg(kDiaDoAno).arg(DiaDoAno(de)).arg(DiaDoAno(ate))
                     : QString(" and (%1 >= %2 or %1 <= %3)").arg(kDiaDoAno).arg(DiaDoAno(de)).arg(DiaDoAno(ate));
        else if (de.isValid())
            s += QString(" and %1 >= %2").arg(kDiaDoAno).arg(DiaDoAno(de));
        else if (ate.isValid())
            s += QString(" and %1 <= %2").arg(kDiaDoAno).arg(DiaDoAno(ate));
        s += dm.AdicionaFiltro("c.CIDADE", u.EdCidadeCont->text(), {}, db::FieldType::ftString, "C");
        s += dm.AdicionaFiltro("c.ESTADO", u.EdUFCont->text(), {}, db::FieldType::ftString, "C");
        s += dm.AdicionaFiltro("c.TIPO_CLIENTE", CodigoClassificacao(u.cbClassificaClienteCont->currentText()), {},
                               db::FieldType::ftString, "=");
        s += CondicaoRamos("c.CODIGO_CLIENTE", "c.RAMO", u.edRamosCont->text(), Excetos(u.laRamosCont));
        s += CondicaoLista("c.CODIGO_REPRESENTACAO", u.edVendedoresCont->text(), Excetos(u.laVendedoresCont));
        s += CondicaoLista("c.FOREPRESENTADA", u.edRepresentantesCont->text(), Excetos(u.laRepresentantesCont));
        if (ramoStatus)
            s += dm.AdicionaFiltro("a.RACODIGO", u.edRamoIni->text(), u.edRamoFim->text(), db::FieldType::ftString, "F");
        else
            s += dm.AdicionaFiltro("a.ANSEQUENCIA", u.edRamoIni->text(), u.edRamoFim->text(), db::FieldType::ftInteger,
                                   "F");
        if (!codigoCliente)
            s += dm.AdicionaFiltro("a.ANCODIGO", u.edCodCliIni->text(), u.edCodCliFim->text(),
                                   db::FieldType::ftInteger, "F");
        s += dm.AdicionaFiltro("a.ANTIPO", CodigoClassificacao(u.cbClassificaContato->currentText()), {},
                               db::FieldType::ftString, "=");
        s += CondicaoCampo("a", "quAniversariante", "AUGC3701", u.cbCamposCont, u.edAlternativoCont);
        selects << s;
    }
    // rows in the order of their kind and code
    return selects.join(" Union All ") + (selects.size() > 1 ? " order by 5, 1" : " order by 1");
}

void TfmEmailAutomatico::PesquisarEmail(db::Query& query)
{
    TraceScope t("[TfmEmailAutomatico.PesquisarEmail]");
    const QString sql = SQLPesquisa();
    query.Close();
    query.SetSQLText(sql);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Consulta Mala Direta.", sql, false, "Confirmação");
    query.Open();
    if (db::Field* id = query.FindField("ID"))
        id->OnGetText = [](db::Field& f, QString& texto, bool) {
            const QString v = f.AsString().trimmed();
            texto = v == "C" ? QStringLiteral("Cliente") : v == "F" ? QStringLiteral("Fornecedor")
                            : v == "A"                      ? QStringLiteral("Contato")
                                                            : v;
        };
}
