// Cities and regions (AUGC1601 by RCID "C"/"R") and the city-by-carrier rows (AUGC16RT).
#include "partners/dmParceirosInterno.h"
#include "core/uDataMod.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QTime>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace parceiros {

// The list is built on the first call and shared by reference. quCidades, quRegiao and the update
// statements of AUGC1601 all take it, so a column added here reaches the three of them. A size of
// 0 goes with the numeric columns, whose length is not given.
const std::vector<CampoDef>& CamposCidade()
{
    static const std::vector<CampoDef> c{
        {"CODIGO", Txt, 4, "Código", Obrigatorio},
        {"NOME", Txt, 30, "Nome"},
        {"ESTADO", Txt, 2, "UF"},
        {"ICMS", Dbl, 0, "ICMS %"},
        {"REPRESENTANTE", Txt, 5, "Representante"},
        {"FRETEVALOR", Dbl, 0, "Valor Frete", 0, "", "###,###,##0.00"},
        {"FRETETIPO", Txt, 1, "Tipo Frete"},
        {"CLMANTENEDOR", Txt, 5, "Código Mantenedor"},
        {"RCATIVO", Txt, 1, "Ativo (S/N)"},
        {"RCID", Txt, 1, "Identificador (Cidade/Região)"},
        {"REGIAO", Txt, 4, ""},
        {"RCFRETEPERC", Dbl, 0, "% Frete Sobre Item"},
        {"RCDESCONTO", Dbl, 0, "% Desconto", 0, "", "0.00"},
        {"RCIBGECIDADE", Int, 0, "IBGE Cidade"},
        {"RCIBGEESTADO", Int, 0, "IBGE  UF"},
        {"RCIBGEPAIS", Int, 0, "IBGE País"},
        {"RCCEPINICIAL", Txt, 9, "Cep Inicial", 0, "99999-999;0;_"},
        {"RCCEPFINAL", Txt, 9, "Cep Final", 0, "99999-999;0;_"},
    };
    return c;
}

// CIDADE and TRANSPORTADORA come from the joins in the select and are no columns of AUGC16RT. They
// carry NaoGravado to keep them out of what is stored; a further joined column needs the same
// mark.
const std::vector<CampoDef>& CamposCidXTransp()
{
    static const std::vector<CampoDef> c{
        {"RTCODIGO", Int, 0, "Sequência", Obrigatorio},
        {"FOCODIGO", Txt, 5, "Código Fornecedor", Obrigatorio},
        {"RCCODIGO", Txt, 4, "Código Cidade", Obrigatorio},
        {"RTVALOR", Dbl, 0, "Valor", 0, "", "###,###,##0.00##"},
        {"RTOBSERVACAO", Txt, 100, "Observação"},
        {"RCCODIGODESTINO", Txt, 4, "Código Destino"},
        {"CIDADE", Txt, 30, "", NaoGravado},
        {"TRANSPORTADORA", Txt, 60, "", NaoGravado},
    };
    return c;
}

namespace {

// Never returns: the message is shown, then EAbort ends the running action. The rules below rely
// on this and carry on without an else, taking the refused case as excluded.
void Recusa(const QString& mensagem)
{
    MostraAviso(mensagem, true);
    throw db::EAbort();
}

// A text of blanks counts as empty, so a code or name of spaces is refused like a null one.
bool Vazio(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// Shared by quCidades and quRegiao, so that both show the stored one-letter codes with the same
// words.
void TextosCidade(db::DataSet& ds)
{
    // A code other than "1" or "2", null included, is shown as an empty text.
    ds.FieldByName("FRETETIPO").OnGetText = [](db::Field& f, QString& t, bool) {
        const QString v = f.AsString();
        t = v == "1" ? "Emitente" : v == "2" ? QString::fromUtf8("Destinatário") : QString();
    };
    // The reverse of the display rule: "Emitente" stores "1" and "Destinatário" stores "2". Any
    // other text, an empty one too, leaves the stored value as it was.
    ds.FieldByName("FRETETIPO").OnSetText = [](db::Field& f, const QString& t) {
        if (t == "Emitente")
            f.SetAsString("1");
        else if (t == QString::fromUtf8("Destinatário"))
            f.SetAsString("2");
    };
    ds.FieldByName("RCATIVO").OnGetText = [](db::Field& f, QString& t, bool) {
        t = RetornaSituacaoEquivalente(f.AsString(), "SIMNAO");
    };
    ds.FieldByName("RCID").OnGetText = [](db::Field& f, QString& t, bool) { t = quCidadesRCIDGetText(f.AsString()); };
}

} // namespace

// Called once the module's datasets exist. It sets the select texts and fields first and the
// events afterwards, because the field events are attached to fields found by name.
void LigarRegrasCidades(TdmParceiros& p)
{
    TdmGlobal& dm = p.Dm();
    const QStringList selecao{"select * from AUGC1601"};
    p.quCidades.SQL = selecao + QStringList{"order by NOME"};
    DefineCampos(p.quCidades, CamposCidade());
    // A row is identified by CODIGO, both in the key list and in the select of a single row; the
    // two have to name the same key.
    MontaAtualizacao(p.usCidades, "AUGC1601", CamposCidade(), {"CODIGO"},
                     {"select * from AUGC1601 where CODIGO = :CODIGO"});
    p.quCidades.UpdateObject = &p.usCidades;
    TextosCidade(p.quCidades);
    p.quRegiao.SQL = {"select * from AUGC1601", "where RCID = 'R'", "order by NOME"};
    DefineCampos(p.quRegiao, CamposCidade());
    TextosCidade(p.quRegiao);
    // Two columns are enough for a look-up list, so the fields are added by hand instead of
    // through CamposCidade.
    p.quRegiaoPesq.SQL = {"select CODIGO, NOME from AUGC1601", "where RCID = 'R'", "order by NOME"};
    p.quRegiaoPesq.AddField("CODIGO", db::FieldType::ftString, 4).DisplayLabel = QString::fromUtf8("Código");
    p.quRegiaoPesq.AddField("NOME", db::FieldType::ftString, 30).DisplayLabel = "Nome";

    // RCID gets no default. A row saved without it is still listed by CarregaCidade, which takes a
    // null identifier as a city.
    p.quCidades.OnNewRecord = [](db::DataSet& ds) {
        for (const char* f : {"ICMS", "FRETEVALOR", "RCFRETEPERC"})
            ds.FieldByName(f).SetAsFloat(0);
        ds.FieldByName("ESTADO").SetAsString("RS");
        ds.FieldByName("RCATIVO").SetAsString("S");
    };
    // The checks run in order and the first failure ends the post. The fiscal codes come first and
    // concern cities ("C") of companies issuing electronic documents; code and name are required
    // of every row, whatever its kind.
    p.quCidades.BeforePost = [&dm](db::DataSet& ds) {
        TraceScope t("[TdmGlobal.quCidadesBeforePost]");
        const bool documentos = Empresa("CTE") == "S" || Empresa("NFE") == "S" || Empresa("NFSE") == "S";
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        const db::Field& pais = ds.FieldByName("RCIBGEPAIS");
        // A null country counts as not Brazil, which matters for the checks below and for the city
        // code set after them.
        const bool brasil = !pais.IsNull() && pais.AsInteger() == 1058;
        if (documentos && ds.FieldByName("RCID").AsString() == "C") {
            const db::Field& cidade = ds.FieldByName("RCIBGECIDADE");
            const db::Field& estado = ds.FieldByName("RCIBGEESTADO");
            // Asked for new rows alone, so editing a city does not collide with itself. City and
            // state codes are compared as a pair, and both must be present, because their numbers
            // go straight into the condition.
            if (inserindo && brasil && !cidade.IsNull() && !estado.IsNull() &&
                dm.CarregaNumeroInteiro("count(*)", "AUGC1601",
                                        "where RCIBGECIDADE = " + QString::number(cidade.AsInteger()) +
                                            " and RCIBGEESTADO = " + QString::number(estado.AsInteger())) > 0)
                Recusa("Cidade do IBGE ja cadastrada. Operação Abortada.");
            if (pais.IsNull())
                Recusa("Informe o pais referente a este cadastro. Operação Abortada.");
            // By this point the country is known to be filled; state and city codes are demanded
            // for Brazil and may stay empty for other countries.
            if (ds.FieldByName("RCIBGEESTADO").IsNull() && brasil)
                Recusa("Informe o estado referente a este cadastro. Operação Abortada.");
            if (ds.FieldByName("RCIBGECIDADE").IsNull() && brasil)
                Recusa("Informe a cidade referente a este cadastro. Operação Abortada.");
        }
        if (Vazio(ds.FieldByName("CODIGO")))
            Recusa("Código da cidade não preenchido.");
        if (Vazio(ds.FieldByName("NOME")))
            Recusa("Nome da cidade não preenchido.");
        // Rows outside Brazil share this one city code, replacing whatever was typed. They do not
        // trip the repeated-code check above, which looks at Brazilian rows alone.
        if (!brasil)
            ds.FieldByName("RCIBGECIDADE").SetAsInteger(9999999);
        // Limited to inserts, since an edited row would find its own code in the table.
        if (inserindo && dm.ContadorDados("CODIGO", "AUGC1601", ds.FieldByName("CODIGO").AsString()) > 0)
            Recusa("Código do Cidade já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.");
        // Comes last, so the event sees the row after every check has passed and the city code is
        // settled.
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    p.quCidades.AfterPost = [&dm](db::DataSet& ds) {
        // CommitRetaining makes the post permanent while keeping the transaction's context, so
        // open datasets can go on being used. The log entry is written after it, for new rows as
        // well as changed ones.
        dm.IBTransaction1.CommitRetaining();
        dm.GravaLog(IbUserName, "Alterou Cad. Cidades",
                    "Cód." + ds.FieldByName("CODIGO").AsString() + "-" + ds.FieldByName("NOME").AsString(), "AUGC1601",
                    QDate::currentDate(), QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    p.quCidades.BeforeDelete = [](db::DataSet& ds) {
        // Kept before the delete because the row is gone when AfterDelete writes the log; the text
        // travels between the two events in the shared sCodigoExcluido.
        sCodigoExcluido = ds.FieldByName("CODIGO").DisplayText() + "-" + ds.FieldByName("NOME").DisplayText();
    };
    p.quCidades.AfterDelete = [&dm](db::DataSet&) {
        dm.GravaLog(IbUserName, "Deletou Cidade do Cadastro", sCodigoExcluido, "AUGC1601", QDate::currentDate(),
                    QTime::currentTime());
    };

    // city by carrier
    const QStringList selecaoRT{"select rt.*, cid.NOME as CIDADE, fo.FNOME as TRANSPORTADORA", "from AUGC16RT rt",
                                "left outer join AUGC1601 cid on cid.CODIGO = rt.RCCODIGO",
                                "left outer join AUGC0501 fo on fo.FCOD = rt.FOCODIGO"};
    p.quCidXTransp.SQL = selecaoRT + QStringList{"where rt.RCCODIGO = :rcCodigo"};
    DefineCampos(p.quCidXTransp, CamposCidXTransp());
    // The three-column key is repeated in the single-row select, which keeps the joins so that the
    // two names come along with the row.
    MontaAtualizacao(p.usCidXTransp, "AUGC16RT", CamposCidXTransp(), {"FOCODIGO", "RCCODIGO", "RTCODIGO"},
                     selecaoRT + QStringList{"where rt.FOCODIGO = :FOCODIGO and rt.RCCODIGO = :RCCODIGO and "
                                             "rt.RTCODIGO = :RTCODIGO"});
    p.quCidXTransp.UpdateObject = &p.usCidXTransp;
    p.quCidXTransp.FieldByName("FOCODIGO").OnChange = [&dm](db::Field& f) {
        db::DataSet& ds = f.Owner();
        const QString codigo = f.AsString().trimmed();
        // With a destination city the row is not a carrier's row: BeforePost sets its carrier to
        // "00000", and this early return keeps that code from being looked up as a partner.
        if (!ds.FieldByName("RCCODIGODESTINO").AsString().trimmed().isEmpty() || codigo.isEmpty())
            return;
        const QString onde = "where FCOD = " + StrToSQL(codigo);
        if (dm.ContadorDados("FCOD", "AUGC0501", codigo) <= 0)
            Recusa("Código não encontrado.");
        if (dm.CarregaDado("FTIPO", "AUGC0501", onde).toUpper() != "T")
            MostraErro("Fornecedor não é do tipo Transportadora. Para continuar selecione um fornecedor com tipo válido");
        // The joined name is put in by hand, so the user sees the carrier before the row is saved
        // and read again.
        ds.FieldByName("TRANSPORTADORA").SetAsString(dm.CarregaDado("FNOME", "AUGC0501", onde));
    };
    p.quCidXTransp.OnNewRecord = [&p](db::DataSet& ds) {
        ds.FieldByName("RTVALOR").SetAsFloat(0);
        // The new row takes the city under the cursor of quCidades; with that dataset closed or
        // empty, RCCODIGO stays unset and has to be given.
        if (p.quCidades.Active() && !p.quCidades.IsEmpty())
            ds.FieldByName("RCCODIGO").SetAsString(p.quCidades.FieldByName("CODIGO").AsString());
    };
    p.quCidXTransp.BeforePost = [&dm](db::DataSet& ds) {
        // The destination decides over a carrier already chosen: when both are filled, the carrier
        // is replaced.
        if (!ds.FieldByName("RCCODIGODESTINO").AsString().trimmed().isEmpty())
            ds.FieldByName("FOCODIGO").SetAsString("00000");
        // the highest sequence plus one: a count collides once rows were deleted
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("RTCODIGO").SetAsInteger(dm.CarregaNumeroInteiro("max(RTCODIGO)", "AUGC16RT", "") + 1);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    p.quCidXTransp.AfterPost = [&dm](db::DataSet& ds) {
        dm.IBTransaction1.CommitRetaining();
        // Reads the rows again so that CIDADE and TRANSPORTADORA show the joined names. The cast
        // holds because this event is attached to quCidXTransp, which is a Query.
        static_cast<db::Query&>(ds).Refresh();
    };
    for (db::Query* q : {&p.quCidades, &p.quRegiao, &p.quRegiaoPesq, &p.quCidXTransp})
        LigarTraceAbertura(*q);
}

} // namespace parceiros

using namespace parceiros;

QString quCidadesRCIDGetText(const QString& rcid)
{
    return rcid == "C" ? "Cidade" : rcid == "R" ? QString::fromUtf8("Região") : QString();
}

// The select text is rebuilt on every call, so the filter of an earlier call does not linger. An
// unknown code simply gives an empty list.
void TdmParceiros::CarregaCidade(const QString& codigo, const QString& tipo)
{
    TraceScope t("[TdmGlobal.CarregaCidade]");
    // The condition that always holds lets each later filter start with "and", whichever of them
    // apply.
    QStringList sql{"select * from AUGC1601", "where 1 = 1"};
    if (!codigo.isEmpty())
        sql << "and CODIGO = " + StrToSQL(codigo);
    // Rows with a null identifier are taken as cities, hence the extra test: "RCID = 'C'" alone
    // would drop them.
    if (tipo == "C")
        sql << "and (RCID = 'C' or RCID is null)";
    else if (tipo == "R")
        sql << "and (RCID = 'C' or RCID is null or RCID = 'R')";
    sql << "order by NOME";
    quCidades.Close();
    quCidades.SQL = sql;
    quCidades.Open();
    quCidades.MoveBy(7);
    quCidades.First();
}

void TdmParceiros::CarregaTransportadoradaCidade(const QString& codigo)
{
    quCidXTransp.Close();
    // The city is bound while the query is closed; the rows shown change with the reopening. An
    // empty code is bound as it is and does not mean every city.
    quCidXTransp.ParamByName("rcCodigo").SetAsString(codigo);
    quCidXTransp.Open();
}

void TdmParceiros::VerificaTipoCadastroCidade(const QString& campo, db::DataSet& ds, ui::DBLookupComboBox* caixa,
                                              ui::DBEdit* edit, ui::DBLookupComboBox* regiao)
{
    // The setting drives two separate choices. "S" shows the box, "C" shows the box and loads
    // regions and cities, "2" shows the edit and loads both kinds, and any other value shows the
    // edit alone. Each control may be null and is then passed over.
    const QString fixa = Empresa("UGCIDADEFIXA");
    if (fixa == "S" || fixa == "C") {
        if (caixa) {
            caixa->setVisible(true);
            caixa->Link().Bind(&ds, "RCCODIGO");
            caixa->SetListSource(&quCidades, "CODIGO", "NOME");
        }
        if (edit) {
            edit->setVisible(false);
            // The hidden control is also unbound, leaving a single control tied to the record's
            // city.
            edit->Link().Bind(nullptr, {});
        }
    } else {
        if (caixa) {
            caixa->setVisible(false);
            caixa->SetListSource(nullptr, {}, {});
            caixa->Link().Bind(nullptr, {});
        }
        if (edit) {
            edit->setVisible(true);
            edit->Link().Bind(&ds, campo);
        }
    }
    if (fixa == "C" || fixa == "2") {
        quRegiao.Close();
        quRegiao.Open();
        if (regiao)
            regiao->SetListSource(&quRegiao, "CODIGO", "NOME");
        // Under "S" this call is not made, so the box lists whatever quCidades holds at that time.
        CarregaCidade({}, fixa == "C" ? "C" : "R");
    }
}
