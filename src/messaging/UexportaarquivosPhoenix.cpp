// The six files of the accounting system "Phoenix": fixed-width fields (or the same fields separated by ";"),
// their widths and zero-padded marks as tables beside the code.
#include "messaging/Uexportaarquivos.h"
#include "messaging/UexportaarquivosInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "shared/uProgresso.h"
#include "ui_Uexportaarquivos.h"
#include <QCheckBox>
#include <QDir>
#include <exception>
#include <optional>
#include <vector>

using namespace exportacao;

namespace {

// One field: its width, the column it comes from ("" for blanks) and whether it is zero-padded on the left.
struct CampoPhoenix {
    int largura;
    // The default is an empty string and not a null pointer, because Registro tells a blank field
    // by reading the first character of this text.
    const char* coluna = "";
    bool zeros = false;
};

// The company record, 18 fields, 322 characters.
const std::vector<CampoPhoenix> kEmpresa = {
    {8, "CODIGO"}, {38, "NOME"}, {2}, {41, "ENDERECO"}, {10}, {15}, {18, "BAIRRO"}, {9, "CEP"}, {31, "CIDADE"},
    {2, "ESTADO"}, {21, "CICCGC"}, {19, "INSC_EST"}, {6}, {10}, {38}, {20}, {14}, {20}};
// The chart of accounts, 17 fields, 222 characters.
const std::vector<CampoPhoenix> kPlanoContas = {
    {56, "XCCTACONTABILEXTERNA"}, {40, "DESCRICAO"}, {7}, {1}, {5}, {1}, {56}, {20}, {4}, {4}, {4}, {4}, {4}, {4}, {4},
    {4}, {4}};
// The standard histories.
const std::vector<CampoPhoenix> kHistoricos = {{5, "HCCODIGO"}, {40, "HCDESCRICAO"}};
// A cash movement, 9 fields, 332 characters.
const std::vector<CampoPhoenix> kMovimento = {{7, "NUMERO", true}, {5, "DIA_MES"},       {7, "CONTA1", true},
                                              {7, "CONTA2", true}, {17, "VALOR", true}, {5},
                                              {200, "HISTORICO"},  {42},                {42}};

// Every value of a fixed-width field goes through here, so the widths in the tables hold for blank
// fields too: an empty value still takes up its full width.
QString Ajusta(const CampoPhoenix& c, const QString& valor)
{
    return c.zeros ? RetornaCampoTamanhoCaracter(valor, c.largura, '0') : RetornaCampoTamanho(valor, c.largura);
}

// The fields padded to their widths, joined directly or by ";".
QString Registro(const std::vector<CampoPhoenix>& layout, const std::function<QString(const char*)>& valor,
                 bool separador)
{
    // The order of the table is the order of the fields in the record. A history record is 5 + 40
    // = 45 characters joined directly and 46 with ";", since the padding stays in both forms.
    QStringList campos;
    for (const CampoPhoenix& c : layout)
        campos << Ajusta(c, *c.coluna ? valor(c.coluna) : QString());
    return campos.join(separador ? ";" : "");
}

// Reads from the row the cursor is on, so the caller has to position the data set first.
QString DoDataSet(db::DataSet& ds, const char* coluna) { return ds.FieldByName(coluna).AsString(); }

// A date as the date fields show it ("dd/mm/yy"), or none when the text is empty; raises when unreadable.
struct DataInvalida {};
// Accepts two-digit and four-digit years. An empty result is an invalid QDate, which callers test
// with isValid(), while unreadable text raises DataInvalida; the two cases must stay apart.
QDate LeData(const QString& texto)
{
    QString t = texto;
    // Blanks and underscores are what an unfilled edit mask leaves, so "__/__/__" counts as empty
    // and not as an error. Only this copy is stripped; the parsing below uses the original text.
    t.remove(' ').remove('_');
    if (t.remove('/').isEmpty())
        return {};
    QDate d = QDate::fromString(texto.trimmed(), "dd/MM/yy");
    // Two-digit years are read as 19yy, so the years before 1950 move up a century: "26" gives
    // 1926 and becomes 2026, "49" becomes 2049, and "50" stays 1950.
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    // Text with a four-digit year fails the first format because characters are left over, and
    // gets its second chance here. Such a year is taken as typed, without the century shift.
    if (!d.isValid())
        d = QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    if (!d.isValid())
        throw DataInvalida{};
    return d;
}

// The external accounting code of an account.
QString ExternaDe(const QString& conta)
{
    // The argument is an SQL expression and not a value: a column such as xp.XCCODIGO or a whole
    // "case ... end". "first 1" keeps the subselect to a single row, as a scalar needs, and an
    // account without a match gives null. The alias x must not be used by the expression passed
    // in.
    return "(select first 1 x.XCCTACONTABILEXTERNA from ACXC9001 x where x.CONTA = " + conta + ")";
}

} // namespace

QString TfmExportaArquivos::PastaPhoenix() const
{
    // Asking for the folder also creates it. The returned path ends in "/", so callers append the
    // file name directly.
    const QString pasta = QDir(sCaminhoSistema).filePath("exportacao_Phoenix");
    QDir().mkpath(pasta);
    return pasta + "/";
}

bool TfmExportaArquivos::ComSeparador() const { return ui_->ckSeparador->isChecked(); }

// With "Com Separador" the ".csv" files: "Empresas.txt" becomes "Empresas.csv", "01.S26" "01.S26.csv".
QString TfmExportaArquivos::NomePhoenix(const QString& nome) const
{
    if (!ComSeparador())
        return PastaPhoenix() + nome;
    // Only ".txt" is cut off. In the other names the ending carries the year, so it has to survive
    // in front of ".csv".
    return PastaPhoenix() + (nome.endsWith(".txt") ? nome.chopped(4) : nome) + ".csv";
}

// Loads quPesquisa with the realised movements ("R") and the forecasts ("P") in one result and
// shows it in the grid. ImportarMovimento later walks this same query, so the column names and the
// TP_LANC marks are shared between the two.
void TfmExportaArquivos::PesquisarCXMovimentoExpArq(const QString& dataInicial, const QString& dataFinal,
                                                     const QString& contaInicial, const QString& contaFinal,
                                                     const QString& naoLido, const QString& filial)
{
    TraceScope t("[TfmExportaArquivos.PesquisarCXMovimentoExpArq]");
    (void)naoLido;
    QDate de, ate;
    try {
        de = LeData(dataInicial);
        ate = LeData(dataFinal);
    } catch (const DataInvalida&) {
        MostraAviso("Data informada inválida.", true);
    }
    // Builds the date condition for whichever date column a branch of the union uses; an empty
    // date leaves its side open. The end is taken as "before the next day": with 31/01/26 the test
    // is < 01/02/26, so a movement stamped 15:00 on the 31st still counts.
    auto periodo = [&](const QString& coluna) {
        QString r;
        if (de.isValid())
            r += " and " + coluna + " >= " + DateToSQL(de);
        if (ate.isValid())
            r += " and " + coluna + " < " + DateToSQL(ate.addDays(1));
        return r;
    };
    // These conditions use the alias m and so narrow only the realised movements; the two forecast
    // branches are limited by date alone. The accounts are compared as text, which makes leading
    // zeros matter.
    QString contas;
    if (!contaInicial.trimmed().isEmpty())
        contas += " and m.CONTA >= " + StrToSQL(contaInicial.trimmed());
    if (!contaFinal.trimmed().isEmpty())
        contas += " and m.CONTA <= " + StrToSQL(contaFinal.trimmed());
    if (!filial.trimmed().isEmpty())
        contas += " and m.LOCAL = " + StrToSQL(filial.trimmed());
    // Picks the two sides by direction. With CONTA 000050 and CODIGO_BANCO 000120, an amount in
    // VALOR_SAIDA gives 000050 as first side and 000120 as second; without one, the two change
    // places. A null VALOR_SAIDA takes the else path as well.
    const QString origem = "case when m.VALOR_SAIDA > 0 then m.CONTA else m.CODIGO_BANCO end";
    const QString destino = "case when m.VALOR_SAIDA > 0 then m.CODIGO_BANCO else m.CONTA end";
    // a forecast whose title falls due in its month of issue is left out (year and month compared)
    auto mesesDiferentes = [](const QString& emissao, const QString& vencimento) {
        // Year times 100 plus month makes one comparable number: January 2026 is 202601. Comparing
        // months alone would drop a title issued in January 2025 and due in January 2026. A null
        // due date makes the comparison null, so that title is left out too.
        return " and extract(year from " + emissao + ") * 100 + extract(month from " + emissao + ") <> extract(year from " +
               vencimento + ") * 100 + extract(month from " + vencimento + ")";
    };
    // The three selects are matched by position, with the names taken from the first, so a column
    // added or moved in one must change in all. "union all" keeps identical movements as separate
    // rows. A null XMCONTABILIZA counts as wanted; accounts from 000100 upwards need
    // CONTA_DE_BANCO = 'S'. In the forecasts a payable fills VALOR_SAIDA and a receivable
    // VALOR_ENTRADA, and a document number made only of zeros is skipped. The final order is type,
    // then date, so "P" rows come before "R" rows.
    const QString sql =
        "select cast('R' as varchar(1)) as TP_LANC, cast(" + origem + " as varchar(10)) as CONTA, "
        "cast(" + ExternaDe(origem) + " as varchar(20)) as CONTA_CONTABIL, cast(" + destino +
        " as varchar(10)) as CODIGO_BANCO, cast(" + ExternaDe(destino) + " as varchar(20)) as CPCTACTB, "
        "m.DATA_MVTO, m.VALOR_ENTRADA, m.VALOR_SAIDA, cast('Nro. Nota: ' || coalesce(trim(m.NUMERO_DOCUMENTO), '') || "
        "' Obs.:' || coalesce(substring(m.HISTORICO from 1 for 20), '') as varchar(300)) as HISTORICO "
        "from ACXM9201 m left join ACXC9001 co on co.CONTA = m.CONTA "
        "where coalesce(m.XMCONTABILIZA, '') <> 'N' and m.CONTA is not null "
        "and (m.CONTA < '000100' or co.CONTA_DE_BANCO = 'S')" + contas + periodo("m.DATA_MVTO") +
        " union all "
        "select cast('P' as varchar(1)), cast(xp.XCCODIGO as varchar(10)), cast(" + ExternaDe("xp.XCCODIGO") +
        " as varchar(20)), cast(xp.XPCTAPREVATIVOPASSIVO as varchar(10)), cast(xp.XPCTAPREVATIVOPASSIVO as varchar(20)), "
        "cp.DATA_EMISSAO, 0, xp.XPVALOR, cast('Nro. Nota: ' || trim(cp.NUMERO_DOCUMENTO) || ' Emitente: ' || "
        "coalesce(f.FNOME, '') || ' Obs.:' || coalesce(substring(cp.OBSERVACAO from 1 for 20), '') as varchar(300)) "
        "from ACXC94XP xp join ACPC6001 cp on cp.NUMERO_DOCUMENTO = xp.XPDOCUMENTO "
        "and cp.CODIGO_FORNECEDOR = xp.XPEMITENTE and cp.PGLOCAL = xp.XPLOCAL "
        "and cp.SEQUENCIA_DOCUMENTO = xp.CPSEQUENCIA left join AUGC0501 f on f.FCOD = cp.CODIGO_FORNECEDOR "
        "where xp.XPID = 'P' and trim(leading '0' from coalesce(cp.NUMERO_DOCUMENTO, '')) <> ''" +
        mesesDiferentes("cp.DATA_EMISSAO", "cp.DATA_VCTO") + periodo("cp.DATA_EMISSAO") +
        " union all "
        "select cast('P' as varchar(1)), cast(xp.XPCTAPREVATIVOPASSIVO as varchar(10)), cast(" +
        ExternaDe("xp.XPCTAPREVATIVOPASSIVO") + " as varchar(20)), cast(xp.XCCODIGO as varchar(10)), "
        "cast(xp.XPCTAPREVATIVOPASSIVO as varchar(20)), cr.DATA_EMISSAO, xp.XPVALOR, 0, cast('Nro. Nota: ' || "
        "trim(cr.NUMERO_DOCUMENTO) || ' Emitente: ' || coalesce(c.NOME, '') || ' Obs.:' || "
        "coalesce(substring(cr.OBSERVACAO from 1 for 20), '') as varchar(300)) "
        "from ACXC94XP xp join ACRC5001 cr on cr.NUMERO_DOCUMENTO = xp.XPDOCUMENTO "
        "and cr.CODIGO_CLIENTE = xp.XPEMITENTE and cr.CODIGO_FILIAL = xp.XPLOCAL and cr.SEQUENCIA = xp.CRSEQUENCIA "
        "left join AUGC0301 c on c.CODIGO_CLIENTE = cr.CODIGO_CLIENTE "
        "where xp.XPID = 'R' and trim(leading '0' from coalesce(cr.NUMERO_DOCUMENTO, '')) <> ''" +
        mesesDiferentes("cr.DATA_EMISSAO", "cr.DATA_VENCIMENTO") + periodo("cr.DATA_EMISSAO") +
        " order by 1, 6";
    ui::BusyCursor ampulheta;
    try {
        // The query may still be open from an earlier search and is closed before its statement
        // changes.
        quPesquisa.Close();
        quPesquisa.SetSQLText(sql);
        if (bDetectarErroSQL)
            MostraAviso(sql);
        quPesquisa.Open();
        ui_->dbgdPesquisa->SetDataSet(&quPesquisa);
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler so that a deliberate abort passes through and is not
        // reported as an invalid period.
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Período informado Inválido.\r" + db::ExceptionMessage(e));
        // Leaves here because the query did not open, so asking it whether it is empty would mean
        // nothing.
        return;
    }
    if (quPesquisa.IsEmpty())
        MostraAviso("Nenhum Registro Encontrado.");
}

void TfmExportaArquivos::btPesquisarClick()
{
    // The empty arguments mean no limit by account or branch.
    PesquisarCXMovimentoExpArq(ui_->mdEXPCTBDataINI->text(), ui_->mdEXPCTBDataFIN->text(), {}, {}, {}, {});
}

// Checks both dates before the first file is written. The end date must also be filled in, because
// its year becomes part of the names of the balance and movement files.
void TfmExportaArquivos::btGerarArquivosClick()
{
    TraceScope t("[TfmExportaArquivos.btGerarArquivosClick]");
    try {
        // Called only for its exception; the date itself is read again where it is needed.
        LeData(ui_->mdEXPCTBDataINI->text());
        if (!LeData(ui_->mdEXPCTBDataFIN->text()).isValid())
            throw DataInvalida{};
    } catch (const DataInvalida&) {
        MostraAviso("Data informada inválida.", true);
    }
    PastaPhoenix();
    ExportaCadEmpresa_PHOENIX();
    ExportaPlanoContas_PHOENIX();
    ExportaHistoricos_PHOENIX();
    ExportaSaldos_PHOENIX();
    // Both movement exports run the search again and keep one kind of row each, forecasts first.
    ImportarCxMovimentoExpArqPrevisao();
    ImportarCxMovimentoExpArq();
}

void TfmExportaArquivos::ExportaCadEmpresa_PHOENIX()
{
    TraceScope t("[TfmExportaArquivos.ExportaCadEmpresa_PHOENIX]");
    db::DataSet& ea = dmGlobal->quEmpresa;
    // Runs no query: the single record comes from the current row of the data module's quEmpresa.
    GravaArquivo(NomePhoenix("Empresas.txt"),
                 {Registro(kEmpresa, [&](const char* c) { return DoDataSet(ea, c); }, ComSeparador())});
}

void TfmExportaArquivos::ExportaPlanoContas_PHOENIX()
{
    TraceScope t("[TfmExportaArquivos.ExportaPlanoContas_PHOENIX]");
    // Read once ahead of the query, so that all rows of the file get the same form.
    const bool sep = ComSeparador();
    // The rows follow the internal account number, which is not itself exported.
    GravaArquivo(NomePhoenix("Plcontas.txt"),
                 Registros("select XCCTACONTABILEXTERNA, DESCRICAO from ACXC9001 order by CONTA", [&](db::DataSet& ds) {
                     return Registro(kPlanoContas, [&](const char* c) { return DoDataSet(ds, c); }, sep);
                 }));
}

void TfmExportaArquivos::ExportaHistoricos_PHOENIX()
{
    TraceScope t("[TfmExportaArquivos.ExportaHistoricos_PHOENIX]");
    const bool sep = ComSeparador();
    GravaArquivo(NomePhoenix("HPadrao.txt"),
                 Registros("select HCCODIGO, HCDESCRICAO from ACBC16HC order by HCCODIGO", [&](db::DataSet& ds) {
                     return Registro(kHistoricos, [&](const char* c) { return DoDataSet(ds, c); }, sep);
                 }));
}

void TfmExportaArquivos::ExportaSaldos_PHOENIX()
{
    TraceScope t("[TfmExportaArquivos.ExportaSaldos_PHOENIX]");
    const QDate inicio = LeData(ui_->mdEXPCTBDataINI->text());
    // The limit is the day after the start, exclusive. With a period starting 01/01/26, an account
    // with balances on 20/12/25 and 05/01/26 exports the one of 20/12/25.
    const QString limite = DateToSQL(inicio.addDays(1));
    const QDate ultima = LeData(ui_->mdEXPCTBDataFIN->text());
    // The remainder is padded to two digits: 2026 gives "26" and 2005 gives "05". Periods ending
    // in the same year share one name, so a later export replaces the earlier file.
    const QString nome = dmGlobal->ParamEmpresa("CODIGO") + ".S" + QString::number(ultima.year() % 100).rightJustified(2, '0');
    const std::vector<CampoPhoenix> layout = {{56, "CONTA"}, {17, "VALOR"}, {1, "SINAL"}};
    const bool sep = ComSeparador();
    // per account the row of its latest date up to the end of the period's first day (CONTA and DATA are the key)
    GravaArquivo(NomePhoenix(nome),
                 Registros("select s.CONTA, s.VALOR from ACXC9301 s where s.DATA = (select max(s2.DATA) from "
                           "ACXC9301 s2 where s2.CONTA = s.CONTA and s2.DATA < " + limite + ") order by s.CONTA",
                           [&](db::DataSet& ds) {
                               const double valor = ds.FieldByName("VALOR").AsFloat();
                               return Registro(layout, [&](const char* c) -> QString {
                                   // The names are compared as QByteArray because comparing two
                                   // const char* would compare addresses. The amount has a decimal
                                   // comma and no trailing zeros: 1500.00 becomes "1500" and
                                   // -150.50 becomes "-150,5".
                                   if (QByteArray(c) == "VALOR")
                                       return QString::number(valor, 'g', 15).replace('.', ',');
                                   // SINAL is no column of the statement, so it has to be answered
                                   // before the lookup in the data set. Zero counts as "C".
                                   if (QByteArray(c) == "SINAL")
                                       return valor >= 0 ? "C" : "D";
                                   return DoDataSet(ds, c);
                               }, sep);
                           }));
}

void TfmExportaArquivos::ImportarCxMovimentoExpArqPrevisao()
{
    // With company code 01 and a period ending in 2026 the file is "01.PREV26".
    ImportarMovimento("P", dmGlobal->ParamEmpresa("CODIGO") + ".PREV");
}

void TfmExportaArquivos::ImportarCxMovimentoExpArq()
{
    ImportarMovimento("R", dmGlobal->ParamEmpresa("CODIGO") + ".M");
}

// Shared by both movement files: tipo selects the rows by TP_LANC and also decides which account
// comes first. The lines are collected in memory and written only after the whole walk.
void TfmExportaArquivos::ImportarMovimento(const QString& tipo, const QString& prefixo)
{
    TraceScope t("[TfmExportaArquivos.ImportarMovimento" + tipo + "]");
    const QDate ultima = LeData(ui_->mdEXPCTBDataFIN->text());
    const QString arquivo = NomePhoenix(prefixo + QString::number(ultima.year() % 100).rightJustified(2, '0'));
    // Loads the rows afresh from the date fields. It also attaches the grid to the query, so the
    // detaching below has to come after it.
    btPesquisarClick();
    ui::DBGrid& grade = *ui_->dbgdPesquisa;
    // Gives the grid its query back on every way out, exceptions included. It is declared before
    // the grid is detached, so nothing can fail in between and leave the grid empty.
    struct Restaura {
        TfmExportaArquivos& f;
        ui::DBGrid& grade;
        ~Restaura() { grade.SetDataSet(&f.quPesquisa); }
    } restaura{*this, grade};
    ui::BusyCursor ampulheta;
    grade.SetDataSet(nullptr);
    // Counts the rows of both kinds, because the loop passes over both.
    const int n = quPesquisa.RecordCount();
    // the module's progress window; its stop writes no file of this kind (half the movements would read as all)
    // and ends the generation there
    std::optional<FaseProgresso> fase(std::in_place, n,
                                      "Aguarde. Convertendo " + QString::number(n) + " lançamento(s)... ");
    const bool sep = ComSeparador();
    QStringList linhas;
    // numero counts the lines written and linha the rows read. With three forecasts ahead of it,
    // the first realised movement is row 4 but gets number 0, written as "0000000".
    int numero = 0, linha = 0;
    for (quPesquisa.First(); !quPesquisa.Eof(); quPesquisa.Next()) {
        if (fase->Interrompida()) {
            // Closes the progress window before the message appears.
            fase.reset();
            // The check comes before the increment, so linha + 1 is the row that was about to be
            // converted.
            t("Exportação interrompida pelo usuário na linha " + QString::number(linha + 1));
            MostraAviso("Exportação interrompida pelo usuário. O arquivo " + arquivo + " não foi gerado.", true);
        }
        ++linha;
        if (quPesquisa.FieldByName("TP_LANC").AsString().trimmed() != tipo) {
            // Skipped rows advance the progress as well, since the total includes them.
            fase->Passo();
            continue;
        }
        const double saida = quPesquisa.FieldByName("VALOR_SAIDA").AsFloat();
        const double entrada = quPesquisa.FieldByName("VALOR_ENTRADA").AsFloat();
        // A positive outgoing amount wins over an incoming one. If neither is positive, the line
        // is still written, with 0.
        const double valor = saida > 0 ? saida : entrada > 0 ? entrada : 0;
        // forecasts from their account to the other; realised movements the other way round
        const QString conta1 = quPesquisa.FieldByName(tipo == "P" ? "CONTA_CONTABIL" : "CPCTACTB").AsString().trimmed();
        const QString conta2 = quPesquisa.FieldByName(tipo == "P" ? "CPCTACTB" : "CONTA_CONTABIL").AsString().trimmed();
        const QString diaMes = quPesquisa.FieldByName("DATA_MVTO").AsDateTime().toString("dd/MM");
        const QString numeroTexto = QString::number(numero++);
        // Supplies the fields computed above under names that the query does not have, or has with
        // another content. Any other name, such as HISTORICO, is read from the current row, so a
        // new name in kMovimento needs a query column or a branch here.
        const auto valorDe = [&](const char* c) -> QString {
            const QByteArray col(c);
            if (col == "NUMERO") return numeroTexto;
            if (col == "DIA_MES") return diaMes;
            if (col == "CONTA1") return conta1;
            if (col == "CONTA2") return conta2;
            if (col == "VALOR") return Dinheiro(valor);
            return quPesquisa.FieldByName(c).AsString();
        };
        QString r;
        if (sep) {
            // field 1, "; ", day "/" month, then fields 3 to 9 separated by ";"
            QStringList resto;
            // Starts at the third field because the first two are put in by hand below.
            for (size_t i = 2; i < kMovimento.size(); ++i)
                resto << Ajusta(kMovimento[i], *kMovimento[i].coluna ? valorDe(kMovimento[i].coluna) : QString());
            // The day and month go in unpadded after "; ", unlike in Registro. A line begins like
            // "0000000; 05/01;0000123;" when the first account is 123.
            r = Ajusta(kMovimento[0], numeroTexto) + "; " + diaMes + ";" + resto.join(';');
        } else {
            r = Registro(kMovimento, valorDe, false);
        }
        linhas << r;
        fase->Passo("Aguarde. " + QString::number(linha) + " registros convertidos de " + QString::number(n));
    }
    // The progress window goes away before GravaArquivo announces the file.
    fase.reset();
    // Also reached when no row matched, with an empty list.
    GravaArquivo(arquivo, linhas);
}
