/*
 * Supplies sample bank account rows and the fixture steps that store them and read back what the
 * account window shows. One full record serves as the base, and the other banks' records are made
 * from it by replacing or adding columns. Insere turns a record into an insert statement; after
 * AbreJanela, Linhas and Vermelhos report the errors listed and the fields marked for one tag.
 */
#include "ApoioBancos.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBControls.h"
#include "treasury/uBanco.h"
#include "treasury/uBancoValidacao.h"
#include <QPalette>
#include <QPlainTextEdit>
#include <typeinfo>

namespace apoio_bancos {

// Codes are kept as text, since a number would lose the leading zeros of values such as "010" and
// "033".
Registro S1()
{
    return {{"CODIGO_BANCO", "010"},
            {"NOME_BANCO", "Santander Centro"},
            {"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (Santander)")},
            {"BCNUMERO", "033"},
            {"BCDVBANCO", "7"},
            {"COD_AGENCIA", "1234"},
            {"BCDIGAGENCIA", "5"},
            {"NUMERO_CONTA_CORRENTE", "130012345"},
            {"BCCODCEDENTE", "1234567"},
            {"BCULTIMONN", "000000000001"},
            {"BCCEDENTENOME", "Loja Modelo"},
            {"BCCEDENTECNPJ", "12345678000199"},
            {"BCMSGLOCALPGTO", QString::fromUtf8("Pagável Preferencialmente nas Agências Santander")},
            {"BCDOCUMENTOESPECIE", "DM"},
            {"BCCNABIDTITULO", "N"},
            {"BCCNABCARTEIRABOLETO", "101"},
            {"BCPORTEBANCOVALOR", 0},
            {"BCPORTEBANCOVALORMINIMO", 0},
            {"BCAVISOMULTA", "N"},
            {"BCIDVALORDOCUMENTO", "L"},
            {"BCAVISOJUROS", "N"}};
}

// Works on its own copy of the record. A column already there changes in place and a new one is
// appended, so a column is not named twice in the insert: for BB, BCNUMERO goes from "033" to
// "001" while CONTA_CNAB, absent from S1, is added at the end.
Registro Com(Registro r, std::initializer_list<QPair<QString, QVariant>> mudancas)
{
    for (const auto& m : mudancas) {
        bool achou = false;
        for (auto& c : r)
            if (c.first == m.first) {
                c.second = m.second;
                achou = true;
            }
        if (!achou)
            r.push_back(m);
    }
    return r;
}

Registro BB()
{
    return Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (BB)")},
                      {"BCNUMERO", "001"},
                      {"BCDVBANCO", "9"},
                      {"NUMERO_CONTA_CORRENTE", "00012345"},
                      {"BCCODCEDENTE", "12345"},
                      {"CONTA_CNAB", "123456"},
                      {"BCCNABCARTEIRABOLETO", "18"},
                      {"BCULTIMONN", "12345678901234567"}});
}

// Columns not listed keep the values of S1, such as NUMERO_CONTA_CORRENTE. TIPO_COBRANCA,
// NUMERO_COVLIDER and BCCODOPERACAOCONTA are additions.
Registro Sicredi()
{
    return Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (Sicredi)")},
                      {"BCNUMERO", "748"},
                      {"BCDVBANCO", "X"},
                      {"TIPO_COBRANCA", "1"},
                      {"COD_AGENCIA", "0101"},
                      {"BCDIGAGENCIA", "2"},
                      {"BCCODCEDENTE", "12345"},
                      {"NUMERO_COVLIDER", "07"},
                      {"BCCNABCARTEIRABOLETO", "1"},
                      {"BCULTIMONN", "00001"},
                      {"BCCODOPERACAOCONTA", "24"}});
}

} // namespace apoio_bancos

namespace {

// The value as SQL text: null for an invalid or null variant, bare digits for int, long long and
// double, quoted text for other types. Quotes inside are doubled, so D'Oeste becomes 'D''Oeste'.
QString Literal(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return "null";
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return QString::number(v.toDouble(), 'g', 15);
    return "'" + v.toString().replace("'", "''") + "'";
}

} // namespace

void ContasBanco::SetUp()
{
    BancoTesouraria::SetUp();
}

void ContasBanco::TearDown()
{
    if (fmBanco)
        fmBanco->close();
    delete fmBanco;
    // The query was made on dm's connection and transaction, so it is released before the base
    // class takes its own things down.
    contas.reset();
    BancoTesouraria::TearDown();
}

void ContasBanco::Insere(const apoio_bancos::Registro& r)
{
    QStringList c, v;
    for (const auto& [coluna, valor] : r) {
        c << coluna;
        v << Literal(valor);
    }
    Executa("insert into AUGC0901 (" + c.join(", ") + ") values (" + v.join(", ") + ")");
}

void ContasBanco::Opcao(const QString& valor)
{
    Executa("update EA set UGBOLETODIFERENTE = '" + valor + "' where CODIGO = '01'");
    // An open query keeps the row it has already fetched; reopening it brings in the new option.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
}

// The fixture owns the query, and each call replaces it: a reference from an earlier call is no
// longer valid. The order by code gives tests a fixed row order.
db::Query& ContasBanco::Contas()
{
    contas = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quContas");
    contas->SetSQLText("Select Bco.* from AUGC0901 Bco order by Bco.CODIGO_BANCO");
    contas->Open();
    return *contas;
}

TfmBanco& ContasBanco::AbreJanela()
{
    AbrirJanelaModulo("TfmBanco", ModoJanela::PrimeiroUso, "&Bancos");
    EXPECT_NE(fmBanco, nullptr);
    return *fmBanco;
}

QStringList ContasBanco::Linhas(int tag) { return banco::LinhasErro(banco::ListaErros(fmBanco, tag)); }

QStringList ContasBanco::Vermelhos(int tag)
{
    QStringList r;
    if (!fmBanco)
        return r;
    // typeid asks for the exact class, so controls derived from these two are left out. A field
    // counts as marked when its background is the mark colour.
    for (QWidget* w : fmBanco->findChildren<QWidget*>())
        if ((typeid(*w) == typeid(ui::DBEdit) || typeid(*w) == typeid(ui::DBComboBox)) &&
            w->property("tag").toInt() == tag && w->palette().color(QPalette::Base) == banco::CorMarca())
            r << w->property("dataField").toString();
    // Two controls may show the same field, and the order of child widgets is of no interest to a
    // test: each name is given once, in alphabetical order.
    r.removeDuplicates();
    r.sort();
    return r;
}
