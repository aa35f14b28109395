// The layout dataset quConfImp and its rules.
#include "sales/uConfiguraImpressao.h"
#include "core/uSessao.h"
#include "core/uJanelasModulo.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QTime>
#include <memory>

namespace {

// Sets up the editable dataset over AUGC11IP, the table of print layout settings, as a part
// attached to the shared data module. One column table drives the fields, captions, formats and
// the insert and update statements. A static object registers the part's factory, dmConfImp finds
// the part again by the same name, and CarregaConfiguracao opens the rows of one layout. Inserts
// are cancelled by an event rule that AdicionaLinha suspends for its own rows.
const char* const nomeParteConfImp = "ConfImp";

// tamanho is the length of a text column and 0 for the others. A null formato leaves the field's
// display format untouched.
struct CampoConfImp {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    const char* formato;
};
// Every column of AUGC11IP in table order; the captions are what the quick locate lists.
const CampoConfImp camposConfImp[] = {
    {"IPCODIGO", db::FieldType::ftInteger, 0, "Código", nullptr},
    {"IPIDENTIFICADOR", db::FieldType::ftSmallint, 0, "Identificador", nullptr},
    {"IPNOMECOMPONENTE", db::FieldType::ftString, 100, "Nome Componente", nullptr},
    {"IPCAMPONOME", db::FieldType::ftString, 100, "Nome Campo", nullptr},
    {"IPCAMPOTAMANHO", db::FieldType::ftFloat, 0, "Tamanho / Largura", "0.00"},
    {"IPFONTE", db::FieldType::ftString, 50, "Fonte", nullptr},
    {"IPFONTETAMANHO", db::FieldType::ftFloat, 0, "Tamanho Fonte", nullptr},
    {"IPFONTECOR", db::FieldType::ftString, 30, "Cor da Fonte", nullptr},
    {"IPFONTENEGRITO", db::FieldType::ftString, 1, "Negrito", nullptr},
    {"IPFONTEITALICO", db::FieldType::ftString, 1, "Itálico", nullptr},
    {"IPFONTESUBLINHADO", db::FieldType::ftString, 1, "Sublinhado", nullptr},
    {"IPHORIZONTAL", db::FieldType::ftFloat, 0, "Posição Horizontal (Left)", "0.00"},
    {"IPVERTICAL", db::FieldType::ftFloat, 0, "Posição Vertical (Top)", "0.00"},
    {"IPASSUMETEXTO", db::FieldType::ftString, 1, "Assume Texto", nullptr},
    {"IPCAMPOFISICO", db::FieldType::ftString, 50, "Campo Físico", nullptr},
    {"IPTABELA", db::FieldType::ftString, 10, "Tabela", nullptr},
    {"IPMASCARA", db::FieldType::ftString, 20, "Máscara", nullptr},
    {"IPALTURA", db::FieldType::ftFloat, 0, "Altura", "0.00"},
    {"IPPARENT", db::FieldType::ftString, 50, "Parent", nullptr},
    {"IPDIVIDIR", db::FieldType::ftFloat, 0, "Dividir", "0.##"},
};

QStringList ColunasConfImp()
{
    QStringList r;
    for (const CampoConfImp& c : camposConfImp)
        r << QString::fromLatin1(c.nome);
    return r;
}

// Its constructor runs during static initialisation and only stores the factory; the part is built
// later, when a TdmGlobal is there to be passed in.
struct RegistroParteConfImp {
    RegistroParteConfImp()
    {
        RegistrarParteDataModule(nomeParteConfImp, [](TdmGlobal& dm) { return std::make_unique<TdmConfImp>(dm); });
    }
} registroParteConfImp;

} // namespace

// Gives null while there is no data module, so callers have to test the result.
TdmConfImp* dmConfImp() { return dmGlobal ? dmGlobal->ParteDe<TdmConfImp>(nomeParteConfImp) : nullptr; }

TdmConfImp::TdmConfImp(TdmGlobal& dm) : quConfImp(&dm.Database1, &dm.IBTransaction1, "quConfImp"), dm_(dm) {}

void TdmConfImp::DataModuleCreate(TdmGlobal& dm)
{
    quConfImp.SQL = {"select * from AUGC11IP", "where IPIDENTIFICADOR = :IPIDENTIFICADOR", "order by IPCODIGO"};
    // The fields must exist before the lines below look up IPCODIGO and IPASSUMETEXTO by name.
    for (const CampoConfImp& c : camposConfImp) {
        db::Field& f = quConfImp.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        if (c.formato)
            f.DisplayFormat = QString::fromLatin1(c.formato);
    }
    quConfImp.FieldByName("IPCODIGO").Required = true;
    // Changes only the text shown; the stored value stays as it is.
    quConfImp.FieldByName("IPASSUMETEXTO").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = RetornaSituacaoEquivalente(f.AsString(), "SIMNAO");
    };
    const QStringList colunas = ColunasConfImp();
    QStringList valores, atribuicoes;
    // For IPCODIGO this yields ":IPCODIGO" and "IPCODIGO = :IPCODIGO". A column added to
    // camposConfImp thus enters both statements without further edits.
    for (const QString& c : colunas) {
        valores << ":" + c;
        atribuicoes << c + " = :" + c;
    }
    usConfImp.InsertSQL = {"insert into AUGC11IP (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    // The row is found by the code it had before the edit, because the set list may assign a new
    // one.
    usConfImp.ModifySQL = {"update AUGC11IP set " + atribuicoes.join(", "), "where IPCODIGO = :OLD_IPCODIGO"};
    usConfImp.DeleteSQL = {"delete from AUGC11IP", "where IPCODIGO = :OLD_IPCODIGO"};
    usConfImp.RefreshSQL = {"select * from AUGC11IP where IPCODIGO = :IPCODIGO"};
    quConfImp.UpdateObject = &usConfImp;
    dm.LigarTrace(quConfImp);

    // The order matters: all numeric fields are zeroed first, then the code and font size get
    // their values. IPIDENTIFICADOR stays 0, so whoever adds a row must set it.
    quConfImp.OnNewRecord = [&dm](db::DataSet& ds) {
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i).IsNumeric())
                ds.Fields(i).SetAsFloat(0);
        db::Query q(&dm.Database1, &dm.IBTransaction1, "quConfImpCodigo");
        // The highest code of the whole table, not just of the open layout: 41 leads to 42, and an
        // empty table gives 0 and so 1.
        q.SetSQLText("select coalesce(max(IPCODIGO), 0) from AUGC11IP");
        q.Open();
        ds.FieldByName("IPCODIGO").SetAsInteger(q.Fields(0).AsInteger() + 1);
        q.Close();
        ds.FieldByName("IPFONTE").SetAsString("Arial");
        ds.FieldByName("IPFONTETAMANHO").SetAsFloat(8);
        ds.FieldByName("IPASSUMETEXTO").SetAsString("N");
    };
    // rows come from the seeds and the script; nobody adds one by hand
    quConfImp.AfterInsert = [](db::DataSet& ds) { ds.Cancel(); };
    // Runs after every post, so rows added through AdicionaLinha are logged with the same text as
    // edits.
    quConfImp.AfterPost = [&dm](db::DataSet&) {
        dm.GravaLog(IbUserName, "Alterou configurações de impressão da duplicata", QString(), "AUGC11IP",
                    QDate::currentDate(), QTime::currentTime());
    };
    dm.RegistrarDataSet(quConfImp);
}

void TdmConfImp::CarregaConfiguracao(int identificador)
{
    TraceScope t("[TdmGlobal.CarregaConfiguracao]");
    // The query is closed so that the new parameter takes effect when it opens again.
    quConfImp.Close();
    quConfImp.ParamByName("IPIDENTIFICADOR").SetAsInteger(identificador);
    quConfImp.Open();
}

// Adds one row in spite of the rule that cancels inserts. preenche receives the new row with its
// defaults already set and only fills it in; the post is done here.
void TdmConfImp::AdicionaLinha(const std::function<void(db::DataSet&)>& preenche)
{
    // Taken out before Append, which would otherwise fire the rule and cancel the row at once.
    db::DataSet::Event regra = std::move(quConfImp.AfterInsert);
    quConfImp.AfterInsert = nullptr;
    try {
        quConfImp.Append();
        // Put back as soon as the row is open, so the rule is in force again while preenche runs.
        // It is copied and not moved, because the catch block needs it too.
        quConfImp.AfterInsert = regra;
        preenche(quConfImp);
        quConfImp.Post();
    } catch (...) {
        quConfImp.AfterInsert = regra;
        // A failure in Append, or one after the row was stored, may leave no open insert; only a
        // pending row is cancelled before the error goes on to the caller.
        if (quConfImp.State() == db::DataSetState::dsInsert)
            quConfImp.Cancel();
        throw;
    }
}

// Replaces the "0.00" of these two fields; the vertical position and the height keep theirs.
void TdmConfImp::FormatoMedidas(const QString& formato)
{
    quConfImp.FieldByName("IPCAMPOTAMANHO").DisplayFormat = formato;
    quConfImp.FieldByName("IPHORIZONTAL").DisplayFormat = formato;
}

// Does nothing when the data module or this part is absent.
void CarregaConfiguracao(int identificador)
{
    if (TdmConfImp* p = dmConfImp())
        p->CarregaConfiguracao(identificador);
}
