// Payment-term tables (AFVT0101) and their fixed days (AFVT01TVDF): fields, code lists, defaults, the save
// checks, the average of the instalment days, the audit of a delete and the loaders.
#include "sales/dmVendas.h"
#include "sales/dmVendasCampos.h"
#include "sales/dmVendasInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <exception>
#include <vector>
#include <QStringList>
#include <QStringLiteral>
#include <utility>

namespace {

constexpr db::FieldType tvTxt = db::FieldType::ftString, tvDbl = db::FieldType::ftFloat,
                        tvInt = db::FieldType::ftInteger, tvSml = db::FieldType::ftSmallint,
                        tvDat = db::FieldType::ftDateTime;
using vendas::Formato;
using vendas::Obrigatorio;
using vendas::NaoGravado;

} // namespace

// One list drives both sides: DeclaraCampos turns it into the dataset's fields, and
// CriaTabelasVencimento builds the insert and update texts from it. A new row is therefore written
// to the database at once unless it carries NaoGravado, so its name must be a real column of
// AFVT0101.
const std::vector<vendas::CampoVenda>& vendas::CamposTabVenc()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference. The third value is the text length; the number and date columns carry 0 there.
    static const std::vector<vendas::CampoVenda> c{
        {"CODIGO", tvTxt, 5, "Código", Obrigatorio, Formato::Nenhum},
        {"DESCRICAO", tvTxt, 40, "Descrição", 0, Formato::Nenhum},
        {"QUANTAS_VEZES", tvDbl, 0, "Quantas Vezes", 0, Formato::Nenhum},
        {"DIA__INICIAL", tvTxt, 3, "Dias para 1ª Prestação", 0, Formato::Nenhum},
        {"DIA_VARIAVEIL", tvTxt, 2, "Dias das Outras Prest.", 0, Formato::Nenhum},
        {"DIAS_3_MENSALIDADE", tvTxt, 2, "Dias Variados (3 Prest.)", 0, Formato::Nenhum},
        {"MEDIA_DD", tvTxt, 3, "Media DD", 0, Formato::Nenhum},
        {"TP_FATURAMENTO", tvTxt, 1, "Tipo Faturamento", 0, Formato::Nenhum},
        {"VALOR_MINIMO", tvDbl, 0, "Valor Mínimo", 0, Formato::Moeda},
        {"TVVALORMAXIMO", tvDbl, 0, "Valor Máximo", 0, Formato::Moeda},
        {"DP_DOC", tvDbl, 0, "Percentual de Entrada", 0, Formato::Taxa},
        {"ACRESCIMO", tvDbl, 0, "Acréscimo Sobre Venda", 0, Formato::Taxa},
        {"DESCONTO", tvDbl, 0, "Desconto Sobre Venda", 0, Formato::Taxa},
        {"TVACRESCIMOPARCELA", tvDbl, 0, "Acréscimo Sobre Parcela", 0, Formato::Taxa},
        {"TVDESCONTOPARCELA", tvDbl, 0, "Desconto Sobre Parcela", 0, Formato::Taxa},
        {"PARCELA_VAR1", tvDbl, 0, "Valor % (1ª parc.)", 0, Formato::Taxa},
        {"PARCELA_VAR2", tvDbl, 0, "Valor % (2ª parc.)", 0, Formato::Taxa},
        {"PARCELA_VAR3", tvDbl, 0, "Valor % (3ª parc.)", 0, Formato::Taxa},
        {"TVPARCELAVAR4", tvDbl, 0, "Valor % (4ª parc.)", 0, Formato::Taxa},
        {"VENCIMENTO_VAR1", tvTxt, 10, "Vencimento (1ª parc.)", 0, Formato::Nenhum},
        {"VENCIMENTO_VAR2", tvTxt, 10, "Vencimento (2ª parc.)", 0, Formato::Nenhum},
        {"VENCIMENTO_VAR3", tvTxt, 10, "Vencimento (3ª parc.)", 0, Formato::Nenhum},
        {"TVVENCIMENTOVAR4", tvDat, 0, "Vencimento (4ª parc.)", 0, Formato::Nenhum},
        {"MENSAGEM", tvTxt, 20, "Mensagem", 0, Formato::Nenhum},
        {"BOLETO", tvTxt, 20, "Boleto", 0, Formato::Nenhum},
        {"OBSERVACAO_DA_TABELA", tvTxt, 20, "Observações", 0, Formato::Nenhum},
        {"MOSTRAR_DESDOBRAMENTO", tvTxt, 1, "Mostrar Vcto. no Desdobre", 0, Formato::Nenhum},
        {"BCCODIGO", tvTxt, 3, "Código do Banco", 0, Formato::Nenhum},
        {"TVINTERNET", tvTxt, 1, "Disponível Para Internet", 0, Formato::Nenhum},
        {"TVCUPOMFISCAL", tvTxt, 1, "Disponível para ECF", 0, Formato::Nenhum},
        {"OFCODIGO", tvTxt, 5, "Código da Operação", 0, Formato::Nenhum},
        {"TVFINALIDADE", tvTxt, 1, "Finalidade", 0, Formato::Nenhum},
        {"TVMOSTRADESCRICAO", tvTxt, 1, "Mostrar Descrição", 0, Formato::Nenhum},
        {"TVMANUAL", tvTxt, 1, "Vencimentos Manuais (S/N)", 0, Formato::Nenhum},
        {"TVQUITARPARCELA", tvTxt, 1, "Quitar Parcela", 0, Formato::Nenhum},
        {"TVMANUALDIAS", tvTxt, 100, "Dias de Vencimento Manual", 0, Formato::Nenhum},
        {"TVTIPODOCUMENTO", tvTxt, 2, "Tipo Documento CR", 0, Formato::Nenhum},
        {"TVCUSTOFINANCEIRO", tvDbl, 0, "% Custo Financeiro", 0, Formato::Taxa},
        {"TVRECIBO", tvTxt, 1, "Emitir Recibo", 0, Formato::Nenhum},
        {"TVARQCONDICAO", tvTxt, 10, "Arquivo Externo - Código", 0, Formato::Nenhum},
        {"TVCREDITO", tvTxt, 1, "Validar Crédito", 0, Formato::Nenhum},
        {"TVCAMPODESCONTO", tvTxt, 1, "Tipo Desconto", 0, Formato::Nenhum},
        {"TVDIAFIXO", tvSml, 0, "Dia Fixo", 0, Formato::Nenhum},
        {"TVDIASEMANA", tvTxt, 1, "Dia de Semana", 0, Formato::Nenhum},
        {"TVTIPOESPECIFICO", tvTxt, 1, "Tipo Específico", 0, Formato::Nenhum},
        {"MGCODIGO", tvTxt, 3, "Código Mensagem", 0, Formato::Nenhum},
        {"PVCOMISSAO", tvDbl, 0, "", 0, Formato::Taxa},
        {"IDCODIGO", tvInt, 0, "Id Código", 0, Formato::Nenhum},
        {"TVAGRUPADORPDV", tvInt, 0, "", 0, Formato::Nenhum},
        {"TVNAOENVIANOXML", tvTxt, 1, "Não enviar Tag de Fatura no XML da NF-e", 0, Formato::Nenhum},
        {"TVTEF", tvTxt, 1, "TEF (S/N)", 0, Formato::Nenhum},
        // stamps kept by the database
        {"UGORIGINADO", tvTxt, 2, "", NaoGravado, Formato::Nenhum},
        {"UGMODIFICADO", tvDat, 0, "", NaoGravado, Formato::Nenhum},
        {"UGINSERIDOREG", tvDat, 0, "", NaoGravado, Formato::Nenhum},
        {"UGMODIFICADOREG", tvDat, 0, "", NaoGravado, Formato::Nenhum},
    };
    return c;
}

namespace {

// Code lists of the payment-term table: fixed texts, a domain for the codes not listed, and the text of
// any other code.
struct ListaTabela {
    // Has to name a field declared in CamposTabVenc, because CriaTabelasVencimento looks it up
    // with FieldByName to attach the display text.
    const char* coluna;
    // Compared exactly, case included, and the first match wins.
    std::vector<std::pair<const char*, const char*>> codigos;
    // Empty means no domain: an unlisted code then goes straight to `outro`.
    const char* dominio = "";
    // Reached when there is no domain or when the code itself is empty.
    const char* outro = "";
};

// The display handlers set in CriaTabelasVencimento keep references to these elements, so the list
// must stay static and unchanged after it is built; a local or a resized vector would leave them
// dangling.
const std::vector<ListaTabela>& ListasTabela()
{
    static const std::vector<ListaTabela> l{
        {"TP_FATURAMENTO", {{"D", "Diário"}, {"S", "Semanal"}, {"I", "Imediato"}}},
        {"TVCUPOMFISCAL", {{"S", "Sim"}, {"N", "Não"}, {"A", "Apenas Funcionário"}, {"E", "ECF e Funcionário"}}},
        {"TVFINALIDADE", {{"C", "Compra"}, {"V", "Venda"}, {"I", "Inativo"}}, "", "Ambos"},
        {"TVMANUAL", {{"E", "Entrada"}, {"A", "Apenas Percentual de Entrada"}}, "SIMNAO"},
        {"TVQUITARPARCELA", {{"A", "Aberto"}}, "SIMNAO"},
        {"TVCAMPODESCONTO", {{"V", "V - Valor Documento"}, {"D", "D - Valor Desconto"}}},
        {"TVDIASEMANA", {{"D", "D - Dia Útil"}}, "DIASEMANA"},
        {"TVTIPOESPECIFICO",
         {{"Q", "Q - Fora Quinzena"}, {"M", "M - Fora Mês"}, {"F", "F - Dias Fixos"}, {"R", "R - Resgate de Pontuação"},
          {"P", "P - Primeira parcela com Tipo 7 - R$"}}},
        {"TVTIPODOCUMENTO", {}, "CRTIPO"},
        {"MOSTRAR_DESDOBRAMENTO", {}, "SIMNAO"},
        {"TVINTERNET", {}, "SIMNAO"},
        {"TVMOSTRADESCRICAO", {}, "SIMNAO"},
        {"TVRECIBO", {}, "SIMNAO"},
        {"TVCREDITO", {}, "SIMNAO"},
        {"TVNAOENVIANOXML", {}, "SIMNAO"},
        {"TVTEF", {}, "SIMNAO"},
    };
    return l;
}

// Tries the fixed texts, then the domain, then `outro`. TVFINALIDADE "C" gives "Compra" and an
// empty one gives "Ambos"; TVMANUAL "E" gives "Entrada", while "S" is not listed there and is
// looked up in SIMNAO.
QString TextoTabela(const ListaTabela& l, const QString& codigo)
{
    // The codes are plain ASCII, but the texts have accents and must be read as UTF-8.
    for (const auto& [c, t] : l.codigos)
        if (codigo == QString::fromLatin1(c))
            return QString::fromUtf8(t);
    // An empty code never reaches the domain lookup: an empty TVMANUAL shows `outro`, which is
    // blank for that column.
    if (*l.dominio && !codigo.isEmpty())
        return RetornaSituacaoEquivalente(codigo, QString::fromLatin1(l.dominio));
    return QString::fromUtf8(l.outro);
}

// A day count typed as text adds only when it is a whole number.
int DiasDoTexto(const QString& texto)
{
    bool ok = false;
    // Spaces around the number are accepted: " 30 " counts 30, while "30/60" and an empty text
    // count 0 instead of stopping the average.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Writes MEDIA_DD from the number of instalments and the three day fields of the current record.
// It runs from the change events of those four fields, so it has to cope with a record that is
// only partly typed.
void TdmVendas::TVCalcularMediasDD()
{
    db::DataSet& t = quTabVenc;
    const double vezes = t.FieldByName("QUANTAS_VEZES").AsFloat();
    // Written as a negated comparison so that a value that is not a number leaves here too, along
    // with zero and negatives. MEDIA_DD keeps what it had.
    if (!(vezes > 0))
        return;
    // The fraction is dropped: 2.5 instalments count as 2. A value such as 0.5 becomes 0, and the
    // next test keeps it from reaching the division below.
    const int n = int(vezes);
    if (n <= 0)
        return;
    int soma = 0;
    // The first instalment takes DIA__INICIAL, the second DIA_VARIAVEIL, and the third and later
    // ones all repeat DIAS_3_MENSALIDADE. With 4 instalments and 30, 60 and 90 the sum is 30 + 60
    // + 90 + 90 = 270.
    for (int i = 1; i <= n; ++i)
        soma += DiasDoTexto(t.FieldByName(i == 1 ? "DIA__INICIAL" : i == 2 ? "DIA_VARIAVEIL" : "DIAS_3_MENSALIDADE")
                                .AsString());
    // Only a record at rest is put in edit; one being inserted or edited stays in its state, so
    // the insert is not disturbed.
    if (t.State() == db::DataSetState::dsBrowse)
        t.Edit();
    // Whole division, so the average is cut and not rounded: 270 over 4 instalments gives "67".
    // MEDIA_DD has no change event of its own here, so this write does not start the calculation
    // again.
    t.FieldByName("MEDIA_DD").SetAsString(QString::number(soma / n));
}

// Loads one table or, with a blank code, all of them. The narrowed text stays in quTabVenc after
// the call, so whoever needs the full list again must call this with an empty code, as
// FinalizaSimulacao does.
void TdmVendas::CarregaTabelaVencimento(const QString& codigo)
{
    TraceScope t("[TdmGlobal.CarregaTabelaVencimento]");
    // Closed before its text is replaced, and opened again only when the text is complete.
    quTabVenc.Close();
    quTabVenc.SQL = {"select tab.* from AFVT0101 tab"};
    if (!codigo.trimmed().isEmpty())
        quTabVenc.SQL << "where tab.CODIGO = " + StrToSQL(codigo);
    quTabVenc.SQL << "order by tab.DESCRICAO";
    quTabVenc.Open();
}

// Loads the days of one table. Unlike CarregaTabelaVencimento, a blank code does not widen the
// read: the condition is applied in every case.
void TdmVendas::CarregaTabelaVencimentoDF(const QString& codigo)
{
    quTabVencDF.Close();
    quTabVencDF.SQL = {"select * from AFVT01TVDF where TVCODIGO = " + StrToSQL(codigo)};
    quTabVencDF.Open();
}

// Wires both datasets: fields, statements, then handlers. The fields have to be declared before
// the handlers, which are attached through FieldByName. The handlers keep `this` and `dm` by
// reference, so both must outlive the datasets' use.
void TdmVendas::CriaTabelasVencimento(TdmGlobal& dm)
{
    using namespace vendas;
    quTabVenc.SQL = {"select tab.* from AFVT0101 tab", "order by tab.DESCRICAO"};
    // the list and one table of it, back and forth (a receivable split looks its table up and lists them all again)
    quTabVenc.PreparedKept = 1;
    DeclaraCampos(quTabVenc, CamposTabVenc());
    QStringList colunas, valores, atribuicoes;
    // The three lists grow in the same step, so the n-th column of the insert always meets the
    // n-th value. Columns kept by the database are left out of both insert and update.
    for (const CampoVenda& c : CamposTabVenc())
        if (!(c.opcoes & NaoGravado)) {
            colunas << c.nome;
            valores << QString(":") + c.nome;
            atribuicoes << QString("%1 = :%1").arg(c.nome);
        }
    usTabVenc.InsertSQL = {"insert into AFVT0101 (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    // CODIGO is among the columns written, so the row is found by the code it had before the edit.
    // Changing "A1" to "B1" sets CODIGO to "B1" where it is still "A1".
    usTabVenc.ModifySQL = {"update AFVT0101 set " + atribuicoes.join(", "), "where CODIGO = :OLD_CODIGO"};
    usTabVenc.DeleteSQL = {"delete from AFVT0101 where CODIGO = :OLD_CODIGO"};
    // Uses the current code, not the old one, because after a saved change of code the row exists
    // only under the new one.
    usTabVenc.RefreshSQL = {"select tab.* from AFVT0101 tab where tab.CODIGO = :CODIGO"};
    quTabVenc.UpdateObject = &usTabVenc;
    dm.LigarTrace(quTabVenc);
    // `l` is captured by reference, which holds because it refers to an element of the static list
    // and not to a copy made by the loop.
    for (const ListaTabela& l : ListasTabela())
        quTabVenc.FieldByName(l.coluna).OnGetText = [&l](db::Field& f, QString& texto, bool) {
            texto = TextoTabela(l, f.AsString());
        };
    // These counts are stored in text columns, so nothing in the field type keeps letters out; the
    // check happens when the text is set.
    for (const char* c : {"DIA__INICIAL", "DIA_VARIAVEIL", "DIAS_3_MENSALIDADE", "MEDIA_DD"})
        quTabVenc.FieldByName(c).OnSetText = [&dm](db::Field& f, const QString& texto) { dm.ValidaNumeroInteiro(f, texto); };
    // The first three due dates are text columns and the fourth is a date column, yet they share
    // one check.
    for (const char* c : {"VENCIMENTO_VAR1", "VENCIMENTO_VAR2", "VENCIMENTO_VAR3", "TVVENCIMENTOVAR4"})
        quTabVenc.FieldByName(c).OnSetText = [&dm](db::Field& f, const QString& texto) { dm.ValidaData(f, texto); };
    // MEDIA_DD is left out on purpose of this list: TVCalcularMediasDD writes it, and an event
    // there would call the method from inside itself.
    for (const char* c : {"QUANTAS_VEZES", "DIA__INICIAL", "DIA_VARIAVEIL", "DIAS_3_MENSALIDADE"})
        quTabVenc.FieldByName(c).OnChange = [this](db::Field&) { TVCalcularMediasDD(); };
    // Keeps the list of days closed by a semicolon: "30;60" becomes "30;60;". If the write raises
    // this event again, the second pass finds the semicolon and stops.
    quTabVenc.FieldByName("TVMANUALDIAS").OnChange = [](db::Field& f) {
        const QString dias = f.AsString();
        if (!dias.isEmpty() && !dias.endsWith(';'))
            f.SetAsString(dias + ";");
    };
    // The floating fields are zeroed first and the defaults set next; the ONNEWRECORD event comes
    // last, so it sees the defaults and can replace them.
    quTabVenc.OnNewRecord = [](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("TP_FATURAMENTO").SetAsString("I");
        ds.FieldByName("TVINTERNET").SetAsString("S");
        ds.FieldByName("TVCUPOMFISCAL").SetAsString("N");
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    // The order matters: blanks are filled, the rules are checked, and the BEFOREPOST event runs
    // only on a record that got past them.
    quTabVenc.BeforePost = [&dm](db::DataSet& ds) {
        for (const char* c : {"DIA__INICIAL", "DIAS_3_MENSALIDADE", "DIA_VARIAVEIL"})
            if (ds.FieldByName(c).AsString().isEmpty())
                ds.FieldByName(c).SetAsString("0");
        const double vezes = ds.FieldByName("QUANTAS_VEZES").AsFloat();
        if (vezes < 0)
            MostraErro(QStringLiteral("Campo \"Quantas Vezes\" não preenchido."));
        // A down payment needs an instalment after it: 20 percent with 1 instalment is refused,
        // with 3 it is accepted.
        if (vezes == 1 && ds.FieldByName("DP_DOC").AsFloat() > 0)
            MostraErro(QStringLiteral(
                "Ao utilizar \"Percentual de Entrada\" o campo \"Quantas Vezes\" deve ser maior do que 1."));
        // Counted only for a new record. An edited one is already in the table and would find
        // itself.
        if (ds.State() == db::DataSetState::dsInsert &&
            dm.CarregaNumeroInteiro("count(*)", "AFVT0101", "where CODIGO = " + StrToSQL(ds.FieldByName("CODIGO").AsString())) > 0)
            MostraAviso(QStringLiteral("Código do Tabela de Vencimento já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente."),
                        true);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // The event runs before ConfirmaRetendo, so what it does on the same transaction is confirmed
    // together with the record.
    quTabVenc.AfterPost = [&dm](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERPOST");
        dm.ConfirmaRetendo();
    };
    // Code, description and key are copied while the record is still current; in AfterDelete the
    // dataset no longer stands on it.
    quTabVenc.BeforeDelete = [this, &dm](db::DataSet& ds) {
        tabelaExcluida_ = ds.FieldByName("CODIGO").AsString() + "/" + ds.FieldByName("DESCRICAO").AsString();
        // The list is a member and would otherwise still hold the key of the previous delete.
        chaveExcluida_.clear();
        dm.MontaChavePrimariaExcluida(chaveExcluida_, ds);
    };
    // Works from the values BeforeDelete kept, not from `ds`, for both the log line and the record
    // of the deleted key.
    quTabVenc.AfterDelete = [this, &dm](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERDELETE");
        dm.GravaLog(IbUserName, "Deletou Tabela de Vencimento", "Código/Descrição: " + tabelaExcluida_, "AFVT0101",
                    QDate::currentDate(), QTime::currentTime());
        dm.GravaChavePrimariaExcluida(chaveExcluida_, "AFVT0101");
    };

    // ---- fixed days
    quTabVencDF.SQL = {"select * from AFVT01TVDF"};
    quTabVencDF.AddField("TVDFCODIGO", tvInt).DisplayLabel = QStringLiteral("Código");
    quTabVencDF.FieldByName("TVDFCODIGO").Required = true;
    quTabVencDF.AddField("TVCODIGO", tvTxt, 5).DisplayLabel = QStringLiteral("Código Tabela Vcto.");
    quTabVencDF.AddField("TVDFDIA", tvSml).DisplayLabel = QStringLiteral("Dia");
    usTabVencDF.InsertSQL = {"insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (:TVDFCODIGO, :TVCODIGO, :TVDFDIA)"};
    // The key is both written and searched for, so the search uses the value from before the edit.
    usTabVencDF.ModifySQL = {"update AFVT01TVDF set TVDFCODIGO = :TVDFCODIGO, TVCODIGO = :TVCODIGO, TVDFDIA = :TVDFDIA "
                             "where TVDFCODIGO = :OLD_TVDFCODIGO"};
    usTabVencDF.DeleteSQL = {"delete from AFVT01TVDF where TVDFCODIGO = :OLD_TVDFCODIGO"};
    quTabVencDF.UpdateObject = &usTabVencDF;
    dm.LigarTrace(quTabVencDF);
    // Only a new day gets its table and key here; an edited one keeps both.
    quTabVencDF.BeforePost = [this, &dm](db::DataSet& ds) {
        if (ds.State() != db::DataSetState::dsInsert)
            return;
        // The owner is the table quTabVenc stands on at this moment, so that dataset must be open
        // and positioned on the right table before a day is saved.
        ds.FieldByName("TVCODIGO").SetAsString(quTabVenc.FieldByName("CODIGO").AsString());
        // the key runs over the whole table, not over one table's days
        db::Query q(&dm.Database1, &dm.IBTransaction1, "quMaiorDiaFixo");
        // An empty table gives 0 + 1 = 1; with 41 as the largest key the new day gets 42.
        q.SetSQLText("select coalesce(max(TVDFCODIGO), 0) + 1 from AFVT01TVDF");
        q.Open();
        ds.FieldByName("TVDFCODIGO").SetAsInteger(q.Fields(0).AsInteger());
        q.Close();
    };
    // Lets other modules reload the tables without knowing this class. The function keeps `this`,
    // so it may be called only while this module exists.
    ServicosPrincipal().LocalizaTabVenc = [this](const QString& codigo) { CarregaTabelaVencimento(codigo); };
}
