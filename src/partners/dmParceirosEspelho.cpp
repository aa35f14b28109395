// The mirror records of UGUNIRCLIFOR: a customer's partner record of supplier kind and a partner's customer,
// each carrying the other's identification, address, phones and e-mail, and naming the other in its link
// column (CLCODIGO of the partner, FOCODIGO of the customer).
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uSQL.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <utility>
#include <vector>
#include <QMetaType>

using namespace parceiros;

namespace {

// customer column, partner column
const std::pair<const char*, const char*> espelho[] = {
    {"NOME", "FNOME"},
    {"NOME_FANTASIA", "FNOME_FANTASIA"},
    {"PESSOA_FISICAOUJURIDICA", "FJUR_FIS"},
    {"CGC_CNPJ", "FCNPJ_CIC"},
    {"CLIE", "FIE"},
    {"ENDERECO", "FENDERECO"},
    {"CLENDERECO", "FOENDERECO"},
    {"CLENDNUMERO", "FOENDNUMERO"},
    {"CLENDCOMPLEMENTO", "FOENDCOMPLEMENTO"},
    {"BAIRRO", "FBAIRRO"},
    {"CIDADE", "FCIDADE"},
    {"RCCODIGO", "RCCODIGO"},
    {"ESTADO", "FUF"},
    {"CEP", "FCEP"},
    {"TELEFONE1", "FFONE1"},
    {"TELEFONE2", "FFONE2"},
    {"FAX", "FFAX"},
    {"EMAIL", "FOBS2"},
};

// Gives 0 for a column not in the list, which Ajusta takes as "no limit".
int Tamanho(const std::vector<CampoDef>& campos, const QString& nome)
{
    for (const CampoDef& c : campos)
        if (nome == c.nome)
            return c.tamanho;
    return 0;
}

// The values of one side's columns: from the dataset when it holds that record, else from the table.
QVariantList Valores(TdmGlobal& dm, db::DataSet& ds, const QString& chave, const QString& codigo,
                     const QString& tabela, const QStringList& colunas)
{
    QVariantList v;
    // When the dataset stands on the requested record its values are used, including edits not yet
    // posted, which the table would not show.
    if (ds.Active() && !ds.IsEmpty() && ds.FieldByName(chave).AsString() == codigo) {
        for (const QString& c : colunas)
            v << ds.FieldByName(c).Value();
        return v;
    }
    db::Query& q = dm.quAux;
    q.Close();
    // Column, table and key names go into the SQL text as they are, so callers must pass fixed
    // names; only the code travels as a parameter.
    q.SetSQLText("select " + colunas.join(", ") + " from " + tabela + " where " + chave + " = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(codigo);
    q.Open();
    // A record that is not found gives a null for each column, so the list keeps the length and
    // order of colunas that callers rely on.
    for (int i = 0; i < colunas.size(); ++i)
        v << (q.IsEmpty() ? QVariant() : q.Fields(i).Value());
    q.Close();
    return v;
}

// Texts cut to the size of the column they go into.
QVariantList Ajusta(QVariantList v, const QStringList& colunas, const std::vector<CampoDef>& destino)
{
    // The names in colunas are those of the destination and must line up with v. A 60-character
    // name going into a column of size 50 keeps its first 50; values that are not strings pass
    // unchanged.
    for (int i = 0; i < v.size(); ++i)
        if (const int t = Tamanho(destino, colunas[i]); t > 0 && v[i].typeId() == QMetaType::QString)
            v[i] = v[i].toString().left(t);
    return v;
}

// Both calls walk espelho in the same order, so position i of the customer list and of the partner
// list always name the same pair. Values read from one side can therefore be written to the other
// by position.
QStringList Lado(bool cliente)
{
    QStringList l;
    for (const auto& [c, f] : espelho)
        l << (cliente ? c : f);
    return l;
}

} // namespace

// Creates the supplier record of a customer, or overwrites the mirrored columns of the one already
// linked. The supplier's code comes back in codigoFornecedor, and relacionar also writes it to the
// customer's FOCODIGO.
void TdmParceiros::TransformaClienteEmFornecedor(const QString& codigo, bool silencioso, QString& codigoFornecedor,
                                                  bool relacionar)
{
    TraceScope t("[TdmGlobal.TransformaClienteEmFornecedor]");
    // The limit fits the five-digit codes, up to 99999, used for new records below. On this exit
    // codigoFornecedor is left as the caller passed it.
    if (codigo.trimmed().size() > 5) {
        MostraAviso("Código Inválido. Máximo de 5 dígitos.");
        return;
    }
    const QStringList cli = Lado(true), forn = Lado(false);
    const QVariantList valores =
        Ajusta(Valores(dm_, quCliente, "CODIGO_CLIENTE", codigo, "AUGC0301", cli), forn, CamposPrestador());
    QString fcod = dm_.CarregaDado("FCOD", "AUGC0501", " where CLCODIGO = " + StrToSQL(codigo)).trimmed();
    if (!fcod.isEmpty()) {
        // Silent mode hides only the message; the existing supplier is updated either way.
        if (!silencioso)
            MostraAviso("Já existe um fornecedor cadastrado para esse cliente (Código " + fcod + ")");
        dm_.EditTable("AUGC0501", " where FCOD = " + StrToSQL(fcod), forn, valores);
    } else {
        fcod = dm_.CodigoCadastralDisponivel("fCod", "AUGC0501", "00000", 99999, "", Empresa("CLCODIGOLACUNA") == "S");
        dm_.InsertTable("AUGC0501", forn + QStringList{"FCOD", "FTIPO", "CLCODIGO", "FLOCAL", "FOPAIS"},
                        valores + QVariantList{fcod, QString("F"), codigo, Empresa("CODIGO"), QString("BRASIL")});
    }
    codigoFornecedor = fcod;
    if (!relacionar)
        return;
    // A customer being edited or inserted receives the link in the dataset, to be saved with its
    // other changes. Otherwise the table is updated directly.
    if (quCliente.Active() && quCliente.State() != db::DataSetState::dsBrowse &&
        quCliente.FieldByName("CODIGO_CLIENTE").AsString() == codigo)
        quCliente.FieldByName("FOCODIGO").SetAsString(fcod);
    else
        dm_.UpdateCampo("AUGC0301", "FOCODIGO", StrToSQL(fcod), " where CODIGO_CLIENTE = " + StrToSQL(codigo));
}

// Returns the code of the customer updated or created, or an empty string when the user answers no
// to a question.
QString TdmParceiros::TransformaFornecedorEmCliente(const QString& fcod, bool silencioso, bool reabrir,
                                                    bool gravarVinculo)
{
    TraceScope t("[TdmGlobal.TransformaFornecedorEmCliente]");
    if (!silencioso &&
        MostraPergunta("Deseja converter o registro corrente para o cadastro de clientes?", {"Sim", "Não"}) != "Sim")
        return {};
    // CarregaPrestador may replace the query text, so the current one is kept to be put back at
    // the end.
    const QStringList anterior = quPrestador.SQL;
    if (reabrir)
        CarregaPrestador(fcod);
    const QStringList cli = Lado(true), forn = Lado(false);
    const QVariantList valores =
        Ajusta(Valores(dm_, quPrestador, "FCOD", fcod, "AUGC0501", forn), cli, CamposCliente());
    const QString vinculo = Valores(dm_, quPrestador, "FCOD", fcod, "AUGC0501", {"CLCODIGO"}).value(0).toString();
    QString codigo;
    // The link counts only while the customer it names still exists; otherwise the search goes on
    // by CNPJ.
    if (!vinculo.trimmed().isEmpty() &&
        !dm_.CarregaDado("CODIGO_CLIENTE", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(vinculo)).isEmpty()) {
        codigo = vinculo;
    } else {
        // The position is found by column name, so reordering espelho does not break it. A blank
        // number skips the search, which could otherwise match customers without one.
        const QString numero = valores.value(cli.indexOf("CGC_CNPJ")).toString();
        if (!numero.trimmed().isEmpty())
            codigo = dm_.CarregaDado("CODIGO_CLIENTE", "AUGC0301", " where CGC_CNPJ = " + StrToSQL(numero)).trimmed();
        if (!codigo.isEmpty() &&
            MostraPergunta("Já existe um cliente com esse CNPJ, deseja continuar?", {"Sim", "Não"}) != "Sim")
            return {};
    }
    if (!codigo.isEmpty()) {
        // FOCODIGO is written along with the mirrored columns, so a customer found by CNPJ becomes
        // linked to this supplier as well.
        dm_.EditTable("AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(codigo), cli + QStringList{"FOCODIGO"},
                      valores + QVariantList{fcod});
    } else {
        codigo = dm_.CodigoCadastralDisponivel("codigo_cliente", "Augc0301", "00000", 99999, "",
                                               Empresa("CLCODIGOLACUNA") == "S");
        // DATA_CADASTRO receives the date as text, such as 05/03/24, while CLDATACADASTRO receives
        // a date value. The order of the values must follow that of the names.
        dm_.InsertTable("AUGC0301",
                        cli + QStringList{"CODIGO_CLIENTE", "FOCODIGO", "LOCAL_EMPRESA", "CLPAIS", "DATA_CADASTRO",
                                          "CLDATACADASTRO"},
                        valores + QVariantList{codigo, fcod, Empresa("CODIGO"), QString("BRASIL"),
                                               QDate::currentDate().toString("dd/MM/yy"), QDate::currentDate()});
    }
    // Without gravarVinculo the supplier's CLCODIGO stays as it was, and only the customer's side
    // names the other.
    if (gravarVinculo)
        dm_.UpdateCampo("AUGC0501", "CLCODIGO", StrToSQL(codigo), " where FCOD = " + StrToSQL(fcod));
    // The dataset gets its former SQL back but stays closed, so a caller that passes reabrir must
    // open it again before reading it.
    if (reabrir) {
        quPrestador.Close();
        quPrestador.SQL = anterior;
    }
    return codigo;
}
