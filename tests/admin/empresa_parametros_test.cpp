// The company record's parameters: the catalogue, the texts shown for stored codes, and what a chosen text
// stores.
#include "support/BancoParametros.h"
#include "admin/uEmpresaParametros.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/os/Protect.h"
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <ostream>
#include <QString>
#include <QStringList>
#include <string>

namespace {

using empresa::CampoParametroPorNome;
using empresa::TextoParametro;

// Walks the whole catalogue once and pins its totals, so adding or removing a parameter means
// changing the numbers here on purpose. The size and the count of distinct names are checked
// together: with one name repeated among 521 entries the set would hold 520, and the lookup by
// name used by the other tests could reach only one of the two.
TEST(CatalogoParametros, TemOs521CamposComNomesUnicos)
{
    QSet<QString> nomes;
    int senhas = 0;
    for (const empresa::CampoParametro& c : empresa::CatalogoParametros()) {
        nomes.insert(c.Nome());
        // The comparison adds 1 for a password field and 0 for another.
        senhas += c.especie == empresa::EspecieParametro::Senha;
        // A field with no tab is not shown, so it may go without a caption.
        if (c.aba) {
            EXPECT_NE(c.legenda, nullptr) << c.campo << " is shown without a caption";
        }
    }
    EXPECT_EQ(empresa::CatalogoParametros().size(), 521u);
    EXPECT_EQ(nomes.size(), 521);
    EXPECT_EQ(senhas, 20);
}

// One catalogue entry as it is expected to read. Only padrao keeps null apart from an empty text;
// for aba an empty text stands for a field that is on no tab.
struct CasoCatalogo {
    const char* campo;
    const char* tipo;
    const char* padrao;    // nullptr = none
    const char* legenda;
    const char* rotulo;
    const char* aba;
};
// GoogleTest finds this by argument lookup and prints the field's name for a case; without it the
// case would be printed as the raw bytes of the struct.
void PrintTo(const CasoCatalogo& c, std::ostream* os) { *os << c.campo; }
class LinhaCatalogo : public ::testing::TestWithParam<CasoCatalogo> {};

TEST_P(LinhaCatalogo, TemTipoPadraoLegendaERotulo)
{
    const CasoCatalogo& c = GetParam();
    // The lookup gives null for an unknown name, so the ASSERT below has to stop the test before p
    // is dereferenced.
    const empresa::CampoParametro* p = CampoParametroPorNome(c.campo);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TipoSQL(), c.tipo);
    // The dash stands for "no default", so a null default and an empty one do not compare equal. A
    // default is kept as SQL text with its quotes: 'N' for a letter, a bare 0 for a number.
    EXPECT_EQ(QString::fromUtf8(p->padrao ? p->padrao : "-"), QString::fromUtf8(c.padrao ? c.padrao : "-"));
    EXPECT_EQ(empresa::LegendaParametro(c.campo), QString::fromUtf8(c.legenda));
    // Caption and label are separate texts. TEMPOOCIOSO has a caption, yet its label is the column
    // name itself, while SN has a label and an empty caption.
    EXPECT_EQ(empresa::RotuloParametro(c.campo), QString::fromUtf8(c.rotulo));
    EXPECT_EQ(QString::fromUtf8(p->aba ? p->aba : ""), QString::fromUtf8(c.aba));
}

// The field's name becomes the test's name, so a field may appear only once in this list; a second
// row for it would need a suffix, as the suite below has.
INSTANTIATE_TEST_SUITE_P(Casos, LinhaCatalogo, ::testing::Values(
    CasoCatalogo{"ESTADO", "VARCHAR(2)", nullptr, "UF", "Estado", "Cadastro"},
    CasoCatalogo{"FAX", "VARCHAR(15)", nullptr, "Fax", "Fax", "Cadastro"},
    CasoCatalogo{"UGPEDIRFILIAL", "VARCHAR(1)", "'N'", "Confirmar Filial de Trabalho no Logon do Sistema",
                 "Pedir Filial no LogON", "Geral"},
    CasoCatalogo{"TEMPOOCIOSO", "SMALLINT", "0", "Tempo de desconexão por ociosidade (em minutos)", "TEMPOOCIOSO",
                 "Geral"},
    CasoCatalogo{"UGREPOSITORIODADOS", "VARCHAR(500)", nullptr, "Repositório de Atualização do Sistema",
                 "UGREPOSITORIODADOS", "Integração"},
    CasoCatalogo{"SENHAEXCLUSAOSAIDA", "VARCHAR(10)", nullptr, "Senha para exclusão de Notas Fiscais de Saída",
                 "Senha para exclusão de Notas Fiscais de Saída", "Segurança"},
    CasoCatalogo{"UGESPECIFICOEMPRESA", "INTEGER", nullptr, "Configurações Específicas da Empresa",
                 "UGESPECIFICOEMPRESA", "Geral"},
    CasoCatalogo{"CXDATAFECHAMENTO", "DATE", nullptr, "", "CXDATAFECHAMENTO", ""},
    CasoCatalogo{"SN", "DOUBLE PRECISION", nullptr, "", "Senha para abertura de OS", ""},
    CasoCatalogo{"CODIGO", "VARCHAR(2)", nullptr, "", "Código", ""},
    CasoCatalogo{"LOGO01", "BLOB SUB_TYPE 0", nullptr, "", "Logotipo 1", ""}),
    [](const auto& i) { return std::string(i.param.campo); });

// A stored value and the text shown for it. A null valor is a null column, which is not the same
// as an empty one.
struct CasoTexto {
    const char* campo;
    const char* valor;     // nullptr = null
    const char* texto;
};
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.campo << "=" << (c.valor ? c.valor : "null"); }
class TextoDoCodigo : public ::testing::TestWithParam<CasoTexto> {};

// The text depends on the field, the stored value and the null flag. Null is passed as an empty
// string with the flag set, so the flag alone separates the two.
TEST_P(TextoDoCodigo, DependeSoDoValorGuardado)
{
    const CasoTexto& c = GetParam();
    const empresa::CampoParametro* p = CampoParametroPorNome(c.campo);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextoParametro(*p, QString::fromUtf8(c.valor ? c.valor : ""), c.valor == nullptr),
              QString::fromUtf8(c.texto));
}

// Codes match exactly: for PRABRECODIGO "S" gives "Sim", while "s" and "S " give nothing. What an
// unknown code shows is decided field by field: PVLOCALIZACAO falls back to "N - Nenhum" for "Z",
// but VALORUNITARIONF shows nothing for "7". Null is also settled per field: GPTERCEIRIZACAO shows
// "0 - Não" and UGROMANEIO shows nothing. ESTADO has no codes to translate and shows its value as
// stored.
INSTANTIATE_TEST_SUITE_P(Casos, TextoDoCodigo, ::testing::Values(
    CasoTexto{"PRABRECODIGO", "s", ""}, CasoTexto{"PRABRECODIGO", "S ", ""}, CasoTexto{"PRABRECODIGO", "X", ""},
    CasoTexto{"PRABRECODIGO", "S", "Sim"}, CasoTexto{"PVLOCALIZACAO", "Z", "N - Nenhum"},
    CasoTexto{"I_CC", "", "1 - Carregar Preço de Venda"}, CasoTexto{"I_CC", "9", ""},
    CasoTexto{"GPTERCEIRIZACAO", nullptr, "0 - Não"}, CasoTexto{"UGROMANEIO", nullptr, ""},
    CasoTexto{"UGROMANEIO", "0", "0 - Não"}, CasoTexto{"GPTERCEIRIZACAO", "2", ""}, CasoTexto{"UGROMANEIO", "2", ""},
    CasoTexto{"VALORUNITARIONF", "0", ""}, CasoTexto{"VALORUNITARIONF", "7", ""},
    CasoTexto{"VALORUNITARIONF", "5", "Gerar NF Sem % Desconto"},
    CasoTexto{"UGESPECIFICOEMPRESA", "76", ""}, CasoTexto{"UGESPECIFICOEMPRESA", "-1", ""},
    CasoTexto{"UGESPECIFICOEMPRESA", "0", "0 - Nenhum"}, CasoTexto{"OPCAOLOGON", "", "Nenhum"},
    CasoTexto{"UGCRT", "", ""}, CasoTexto{"UGMENUPRINCIPAL", "A", ""}, CasoTexto{"UGMENUPRINCIPAL", "Á", "Árvore"},
    CasoTexto{"PVCOMPLETO", "", "Básico"}, CasoTexto{"PVABERTURA", "", "V - Venda"},
    CasoTexto{"PVIMPORTAENTRADA", "", "S - Sim"},
    CasoTexto{"PVCONTACOMISSAO", "T", "T - Verifica Tabela de Vencimendo da Nota"},
    CasoTexto{"NFCALCULAIMPORTACAO", "D", "D - Devolução"}, CasoTexto{"PVINTEGRAPENDENCIA", "3", "3 - Opções S e E"},
    CasoTexto{"I_CR", "", "Não"}, CasoTexto{"CRPREVISAOCX", "", "Nenhum"}, CasoTexto{"AFAUTOID", "", "N- Nenhum"},
    CasoTexto{"CAD_UN_PLF", "N", "N - Nenhum"}, CasoTexto{"CAD_UN_PLF", "", ""},
    CasoTexto{"CPOPCAO", "3", "3 - Opções F e P"}, CasoTexto{"CPOPCAO", "S", "S - Sobreescrever Contas Fixas"},
    CasoTexto{"LFOPERACAOITEM", "X", "Não"}, CasoTexto{"UGTIRAMASCARA", "", ""},
    CasoTexto{"UGFORNECEDORCTB", "", "N - Nenhum"}, CasoTexto{"CLDEFAULT", "u", "N - Nenhum"},
    CasoTexto{"PRODUTOREPETIDO", "", "Sim"}, CasoTexto{"I_ITENS_NF", "", "0 - Código"},
    CasoTexto{"GPCOMLETO", "", "Básico"}, CasoTexto{"GPGERANS", "N", "N - Não"},
    CasoTexto{"TIPO_IMP", "", "Assistência Geral"}, CasoTexto{"ULT_TPGRS", "", "Não"},
    CasoTexto{"ATINSERIPADRAO", "1", "1 - Opção S e Opção G"}, CasoTexto{"UGFRETE", nullptr, "Nenhum"},
    CasoTexto{"ESTADO", "ZZ", "ZZ"}, CasoTexto{"PVLIBERACLICRED", "Talvez", "Talvez"},
    CasoTexto{"SENHAMORREL", "pbkdf2-sha256$1$x$y", "**********"}, CasoTexto{"SENHAMORREL", "", ""}),
    [](const auto& i) {
        // The index keeps the names unique, as GoogleTest requires, because one field has several
        // cases: PRABRECODIGO_0 to PRABRECODIGO_3.
        QString n = QString(i.param.campo) + "_" + QString::number(i.index);
        return n.toStdString();
    });

// A code whose shown text is not among the texts offered for choosing, with the text offered in
// its place.
struct CasoOferta {
    const char* campo;
    const char* codigo;
    const char* oferecido;   // nullptr = not offered
};
class TextoOferecido : public ::testing::TestWithParam<CasoOferta> {};

// The texts shown for codes and the texts offered for choosing are two sets that differ on purpose
// in this test. Code S of CPOPCAO shows "S - Sobreescrever Contas Fixas" but is offered as "S -
// Sobrescrever Contas Fixas", so making the two sets equal would fail here.
TEST_P(TextoOferecido, DifereDoMostradoOndeATabelaDiz)
{
    const CasoOferta& c = GetParam();
    const QStringList oferecidos = empresa::TextosOferecidos(c.campo);
    const QString mostrado = TextoParametro(c.campo, c.codigo);
    // Without an offered text the code can still be shown when already stored, as with 3 of
    // PVINTEGRAPENDENCIA, but it cannot be picked.
    if (!c.oferecido) {
        EXPECT_FALSE(oferecidos.contains(mostrado)) << mostrado.toStdString();
        return;
    }
    EXPECT_TRUE(oferecidos.contains(QString::fromUtf8(c.oferecido)));
    EXPECT_FALSE(oferecidos.contains(mostrado)) << "offered under another text";
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoOferecido, ::testing::Values(
    CasoOferta{"PVCONTACOMISSAO", "T", "T - Verifica Tabela de Vencimento da Nota"},
    CasoOferta{"NFCALCULAIMPORTACAO", "D", "D - Devolução (Opção Desativada - Usar Recalculo)"},
    CasoOferta{"CPOPCAO", "S", "S - Sobrescrever Contas Fixas"},
    CasoOferta{"PVINTEGRAPENDENCIA", "3", nullptr}));

// The 76 texts run from code 0 to code 75, which agrees with the cases above where 76 and -1 show
// nothing.
TEST(TextosOferecidos, SimNaoEOs76DaConfiguracaoEspecifica)
{
    // The parentheses around the list are needed: the preprocessor would take the comma between
    // the braces as a separator of macro arguments.
    EXPECT_EQ(empresa::TextosOferecidos("PRABRECODIGO"), (QStringList{"Sim", "Não"}));
    const QStringList especificos = empresa::TextosOferecidos("UGESPECIFICOEMPRESA");
    ASSERT_EQ(especificos.size(), 76);
    EXPECT_EQ(especificos.first(), "0 - Nenhum");
    EXPECT_TRUE(especificos.last().startsWith("75 - "));
    // A free-text field offers no choices, so its list is empty.
    EXPECT_TRUE(empresa::TextosOferecidos("FONE").isEmpty());
}

// ---------------------------------------------------------------- on the record

class ParametrosNoRegistro : public BancoParametros {};

// A text chosen on the open record, with the code it has to store and the text then shown, which
// is not always the one chosen.
struct CasoGuarda {
    const char* campo;
    const char* antes;       // stored first (nullptr = leave as is)
    const char* texto;       // chosen
    const char* guardado;    // nullptr = null
    const char* mostrado;
};

// Covers the opposite direction of TextoDoCodigo, from text to code, and then reads the text back.
TEST_F(ParametrosNoRegistro, OTextoEscolhidoGuardaOCodigo)
{
    // For UGESPECIFICOEMPRESA only the number before the hyphen counts: "12 - Qualquer" stores 12
    // and shows "12 - Configuração Específica 12", and a text without a hyphen stores 0. An
    // unknown text for VALORUNITARIONF leaves the 3 set beforehand. "Nenhum" for UGFRETE stores
    // null, which is why that row starts from 2: the change can then be seen. A decimal comma is
    // accepted, so "12,5" is stored as 12.5 and shown as "12,50".
    const CasoGuarda casos[] = {
        {"REPOUSO", nullptr, "S - Alterável", "S", "S - Alterável"},
        {"UGMENUPRINCIPAL", nullptr, "Árvore", "Á", "Árvore"},
        {"UGFRETE", "2", "Nenhum", nullptr, "Nenhum"},
        {"UGFRETE", nullptr, "Redespacho CidadeXTransportador", "4", "Redespacho CidadeXTransportador"},
        {"MODOPROCURAOPERACAO", nullptr, "Descrição", "D", "Descrição"},
        {"MODOPROCURAOPERACAO", nullptr, "Código CFOP", "C", "Código CFOP"},
        {"RECUPERAULTIMAINSERCAO", nullptr, "Todos", "TOD", "Todos"},
        {"ULT_TPGRS", nullptr, "Controle de Andamento", "C", "Controle de Andamento"},
        {"UGESPECIFICOEMPRESA", nullptr, "12 - Qualquer", "12", "12 - Configuração Específica 12"},
        {"UGESPECIFICOEMPRESA", nullptr, "Sem hífen", "0", "0 - Nenhum"},
        {"UGROMANEIO", nullptr, "1 - Sim", "1", "1 - Sim"},
        {"VALORUNITARIONF", "3", "Texto desconhecido", "3", "Desconto Abaixo do Item"},
        {"VALORUNITARIONF", nullptr, "Ocultar Desconto Pedido", "4", "Ocultar Desconto Pedido"},
        {"PVLIBERACLICRED", nullptr, "Não", "Não", "Não"},
        {"ESTADO", nullptr, " ", " ", " "},
        {"PRABRECODIGO", nullptr, "Não", "N", "Não"},
        {"NFISENTOIR", nullptr, "12,5", "12.5", "12,50"},
    };
    // The cases run on one open record that is never posted, so a field keeps what an earlier row
    // gave it unless antes sets it again.
    ConectarEmpresa();
    db::DataSet& ds = Empresa();
    for (const CasoGuarda& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " <- " + c.texto);
        db::Field& f = ds.FieldByName(c.campo);
        if (c.antes)
            f.SetAsString(c.antes);
        // SetText takes the text as a user would choose it and translates it, while SetAsString
        // above puts the code in directly.
        f.SetText(QString::fromUtf8(c.texto));
        // Null needs its own check, since an empty string from AsString would not prove that the
        // column is null.
        if (c.guardado)
            EXPECT_EQ(f.AsString(), QString::fromUtf8(c.guardado));
        else
            EXPECT_TRUE(f.IsNull()) << f.AsString().toStdString();
        EXPECT_EQ(f.DisplayText(), QString::fromUtf8(c.mostrado));
    }
}

// Starts from 5 and not from the catalogue's default of 0, so that a refused text which reset the
// field would be noticed.
TEST_F(ParametrosNoRegistro, NumeroComLetrasERecusadoENadaMuda)
{
    ConectarEmpresa();
    db::Field& f = Empresa().FieldByName("TEMPOOCIOSO");
    f.SetAsInteger(5);
    EXPECT_ANY_THROW(f.SetText("abc"));
    EXPECT_EQ(f.AsInteger(), 5);
}

// Follows a password through the field: typed text goes in, only its hash stays, and the display
// gives a fixed row of asterisks that does not reveal the length, ten for the six characters of
// "abc123".
TEST_F(ParametrosNoRegistro, SenhaGuardaSoOHash)
{
    ConectarEmpresa();
    db::Field& f = Empresa().FieldByName("SENHAEXCLUSAOVENDAS");
    f.SetText("abc123");
    const QString guardado = f.AsString();
    EXPECT_TRUE(os::VerifyPassword("abc123", guardado));
    EXPECT_FALSE(os::VerifyPassword("abc124", guardado));
    EXPECT_FALSE(guardado.contains("abc123"));
    EXPECT_EQ(f.DisplayText(), "**********") << "the hash is never shown";
    // The mask comes back through SetText when the field is left untouched. Hashing it would
    // replace the password with ten asterisks, so it has to be recognized and ignored.
    f.SetText("**********");
    EXPECT_EQ(f.AsString(), guardado) << "the row of * left as shown keeps the password";
    // The limit applies to the typed text, here 11 characters, and not to the hash, which is
    // longer than that. The refusal also has to leave the earlier hash in place.
    EXPECT_ANY_THROW(f.SetText("12345678901")) << "past the 10 characters of the field";
    EXPECT_EQ(f.AsString(), guardado);

    // The answer is queued before the call because the password prompt is answered from that queue
    // while the check runs.
    tela->AnswerPassword("abc123");
    EXPECT_TRUE(VerificaValidadeSenha(guardado, "Senha"));
    // Empty text becomes null and not the hash of an empty string.
    f.SetText("");
    EXPECT_TRUE(f.IsNull()) << "an emptied field has no password";
}

// An older database's password in clear: the right text passes, and the columns holding it keep only its
// hash from then on; a wrong text is refused and nothing changes.
TEST_F(ParametrosNoRegistro, SenhaEmClaroDeBancoAntigoPassaUmaVezEViraResumo)
{
    // Two columns share one password and a third holds another, so the test can tell which columns
    // the conversion reaches.
    Executa("update EA set SENHAEXCLUSAOVENDAS = 'velha1', SENHAEXCLUSAOPRODUTO = 'velha1', "
            "SENHACAIXA = 'outra' where CODIGO = '01'");
    ConectarEmpresa();
    tela->AnswerPassword("velha2");
    // A wrong password leaves through EAbort instead of a false result, after the message has been
    // shown.
    EXPECT_THROW(VerificaValidadeSenha("velha1", "Senha"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    EXPECT_EQ(Ea("SENHAEXCLUSAOVENDAS"), "velha1");

    tela->AnswerPassword("velha1");
    // The check receives only the stored text, not the column it came from. It therefore converts
    // the columns holding that same text: both "velha1" columns become hashes and SENHACAIXA keeps
    // its own value.
    EXPECT_TRUE(VerificaValidadeSenha("velha1", "Senha"));
    for (const char* c : {"SENHAEXCLUSAOVENDAS", "SENHAEXCLUSAOPRODUTO"}) {
        const QString gravada = Ea(c);
        EXPECT_TRUE(os::IsPasswordHash(gravada)) << c;
        EXPECT_TRUE(os::VerifyPassword("velha1", gravada)) << c;
    }
    EXPECT_EQ(Ea("SENHACAIXA"), "outra") << "another password";
}

TEST_F(ParametrosNoRegistro, UmaFilialNovaMostraOsTextosDosPadroes)
{
    // Only two columns are given, so the others take the defaults declared in the database.
    Executa("insert into EA (CODIGO, NOME) values ('02', 'FILIAL 02')");
    ConectarEmpresa();
    dm->quEmpresa.Close();
    dm->quEmpresa.SetSQLText("select * from EA where CODIGO = '02'");
    dm->quEmpresa.Open();
    // Pins the stored N first, so the "B - Total = Bruto + IPI" expected below is known to be the
    // text shown for N and not for a stored B.
    ASSERT_EQ(dm->quEmpresa.FieldByName("OCTOTALITEM").AsString(), "N");
    EXPECT_EQ(dm->quEmpresa.FieldByName("NFALIQUOTAUNICA").DisplayText(), "E - Impostos de Entrada");
    EXPECT_EQ(dm->quEmpresa.FieldByName("CRDATAEMISSAONF").DisplayText(), "Emissão");
    EXPECT_EQ(dm->quEmpresa.FieldByName("OCTOTALITEM").DisplayText(), "B - Total = Bruto + IPI");
}

} // namespace

namespace {

// Every catalogue field the new database has is an EA column of the catalogue's type (the password columns and
// SMSPWD are wider, to hold their protected form); the upgrade steps add the others.
TEST(CatalogoParametros, ColunasDoBancoNovoTemOTipoDoCatalogo)
{
    QTemporaryDir pasta;
    const QString banco = pasta.filePath("tipos.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, banco));
    // Each column comes back as name:type:length, such as NOME:37:60. Names are trimmed because
    // the system tables pad them. The length is null for types that are not text, and coalesce
    // turns it into 0; otherwise the whole concatenation would be null and list would drop that
    // column.
    const QStringList colunas =
        test::ScalarOn(banco, "select list(trim(rf.rdb$field_name) || ':' || f.rdb$field_type || ':' ||"
                              " coalesce(f.rdb$character_length, 0), ',') from rdb$relation_fields rf"
                              " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                              " where rf.rdb$relation_name = 'EA'")
            .toString()
            .split(',');
    QStringList diferentes;
    int presentes = 0;
    for (const QString& c : colunas) {
        const QStringList p = c.split(':');
        const empresa::CampoParametro* campo = CampoParametroPorNome(p.value(0));
        // Columns of EA that the catalogue does not know are passed over.
        if (!campo)
            continue;
        ++presentes;
        const int tipo = p.value(1).toInt(), tamanho = p.value(2).toInt();
        QString esperado;
        // An empty esperado means the type agrees; otherwise it names the type expected. Text must
        // have the catalogue's exact length, except that a protected field may be longer, never
        // shorter. A date column may also be a timestamp.
        switch (campo->tipo) {
        case empresa::TipoParametro::Texto: esperado = tipo == 37 && (tamanho == campo->tamanho ||
                                                                        (empresa::CampoSigiloso(campo->Nome()) &&
                                                                         tamanho >= campo->tamanho))
                                                           ? "" : "VARCHAR"; break;
        case empresa::TipoParametro::Inteiro: esperado = tipo == 8 ? "" : "INTEGER"; break;
        case empresa::TipoParametro::Pequeno: esperado = tipo == 7 ? "" : "SMALLINT"; break;
        case empresa::TipoParametro::Real: esperado = tipo == 27 ? "" : "DOUBLE"; break;
        case empresa::TipoParametro::Data: esperado = tipo == 12 || tipo == 35 ? "" : "DATE"; break;
        case empresa::TipoParametro::Blob: esperado = tipo == 261 ? "" : "BLOB"; break;
        }
        if (!esperado.isEmpty())
            diferentes << c + " (" + campo->TipoSQL() + ")";
    }
    // the base database declares four itself, wider or of another type than the catalogue (the module's own
    // step widens every SENHACLIENTE* column to the protected width), and an upgrade step adds ULT_NF with 6
    // characters where the catalogue gives 10
    const QStringList doBancoBase = {"NOME:37:60 (VARCHAR(50))", "CICCGC:37:18 (VARCHAR(20))",
                                     "SENHACLIENTEATRASO:37:200 (VARCHAR(1))", "UGCRT:8:0 (VARCHAR(1))",
                                     "ULT_NF:37:6 (VARCHAR(10))"};
    // An exception is removed only by its exact text, so it covers one precise difference: NOME at
    // 61 characters instead of 60 would stay in the list and fail. An entry that matches nothing
    // has no effect.
    for (const QString& b : doBancoBase)
        diferentes.removeAll(b);
    // Without this, a query that returned no known column would leave the list of differences
    // empty and pass.
    EXPECT_GT(presentes, 0);
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join(", ").toStdString();
}

} // namespace
