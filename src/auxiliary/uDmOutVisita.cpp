// The sellers' visits: CADCOM rows of origin "V" with the customer's city, phone and state and the seller's
// name; their defaults, numbering, required fields, the year display of the visit date, and what a change of
// customer, seller or status brings along.
#include "auxiliary/uDmOut.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace visita {

struct CampoVisita {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    bool gravado;
};
constexpr db::FieldType Txt = db::FieldType::ftString, Int = db::FieldType::ftInteger, Dat = db::FieldType::ftDateTime,
                        Sml = db::FieldType::ftSmallint;
const CampoVisita camposVisita[] = {
    {"COD_CLI", Txt, 5, "Cliente", true},
    {"SEQUENCIA", Int, 0, "Sequência", true},
    {"VENDEDOT", Txt, 5, "Vendedor", true},
    {"DATA_SOLICITADA", Dat, 0, "Data da Visita", true},
    {"DATA_VISITA", Dat, 0, "Ano Visita", true},
    {"TIPO_CONTATO", Txt, 20, "Tipo de Contato", true},
    {"PESSOA_CONTATO", Txt, 50, "Contato", true},
    {"RESUMIDA", Txt, 100, "Email", true},
    {"OBSERVACAO", Txt, 800, "Observações", true},
    {"IDORIGEM", Txt, 1, "Origem", true},
    {"CTUSUARIO", Txt, 30, "Usuário", true},
    {"CTSEMANA", Sml, 0, "Semana", true},
    {"CTFONE1", Txt, 13, "Telefone", true},
    {"CTLOCAL", Txt, 2, "Filial", true},
    {"FOREPRESENTADA", Txt, 5, "Representada", true},
    {"STCODIGO", Txt, 4, "Status", true},
    {"CTCIDADE", Txt, 30, "Cidade", true},
    {"CTUF", Txt, 2, "Estado", true},
    {"CTCONTATOAUXILIAR", Txt, 50, "Contato Auxiliar", true},
    {"CTTEMPOTOTAL", Int, 0, "Periodo", true},
    {"CTHORAFINAL", Dat, 0, "Nascimento", true},
    {"CIDADE", Txt, 30, "Cidade", false},
    {"TELEFONE1", Txt, 13, "Fone Empresa", false},
    {"ESTADO", Txt, 2, "UF", false},
    {"NOMEVENDEDOR", Txt, 60, "Nome do Vendedor", false},
};

const char* const selecaoVisita = "select com.*, cli.CIDADE, cli.TELEFONE1, cli.ESTADO, ven.FNOME as NOMEVENDEDOR "
                                  "from CADCOM com "
                                  "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = com.COD_CLI "
                                  "left outer join AUGC0501 ven on ven.FCOD = com.VENDEDOT ";

} // namespace visita

void TdmOut::LigaVisita(TdmGlobal&)
{
    using namespace visita;
    quVisita.SetSQLText(QString(selecaoVisita) +
                        "where com.IDORIGEM = 'V' and com.COD_CLI is null order by com.CTSEMANA desc");
    QStringList colunas, params, sets;
    for (const CampoVisita& c : camposVisita) {
        db::Field& f = quVisita.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        if (!c.gravado) {
            continue;
        }
        colunas << c.nome;
        params << QString(":") + c.nome;
        sets << QString(c.nome) + " = :" + c.nome;
    }
    for (const char* c : {"COD_CLI", "SEQUENCIA", "VENDEDOT", "CTSEMANA"})
        quVisita.FieldByName(c).Required = true;
    db::Field& data = quVisita.FieldByName("DATA_SOLICITADA");
    data.DisplayFormat = "dd/mm/yy";
    data.EditMask = "99/99/99";
    quVisita.FieldByName("CTFONE1").EditMask = "(99)9999-9999;1;_";
    quVisita.FieldByName("CTHORAFINAL").EditMask = "!99/99/00;1;_";
    db::Field& ano = quVisita.FieldByName("DATA_VISITA");
    ano.EditMask = "9999;1;_";
    ano.OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.IsNull() ? QString() : QString::number(f.AsDateTime().date().year());
    };
    ano.OnSetText = [](db::Field& f, const QString& texto) {
        bool numero = false;
        const int a = texto.trimmed().toInt(&numero);
        if (!numero)
            return;
        const QDate hoje = QDate::currentDate();
        const QDate d(a, hoje.month(), hoje.day());
        if (d.isValid())
            f.SetAsDateTime(d.startOfDay());
    };
    usVisita.InsertSQL = {"insert into CADCOM (" + colunas.join(", ") + ") values (" + params.join(", ") + ")"};
    usVisita.ModifySQL = {"update CADCOM set " + sets.join(", ") +
                          " where COD_CLI = :OLD_COD_CLI and SEQUENCIA = :OLD_SEQUENCIA"};
    usVisita.DeleteSQL = {"delete from CADCOM where COD_CLI = :OLD_COD_CLI and SEQUENCIA = :OLD_SEQUENCIA"};
    usVisita.RefreshSQL = {QString(selecaoVisita) + "where com.COD_CLI = :COD_CLI and com.SEQUENCIA = :SEQUENCIA"};
    quVisita.UpdateObject = &usVisita;

    DeclararQuery(quVisita, {.porNome = true, .aposGravar = [](db::DataSet& ds) { ds.Refresh(); }});
    quVisita.OnNewRecord = [this](db::DataSet& ds) { quVisitaNewRecord(ds); };
    quVisita.BeforePost = [this](db::DataSet& ds) { quVisitaBeforePost(ds); };
    quVisita.FieldByName("COD_CLI").OnChange = [this](db::Field& f) {
        db::DataSet& ds = f.Owner();
        const QString cliente = f.AsString().trimmed();
        if (!cliente.isEmpty()) {
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quVisitaCliente");
            q.SetSQLText("select CIDADE, ESTADO, TELEFONE1 from AUGC0301 where CODIGO_CLIENTE = :C");
            q.ParamByName("C").SetAsString(cliente);
            q.Open();
            for (const auto& [origem, destinos] :
                 {std::pair{"CIDADE", QStringList{"CIDADE", "CTCIDADE"}}, {"ESTADO", {"ESTADO", "CTUF"}},
                  {"TELEFONE1", {"TELEFONE1"}}})
                for (const QString& d : destinos)
                    ds.FieldByName(d).SetAsString(q.IsEmpty() ? QString() : q.FieldByName(origem).AsString());
        }
        PreencherPessoaContatoVisita(ds.FieldByName("VENDEDOT").AsString(), cliente);
    };
    quVisita.FieldByName("VENDEDOT").OnChange = [this](db::Field& f) { quVisitaVENDEDOTChange(f); };
    quVisita.FieldByName("STCODIGO").OnChange = [this](db::Field& f) {
        const QString status = f.AsString().trimmed();
        if (status.isEmpty())
            return;
        f.Owner().FieldByName("FOREPRESENTADA").SetAsString(
            dm_.CarregaDado("FOCODIGO", "AUGC1501", "where CODIGO = " + StrToSQL(status)));
        if (dmParceiros) {
            db::Query& v = dmParceiros->quVendedor;
            v.Close();
            v.SetSQLText("select * from AUGC0501 where FTIPO = 'V' and FSTATUS = :STATUS order by FNOME");
            v.ParamByName("STATUS").SetAsString(status);
            v.Open();
        }
    };
}

void TdmOut::quVisitaNewRecord(db::DataSet& ds)
{
    using namespace visita;
    ds.FieldByName("DATA_VISITA").SetAsDateTime(QDate::currentDate().startOfDay());
    ds.FieldByName("DATA_SOLICITADA").SetAsDateTime(QDate::currentDate().startOfDay());
    ds.FieldByName("CTLOCAL").SetAsString("01");
    ds.FieldByName("IDORIGEM").SetAsString("V");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmOut::quVisitaBeforePost(db::DataSet& ds)
{
    using namespace visita;
    // the number is drawn once: an edited visit keeps its key
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("SEQUENCIA").SetAsInteger(dm_.CarregaNumeroInteiro("max(SEQUENCIA)", "CADCOM", "") + 1);
    dm_.AvisaCamposObrigatorio(ds, true);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmOut::PreencherPessoaContatoVisita(const QString& vendedor, const QString& cliente)
{
    using namespace visita;
    if (vendedor.trimmed().isEmpty() || cliente.trimmed().isEmpty())
        return;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quVisitaPessoa");
    q.SetSQLText("select first 1 ANNOME, ANEMAIL, ANTELEFONE, ANDATA, ANPERIODO from AUGC3701 "
                 "where ANVINCULOCATEGORIA = 'C' and ANVINCULOCODIGO = :C and FOCODIGO = :V");
    q.ParamByName("C").SetAsString(cliente.trimmed());
    q.ParamByName("V").SetAsString(vendedor.trimmed());
    q.Open();
    db::DataSet& ds = quVisita;
    const bool achou = !q.IsEmpty();
    ds.FieldByName("PESSOA_CONTATO").SetAsString(achou ? q.FieldByName("ANNOME").AsString() : QString());
    ds.FieldByName("RESUMIDA").SetAsString(achou ? q.FieldByName("ANEMAIL").AsString() : QString());
    ds.FieldByName("CTFONE1").SetAsString(achou ? q.FieldByName("ANTELEFONE").AsString() : QString());
    if (achou && !q.FieldByName("ANDATA").IsNull())
        ds.FieldByName("CTHORAFINAL").SetAsDateTime(q.FieldByName("ANDATA").AsDateTime());
    else
        ds.FieldByName("CTHORAFINAL").Clear();
    if (achou && !q.FieldByName("ANPERIODO").IsNull())
        ds.FieldByName("CTTEMPOTOTAL").SetAsInteger(q.FieldByName("ANPERIODO").AsInteger());
    else
        ds.FieldByName("CTTEMPOTOTAL").Clear();
}

QString TdmOut::RestricaoVendedorUsuario(QString& vendedor)
{
    using namespace visita;
    const QString usuario = IbUserName.trimmed().toUpper();
    vendedor = dm_.CarregaDado("FCOD", "AUGC0501", "where upper(FOUSUARIO) = " + StrToSQL(usuario));
    const int clientes = dm_.CarregaNumeroInteiro("count(*)", "AUGC0301",
                                                  vendedor.trimmed().isEmpty()
                                                      ? QString()
                                                      : "where CODIGO_REPRESENTACAO = " + StrToSQL(vendedor.trimmed()));
    const QString parametro = dm_.ParamEmpresa("PVUSUARIOVENDEDOR").trimmed();
    if ((parametro != "S" && parametro != "1") || clientes <= 0 || usuario == "SYSDBA" || usuario == NomeUsuarioMestre())
        return {};
    const QString dono = IbUserGroup.trimmed().isEmpty() ? IbUserName.trimmed() : IbUserGroup.trimmed();
    const QString permissao = dm_.CarregaDado("PEPERMISSAO", "AUGC71PE",
                                              "where PENOMEOBJETO = 'MIRELATORIOVISITA' and PEUSUARIO = " +
                                                  StrToSQL(dono));
    if (permissao.trimmed().toUpper() != "N")
        return {};
    return " and Codigo_Representacao =  " + StrToSQL(vendedor.trimmed());
}

void TdmOut::quVisitaVENDEDOTChange(db::Field& f)
{
    using namespace visita;
    db::DataSet& ds = f.Owner();
    const QString vendedor = f.AsString().trimmed();
    PreencherPessoaContatoVisita(vendedor, ds.FieldByName("COD_CLI").AsString());
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    if (vendedor.isEmpty()) {
        p.AbrequClienteConsulta();
        return;
    }
    QString proprio;
    QString condicao = RestricaoVendedorUsuario(proprio);
    if (condicao.isEmpty())
        condicao = " and Cli.CODIGO_CLIENTE in (select rr.CLCODIGO from AUGC03RR rr where rr.FOCODIGO = " +
                   StrToSQL(vendedor) + " and rr.ANCODIGO = 0)";
    p.AbrequClienteConsulta(condicao);
    if (p.quClienteConsulta.IsEmpty())
        p.AbrequClienteConsulta();
}
